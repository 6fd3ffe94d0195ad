/*
 * Sends the player's store requests: purchases, the gacha mileage reward, store history and
 * choices from a box. Every request is built from LastUserData(), and its reply is merged into
 * this player before or beside the caller's callback. A successful purchase also runs an
 * announcement that may open the summon result popup and report a watched advert. Box choices
 * share the member flag blockSelectItem, which lets one of them wait for a reply at a time.
 */
#include "base/Log.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/store/GameTable_Store.h"
#include "net/NetworkManager.h"
#include "net/ServerCall.h"
#include "net/calls/StoreCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "services/attribution/Attribution.h"
#include "ui/screens/store/UIPopup_CharGatchaResult.h"

static void PresentSummons(const std::string& productTid, const Ptr<ServerData_CoreData>& rewards) {
  const eStoreMenu::e menu = GameTable_Store::Instance()->FindProduct(productTid)->category;
  // The product's own category decides, so characters or equipment that come with any other kind
  // of product open no popup.
  if (menu != eStoreMenu::Summons_Premium && menu != eStoreMenu::Summons_Event) return;
  // One filled list is enough: a summon that gives equipment alone still goes on to the popup.
  if (!rewards || (rewards->charData.empty() && rewards->itemDataEquip.empty())) return;
  // A build without the presentation goes straight to the summon's result.
  if (!Qv::Utils::IsScreenAvailable(UIPopup_CharGatchaResult::StaticType().Name())) return;
  if (const auto popup = Qv::QvUIManager::OpenPopup<UIPopup_CharGatchaResult>())
    popup->Set(rewards->charData, rewards->itemDataEquip);
}

static void ReportAdvertWatched(const std::string& productTid) {
  // Ids are compared whole, so "Daily_Free_Item_AD" does not cover "Daily_Free_Item_AD_Money";
  // each variant needs its own entry to be reported.
  constexpr std::string_view kPaidByAdvert[] = {kAdvertSummon,
                                                kAdvertEquipmentSummon,
                                                "Daily_Free_Item_AD",
                                                "Daily_Free_Item_AD_Special",
                                                "Daily_Free_Item_AD_Money",
                                                "Daily_Free_Item_AD_Food"};
  if (std::ranges::count(kPaidByAdvert, productTid) == 0 || UserDataManager::Instance()->CheckAdsFreeTime_Done())
    return;
  Attribution::SendEvent("rv_finish", {{"value", "Success"}, {"placement", productTid}});
  Log::Info("[rv_finish] Success, " + productTid);
}

void FullUserData::RequestPurchaseProduct(const std::string& szTid, bool bIsFreeGatcha, Ptr<ServerData_Item> pCoupon,
                                          bool bIsSummon,
                                          Callback<Ptr<ServerResponse_Purchase>, bool, Ptr<ServerData_Item>> callback,
                                          int cnt) {
  const auto request = New<ServerRequest_Purchase_Product>(LastUserData());
  request->itemTid = szTid;
  // The request carries a copy, while the callback below gets back the very coupon that the caller
  // passed.
  request->coupon = CopyOf(pCoupon);
  request->syncronizedTimeMillis = ServerClock::Current().NowUtcMillis();
  request->serverUTCOffset = ServerClock::Current().utcOffsetMinutes;
  request->cnt = cnt;
  request->isSummon = bIsSummon;
  // The id is captured by value because the reply can arrive after this method has returned, when
  // the caller's string may be gone.
  const auto announce = [szTid](const Ptr<ServerResponse_Purchase>& reply) {
    PresentSummons(szTid, reply->rewards);
    ReportAdvertWatched(szTid);
    onPurchanseUpdated();
  };
  // The announcement is tied to success, while the callback is passed separately. The wrapper is
  // needed because the callback also takes the free flag and the coupon, which the reply does not
  // carry.
  ServerCall(request).MergeInto(this).OnSuccess(this, announce).SendUntyped([=](const Ptr<IServerResponse>& reply) {
    callback(reply.As<ServerResponse_Purchase>(), bIsFreeGatcha, pCoupon);
  });
}

void FullUserData::RequestRewardGachaMileage(ReplyCallback<ServerResponse_RewardGachaMileage> callback) {
  ServerCall(New<ServerRequest_RewardGachaMileage>(LastUserData())).MergeInto(this).Send(callback);
}

void FullUserData::RequestGetStoreHistory(const std::string& szMenuTid, bool bUseMoney,
                                          ReplyCallback<ServerResponse_Game> callback) {
  // For an unknown menu nothing is sent and the callback is not called, so a caller must not wait
  // for it.
  if (!ServerOperation_GetStoreHistory::GetMenu(szMenuTid)) return;
  const auto request = New<ServerRequest_GetStoreHistory>(LastUserData());
  request->storeId = szMenuTid;
  request->useMoney = bUseMoney;
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::SelectItem(const std::string& szBoxTid, const std::string& szTargetTid, int64_t nCount,
                              ReplyCallback<ServerResponse_RandomBox> callback) {
  // The flag is read and set in one step: the first call reads false and goes on, and a second one
  // before the reply reads true and returns without calling its callback.
  if (std::exchange(blockSelectItem, true)) return;
  const auto request = New<ServerRequest_SelectBox>(LastUserData());
  request->selectItemId = szBoxTid;
  request->targetId = szTargetTid;
  request->cnt = nCount;
  // The player is held through a Ref and tested before the flag is touched, since the reply may
  // come when the player is gone. The callback runs in either case.
  ServerCall(request).MergeInto(this).SendUntyped([player = Ref(this), callback](const Ptr<IServerResponse>& reply) {
    // Cleared first, so that a callback that fails cannot lock every box for good.
    if (player) player->blockSelectItem = false;
    callback(reply.As<ServerResponse_RandomBox>());
  });
}
