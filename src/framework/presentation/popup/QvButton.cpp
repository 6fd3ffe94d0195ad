/*
 * Lets a button and a toggle carry their state over to further graphics, and lets the toggle show
 * or hide objects with its value. A state change goes to the base class first and then to
 * CrossFadeSubGraphics, which tints the listed graphics. The toggle brings its objects in line on
 * waking, on enabling, on clearing and when its value changes.
 */
#include "framework/presentation/popup/QvButton.h"

#include "framework/core/util/ObjectUtils.h"

namespace Qv {

DEFINE_COMPONENT(QvButton)
DEFINE_COMPONENT(QvToggle)

namespace {

void Tint(const TintedGraphic& element, SelectionState state, bool instant) {
  const Color color = state == SelectionState::Normal        ? element.normalColor
                      : state == SelectionState::Highlighted ? element.highlightedColor
                      : state == SelectionState::Pressed     ? element.pressedColor
                                                             : element.disabledColor;
  // A time of 0 sets the colour at once; otherwise the fade takes the time Selectable defines.
  element.graphic->CrossFadeColor(color, instant ? 0 : Selectable::kFadeSeconds);
}

}  // namespace

void TintedGraphic::Describe(Fields& f) {
  FIELDS(f, graphic, normalColor, highlightedColor, pressedColor, disabledColor);
}

void QvButton::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _subGraphics);
}

void QvButton::CrossFadeSubGraphics(SelectionState state, bool bInstant) {
  for (const ButtonElement& element : _subGraphics) {
    if (!element.graphic || !element.graphic->Object()->IsActiveSelf()) return;
    // A control that is not interactable gets the disabled colour, whatever state was passed in.
    Tint(element, IsInteractable() ? state : SelectionState::Disabled, bInstant);
  }
}

void QvButton::DoStateTransition(SelectionState state, bool instant) {
  Base::DoStateTransition(state, instant);
  CrossFadeSubGraphics(state, instant);
}

void QvButton::InstantClearState() {
  Base::InstantClearState();
  if (Object()->IsActiveSelf()) CrossFadeSubGraphics(State(), true);
}

void QvToggle::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _subGraphics, _toggleTargets);
}

void QvToggle::CrossFadeSubGraphics(SelectionState state, bool bInstant) {
  for (const ToggleElement& element : _subGraphics) {
    // A graphic below the toggle is enabled just after it, so `IsActiveAndEnabled` would come too late.
    if (!element.graphic || !element.graphic->IsEnabled() || !element.graphic->Object()->IsActiveInHierarchy()) return;
    Tint(element, IsInteractable() ? state : SelectionState::Disabled, bInstant);
  }
}

void QvToggle::OnValueChanged(bool bIsOn) {
  // An entry follows the value unless it is inversed: with the toggle on, a plain target is shown
  // and an inversed one hidden, and off swaps the two.
  for (const ToggleObject& entry : _toggleTargets) Utils::SafeActive(entry.target, bIsOn != entry.inversed);
}

void QvToggle::OnWake() {
  onValueChanged.Add(this, &QvToggle::OnValueChanged);
  // The listener hears only later changes, so the value held at waking is applied by hand.
  OnValueChanged(IsOn());
}

void QvToggle::OnEnable() {
  Base::OnEnable();
  OnValueChanged(IsOn());
}

void QvToggle::DoStateTransition(SelectionState state, bool instant) {
  Base::DoStateTransition(state, instant);
  CrossFadeSubGraphics(state, instant);
}

void QvToggle::InstantClearState() {
  Base::InstantClearState();
  CrossFadeSubGraphics(State(), true);
  OnValueChanged(IsOn());
}

}  // namespace Qv
