#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class Painter;

/// Lists a control's optional references without their underscores, so that bind="_content" inside a scroll view still
/// finds the screen's own field.
#define CONTROL_PART(f, field) (f).Add(std::string_view(#field).substr(1), field, true)

/// Base of the toolkit's components: a part of a rectangle, which may have a say in how that is measured, drawn and
/// touched. A class that overrides `OnEnable` or `OnDisable` calls its base's.
class UIComponent : public Component {
  COMPONENT(UIComponent, Component)

  static constexpr bool kWakesFirst = true;

  /// The object's rectangle, which is added if there is none.
  Ref<RectTransform> Transform() const;

  void OnEnable() override;
  void OnDisable() override;

  /// The size that this part would like its rectangle to have, or 0.
  virtual float MeasureWidth() const { return 0; }
  virtual float MeasureHeight(float width) const { return 0; }

  // The three steps of drawing a rectangle. The children are drawn between the last two.
  /// Changes to the painter last for the rectangle and its descendants.
  virtual void PrepareDrawing(Painter& painter) {}
  virtual void Draw(Painter& painter) {}
  virtual void FinishDrawing(Painter& painter) {}

  /// False hides a screen point from the rectangle and its descendants.
  virtual bool AdmitsTouch(Vector2 screenPoint) const { return true; }
  /// Whether a touch on the rectangle stops here.
  virtual bool CatchesTouch(Vector2 screenPoint) const { return false; }

 protected:
  /// For `SetAttribute`: throws when the text is malformed.
  template <class T>
  static T Parsed(std::string_view text) {
    T value{};
    ParseOrThrow(text, &value, kValueType<T>);
    return value;
  }

 private:
  friend class RectTransform;
  static void ParseOrThrow(std::string_view text, void* value, const ValueType& type);

  mutable Ref<RectTransform> _transform;
};
