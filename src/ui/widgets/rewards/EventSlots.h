#pragma once

#include <vector>

#include "ui/widgets/rewards/UIList_EntitySlot.h"

class UIElement_MoneyViewer;

/// A reward for playing an event so many times.
class UIList_EventRewardSlot : public UIList_EntitySlot {
  COMPONENT(UIList_EventRewardSlot, UIList_EntitySlot)

  ENUM(eSlotState, NotAchieved, Achieved, Rewarded);

  /// Follows a `SetData`.
  void SetCompleteCount(int count, eSlotState state);

  void Describe(Fields& f) override;

 private:
  Ref<Text> _text_CompleteCount;
  Ref<Image> _img_Rewarded, _img_RewardAvailable;
  Ref<SceneObject> _rewardEff;
};

/// One product of an event's store.
class UIList_EventStoreSlot_Item : public UIList_EntitySlot {
  COMPONENT(UIList_EventStoreSlot_Item, UIList_EntitySlot)

  ENUM(BUTTONTYPE, FREE, BUY, SALE);

  Callback<Ref<UIList_EventStoreSlot_Item>> onClickAction;

  /// Follows the `SetData` of the product. `szTid` is the store's id.
  void SetCompleteCount(const std::string& szTid, const Ptr<::EventStoreListData>& product);
  static int GetPurchasedCount(const std::string& szTid, const Ptr<::EventStoreListData>& product);
  void SetButton(eCostType::e eCost, int64_t nOrigin, BUTTONTYPE eButton);
  void OnClickButton() { onClickAction(this); }

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<UIElement_MoneyViewer> _moneyViewer_Origin;
  /// One for each kind of button.
  std::vector<Ref<SceneObject>> _buttonRoot;
  Ref<SceneObject> _complete;
  Ref<Text> _description_CountLimit, _getCount;
  Ref<Button> _buttonBuy, _buttonImage;
  Ref<Image> _itemIcon;
  std::string szLimitLocale = "Store_Buy_Limit_Lifetime";
};
