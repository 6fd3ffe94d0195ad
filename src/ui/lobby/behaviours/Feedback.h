#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class ParticleSystem;

/// Gives a group of toggles its click, the colours of its labels, a sliding marker and a description.
class UIFeature_ToggleGroupSFX : public Component {
  COMPONENT(UIFeature_ToggleGroupSFX, Component)

  /// For the toggles to call when their value changes.
  void Play();
  void OnToggle();
  void ToggleReset();
  /// Puts the marker there at once, sized for one of `cnt` toggles.
  void StartSet(Vector2 endVec, Ref<Text> text, int cnt);

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  Ref<ToggleGroup> _toggleGroup;
  std::string _sfxTid = "SFX_Cmn_Btn_02";
  Ref<RectTransform> _onImg;
  Ref<Text> _desText;
  float _moveSpeed = 3;

  Vector2 _endVec, _startSize;
  Ref<Toggle> _prevActivateToggle;
};

/// A sparkle, and perhaps a sound, wherever a finger lands outside battles and summons.
class UIFeature_TouchEffect : public Component {
  COMPONENT(UIFeature_TouchEffect, Component)

  void CreateEffect(Vector2 screenPosition);
  void PlaySFX();

  void Describe(Fields& f) override;
  void OnFrame() override;

 private:
  Ref<ParticleSystem> _effect;
  Ref<RectTransform> _root;
  std::string _sfxTid;
};

/// The text box that level scripts teach with. It fades in real time.
class Prototype_TutorialDescriptionText : public Component {
  COMPONENT(Prototype_TutorialDescriptionText, Component)

  /// No key hides the box.
  void OnTutorialTextChanged(std::optional<std::string> szLocale);

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Fade(bool show);

  Ref<CanvasGroup> _rootCanvas;
  Ref<Text> _description;
  RoutineHandle _textChangedProc;
};
