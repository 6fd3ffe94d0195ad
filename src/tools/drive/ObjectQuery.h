#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

/// The active objects that a script means, in the order of the hierarchy. A query is steps separated by "/", each at
/// any depth below the one before. A step is a name, "Name[2]" for the third match, or "text:Start" for a text that
/// shows those words ("text:@Key" for a translated one), which must be the last step. "Home|Hud" finds what either
/// query finds, for a screen that may be one of several.
std::vector<Ref<SceneObject>> FindObjects(std::string_view query);

/// "@Key" as the current language has it, without tags; any other text as it is.
std::string Translated(std::string_view text);
