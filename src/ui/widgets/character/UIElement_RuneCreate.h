#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "game/definitions/enums/EconomyEnums.h"

class UIElement_MoneyViewer;

/// One tier of rune crafting, with what a single and a large batch cost. It asks before it spends.
class UIElement_RuneCreate : public Component {
  COMPONENT(UIElement_RuneCreate, Component)

  using CreateCallback = Callback<eRuneCreateType::e, bool>;

  void Init(CreateCallback pOnCreate, bool bForCharacter);
  void Refresh();

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClickCreate1() { Ask(false); }
  void OnClickCreate10() { Ask(true); }
  void Ask(bool bLarge);
  /// Shows the cost and the material of one batch, and whether the player has both.
  bool ShowCost(const std::vector<Ref<UIElement_MoneyViewer>>& vViewers, bool bLarge) const;

  Ref<Text> _subject, _desc;
  eRuneCreateType::e _createType = eRuneCreateType::Low;
  std::vector<Ref<UIElement_MoneyViewer>> _create1_costs, _create10_costs;
  Ref<Button> _create1, _create10;
  CreateCallback _onCreate;
  bool _isForCharacter = true;
};
