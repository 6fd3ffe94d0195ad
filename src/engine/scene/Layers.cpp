#include "engine/scene/Layers.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "base/Text.h"

static constexpr size_t kLayerCount = 32;

static std::vector<std::string>& Names() {
  static std::vector<std::string> names = [] {
    std::vector<std::string> first{"Default"};
    first.reserve(kLayerCount);
    return first;
  }();
  return names;
}

int Layers::Of(std::string_view name) {
  std::vector<std::string>& names = Names();
  const auto index = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
  if (index == kLayerCount) throw std::length_error("no layer is left for " + std::string(name));
  if (index == names.size()) names.emplace_back(name);
  return static_cast<int>(index);
}

std::string_view Layers::NameOf(int layer) {
  return static_cast<size_t>(layer) < Names().size() ? std::string_view(Names()[layer]) : std::string_view();
}

bool ParseValue(std::string_view text, LayerMask& value) {
  value = {};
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
