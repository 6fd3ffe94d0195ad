/*
 * Sends a press through the check for usability before the click runs, which a direct call of
 * InvokeClick() skips.
 */
#include "engine/ui/controls/Button.h"

#include "engine/templates/Templates.h"

DEFINE_COMPONENT(Button)

static const TemplateElement kElement("Button", {"RectTransform", "Button"});

void Button::Press() {
  if (IsUsable()) InvokeClick();
}

void Button::InvokeClick() {
  _click();
  onClick();
}

void Button::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _click);
  METHODS(f, Press, SetInteractable);
}
