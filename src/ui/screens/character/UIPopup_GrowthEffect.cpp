/*
 * Drives the clip, the count-up and the material cells of a growth result, while a derived popup
 * supplies the values and the drawing. The clip's event reaches ShowCurrent; once StartCountUp has
 * set the remaining time, OnFrame runs it down and hands the progress to DrawCountUp.
 */
#include "ui/screens/character/UIPopup_GrowthEffect.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "ui/lobby/behaviours/UIFeature_SFX.h"
#include "ui/screens/character/ResultPopupKit.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;
namespace Kit = ResultPopupKit;

DEFINE_COMPONENT(UIPopup_GrowthEffect)

void UIPopup_GrowthEffect::StatRow::Describe(Fields& f) { OPTIONAL_FIELDS(f, statName, statDest, statChanged); }

void UIPopup_GrowthEffect::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _animation);
  OPTIONAL_FIELDS(f, _materialPopSfxTid, _skip);
  METHODS(f, OnAnimEvent, OnClickSkip, OnPlayMaterialPopSfx_01, OnPlayMaterialPopSfx_02, OnPlayMaterialPopSfx_03,
          OnPlayMaterialPopSfx_04, OnPlayMaterialPopSfx_05, OnPlayMaterialPopSfx_06, OnPlayMaterialPopSfx_07,
          OnPlayMaterialPopSfx_08, OnPlayMaterialPopSfx_09, OnPlayMaterialPopSfx_10);
}

void UIPopup_GrowthEffect::OnAwake() {
  if (_skip) _skip->onClick.Add(this, &UIPopup_GrowthEffect::OnClickSkip);
}

void UIPopup_GrowthEffect::StartCountUp() { _leastLerpTime = Kit::kValueLerpTime; }

void UIPopup_GrowthEffect::Replay() {
  _animation->Stop();
  _animation->Play();
}

void UIPopup_GrowthEffect::ShowMaterial(const Ref<Component>& slot, const std::vector<Ref<SceneObject>>& effects,
                                        const std::vector<Ref<UIFeature_SFX>>& sounds, int index, bool exists) {
  SafeActive(slot, exists);
  // Effects and sounds are matched to the slots by index, and either list may be shorter than the
  // slots.
  if (index < std::ssize(effects)) SafeActive(effects[index], exists);
  if (index < std::ssize(sounds) && sounds[index]) {
    // The sound sits on the material's cell, which leaves the row with its material so that the row closes up; it is
    // shown before its sound is set, so that showing it plays nothing.
    if (exists) SafeActive(sounds[index]->Object(), true);
    sounds[index]->SetType(exists ? UIFeature_SFX::eType::Enable : UIFeature_SFX::eType::Max);
    if (!exists) SafeActive(sounds[index]->Object(), false);
  }
}

void UIPopup_GrowthEffect::OnAnimEvent() { ShowCurrent(); }

void UIPopup_GrowthEffect::OnFrame() {
  if (_leastLerpTime <= 0) return;
  _leastLerpTime = Kit::Tick(_leastLerpTime);
  // The frame that uses up the time still draws: if Tick leaves -0.006, the clamp makes it 0, so
  // the count ends on its final value. The next frame returns at the check above.
  DrawCountUp(Kit::Progress(std::max(_leastLerpTime, 0.0f)));
}

void UIPopup_GrowthEffect::PlayMaterialPopSfx(int nIndex) {
  Kit::PlayMaterialSound(MaterialSlots(), nIndex, _materialPopSfxTid);
}

void UIPopup_GrowthEffect::OnClickSkip() {
  // SkipToEnd returns true when it has used the press; otherwise the press goes on to Finish,
  // which a derived popup may override.
  if (Kit::SkipToEnd(_animation)) return;
  Finish();
}
