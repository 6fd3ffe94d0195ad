#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "base/ValueType.h"

/// An element of a small XML content file, which knows where it was written. Every fault is thrown as a `DataError`
/// of the form "file:line: cause".
struct XmlElement {
  struct Attribute {
    std::string name;
    std::string value;
  };

  std::string name;
  std::vector<Attribute> attributes;
  std::vector<XmlElement> children;
  /// "file:line"
  std::string origin;

  /// The document's root element.
  static XmlElement Parse(std::string_view text, std::string_view fileName);

  [[noreturn]] void Fail(std::string_view cause) const;
  /// Fails on any other attribute, so that a misspelt one is not silently ignored.
  void Allow(std::initializer_list<std::string_view> names) const;

  const std::string* Find(std::string_view attribute) const;
  const std::string& Required(std::string_view attribute) const;
  /// The attribute's words; none when it is absent.
  std::vector<std::string> Words(std::string_view attribute) const;

  template <class T>
  T Get(std::string_view attribute, T fallback) const {
    const std::string* text = Find(attribute);
    if (text && !kValueType<T>.Parse(*text, &fallback)) Fail("bad value '" + *text + "' for " + std::string(attribute));
    return fallback;
  }
  template <class T>
  T Get(std::string_view attribute) const {
    Required(attribute);
    return Get(attribute, T{});
  }
};
