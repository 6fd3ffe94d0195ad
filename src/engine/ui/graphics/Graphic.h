#pragma once

#include "base/Color.h"
#include "engine/ui/UIComponent.h"

/// A value that moves to a new one in real time, and costs nothing in between being read.
template <class T>
class Fading {
 public:
  explicit Fading(T value) : _from(value), _to(value) {}

  T Value(double now) const {
    return now >= _end ? _to : Math::Lerp(_to, _from, static_cast<float>(_end - now) / _seconds);
  }
  void FadeTo(T target, float seconds, double now) {
    _from = Value(now);
    _to = target;
    _seconds = seconds;
    _end = now + seconds;
  }

 private:
  T _from, _to;
  float _seconds = 0;
  double _end = 0;
};

/// Base of everything that is drawn in a rectangle. Touches pass through unless it is told to catch them.
class Graphic : public UIComponent {
  COMPONENT(Graphic, UIComponent)

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  /// Fades a second colour, which is multiplied with the first, in real time.
  void CrossFadeColor(Color tint, float seconds);
  /// The product of the two.
  Color ShownColor() const;
  void SetGray(bool gray) { _gray = gray; }

  bool CatchesTouches() const { return _touch; }
  void SetCatchesTouches(bool catches) { _touch = catches; }

  void Describe(Fields& f) override;
  bool CatchesTouch(Vector2) const override { return _touch; }

 protected:
  Color _color = Color::White();
  bool _gray = false;
  bool _touch = false;

 private:
  Fading<Color> _tint{Color::White()};
};
