/*
 * Keeps a typed or stepped amount within 0 and maxValue, with each change passing through Accept,
 * which stores it and writes it back to the field.
 */
#include "ui/screens/store/recharge/UIPopup_CashChange.h"

#include "base/Text.h"
#include "engine/ui/UI.h"

DEFINE_COMPONENT(UIPopup_CashChange)

void UIPopup_CashChange::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, okButton, cancelButton, cntInputField, initChangeCnt, maxValue);
}

void UIPopup_CashChange::OnAwake() {
  for (const Ref<Button> button : {okButton, cancelButton}) button->onClick.Add(this, &UIPopup_CashChange::ClosePopup);
  cntInputField->onValueChanged.Add(this, [this](const auto& text) { ChangeValue(text); });
  Accept(initChangeCnt);
  // The true also takes in steppers that are inactive at this point.
  for (const auto stepper : Object()->GetComponentsInChildren<UIElement_CashChange>(true)) {
    stepper->Init({this, [this](CashCountEnum kind, int step) { ChangeValue(kind, step); }});
  }
}

// Text that is no number, an emptied field included, becomes 0.
void UIPopup_CashChange::ChangeValue(std::string_view text) { Accept(Strings::ParseInt(text).value_or(0)); }

void UIPopup_CashChange::ChangeValue(CashCountEnum kind, int step) {
  switch (kind) {
    // Widened first, so a step near the int limit cannot overflow before Accept clamps it.
    case CashCountEnum::plus: return Accept(int64_t{changeCnt} + step);
    case CashCountEnum::minus: return Accept(int64_t{changeCnt} - step);
    case CashCountEnum::max: return Accept(maxValue);
    case CashCountEnum::min: return Accept(0);
  }
}

void UIPopup_CashChange::Accept(int64_t value) {
  changeCnt = static_cast<int>(std::clamp<int64_t>(value, 0, maxValue));
  // Set silently, or the write would raise onValueChanged and come back here.
  cntInputField->SetTextSilently(std::to_string(changeCnt));
}
