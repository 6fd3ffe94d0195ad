#pragma once

#include <optional>

#include "engine/ui/layout/Placement.h"
#include "ui/screens/store/UIPopup_Store.h"

class ScrollView;
class UIList_StoreSlot;
class UIList_StoreSlot_Actor;
struct ServerData_Actor_Client;

/// The summons of characters and equipment: single draws and ten-draws for gems, free and advert draws, coupons, and
/// the mileage that the drawn characters add up to. The player state presents what a draw gave; this screen then
/// offers the same draw once more.
class UIPopup_Store_Actor : public UIPopup_Store {
  COMPONENT(UIPopup_Store_Actor, UIPopup_Store)

  static constexpr std::string_view ADSummonTID_character = "Static_AD_Summon";
  static constexpr std::string_view ADSummonTID_Equip = "Static_AD_Summon_Equip";

  void OnOpenEquipStore();
  void OpenCategory(bool isActorSummon);
  void OnClickInfoGachaTicket();
  void OnClickReceiveGachaTicket();

  void Describe(Fields& f) override;
  void OnFixedStep() override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClickPurchase(Ptr<StoreTableData_Product> pData, Callback<> pOnResult) override;
  void RefreshTab() override;
  void Refresh(eStoreCategory::e eCategory, eStoreMenu::e eMenu) override;
  void OnResponsePurchase(Ptr<ServerResponse_Purchase> pResponse, bool bIsFreeGatcha,
                          Ptr<ServerData_Item> pCouponUsed) override;
  void ShowEmpty() override;
  void BlankCheck() override;

 private:
  /// A menu of one row of summons, as the featured Warden's two, lets their cards reach the foot of the list.
  void FillOneRow();
  static bool CheckSummonTutorial();
  void StartSummonTutorial();
  void OnClickSlot(Ref<UIList_StoreSlot> pSlot);
  void GachaTicketViewSet();
  int SetStoreListData(Qv::LocalObjectPool<UIList_StoreSlot_Actor>& vPool, ProductList vProduct, int nStartInd);
  void AdGachar(Ptr<StoreTableData_Product> pData);
  void OnceMore(Callback<> closeResult, Ptr<ServerData_Item> pCouponUsed, bool bIsFreeGatcha, bool bOnceMoreAllowed);
  void KeepCharacters();

  Ref<SceneObject> _root_Gacha_Mileage;
  Ref<Text> _text_Gacha_Mileage;
  Ref<Slider> _slider_Gacha_Mileage;
  Ref<Button> _button_Info_GachaTicket, _button_Receive_GachaTicket;
  Ref<Image> _button_Receive_GachaTicket_Glow;
  Ref<Text> _remainTime;
  Ref<SceneObject> _root_Large;
  Ref<RectTransform> _contentRoot_Large;
  Ref<UIList_StoreSlot_Actor> _contentInstance_Large;
  Ref<ScrollView> _scrollRect;
  /// The grid's own padding, which a single row does without below it.
  std::optional<Edges> _gridPadding;
  Qv::LocalObjectPool<UIList_StoreSlot_Actor> _objectPool_Large;
  /// The characters owned before the summon in flight, copied rather than shared, so that the draw cannot change them.
  std::vector<Ptr<ServerData_Actor_Client>> _userPrevCharList;
  bool m_isTutorialSummon = false;
  Ptr<StoreTableData_Product> ADChracter_Product, ADEquip_Product;
  bool _mileageInFlight = false;
};
