/*
 * Switches toggles on and off and keeps their groups to one choice. Clicks, code and the group go
 * through `Set`, which may refuse a change, puts the group's other toggles off and then notifies.
 * `_joined` is the group whose member list holds the toggle, and `Join` updates the two together.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/templates/Templates.h"

DEFINE_COMPONENT(Toggle)
DEFINE_COMPONENT(ToggleGroup)

static const TemplateElement kElement("Toggle", {"RectTransform", "Toggle"});

Ref<ToggleGroup> Toggle::Group() const {
  if (_group) return _group;
  for (Ref<SceneObject> above = Object()->Parent(); above; above = above->Parent()) {
    if (const Ref<ToggleGroup> group = above->GetComponent<ToggleGroup>()) return group;
  }
  return nullptr;
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  _group = group;
  OnParentChanged();
}

void Toggle::Set(bool on, bool notify) {
  if (on == _on) return;
  // A copy, since handlers that run during the loop below may change the group's members.
  const auto others = _joined ? _joined->_members : std::vector<Ref<Toggle>>();
  const auto isOtherOn = [this](Ref<Toggle> other) { return other && other != this && other->_on; };
  const bool oneMustStayOn = _joined && !_joined->_allowNone && IsActiveAndEnabled();
  if (!on && oneMustStayOn && std::ranges::none_of(others, isOtherOn)) return;

  // Changed before the others are: each of them then finds this one on, so the check above lets it
  // go off.
  _on = on;
  for (const Ref<Toggle> other : others) {
    if (on && isOtherOn(other)) other->Set(false, notify);
  }
  ShowValue();
  if (!notify) return;
  _changed(std::any(on));
  if (on) _chosen();
  onValueChanged(on);
}

void Toggle::Join(Ref<ToggleGroup> group) {
  if (group == _joined) return;
  if (_joined) std::erase(_joined->_members, Ref(this));
  _joined = group;
  if (!group) return;
  // A toggle that was set on before it joined is the newer choice.
  const Ref<Toggle> earlier = group->ActiveToggle();
  // Added after the search, which could otherwise find this toggle, and before the switch, so that
  // `earlier` finds another one on.
  group->_members.emplace_back(this);
  if (_on && earlier) earlier->SetOn(false);
}

void Toggle::ShowValue() {
  if (_onLook) _onLook->SetActive(_on);
  if (_offLook) _offLook->SetActive(!_on);
}

void Toggle::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _on, _onLook, _offLook, _changed, _chosen);
  CONTROL_PART(f, _group);
  METHODS(f, SetOn);
}

void Toggle::OnEnable() {
  Base::OnEnable();
  Join(Group());
  ShowValue();
}

void Toggle::OnDestroy() { Join(nullptr); }

void Toggle::OnParentChanged() {
  // A toggle that was never enabled waits for `OnEnable` to join.
  if (_joined || IsActiveAndEnabled()) Join(Group());
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) SetOn(!_on);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
  const auto found = std::ranges::find_if(_members, [](Ref<Toggle> toggle) { return toggle->IsOn(); });
  return found == _members.end() ? nullptr : *found;
}

void ToggleGroup::SetAllOff() {
  // Lifted for the moment, or `Set` would refuse to switch off the last toggle.
  const bool allowed = std::exchange(_allowNone, true);
  if (const Ref<Toggle> toggle = ActiveToggle()) toggle->SetOn(false);
  _allowNone = allowed;
}
