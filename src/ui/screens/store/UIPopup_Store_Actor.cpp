/*
 * Draws the summons of a menu and takes a draw from the click to its results. Refresh lets the
 * base choose the menu, then fills one pool of slots with the fixed products followed by the
 * rotating ones. A click goes through OnClickPurchase, which sends free draws at once and opens a
 * confirmation for the others, with coupons and perhaps an advert draw. KeepCharacters and
 * _purchaseTID have to be set before each request, because the reply handler uses both to open the
 * results, from where OnceMore can repeat the draw.
 */
#include "ui/screens/store/UIPopup_Store_Actor.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout/LayoutGroup.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/items/GameItemData.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/store/GameTable_Store.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/RewardReplies.h"
#include "net/calls/StoreCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"
#include "startup/platform/APIManager.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/store/UIPopup_Purchase.h"
#include "ui/screens/store/UIPopup_PurchasedResult.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/screens/store/rubyDiaLogic.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/store/UIList_StoreSlot.h"

DEFINE_COMPONENT(UIPopup_Store_Actor)

using namespace Drawing;
using Category = TutorialManager::eTutorialConditionCategory;

namespace {

constexpr std::string_view kCharacterSummon = "Static_PremiumSummon";
constexpr std::string_view kEquipmentSummon = "Static_Summon_Equip";
constexpr std::string_view kSingleCoupon = "DynamicCharacter_Pre_Free";
constexpr std::string_view kTenCoupon = "DynamicCharacter10_Pre_Free";

int Var(eGameEnvVar::e variable) { return GameTable_EnvVars::GetVarInt(variable); }

// A stack that exists but has run down to 0 counts as not held.
bool Holds(const FullUserData& me, std::string_view coupon) {
  const Ptr<ServerData_Item> stack = me.GetCouponItem(std::string(coupon));
  return stack && stack->stackCount > 0;
}

}  // namespace

void UIPopup_Store_Actor::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _root_Gacha_Mileage, _text_Gacha_Mileage, _slider_Gacha_Mileage, _button_Info_GachaTicket,
         _button_Receive_GachaTicket, _root_Large, _contentRoot_Large, _contentInstance_Large, _scrollRect);
  OPTIONAL_FIELDS(f, _button_Receive_GachaTicket_Glow, _remainTime);
  METHODS(f, OnClickInfoGachaTicket, OnClickReceiveGachaTicket);
}

void UIPopup_Store_Actor::OnAwake() {
  Base::OnAwake();
  _button_Info_GachaTicket->onClick.Add(this, &UIPopup_Store_Actor::OnClickInfoGachaTicket);
  _button_Receive_GachaTicket->onClick.Add(this, &UIPopup_Store_Actor::OnClickReceiveGachaTicket);
  // Has to be done before the first Refresh, which sizes this pool.
  _objectPool_Large.Init(_contentInstance_Large, _contentRoot_Large);
}

void UIPopup_Store_Actor::OnOpen() {
  // Must precede the base's opening, which would switch to the Store category while none is set.
  if (_categoryType == eStoreCategory::Max) Refresh(eStoreCategory::Summons, eStoreMenu::Max);
  Base::OnOpen();
  const bool tutorialDone = CheckSummonTutorial();
  if (!tutorialDone) StartSummonTutorial();
  // Scrolling stays off until the summon tutorial is done. A later opening turns it on.
  SafeEnable(_scrollRect, tutorialDone);
  _userPrevCharList.clear();
}

void UIPopup_Store_Actor::OnOpenEquipStore() {
  // Set before the base's opening, for otherwise an unset category would make it load Store.
  _categoryType = eStoreCategory::Summons;
  if (CheckSummonTutorial()) {
    _menuType = eStoreMenu::Summons_Event;
    return Base::OnOpen();
  }
  Base::OnOpen();
  StartSummonTutorial();
}

// Moves to the character or the equipment menu if it is open now, and otherwise redraws the
// current one. It does nothing before a Refresh has filled Menus().
void UIPopup_Store_Actor::OpenCategory(bool isActorSummon) {
  const eStoreMenu::e wanted = isActorSummon ? eStoreMenu::Summons_Premium : eStoreMenu::Summons_Event;
  if (Menus().empty()) return;
  const bool held = std::ranges::any_of(Menus(), [&](const auto& menu) { return menu->TId() == Enums::Name(wanted); });
  Refresh(eStoreCategory::Summons, held ? wanted : _menuType);
}

