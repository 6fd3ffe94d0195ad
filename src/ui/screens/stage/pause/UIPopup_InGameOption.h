/*
 * Holds three on/off switches and three groups of toggles for graded settings, all filled when the
 * popup opens.
 */
#pragma once

#include "framework/presentation/popup/UIPopup.h"

class Text;
class Toggle;

/// The settings that can be changed during a battle. Each change applies at once.
class UIPopup_InGameOption : public Qv::UIPopup {
  COMPONENT(UIPopup_InGameOption, Qv::UIPopup)

  void Describe(Fields& f) override;

 protected:
  void OnOpen() override;

 private:
  // Keeps a toggle together with the label that spells out its state, so one loop can write every
  // label.
  struct Switch {
    Ref<Toggle> toggle;
    Ref<Text> label;

    void Describe(Fields& f);
  };

  void ShowSwitchLabels();
  void OnToggledSound();
  void OnToggledIngameUiEffect(bool on);
  void OnToggleResolution(int quality);
  void OnToggleCameraDist(int level);
  void OnToggleCameraShake(int level);

  Switch _music, _soundEffects, _screenEffects;
  // The order matters: a toggle's position is the level it shows.
  std::vector<Ref<Toggle>> _toggles_Graphic_Quality, _toggles_CameraDist, _toggles_CameraShake;
};
