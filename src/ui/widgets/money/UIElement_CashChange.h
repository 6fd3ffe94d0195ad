#pragma once

#include "base/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

ENUM(CashCountEnum, plus, minus, max, min);

/// One step button of an amount picker.
class UIElement_CashChange : public Component {
  COMPONENT(UIElement_CashChange, Component)

  /// The action gets the kind of step and its size.
  void Init(Callback<CashCountEnum, int> valueAction);
  void ChangeValue() { _valueAction(_cashCountEnum, _value); }

  void Describe(Fields& f) override;

 private:
  Ref<Button> _changeButton;
  Ref<Text> _valueText;
  CashCountEnum _cashCountEnum = CashCountEnum::plus;
  int _value = 0;
  Callback<CashCountEnum, int> _valueAction;
};