// Without user data the tutorial counts as done, so the screen does not start it.
bool UIPopup_Store_Actor::CheckSummonTutorial() {
  return !UserDataManager::MyUserData() || UserDataManager::Instance()->CheckTutorialSummon_Done();
}

void UIPopup_Store_Actor::StartSummonTutorial() {
  const Ref<TutorialManager> tutorial = TutorialManager::Instance();
  if (tutorial->CurSequence() == eTutorialSequence::None) tutorial->SetProcessingStepFalse();
  TutorialManager::AddCondition(eTutorialCondition::Enter_StoreActor_Done, Category::Lobby);
}

void UIPopup_Store_Actor::OnFixedStep() {
  // The menus of summons have neither an end nor a rotating list to count down.
  if (_remainTime && PopupState() != ePopupState::eClosed) SafeSetText(_remainTime, AdsFreeTimeText());
}

// Drawing

void UIPopup_Store_Actor::Refresh(eStoreCategory::e eCategory, eStoreMenu::e eMenu) {
  // Comes first, since everything below reads the _menuData that it chooses.
  Base::Refresh(eCategory, eMenu);
  // Emptied before the early returns, so the previous menu's slots do not stay up while a list is
  // awaited or when there is no menu.
  _objectPool_Large.ChangeObjectCount(0);
  if (!_menuData) return;
  SafeActive(_root_Gacha_Mileage, _menuData->showMileage);
  GachaTicketViewSet();
  // Has to follow the line that shows or hides the mileage panel, because BlankCheck looks at its
  // state.
  BlankCheck();

  const ProductList products = CheckViewItems();
  const std::optional<ProductList> rotating = GetDynamicList(_menuData->TId());
  // Drawing stops here. A successful reply calls Refresh again, which then finds the list.
  if (_menuData->dynamicList && !rotating) return RequestStoreHistory(false);

  const int rotatingCount = _menuData->dynamicList ? static_cast<int>(rotating->size()) : 0;
  // Sized for both lists at once, because FillSlots treats a place beyond the active slots as a
  // failure. With 5 fixed products, one of them an advert, and 2 rotating ones, 7 slots shrink to
  // 6; the fixed ones take places 0 to 3 and the rotating ones 4 and 5.
  _objectPool_Large.ChangeObjectCount(static_cast<int>(products.size()) + rotatingCount);
  const int filled = SetStoreListData(_objectPool_Large, products, 0);
  // If the fixed part failed, the pool has been emptied and the message is up, so the second part
  // must not be put in.
  if (rotatingCount > 0 && !IsEmptyShown()) SetStoreListData(_objectPool_Large, *rotating, filled);
  FillOneRow();
}

// Enlarges the pictures of a list that fits into a single row, so that it fills the height of the
// view. Longer lists keep their normal size and padding.
void UIPopup_Store_Actor::FillOneRow() {
  constexpr int kColumns = 2;
  std::vector<Ref<UIList_StoreSlot_Actor>> shown;
  for (const Ref<UIList_StoreSlot_Actor>& slot : _objectPool_Large.ObjectPoolList()) {
    if (slot && slot->Object()->IsActiveSelf()) shown.push_back(slot);
  }
  // Undoes the growth of an earlier call, since slots are reused and the measurement below must
  // start from their natural height.
  for (const Ref<UIList_StoreSlot_Actor>& slot : shown) slot->GrowPicture(0);
  const Ref<LayoutGroup> grid = _contentRoot_Large->GetComponent<LayoutGroup>();
  // Remembered once, before this method first changes it; reading it later could return the
  // reduced padding as if it were the original.
  if (grid && !_gridPadding) _gridPadding = grid->Padding();
  if (grid) grid->SetPadding(*_gridPadding);
  if (shown.empty() || shown.size() > kColumns || !_scrollRect || !grid) return;
  // A row that does not scroll needs no room below it either.
  Edges padding = *_gridPadding;
  padding.bottom = 0;
  grid->SetPadding(padding);
  // Measured at its own height, not as the view last stretched it.
  _contentRoot_Large->SetMinLength(1, 0);
  // The layout is brought up to date here because the heights are read right after it.
  _root_Large->GetComponent<RectTransform>()->UpdateLayout();
  const float spare = _scrollRect->Viewport()->Height() - _contentRoot_Large->Height();
  if (spare <= 0) return;
  // The slots stand side by side, so each takes the whole spare height: with a view of 900 and
  // content of 700, every picture grows by 200.
  for (const Ref<UIList_StoreSlot_Actor>& slot : shown) slot->GrowPicture(spare);
}

