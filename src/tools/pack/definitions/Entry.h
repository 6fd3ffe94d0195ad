#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Format.h"
#include "base/Json.h"
#include "tools/pack/Packer.h"

namespace Pack {

/// A value in a definition file, which knows where it stands. Whatever does not fit throws ContentError.
class Entry {
 public:
  Entry() = default;
  Entry(Json json, std::string file) : _json(std::move(json)), _file(std::move(file)), _line(_json.Line()) {}

  explicit operator bool() const { return !_json.IsNull(); }
  Entry operator[](std::string_view key) const;
  /// The member of this name, which `reference` gave and which must be there.
  Entry Named(const Entry& reference) const;
  std::vector<Entry> Items() const;
  std::vector<std::string> Keys() const;
  /// Catches a misspelt key.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  std::string Text() const;
  std::string Text(std::string fallback) const { return *this ? Text() : fallback; }
  float Number() const;
  float Number(float fallback) const { return *this ? Number() : fallback; }
  /// Two numbers, or one that stands for both.
  std::pair<float, float> Pair() const;
  bool Flag() const;

  template <class E>
  E Member() const {
    const std::optional<E> member = Enums::Parse<E>(Text());
    if (!member) Fail(Format("'{0}' is not a member such as {1}", Text(), Enums::Name(E{})));
    return *member;
  }
  template <class E>
  E Member(E fallback) const {
    return *this ? Member<E>() : fallback;
  }

  Where At() const { return {_file, _line}; }
  [[noreturn]] void Fail(const std::string& cause) const;

 private:
  Entry Child(const Json& json, std::string_view key) const;

  Json _json;
  std::string _file;
  std::string _key;
  int _line = 0;
};

}  // namespace Pack
