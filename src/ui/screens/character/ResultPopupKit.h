#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "game/definitions/enums/StatEnums.h"

class ClipPlayer;

/// What the animated growth results share: the stat lines that count up, the clip that the skip button jumps, and the
/// sounds of the materials as they fly in.
namespace ResultPopupKit {

/// How long the numbers take to run from the old values to the new ones.
inline constexpr float kValueLerpTime = 2.0f;

/// The share of the count-up that has passed, 0 to 1.
float Progress(float leastLerpTime);
/// One frame of a count-up: the time left, lowered by the frame's delta (at most a second).
float Tick(float leastLerpTime);

/// A stat line at `t` of its count-up: the value, and in brackets what it gained. With `blankOnZero` a value of
/// exactly 0 leaves both texts empty.
void DrawStat(const Ref<Text>& dest, const Ref<Text>& changed, eActorStatParam::e param, float start, float end,
              float t, bool blankOnZero = false);

/// Jumps a playing clip to its end; false when it had ended already, and the popup should close.
bool SkipToEnd(const Ref<ClipPlayer>& clip);

/// Plays the material sound of slot `index` when that slot is shown.
void PlayMaterialSound(const std::vector<Ref<Component>>& slots, int index, const std::string& soundTid);

/// The time of the clip's last event that calls the method; none when it has no such event.
std::optional<float> LastEventTime(const Ref<ClipPlayer>& clip, std::string_view method);

/// "{0:N0} / {1:N0}", the count of a bar.
std::string ExpText(uint32_t exp, uint32_t top);

}  // namespace ResultPopupKit