void UIPopup_Store_Actor::RefreshTab() {
  SafeActive(_root_Large, true);
  Base::RefreshTab();
}

void UIPopup_Store_Actor::ShowEmpty() {
  Base::ShowEmpty();
  SafeActive(_contentInstance_Large, false);
}

// While the mileage panel is up, the description is hidden whether or not a countdown runs.
void UIPopup_Store_Actor::BlankCheck() {
  if (_root_Gacha_Mileage->IsActiveSelf()) return SafeActive(_text_BlankMenuDesc, false);
  Base::BlankCheck();
}

// Works on its own copy of the list, because it removes the advert products from it. The result is
// the number of products placed, which the caller uses as the start of the next list.
int UIPopup_Store_Actor::SetStoreListData(Qv::LocalObjectPool<UIList_StoreSlot_Actor>& vPool, ProductList vProduct,
                                          int nStartInd) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const bool singleCoupon = me && Holds(*me, kSingleCoupon);
  const bool tenCoupon = me && Holds(*me, kTenCoupon);

  // The advert draws are offered inside the confirmation of their summons, never as products of their own.
  const auto isAdvert = [](const Ptr<StoreTableData_Product>& product) {
    return product && (product->TId() == ADSummonTID_character || product->TId() == ADSummonTID_Equip);
  };
  // Remembered before they are removed, since OnClickPurchase offers an advert draw only if its
  // product was met here.
  for (const auto& product : vProduct) {
    if (product && product->TId() == ADSummonTID_character) ADChracter_Product = product;
    if (product && product->TId() == ADSummonTID_Equip) ADEquip_Product = product;
  }
  const auto adverts = std::ranges::count_if(vProduct, isAdvert);
  std::erase_if(vProduct, isAdvert);
  // Gives back the slots reserved for the adverts. Left in, an advert would also shift the places
  // after it and turn the single and ten-draw pairs round.
  vPool.ChangeObjectCount(vPool.ActivatedCount() - static_cast<int>(adverts));

  return FillSlots(vPool, vProduct, nStartInd, {this, &UIPopup_Store_Actor::OnClickSlot},
                   [&](UIList_StoreSlot_Actor& slot, int place) {
                     // The summons come in pairs, a single draw at even places and a ten-draw at odd ones.
                     std::string_view coupon;
                     // A slot whose free check holds does not show the single coupon. The check
                     // comes after FillSlots has given the slot its product.
                     if (place % 2 == 0 && singleCoupon && !slot.GetBtnTypeFreeCheck()) {
                       coupon = kSingleCoupon;
                     } else if (place % 2 == 1 && tenCoupon) {
                       coupon = kTenCoupon;
                     }
                     SafeActive(slot.TicketObj(), !coupon.empty());
                     // The ticket and the normal button elements exclude each other. Both are set
                     // each time, as a reused slot may still show the other.
                     SafeActive(slot.ButtonElements(), coupon.empty());
                     if (!coupon.empty()) {
                       const auto row = GameTable_Item::Instance()->FindCouponData(coupon);
                       SafeSetImage(slot.TicketImg(), row ? SpriteOf(row->iconData) : nullptr);
                     }
                   });
}

void UIPopup_Store_Actor::GachaTicketViewSet() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me) return;
  const int cost = Var(eGameEnvVar::GACHA_MILEAGE_REWARD_COST);
  const auto& mileage = me->GachaMileage();
  // With 130 dropped and 100 already rewarded, progress is 30; at a cost of 50 the slider stands
  // at 0.6 and the text gets 30 and 50. Without a mileage record it is 0.
  const int progress = mileage ? mileage->character->dropped - mileage->character->rewarded : 0;
  // Capped for the slider only: a progress of 70 out of 50 fills it, while the text still gets 70.
  // A cost of 0 gives 0, so the button stays disabled.
  const float ratio = mileage && cost > 0 ? std::min(1.0f, static_cast<float>(progress) / static_cast<float>(cost)) : 0;
  _slider_Gacha_Mileage->SetValueSilently(ratio);
  SafeSetText(_text_Gacha_Mileage, Localised("Cmn_Progress_Number", progress, cost));
  SafeSetInteractable(_button_Receive_GachaTicket, ratio >= 1);
  SafeActive(_button_Receive_GachaTicket_Glow, ratio >= 1);
}

// Mileage

