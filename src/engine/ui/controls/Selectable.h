#pragma once

#include "base/Event.h"
#include "engine/ui/events/PointerHandler.h"
#include "engine/ui/graphics/Graphic.h"

ENUM(SelectionState, Normal, Highlighted, Pressed, Selected, Disabled);

/// Base of the controls. Everything inside one darkens and dips while it is pressed, and turns grey while it is locked.
class Selectable : public UIComponent, public PointerHandler {
  COMPONENT(Selectable, UIComponent)

  static constexpr float kFadeSeconds = 0.1f;

  /// A finger has landed on it while it is usable.
  Event<> onPress;

  /// Its own flag.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);
  /// Active, interactable and not locked by a group.
  bool IsUsable() const;
  SelectionState State() const;
  void RefreshState(bool instant = false);
  void Select();

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;
  void PrepareDrawing(Painter& painter) override;
  int PointerInterests() const override { return kPress | kHover; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  virtual void OnSelectionChanged(bool selected);

 protected:
  virtual void DoStateTransition(SelectionState state, bool instant);
  /// Forgets the pointer when the control is disabled.
  virtual void InstantClearState();

  /// Its size while pressed.
  float _pressScale = 0.96f;
  /// Whether it turns grey while locked.
  bool _dim = true;

 private:
  bool _interactable = true;
  /// Objects shown only while it is locked, or only while it is not.
  Ref<SceneObject> _lockedLook, _unlockedLook;

  bool _pressed = false, _hovered = false, _selected = false, _dimmed = false;
  Fading<float> _depth{0};
};
