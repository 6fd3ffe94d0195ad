#pragma once

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/content/store/StoreTableData.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "ui/widgets/store/UIList_StoreSlot.h"

class UIFeature_ToggleGroupSFX;
class UIList_StoreTab;
struct ServerData_Item;
struct ServerData_UserFull;
struct ServerResponse_Game;
struct ServerResponse_Purchase;

/// What the store and the summoning screen share: the menus of a category as tabs, the menu's banner and texts, the
/// countdowns to a menu's end and to the renewal of its rotating list, and the common part of a purchase's reply.
/// It is never opened by itself; the two screens fill in their products.
class UIPopup_Store : public Qv::UIPopup {
  COMPONENT(UIPopup_Store, Qv::UIPopup)

  /// `eMenu` Max stands for the category's first menu.
  void OnOpen(eStoreCategory::e eCategory, eStoreMenu::e eMenu);
  void RefreshByTab(eStoreCategory::e eCategory, eStoreMenu::e eMenu) { Refresh(eCategory, eMenu); }
  void TogleRefreshByTab(eStoreCategory::e eCategory, eStoreMenu::e eMenu);
  void OnClickCharge() { Refresh(eStoreCategory::Charge, eStoreMenu::Max); }

  /// The static products of the current menu that are on offer now.
  ProductList CheckViewItems() const;
  /// The player's rotating products of that menu, or none.
  std::optional<ProductList> GetDynamicList(const std::string& szTid) const;
  /// SPECIAL may be made up with CASH.
  static bool CheckEnoughMoney(const ServerData_UserFull& pTarget, const StoreTableData_Product& pProduct);

  eStoreCategory::e CategoryType() const { return _categoryType; }
  eStoreMenu::e MenuType() const { return _menuType; }
  /// The menus of the current category that are open now.
  const std::vector<Ptr<StoreTableData_Menu>>& Menus() const { return _menus; }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFixedStep() override;

 protected:
  using Qv::UIPopup::OnOpen;
  void OnOpen() override;
  void OnOpenComplete() override;
  void OnCloseComplete() override;
  /// A change of language redraws the open store in the new one.
  void OnTextSetting() override;

  virtual void OnClickPurchase(Ptr<StoreTableData_Product> pData, Callback<> pOnResult) = 0;
  virtual void RefreshTab();
  virtual void Refresh(eStoreCategory::e eCategory, eStoreMenu::e eMenu);
  virtual void OnResponsePurchase(Ptr<ServerResponse_Purchase> pResponse, bool bIsFreeGatcha,
                                  Ptr<ServerData_Item> pCouponUsed);
  virtual void ShowEmpty();
  virtual void BlankCheck();

  /// The countdowns of the menu's end and of its rotating list.
  void TickCountdowns();
  void OnResponseGetStoreHistory(Ptr<ServerResponse_Game> pResponse);
  bool IsEmptyShown() const;
  /// Puts `products` into the active slots of `pool` from place `first` on: each slot is named, drawn, sends its click
  /// to `onClick` and is then handed to `finish` with its place. A missing product or slot empties the whole list
  /// instead. How many products were put in.
  template <class Slot, class Finish>
  int FillSlots(Qv::LocalObjectPool<Slot>& pool, const ProductList& products, int first,
                const Callback<Ref<UIList_StoreSlot>>& onClick, Finish finish);
  /// A fixed product's slot is named after it, a rotating one after its place, so that a lesson can point at them.
  static std::string SlotName(const StoreTableData_Product& product, int place);
  /// How long the player has left without advertisements, or that there is no such time.
  static std::string AdsFreeTimeText();
  /// Sends the renewal of a rotating list at most once until its reply.
  void RequestStoreHistory(bool bUseMoney);
  /// Sends a purchase unless one is on its way, whose reply goes to `OnResponsePurchase`.
  void RequestPurchase(const std::string& szTid, bool bIsFreeGatcha, Ptr<ServerData_Item> pCoupon, bool bIsSummon,
                       int cnt = 1);
  bool IsPurchaseInFlight() const { return _purchaseInFlight; }

  Ref<Image> _background;
  Ref<Text> _subject, _text_BlankMenuDesc, _text_Store_MenuDesc, _Cost_DefaultText;
  Ref<SceneObject> _root_TimeDest_Event;
  Ref<Text> _text_TimeDest_Event;
  Ref<SceneObject> _root_TimeDest_Refresh;
  Ref<Text> _text_TimeDest_Refresh;
  Ref<RectTransform> _contentRoot_Tab;
  Ref<UIList_StoreTab> _contentInstance_Tab;
  Ref<SceneObject> m_emptyMessageObj;
  Ref<Text> m_emptyMessageText;
  Ref<UIFeature_ToggleGroupSFX> _toggleGroupSFX;
  Qv::LocalObjectPool<UIList_StoreTab> _objectPool_Tab;

  eStoreCategory::e _categoryType = eStoreCategory::Max;
  Ptr<StoreTableData_Category> _categoryData;
  eStoreMenu::e _menuType = eStoreMenu::Max;
  Ptr<StoreTableData_Menu> _menuData;
  std::string _purchaseTID;
  bool _setTimer = false;
  bool _first = true;

 private:
  void BuildTabs();
  void MarkNotified() const;
  void OnTabChanged(eStoreMenu::e eMenu);
  /// Logs the place that had no product, and shows the empty list.
  void ShowEmptyForMissing(int place);

  std::vector<Ptr<StoreTableData_Menu>> _menus;
  bool _historyInFlight = false;
  bool _purchaseInFlight = false;
};

template <class Slot, class Finish>
int UIPopup_Store::FillSlots(Qv::LocalObjectPool<Slot>& pool, const ProductList& products, int first,
                             const Callback<Ref<UIList_StoreSlot>>& onClick, Finish finish) {
  for (int i = 0; i < std::ssize(products); ++i) {
    const int place = first + i;
    if (!products[i] || place >= pool.ActivatedCount()) {
      if (!IsEmptyShown()) {
        pool.ChangeObjectCount(0);
        ShowEmptyForMissing(place);
      }
      return i;
    }
    const Ref<Slot> slot = pool.Item(place);
    slot->Object()->SetName(SlotName(*products[i], place));
    slot->SetData(products[i], _menuData);
    slot->onClicked = onClick;
    finish(*slot, place);
  }
  return static_cast<int>(products.size());
}