void UIPopup_Store_Actor::OnClickInfoGachaTicket() { Qv::Utils::OpenScreen("UIPopup_ItemInfoGachaMileage"); }

void UIPopup_Store_Actor::OnClickReceiveGachaTicket() {
  // Further taps are dropped until the reply, which lowers the flag whether it succeeded or not.
  if (std::exchange(_mileageInFlight, true)) return;
  UserDataManager::MyUserData()->RequestRewardGachaMileage(
      {this, [this](Ptr<ServerResponse_RewardGachaMileage> reply) {
         _mileageInFlight = false;
         if (!reply || !reply->IsSuccess()) return;
         if (reply->rewards) {
           const auto result = Qv::Utils::OpenScreen("UIPopup_RandomBoxResult").As<UIPopup_RandomBoxResult>();
           if (result) result->OnOpen(reply->rewards, "GameText_Reward_Get_Complete", true);
         }
         // Redraws the progress and the button, which may no longer be available after the reward.
         Refresh(_categoryType, _menuType);
       }});
}

// Summoning

void UIPopup_Store_Actor::OnClickSlot(Ref<UIList_StoreSlot> pSlot) {
  if (pSlot && pSlot->Product()) OnClickPurchase(pSlot->Product(), nullptr);
}

// Takes a snapshot of the characters owned before a draw, which the results popup receives along
// with the rewards. The records are copied, so later changes to the player's own list do not reach
// it.
void UIPopup_Store_Actor::KeepCharacters() {
  _userPrevCharList.clear();
  for (const auto& character : UserDataManager::MyUserData()->CharacterList()) {
    if (!character) continue;
    const auto copy = New<ServerData_Actor_Client>();
    copy->ServerData_Actor::CopyFrom(*character);
    _userPrevCharList.push_back(copy);
  }
}

void UIPopup_Store_Actor::OnClickPurchase(Ptr<StoreTableData_Product> pData, Callback<> pOnResult) {
  // Checked before anything is changed: a click during a purchase must not replace the snapshot or
  // _purchaseTID that its reply still needs.
  if (!pData || IsPurchaseInFlight()) return;
  if (!TutorialManager::IsCompleteSequence(eTutorialSequence::Main)) {
    m_isTutorialSummon = true;
    TutorialManager::AddCondition(eTutorialCondition::Gacha_Character_Start, Category::Lobby);
  }
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  KeepCharacters();
  _purchaseTID = pData->TId();

  // Free draws skip the confirmation and are sent at once, unless the balance of the product's
  // currency is below zero.
  if (me->CheckProductIsFree(*pData) || pData->purchaseValue < 1) {
    if (me->GetMoney(pData->purchaseType) < 0) {
      if (pData->purchaseType == eCostType::CASH || pData->purchaseType == eCostType::DEFAULT)
        return FullUserData::Popup_LackGood(pData->purchaseType);
      if (const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>()) notice->Set("GameErr_NotEnoughMoney");
      return;
    }
    RequestPurchase(pData->TId(), true, nullptr, true);
    return;
  }

  std::vector<Ptr<GameItemData_Coupon>> coupons;
  // Only coupons that fit this product and that the player holds reach the dialog.
  for (const auto& coupon : GameTable_Item::Instance()->FindCouponDataAll(pData->TId())) {
    if (Holds(*me, coupon->TId())) coupons.push_back(coupon);
  }
  const auto dialog = Qv::QvUIManager::OpenPopup<UIPopup_Purchase>("UIPopup_Purchase", true);
  if (!dialog) return;

  const auto& history = me->TodayFreeGachaHistory();
  // Without a history for today no advert counts as used. With a maximum of 3, the offer stands at
  // 0 to 2 views and ends at 3.
  const bool equipAdsSpent =
      history && history->adViewCountEquip >= Var(eGameEnvVar::GAME_AD_EQUIP_REWARD_GET_MAX_COUNT);
  const bool charAdsSpent =
      history && history->adViewCountCharacter >= Var(eGameEnvVar::GAME_AD_CHARACET_REWARD_GET_MAX_COUNT);
  Callback<Ptr<StoreTableData_Product>> adAction;
  Ptr<StoreTableData_Product> adProduct;
  // An advert draw is tied to its own summon: equipment here, characters below. For other products
  // both the action and the product stay empty.
  if (pData->TId() == kEquipmentSummon && !equipAdsSpent && ADEquip_Product) {
    adAction = {this, &UIPopup_Store_Actor::AdGachar};
    adProduct = ADEquip_Product;
  } else if (pData->TId() == kCharacterSummon && !charAdsSpent && ADChracter_Product) {
    adAction = {this, &UIPopup_Store_Actor::AdGachar};
    adProduct = ADChracter_Product;
  }
  dialog->OnOpen(pData, coupons, adAction, adProduct);
  // The product and the coupon are read from the dialog when it is confirmed, not taken from the
  // click that opened it.
  dialog->onClicked = {this, [this, pOnResult](Ref<UIPopup_Purchase> confirmed) {
                         const Ptr<StoreTableData_Product> product = confirmed->product();
                         const Ptr<GameItemData_Coupon> coupon = confirmed->coupon();
                         // A coupon replaces the price, so the money check applies only without
                         // one. If the check fails, nothing is sent.
                         if (!coupon && !rubyDiaLogic::CostCheckLogic(product->purchaseType, product->purchaseValue))
                           return;
                         pOnResult();
                         const Ptr<FullUserData> player = UserDataManager::MyUserData();
                         const Ptr<ServerData_Item> stack = coupon ? player->GetCouponItem(coupon->TId()) : nullptr;
                         _purchaseTID = product->TId();
                         RequestPurchase(product->TId(), false, stack, true);
                       }};
}

