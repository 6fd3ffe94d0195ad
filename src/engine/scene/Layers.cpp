/*
 * Hands out layer numbers by name from one table of 32 and builds masks from text. Looking up an
 * unknown name, even to take it out of a mask, claims the first free layer, which then stays
 * claimed.
 */
#include "engine/scene/Layers.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "base/Text.h"

static constexpr size_t kLayerCount = 32;

/// An empty name is a free layer.
static std::array<std::string, kLayerCount>& Names() {
  static std::array<std::string, kLayerCount> names = [] {
    std::array<std::string, kLayerCount> fixed{"Default"};
    fixed[9] = "Hide";
    fixed[10] = "Field";
    fixed[12] = "VerticalFog";
    return fixed;
  }();
  return names;
}

int Layers::Of(std::string_view name) {
  std::array<std::string, kLayerCount>& names = Names();
  auto layer = std::ranges::find(names, name);
  if (layer == names.end()) layer = std::ranges::find(names, std::string_view());
  if (layer == names.end()) throw std::length_error("no layer is left for " + std::string(name));
  *layer = name;
  return static_cast<int>(layer - names.begin());
}

std::string_view Layers::NameOf(int layer) {
  // The cast turns a negative layer into a huge number, so one comparison rejects both ends.
  return static_cast<size_t>(layer) < kLayerCount ? std::string_view(Names()[layer]) : std::string_view();
}

bool ParseValue(std::string_view text, LayerMask& value) {
  value = {};
  // Words apply from left to right: "all -Hide" is everything but layer 9, while "-Hide all" is
  // everything.
  for (const std::string& word : Strings::SplitAny(text, " ,", Strings::Empties::Drop)) {
    if (word == "all") {
      value = LayerMask::All();
    } else if (word.starts_with('-')) {
      value = value.Without(LayerMask::Of(word.substr(1)));
    } else {
      value = value | LayerMask::Of(word);
    }
  }
  return true;
}
