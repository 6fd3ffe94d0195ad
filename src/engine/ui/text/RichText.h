#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/TextStyle.h"

struct Glyph;

/// One character to show, with the effect of the tags around it.
struct StyledChar {
  char32_t code;
  float size;
  bool bold, italic;
  std::optional<Color> color;
  Glyph* glyph = nullptr;
};

/// Reads <b>, <i>, <size=N> and <color=C>, nested to any depth. Anything else in angle brackets is
/// ordinary text, a closing tag with no partner is dropped, and an unclosed tag lasts to the end.
namespace RichText {

void Parse(std::string_view text, const TextStyle& style, std::vector<StyledChar>& result);
std::string StripTags(std::string_view text);

}  // namespace RichText