void UIPopup_Store_Actor::AdGachar(Ptr<StoreTableData_Product> pData) {
  if (!pData) return;
  APIManager::Instance()->ShowAds({this,
                                   [this, pData] {
                                     // Done in the callback rather than at the click, so the
                                     // snapshot is taken just before the request. _purchaseTID
                                     // also has to change here, since OnClickPurchase set it to
                                     // the summon and not to the advert's product.
                                     KeepCharacters();
                                     _purchaseTID = pData->TId();
                                     RequestPurchase(pData->TId(), true, nullptr, true);
                                   }},
                                  pData->TId());
}

void UIPopup_Store_Actor::OnResponsePurchase(Ptr<ServerResponse_Purchase> pResponse, bool bIsFreeGatcha,
                                             Ptr<ServerData_Item> pCouponUsed) {
  // The base goes first: it lowers the in-flight flag, without which a repeat from the results
  // could not be sent, and redraws the menu.
  Base::OnResponsePurchase(pResponse, bIsFreeGatcha, pCouponUsed);
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const auto product = GameTable_Store::Instance()->FindProduct(_purchaseTID);
  // True only when a draw paid with money can be paid for again. Free, coupon and tutorial draws
  // make it false, which OnceMore uses to choose how to pay.
  const bool onceMore = !bIsFreeGatcha && !pCouponUsed && !m_isTutorialSummon && product &&
                        CheckEnoughMoney(*me->LastUserData(), *product);
  // A reply without rewards opens no results, but the base has already dealt with it by then.
  if (!pResponse || !pResponse->rewards) return;
  const auto result = Qv::QvUIManager::OpenPopup<UIPopup_PurchasedResult>();
  if (!result) return;
  result->OnOpen(_purchaseTID, pResponse->rewards, onceMore, _userPrevCharList,
                 {this, [this, pCouponUsed, bIsFreeGatcha,
                         onceMore](Callback<> close) { OnceMore(close, pCouponUsed, bIsFreeGatcha, onceMore); }},
                 pCouponUsed);
}

// Repeats the product that _purchaseTID still names. KeepCharacters runs again first, so that the
// next results are compared with the characters owned after the previous draw.
void UIPopup_Store_Actor::OnceMore(Callback<> closeResult, Ptr<ServerData_Item> pCouponUsed, bool bIsFreeGatcha,
                                   bool bOnceMoreAllowed) {
  const auto product = GameTable_Store::Instance()->FindProduct(_purchaseTID);
  if (!product) return;
  KeepCharacters();
  Ptr<ServerData_Item> coupon;
  // When money was ruled out for a draw that was neither free nor part of the tutorial, a coupon
  // is looked up by size: a getCount of 1 takes the single coupon, 10 the ten-draw one.
  if (!bOnceMoreAllowed && !m_isTutorialSummon && !bIsFreeGatcha) {
    coupon =
        UserDataManager::MyUserData()->GetCouponItem(std::string(product->getCount < 2 ? kSingleCoupon : kTenCoupon));
  }
  // Sent as not free even if the first draw was, because a free draw does not carry over to its
  // repeat.
  RequestPurchase(product->TId(), false, coupon, true);
}
