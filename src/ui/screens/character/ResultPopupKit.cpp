/*
 * Helpers for result popups whose numbers count up while a clip plays. A caller keeps the time
 * left, lowers it each frame with Tick, turns it into a share with Progress and hands that to
 * DrawStat. Nothing is stored here, so the caller owns the timer.
 */
#include "ui/screens/character/ResultPopupKit.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "framework/core/time/TimeUtils.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

namespace ResultPopupKit {

// With 0.5 of the 2 seconds left this gives 0.75. Tick does not stop at 0, so the share can pass
// 1; DrawStat clamps it.
float Progress(float leastLerpTime) { return 1 - leastLerpTime / kValueLerpTime; }

float Tick(float leastLerpTime) { return leastLerpTime - std::min(Qv::TimeUtils::GameTime(), 1.0f); }

void DrawStat(const Ref<Text>& dest, const Ref<Text>& changed, eActorStatParam::e param, float start, float end,
              float t, bool blankOnZero) {
  const float value = start + std::clamp(t, 0.0f, 1.0f) * (end - start);
  // Tests the value of this frame, not the end value: a line that rises from 0 is blank at `t` 0.
  if (blankOnZero && value == 0) {
    SafeSetText(dest, "");
    SafeSetText(changed, "");
    return;
  }
  SafeSetText(dest, eActorStatParam::ParseStatString(param, false, value));
  // The gain counts up too: from 100 to 140 at half way, the texts are made from 120 and 20.
  SafeSetText(changed, Format("( {0} )", eActorStatParam::ParseStatString(param, true, value - start)));
}

bool SkipToEnd(const Ref<ClipPlayer>& clip) {
  if (!clip || !clip->IsPlaying()) return false;
  clip->Seek(clip->Length());
  return true;
}

void PlayMaterialSound(const std::vector<Ref<Component>>& slots, int index, const std::string& soundTid) {
  if (index < 0 || index >= std::ssize(slots) || soundTid.empty()) return;
  const Ref<Component>& slot = slots[index];
  if (!slot || !slot->IsEnabled() || !slot->Object()->IsActiveInHierarchy()) return;
  GameTable_SFX::PlaySound(soundTid);
}

std::optional<float> LastEventTime(const Ref<ClipPlayer>& clip, std::string_view method) {
  if (!clip || !clip->clip) return std::nullopt;
  std::optional<float> last;
  for (const AnimationEvent& event : clip->clip->events) {
    // No break: a later match in the list replaces an earlier one, and the times are not compared.
    if (event.call == method) last = event.time;
  }
  return last;
}

std::string ExpText(uint32_t exp, uint32_t top) { return Format("{0:N0} / {1:N0}", exp, top); }

}  // namespace ResultPopupKit
