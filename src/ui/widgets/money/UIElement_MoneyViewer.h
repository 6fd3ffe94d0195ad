#pragma once

#include <optional>
#include <string>

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "game/definitions/enums/EconomyEnums.h"

/// A price: the currency's icon and an amount, perhaps with a discount, given as the fraction taken off. `bNoCheck`
/// skips the comparison with the player's money, for amounts that are not paid from it.
class UIElement_MoneyViewer : public Component {
  COMPONENT(UIElement_MoneyViewer, Component)

  // The currency and the amount together.
  void SetMoney(eMoneyType::e eType, int64_t nValue, bool bNoCheck = false);
  void SetMoney(eCostType::e eType, int64_t nValue, bool bNoCheck = false, float fDisCount = 0);
  void SetMoney(eCostType::e eType, float nValue, bool bNoCheck, float fDisCount, const std::string& symbol);
  /// What the app store asks for that product.
  void SetMoney(const std::string& productTid);
  void SetMoneyString(eCostType::e eType, const std::string& nValue, bool bNoCheck = false);

  // The currency alone.
  void SetMoney(eMoneyType::e eType);
  void SetMoney(eCostType::e eType);

  // The amount alone: of a game currency, of real money, or ready-made.
  void SetMoney(int64_t nValue, bool bNoCheck, float fDisCount);
  void SetMoney(float nValue, bool bNoCheck, float fDisCount, const std::string& symbol);
  void SetMoneyString(const std::string& nValue, bool bNoCheck = false, float fDisCount = 0);

  void Describe(Fields& f) override;

 private:
  /// Empty when the amount is not to be compared.
  std::optional<int64_t> Owned(bool noCheck) const;
  void ShowAmounts(const std::string& full, const std::string& discounted, bool isDiscounted);

  eCostType::e _moneyType = eCostType::Max;
  Ref<Image> _moneyIcon;
  Ref<Text> _moneyDesc, _moneyDesc_Discount, _strikethrough;
  bool _checkEnoughMoney = false;
  Color _color_Enough = Color::White(), _color_NotEnough = Color::White();
  Ref<SceneObject> _ObjectImg_Enough, _ObjectImg_NotEnough;
};
