#pragma once

#include "base/Event.h"
#include "engine/scene/MethodCalls.h"
#include "engine/ui/controls/Selectable.h"

/// A control that is on or off. It belongs to the `ToggleGroup` it is given, or else to the nearest one above it.
class Toggle : public Selectable {
  COMPONENT(Toggle, Selectable)

  /// Raised at once, and only on a change. The group's other toggles go off first.
  Event<bool> onValueChanged;

  bool IsOn() const { return _on; }
  void SetOn(bool on) { Set(on, true); }
  void SetOnSilently(bool on) { Set(on, false); }
  Ref<ToggleGroup> Group() const;
  void SetGroup(Ref<ToggleGroup> group);

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnParentChanged() override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Set(bool on, bool notify);
  void Join(Ref<ToggleGroup> group);
  void ShowValue();

  bool _on = false;
  Ref<ToggleGroup> _group;
  /// Objects shown only while it is on, or only while it is off.
  Ref<SceneObject> _onLook, _offLook;
  /// The first gets the new value; the second runs only when it goes on.
  MethodCalls _changed, _chosen;

  Ref<ToggleGroup> _joined;
};

/// Keeps at most one of its toggles on. A toggle joins when it is first enabled, and stays while it is hidden.
class ToggleGroup final : public Component {
  COMPONENT(ToggleGroup, Component)

  Ref<Toggle> ActiveToggle() const;
  /// Whether the toggle that is on may be switched off.
  void SetAllowNone(bool allow) { _allowNone = allow; }
  void SetAllOff();

  void Describe(Fields& f) override { FIELDS(f, _allowNone); }

 private:
  friend class Toggle;

  bool _allowNone = false;
  std::vector<Ref<Toggle>> _members;
};
