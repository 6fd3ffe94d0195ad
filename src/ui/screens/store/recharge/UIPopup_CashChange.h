/*
 * Declares a popup whose amount is changed by text or by steps, both ending in Accept.
 */
#pragma once

#include "framework/presentation/popup/UIPopup.h"
#include "ui/widgets/money/UIElement_CashChange.h"

/// Asks for an amount between 0 and a limit, typed or stepped.
class UIPopup_CashChange : public Qv::UIPopup {
  COMPONENT(UIPopup_CashChange, Qv::UIPopup)

  void ChangeValue(std::string_view text);
  void ChangeValue(CashCountEnum kind, int step);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  void Accept(int64_t value);

  Ref<Button> okButton, cancelButton;
  Ref<InputField> cntInputField;
  // The starting amount, set in the layout and clamped like any other.
  int initChangeCnt = 0;
  // The upper limit; it must not be negative, as std::clamp needs its bounds in order.
  int maxValue = 0;
  int changeCnt = 0;
};
