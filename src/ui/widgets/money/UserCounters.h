#pragma once

#include <string>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "game/definitions/enums/EconomyEnums.h"

class FullUserData;

/// A count of something that the player owns, current whenever it is shown, with an optional button to get more.
class UserCounter : public Component {
  COMPONENT(UserCounter, Component)

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual Ptr<Sprite> Icon() const = 0;
  virtual int64_t Count(FullUserData& me) const = 0;
  /// Raised when the count may have changed.
  virtual Event<>& Changes() const;
  virtual void OnClickBuy() {}
  void Refresh();

  Ref<Image> _targetIcon;
  Ref<Text> _targetText;
  Ref<Button> _btn_Buy;
};

class UIElement_UserCashText : public UserCounter {
  COMPONENT(UIElement_UserCashText, UserCounter)
  void Describe(Fields& f) override;

 private:
  Ptr<Sprite> Icon() const override;
  int64_t Count(FullUserData& me) const override;
  void OnClickBuy() override;

  /// `Max` counts every kind.
  eCashType::e _cashType = eCashType::Max;
};

class UIElement_UserMoneyText : public UserCounter {
  COMPONENT(UIElement_UserMoneyText, UserCounter)
  void SetMoneyType(eMoneyType::e eType);
  void Describe(Fields& f) override;

 private:
  Ptr<Sprite> Icon() const override;
  int64_t Count(FullUserData& me) const override;
  void OnClickBuy() override;

  eMoneyType::e _moneyType = eMoneyType::Max;
};

class UIElement_UserItemText : public UserCounter {
  COMPONENT(UIElement_UserItemText, UserCounter)
  void Describe(Fields& f) override;

 private:
  Ptr<Sprite> Icon() const override;
  int64_t Count(FullUserData& me) const override;
  Event<>& Changes() const override;

  std::string _targetItemTid;
};

/// Stamina against its cap, and the time until the next point. It polls, since stamina returns without any event.
class UIElement_UserFoodText : public Component {
  COMPONENT(UIElement_UserFoodText, Component)

  /// Says that stamina is full.
  void RefreshEnterCost();

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnFixedStep() override;

 private:
  struct Reading {
    int count = -1, max = 0, secondsToNext = 0;
    bool operator==(const Reading&) const = default;
  };

  Ref<Image> _icon;
  Ref<Text> _curFoodCount, _nextFoodTime;
  Ref<Button> _btn_Buy;
  Reading _shown;
};
