/*
 * Labels a step button by its kind and hands that kind and its size to the action given to Init.
 */
#include "ui/widgets/money/UIElement_CashChange.h"

#include "engine/ui/UI.h"

DEFINE_COMPONENT(UIElement_CashChange)

void UIElement_CashChange::Describe(Fields& f) { FIELDS(f, _changeButton, _valueText, _cashCountEnum, _value); }

void UIElement_CashChange::Init(Callback<CashCountEnum, int> valueAction) {
  _valueAction = std::move(valueAction);
  // AddUnique, so that a repeated Init does not register the click twice.
  _changeButton->onClick.AddUnique(this, &UIElement_CashChange::ChangeValue);
  switch (_cashCountEnum) {
    case CashCountEnum::plus: return _valueText->SetText("+" + std::to_string(_value));
    case CashCountEnum::minus: return _valueText->SetText("-" + std::to_string(_value));
    // The last two kinds show a fixed text instead of `_value`, though ChangeValue still passes it
    // on.
    case CashCountEnum::max: return _valueText->SetKey("Cmn_Amount_Max");
    case CashCountEnum::min: return _valueText->SetKey("Cmn_Amount_Reset");
  }
}
