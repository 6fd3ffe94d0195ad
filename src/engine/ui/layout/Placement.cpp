/*
 * Reads edges, alignments and lengths from text. Each overload returns false on text it cannot
 * read; the alignment one may already have written to `value` by then.
 */
#include "engine/ui/layout/Placement.h"

#include "base/Text.h"

bool ParseValue(std::string_view text, Edges& value) {
  float numbers[4];
  if (ParseNumbers(text, numbers, 4)) {
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return true;
  }
  if (!ParseNumbers(text, numbers, 2)) return false;
  // "8 4" gives left 8, top 4, right 8, bottom 4.
  value = {numbers[0], numbers[1], numbers[0], numbers[1]};
  return true;
}

bool ParseValue(std::string_view text, Alignment& value) {
  if (ParseValue(text, value.point)) return true;
  // A side sets one axis only, so the other keeps 0.5: "top" gives (0.5, 1).
  value = Alignment::Center();
  for (const std::string& side : Strings::Split(text, '-')) {
    if (side == "left" || side == "right") {
      value.point.x = side == "right";
    } else if (side == "bottom" || side == "top") {
      value.point.y = side == "top";
    } else if (side != "center") {
      return false;
    }
  }
  return true;
}

bool ParseValue(std::string_view text, Length& value) {
  constexpr std::string_view kShares = "fill*";
  if (text == "auto" || text == "fit") {
    value = {text == "fit" ? Sizing::Fit : Sizing::Auto};
    return true;
  }
  // A bare "fill" becomes one share and is parsed like "fill*2", which gives Fill with value 2.
  if (text == "fill") text = "fill*1";
  const bool fills = text.starts_with(kShares);
  const std::optional<float> number = Strings::ParseFloat(fills ? text.substr(kShares.size()) : text);
  if (!number || (fills && *number <= 0)) return false;
  value = {fills ? Sizing::Fill : Sizing::Fixed, *number};
  return true;
}
