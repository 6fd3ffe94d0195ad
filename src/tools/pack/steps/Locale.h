#pragma once

namespace Pack {

/// The key and the name of the one sheet that all of content/locale is merged into.
inline constexpr const char* kLocaleSheet = "Localstring";

}  // namespace Pack
