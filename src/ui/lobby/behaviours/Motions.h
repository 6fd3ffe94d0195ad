#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class Sprite;

/// Alternates between two sprites.
class ScreenImageChange : public Component {
  COMPONENT(ScreenImageChange, Component)

  void Describe(Fields& f) override;
  void OnEnable() override { StartRoutine(Alternate()); }
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine Alternate();

  /// Seconds for each sprite.
  float _changeSpeed = 0.5f;
  Ref<Image> _robotImg;
  Ptr<Sprite> _run1, _run2;
};

/// Spins an element, in degrees a second, and pulses its size or its scale.
class UIRotate : public Component {
  COMPONENT(UIRotate, Component)

  void SetRotateSpeedZ(float degreesPerSecond) { m_rotateSpeedZ = degreesPerSecond; }
  void SetReverseZ(bool reverse) { m_isReverseZ = reverse; }

  void Describe(Fields& f) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void Spin(Vector3 axis, float speed, bool reverse);
  Vector2 PulsedSize() const;
  void Pulse();

  bool m_rotateX = false, m_rotateY = false, m_rotateZ = false;
  bool m_isReverseX = false, m_isReverseY = false, m_isReverseZ = false;
  float m_rotateSpeedX = 0, m_rotateSpeedY = 0, m_rotateSpeedZ = 0;
  /// Whether the pulse is of the scale, which children follow.
  bool m_childSize = false;
  bool m_sizeChange = false;
  float m_maxSize = 1.05f, m_sizeChangeSpeed = 0;

  Ref<RectTransform> m_rect;
  Vector2 m_startSize;
  bool m_isSizeUp = true;
};

/// Scrolls strips endlessly behind a character of the two highest rarities.
class UIFeature_EffectInfinite : public Component {
  COMPONENT(UIFeature_EffectInfinite, Component)

  void Setting(int rarity);
  /// Lines the strips up and stops them.
  void Refresh();
  bool IsEffectPlaying() const { return m_isInfinite; }

  void Describe(Fields& f) override;
  void OnDisable() override { Refresh(); }

 private:
  Routine Scroll();

  Ref<SceneObject> m_effectRoot;
  std::vector<Ptr<Sprite>> m_effectTextureList;
  std::vector<Ref<RectTransform>> m_effectPosList;
  float m_speed = 1;

  bool m_isInfinite = false;
  RoutineHandle m_effectPlayCor;
};

/// Moves along a figure eight over a pulsing image, also while the game is paused.
class UIFeature_InfiniCycle : public Component {
  COMPONENT(UIFeature_InfiniCycle, Component)

  void Describe(Fields& f) override;
  void OnFrame() override;

 private:
  Ref<Image> _btnImage;
  /// Radians a second.
  float _speed = 4;
  float _angle = 0, _imagAlpha = 0;
};

/// A highlight that slides to the scene's chosen tab and takes its size and text.
class UIElement_ToggleSlide : public Component {
  COMPONENT(UIElement_ToggleSlide, Component)

  Ref<Text> SlideText() const { return _slideText; }
  void TextSet(std::string_view str);

  void Describe(Fields& f) override;
  void OnFrame() override;

 private:
  Ref<RectTransform> _moveRect;
  Ref<Text> _slideText;
  float _speed = 10;
};

/// Hidden from its waking until its owner shows it.
class UIElement_LocalResponseObject : public Component {
  COMPONENT(UIElement_LocalResponseObject, Component)

  void OnWake() override { Object()->SetActive(false); }
};
