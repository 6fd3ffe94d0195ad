#pragma once

#include <string_view>

namespace ScenePrecache {

/// Fills the object pools for a battle scene while it fades in, so that the first blows cost no clones. The lobby only
/// lets go of what the last battle kept.
void Fill(std::string_view sceneName);

}  // namespace ScenePrecache
