#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

/// A finger that repeats a gesture. It keeps moving while a lesson pauses the game.
class UITutorial_FingerGuide : public Component {
  COMPONENT(UITutorial_FingerGuide, Component)
  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 protected:
  virtual Ref<RectTransform> Finger() const { return nullptr; }
  /// Poses the finger for that moment of the gesture; false once the gesture is over.
  virtual bool Pose(float /*time*/) { return false; }
  /// From the resting pose (0) to the target (1).
  void Move(float share) const;
  void Resize(float share) const;

 private:
  Vector2 _targetRelativePosition;
  float _targetScale = 1;
  Vector2 _origPosition, _origSizeDelta;
  float _curTime = 0;
};

/// Presses, drags, lifts, and is gone for a moment.
class UITutorial_InGameGuideDash : public UITutorial_FingerGuide {
  COMPONENT(UITutorial_InGameGuideDash, UITutorial_FingerGuide)
  void Describe(Fields& f) override;

 private:
  Ref<RectTransform> Finger() const override { return _fingerTransform; }
  bool Pose(float time) override;

  Ref<RectTransform> _fingerTransform;
  Ref<Image> _fingerImage;
  float _durationScaleIn = 0, _durationMove = 0, _durationScaleOut = 0, _durationReturn = 0;
};

/// Comes down on a button.
class UITutorial_InGameGuideSkill : public UITutorial_FingerGuide {
  COMPONENT(UITutorial_InGameGuideSkill, UITutorial_FingerGuide)
  void Describe(Fields& f) override;

 private:
  Ref<RectTransform> Finger() const override { return _fingerImage; }
  bool Pose(float time) override;

  Ref<RectTransform> _fingerImage;
  float _duration = 0;
};

/// The caption that asks for a touch.
class UITutorial_InGameTouchInfo : public Component {
  COMPONENT(UITutorial_InGameTouchInfo, Component)
  void Describe(Fields& f) override;
  void OnStart() override;

 private:
  Ref<Text> _touchText;
};

/// Undoes any scaling or mirroring of its element.
class UITutorial_ElementInfo : public Component {
  COMPONENT(UITutorial_ElementInfo, Component)
  void OnStart() override;
};
