/*
 * Parses a document with pugixml and copies it into a tree of elements that own their strings, so
 * nothing refers to the parser's memory afterwards. Each element records its file and line during
 * the copy, which lets Fail name the place long after parsing. The lookups rest on Find: an absent
 * attribute gives null there, an exception from Required and an empty list from Words.
 */
#include "engine/assets/XmlElement.h"

#include <pugixml.hpp>

#include "base/Bytes.h"
#include "base/Text.h"

namespace {

constexpr int kMaxDepth = 64;

/// Turns offsets into "file:line". They must be asked for in rising order.
class LineCounter {
 public:
  LineCounter(std::string_view text, std::string_view fileName) : _text(text), _fileName(fileName) {}

  std::string At(ptrdiff_t offset) {
    for (; _offset < std::min(offset, std::ssize(_text)); ++_offset) _line += _text[_offset] == '\n';
    return std::string(_fileName) + ":" + std::to_string(_line);
  }

 private:
  std::string_view _text;
  std::string_view _fileName;
  ptrdiff_t _offset = 0;
  int _line = 1;
};

XmlElement Convert(pugi::xml_node node, LineCounter& lines, int depth) {
  // The line is taken before the children are converted, which gives the rising offsets that
  // LineCounter needs.
  XmlElement element{.name = node.name(), .origin = lines.At(node.offset_debug())};
  // The root has depth 0, so 65 levels pass and the next one stops the recursion.
  if (depth > kMaxDepth) element.Fail("nested too deeply");
  for (const pugi::xml_attribute attribute : node.attributes()) {
    element.attributes.push_back({attribute.name(), attribute.value()});
  }
  for (const pugi::xml_node child : node.children()) {
    // Text and comments between the elements are dropped.
    if (child.type() == pugi::node_element) element.children.push_back(Convert(child, lines, depth + 1));
  }
  return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view text, std::string_view fileName) {
  LineCounter lines(text, fileName);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) throw DataError(lines.At(result.offset) + ": " + result.description());
  return Convert(document.document_element(), lines, 0);
}

void XmlElement::Fail(std::string_view cause) const { throw DataError(origin + ": " + std::string(cause)); }

void XmlElement::Allow(std::initializer_list<std::string_view> names) const {
  for (const Attribute& attribute : attributes) {
    if (std::ranges::count(names, attribute.name) == 0) Fail("<" + name + "> has no attribute " + attribute.name);
  }
}

const std::string* XmlElement::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  // The pointer leads into this element and holds only while its attributes stay unchanged.
  return found == attributes.end() ? nullptr : &found->value;
}

const std::string& XmlElement::Required(std::string_view attribute) const {
  const std::string* value = Find(attribute);
  if (!value) Fail("<" + name + "> needs " + std::string(attribute));
  return *value;
}

std::vector<std::string> XmlElement::Words(std::string_view attribute) const {
  const std::string* value = Find(attribute);
  if (!value) return {};
  return Strings::SplitAny(*value, Strings::WhiteSpace, Strings::Empties::Drop);
}
