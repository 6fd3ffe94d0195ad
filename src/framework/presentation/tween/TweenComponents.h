#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class BezierPath;

namespace Qv {

class TweenBase;

/// Base of the components that turn a tween's progress into a change of one property. The tween and the target default
/// to those on the same object; without either, the component disables itself.
class TweenListener : public Component {
  COMPONENT(TweenListener, Component)

  /// So that it hears the first report of a tween that starts as it wakes.
  static constexpr bool kWakesFirst = true;

  virtual void OnUpdate(float fRatio) = 0;

  void Describe(Fields& f) override;
  void OnWake() override;

 protected:
  /// False when there is nothing to change.
  virtual bool FindTarget() = 0;

  template <class T>
  bool DefaultToOwn(Ref<T>& target) const {
    if constexpr (std::same_as<T, SceneObject>) {
      if (!target) target = Object();
    } else {
      if (!target) target = GetComponent<T>();
    }
    return static_cast<bool>(target);
  }

 private:
  Ref<TweenBase> _tweenBase;
};

/// A listener that moves its target between two positions.
class TweenPosition : public TweenListener {
  COMPONENT(TweenPosition, TweenListener)

  Vector3 StartPosition() const { return _startPosition; }
  void SetStartPosition(Vector3 position) { _startPosition = position; }
  Vector3 EndPosition() const { return _endPosition; }
  void SetEndPosition(Vector3 position) { _endPosition = position; }

  void Describe(Fields& f) override;

 protected:
  Vector3 _startPosition, _endPosition;
};

/// The anchored position.
class TweenRecttransform : public TweenPosition {
  COMPONENT(TweenRecttransform, TweenPosition)

  void OnUpdate(float fRatio) override;
  void Describe(Fields& f) override;

 protected:
  bool FindTarget() override;

  Ref<RectTransform> _target;
};

/// The anchored position and the scale.
class TweenRecttransform_Scale final : public TweenRecttransform {
  COMPONENT(TweenRecttransform_Scale, TweenRecttransform)

  void OnUpdate(float fRatio) override;
  void Describe(Fields& f) override;

 private:
  Vector3 _startScale, _endScale;
};

/// The world or local position.
class TweenTransform final : public TweenPosition {
  COMPONENT(TweenTransform, TweenPosition)

  void OnUpdate(float fRatio) override;
  void Describe(Fields& f) override;

 private:
  bool FindTarget() override { return DefaultToOwn(_target); }

  Ref<SceneObject> _target;
  bool _useLocalPosition = false;
};

/// The local angles, each as a plain number, so that 0 to 360 is a full turn.
class TweenRotate final : public TweenListener {
  COMPONENT(TweenRotate, TweenListener)

  Vector3 StartRotate() const { return _startRotate; }
  void SetStartRotate(Vector3 angles) { _startRotate = angles; }
  Vector3 EndRotate() const { return _endRotate; }
  void SetEndRotate(Vector3 angles) { _endRotate = angles; }

  void OnUpdate(float fRatio) override;
  void Describe(Fields& f) override;

 private:
  bool FindTarget() override { return DefaultToOwn(_target); }

  Ref<SceneObject> _target;
  Vector3 _startRotate, _endRotate;
};

/// The local scale.
class TweenScale final : public TweenListener {
  COMPONENT(TweenScale, TweenListener)

  Vector3 StartScale() const { return _startScale; }
  void SetStartScale(Vector3 scale) { _startScale = scale; }
  Vector3 EndScale() const { return _endScale; }
  void SetEndScale(Vector3 scale) { _endScale = scale; }

  void OnUpdate(float fRatio) override;
  void Describe(Fields& f) override;

 private:
  bool FindTarget() override { return DefaultToOwn(_target); }

  Ref<SceneObject> _target;
  Vector3 _startScale, _endScale;
};

/// A slider's value, an image's fill amount, or both.
class TweenSlider final : public TweenListener {
  COMPONENT(TweenSlider, TweenListener)

  float StartValue() const { return _startValue; }
  void SetStartValue(float value) { _startValue = value; }
  float EndValue() const { return _endValue; }
  void SetEndValue(float value) { _endValue = value; }

  void OnUpdate(float fRatio) override;
  void Describe(Fields& f) override;

 private:
  bool FindTarget() override;

  Ref<Slider> _targetSlider;
  Ref<Image> _targetImage;
  float _startValue = 0, _endValue = 0;
};

/// A group's alpha. It does not overshoot.
class TweenUICanvasGroup final : public TweenListener {
  COMPONENT(TweenUICanvasGroup, TweenListener)

  float StartAlpha() const { return _startAlpha; }
  void SetStartAlpha(float alpha) { _startAlpha = alpha; }
  float EndAlpha() const { return _endAlpha; }
  void SetEndAlpha(float alpha) { _endAlpha = alpha; }

  void OnUpdate(float fRatio) override;
  void Describe(Fields& f) override;

 private:
  bool FindTarget() override;

  Ref<CanvasGroup> _target;
  float _startAlpha = 0, _endAlpha = 1;
};

/// A graphic's colour. It does not overshoot.
class TweenUIColor final : public TweenListener {
  COMPONENT(TweenUIColor, TweenListener)

  Color StartColor() const { return _startColor; }
  void SetStartColor(Color color) { _startColor = color; }
  Color EndColor() const { return _endColor; }
  void SetEndColor(Color color) { _endColor = color; }

  void OnUpdate(float fRatio) override;
  void Describe(Fields& f) override;

 private:
  bool FindTarget() override;

  Ref<Graphic> _target;
  Color _startColor = Color::White(), _endColor = Color::White();
};

/// A listener that moves its target along a path.
class TweenBezier : public TweenListener {
  COMPONENT(TweenBezier, TweenListener)

  void Describe(Fields& f) override;

 protected:
  Ref<BezierPath> _bezierCurve;
  /// Measures the progress by the path's length rather than by its segments.
  bool _lerpUseTweenPercent = true;
};

/// The anchored position, taken from the path's own space.
class TweenBezierRecttransform final : public TweenBezier {
  COMPONENT(TweenBezierRecttransform, TweenBezier)

  void OnUpdate(float fRatio) override;
  void Describe(Fields& f) override;

 private:
  bool FindTarget() override;

  Ref<RectTransform> _target;
};

/// The world position.
class TweenBezierTransform final : public TweenBezier {
  COMPONENT(TweenBezierTransform, TweenBezier)

  void OnUpdate(float fRatio) override;
  void Describe(Fields& f) override;

 private:
  bool FindTarget() override { return DefaultToOwn(_target) && _bezierCurve; }

  Ref<SceneObject> _target;
};

}  // namespace Qv
