/*
 * Offers one product and carries its purchase through to the reward. OnOpen stores and draws the
 * product; a tap runs StartPurchase, which sends ENCASH products to InAppManager and the rest
 * through the player's data to the server, and both ways end in OnPurchased. The shared flag
 * IsPurchasingNow guards the time between: it is raised just before a request and lowered by the
 * reply or by the exception handler.
 */
#include "ui/screens/store/UIPopup_PopupStore.h"

#include "engine/ui/UI.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/store/StoreTableData.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/platform/InAppManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"

DEFINE_COMPONENT(UIPopup_PopupStore)

using namespace Drawing;

namespace {

Ptr<Sprite> IconSprite(const std::string& id) {
  return id.empty() ? nullptr : SpriteOf(GameTable_Icon::Instance()->FindIconData(id));
}

/// Gems and cash are one purse wherever a price is in gems.
int64_t Owned(FullUserData& me, eCostType::e type) {
  const int64_t owned = me.GetMoney(type);
  // With 100 gems and 250 cash, a price of 300 in gems is within reach, as 350 is owned.
  return type == eCostType::SPECIAL ? owned + me.GetCash() : owned;
}

}  // namespace

void UIPopup_PopupStore::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, subject, description, moneyViewer, button);
  OPTIONAL_FIELDS(f, background, icon);
  METHODS(f, OnClickPurchase);
}

void UIPopup_PopupStore::OnAwake() {
  Qv::UIUtils::SafeAddClickEvent(button, {this, &UIPopup_PopupStore::OnClickPurchase});
  if (const Ref<Button> close = CloseButton()) {
    // The handlers already on the button must go first, or a tap could close the popup without
    // asking.
    close->onClick.Clear();
    close->onClick.Add(this, &UIPopup_PopupStore::AskToClose);
  }
}

void UIPopup_PopupStore::OnOpen(Ptr<StoreTableData_Product> pProduct) {
  product = pProduct;
  // Without a product nothing is drawn, and a tap on the purchase button does nothing.
  if (!product) return;
  SafeSetImage(background, IconSprite(product->background));
  SafeSetImage(icon, IconSprite(product->icon));
  subject->SetText(Localised(product->localName));
  description->SetText(Localised(product->localDesc));
  if (product->purchaseType == eCostType::ENCASH) {
    // The viewer gets the product's id here instead of an amount, as purchaseValue is not used for
    // ENCASH.
    moneyViewer->SetMoney(std::string(product->TId()));
  } else {
    moneyViewer->SetMoney(product->purchaseType, int64_t{product->purchaseValue});
  }
}

void UIPopup_PopupStore::OnClickPurchase() {
  if (!product) return;
  try {
    StartPurchase();
  } catch (const std::exception& error) {
    // The exception may come after the flag was raised; left up, it would stop every later
    // purchase at the check in StartPurchase.
    InAppManager::Instance()->IsPurchasingNow = false;
    Qv::QvUIManager::OpenPopup<UIPopup_Notice>()->Set("Store_Warning_Text2");
    Qv::QvDebug::PrintLog(Qv::eMessageType::Error, error.what());
    ClosePopup();
  }
}

void UIPopup_PopupStore::StartPurchase() {
  // One purchase at a time, so that a second tap buys nothing twice.
  const Ref<InAppManager> store = InAppManager::Instance();
  if (store->IsPurchasingNow) return;
  if (product->purchaseType == eCostType::ENCASH) {
    store->IsPurchasingNow = true;
    return store->Purchase(product, {this, &UIPopup_PopupStore::OnPurchased});
  }

  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (Owned(*me, product->purchaseType) < product->purchaseValue) {
    if (product->purchaseType == eCostType::DEFAULT || product->purchaseType == eCostType::CASH) {
      return FullUserData::Popup_LackGood(product->purchaseType);
    }
    return Qv::QvUIManager::OpenPopup<UIPopup_Notice>()->Set("GameErr_NotEnoughMoney");
  }
  // Raised only after the balance check, whose early returns have no reply to lower it again.
  store->IsPurchasingNow = true;
  me->RequestPurchaseProduct(
      std::string(product->TId()), false, nullptr, false,
      {this, [this](const Ptr<ServerResponse_Purchase>& reply, bool, Ptr<ServerData_Item>) { OnPurchased(reply); }});
}

void UIPopup_PopupStore::OnPurchased(const Ptr<ServerResponse_Purchase>& reply) {
  // Lowered before the reply is judged, so that a failed purchase can be tried again from the
  // popup, which then stays open.
  InAppManager::Instance()->IsPurchasingNow = false;
  if (!reply || !reply->IsSuccess()) return;
  const std::string tid(product->TId());
  if (reply->packageOrMonthly == eStorePurchaseStateOnServerResponse::monthly) {
    UserDataManager::MyUserData()->AddMonthlySubscribeRewardedDay(tid, 1);
  }
  if (reply->rewards) {
    Qv::QvUIManager::OpenPopup<UIPopup_RandomBoxResult>()->OnOpen(reply->rewards, "Store_Text_Buy_Success", true);
  }
  if (reply->receivedByPost) Qv::QvUIManager::OpenPopup<UIPopup_Notice>()->Set("Store_Guide_Mail");
  ClosePopup();
}

void UIPopup_PopupStore::AskToClose() {
  // Only the yes answer closes; the no answer has an empty callback and leaves the offer standing.
  Qv::QvUIManager::OpenPopup<UIPopup_Notice>()->Set("Store_Popup_Package_Warning_Text", "Cmn_Yes_Btn", "Cmn_No_Btn",
                                                    {this, [this] { ClosePopup(); }}, {});
}
