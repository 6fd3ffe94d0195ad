/*
 * Copies the saved battle settings into the popup's controls when it opens, and writes each change
 * straight back to the same saved state, so there is no separate confirm step. The sound and
 * quality handlers also tell the running systems about the new value, while the effect and camera
 * handlers only store it. Every read and write goes through one shared state.
 */
#include "ui/screens/stage/pause/UIPopup_InGameOption.h"

#include "battle/world/ObjectManager.h"
#include "engine/ui/UI.h"
#include "framework/core/audio/QvSoundManager.h"
#include "framework/core/config/QvAfxPref.h"
#include "startup/OptionManager.h"

DEFINE_COMPONENT(UIPopup_InGameOption)

namespace {

OptionState& Saved() { return *OptionManager::State(); }

// Sets the toggles silently, so that showing a saved level doesn't count as a change by the
// player. With three toggles and level 1 they become off, on, off; a level outside the list leaves
// them all off.
void ShowLevel(const std::vector<Ref<Toggle>>& toggles, int level) {
  for (int i = 0; i < std::ssize(toggles); ++i) toggles[i]->SetOnSilently(i == level);
}

}  // namespace

void UIPopup_InGameOption::Switch::Describe(Fields& f) { FIELDS(f, toggle, label); }

void UIPopup_InGameOption::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _music, _soundEffects, _screenEffects, _toggles_Graphic_Quality, _toggles_CameraDist, _toggles_CameraShake);
  METHODS(f, OnToggledSound, OnToggledIngameUiEffect, OnToggleResolution, OnToggleCameraDist, OnToggleCameraShake);
}

void UIPopup_InGameOption::OnOpen() {
  // One saved value covers two switches: BGM shows music on and effects off, and All shows both
  // on.
  const eSoundOnOffType::e sound = Saved().soundOnOffType;
  _music.toggle->SetOnSilently(sound == eSoundOnOffType::All || sound == eSoundOnOffType::BGM);
  _soundEffects.toggle->SetOnSilently(sound == eSoundOnOffType::All || sound == eSoundOnOffType::SE);
  _screenEffects.toggle->SetOnSilently(Saved().ingameUiEffectEnabled);
  // The labels are written by hand here, because the silent changes above don't run the handlers
  // that would do it.
  ShowSwitchLabels();
  ShowLevel(_toggles_Graphic_Quality, Saved().qualityType);
  ShowLevel(_toggles_CameraDist, Saved().cameraDistanceOffsetLevel);
  ShowLevel(_toggles_CameraShake, Saved().useCameraShakeLevel);
}

void UIPopup_InGameOption::ShowSwitchLabels() {
  for (const Switch& setting : {_music, _soundEffects, _screenEffects})
    setting.label->SetText(setting.toggle->IsOn() ? "ON" : "OFF");
}

// Reads both toggles whichever one was clicked, and joins them into one value: music off with
// effects on gives SE, and both off gives None.
void UIPopup_InGameOption::OnToggledSound() {
  const bool effects = _soundEffects.toggle->IsOn();
  Saved().soundOnOffType = _music.toggle->IsOn() ? (effects ? eSoundOnOffType::All : eSoundOnOffType::BGM)
                                                 : (effects ? eSoundOnOffType::SE : eSoundOnOffType::None);
  // The call carries no value, so the new state has to be stored before it.
  Qv::QvSoundManager::RefreshVolume();
  ShowSwitchLabels();
}

void UIPopup_InGameOption::OnToggledIngameUiEffect(bool on) {
  Saved().ingameUiEffectEnabled = on;
  ShowSwitchLabels();
}

void UIPopup_InGameOption::OnToggleResolution(int quality) {
  // The number is cast directly, so the numbers that the toggles send must match the values of
  // eQualityType.
  Saved().qualityType = static_cast<eQualityType::e>(quality);
  Qv::QvAfxPref::RefreshQualityLevel(quality);
  ObjectManager::Instance()->ChangeCharacterMaterialQuality(Saved().qualityType);
}

void UIPopup_InGameOption::OnToggleCameraDist(int level) { Saved().cameraDistanceOffsetLevel = level; }

void UIPopup_InGameOption::OnToggleCameraShake(int level) { Saved().useCameraShakeLevel = level; }
