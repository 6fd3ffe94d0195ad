#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The XML files behind `AnimatorController::Load` and `AnimationClip::Load`, as docs/content.md describes them.
namespace AnimationFiles {

/// Builds the file from scratch and gives its fault, if any, as "file:line: cause". A file in a folder named Shared
/// is only there to be included, and is checked through those that include it.
std::vector<std::string> Check(std::string_view address);

}  // namespace AnimationFiles
