#pragma once

#include "engine/ui/UIComponent.h"

/// Fades a subtree, locks its controls, or lets touches pass through it.
class CanvasGroup final : public UIComponent {
  COMPONENT(CanvasGroup, UIComponent)

  /// The product of the enabled groups on an object and above it.
  static float CombinedAlpha(Ref<SceneObject> object);
  static bool AllowInteraction(Ref<SceneObject> object);

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha > 0 ? std::min(alpha, 1.f) : 0; }
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);
  bool BlocksTouches() const { return _blocksTouches; }
  void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

  void Describe(Fields& f) override;
  void PrepareDrawing(Painter& painter) override;
  bool AdmitsTouch(Vector2) const override { return _blocksTouches; }

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksTouches = true;
};

/// Clips a subtree to the upright box around its rectangle, for drawing and for touches.
class Mask final : public UIComponent {
  COMPONENT(Mask, UIComponent)

  void Describe(Fields& f) override;
  void PrepareDrawing(Painter& painter) override;
  void FinishDrawing(Painter& painter) override;
  bool AdmitsTouch(Vector2 screenPoint) const override;

 private:
  /// The radius of the corners; half the side gives a circle.
  float _clip = 0;
};

/// Keeps a rectangle, whose parent fills the screen, clear of notches and system bars.
class SafeArea final : public UIComponent {
  COMPONENT(SafeArea, UIComponent)

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnLateFrame() override;

 private:
  bool _safe = true;
};
