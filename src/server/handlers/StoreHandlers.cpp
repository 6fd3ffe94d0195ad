/*
 * Sells store products, renews the rotating offers and opens boxes. A purchase settles payment
 * first, by a free pull, a coupon or a price, then reserves and delivers the product and completes
 * the reply for the result screen; summons are counted last, from that completed reply. Menus with
 * a dynamic list keep their offers in the player's state until time runs out or the player pays
 * for new ones. The box handlers roll everything into one `RandomBoxProcessResult` before passing
 * it on.
 */
#include "base/Random.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/boxes/RandomBoxProcessResult.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/store/GameTable_Store.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/ActorTableData.h"
#include "net/calls/StoreCalls.h"
#include "server/core/Handler.h"
#include "server/player/Store.h"

namespace Server {
namespace {

using Env = GameTable_EnvVars;
using Purchase = ServerOperation_Purchase_Product;
using enum eServerResult::e;

constexpr int kMostAtOnce = 999;

void Redeem(Player& player, const ServerData_Item& coupon, const StoreTableData_Product& product) {
  const auto row = Required(GameTable_Item::Instance()->FindItemData(coupon.itemTid).As<GameItemData_Coupon>());
  // The coupon's row lists the products it is good for; the coupon is spent only after the chosen
  // one is found there.
  Require(std::ranges::count(row->storeTids, product.TId()) > 0, GameErr_NotSelectItem);
  player.SpendItem(coupon.itemTid, 1);
}

void CountSummons(Player& player, const StoreTableData_Product& product, int count, const ServerData_CoreData& drawn,
                  bool paidWithCoupon) {
  const int64_t characters = std::ssize(drawn.charData);
  const int64_t equipment = std::ssize(drawn.itemDataEquip);
  player.CountMission(eMissionType::MISSION_ACCOUNT_CACHA_COUNT, characters + equipment);
  player.CountMission(eMissionType::MISSION_ACCOUNT_CHAR_GACHA_COUNT, characters);
  player.CountMission(eMissionType::MISSION_ACCOUNT_EQUIPMENT_GACHA_COUNT, equipment);
  const ServerData_GachaMileage& mileage = *player.state.gachaMileage;
  // Mileage goes by products bought, not by draws: a product worth 10 that gives ten draws adds
  // 10. A summon paid with a coupon earns none.
  if (!paidWithCoupon)
    (characters > 0 ? mileage.character : mileage.equipment)->AddDropped(product.gachaMileage * count);
}

/// The result screen shows every draw in its order. A duplicate, which became pieces, has no unique id.
void ShowDuplicates(const Store::Draws& drawn, Records<ServerData_Actor>& shown) {
  // After step i the first i + 1 entries match the draws. With draws A, B, C where B was a
  // duplicate, the list starts as A, C; at index 1 C is not B, so B goes in before it. Reaching
  // the end of the list means that the draw is appended.
  for (size_t i = 0; i < drawn.size(); ++i) {
    const std::string& tid = drawn[i]->actorData->TId();
    if (i == shown.size() || shown[i]->charTid != tid)
      shown.insert(shown.begin() + i, ServerData_Actor::Create(tid, drawn[i]->level, drawn[i]->grade));
  }
}

/// Draws by weight, without putting back.
Records<ServerData_StoreDynamicItemData> DrawOffers(const StoreTableData_Menu& menu) {
  ProductList left = menu.dynamicStore;
  Records<ServerData_StoreDynamicItemData> offers;
  // The + 1 lets the menu's maximum be rolled too, and a roll of 0 still wants one offer.
  const int wanted = std::max(1, Random::Range(menu.dynamicListShowCountMin, menu.dynamicListShowCountMax + 1));
  while (std::ssize(offers) < wanted && !left.empty()) {
    // Summed anew in each pass, since the product drawn last has left the list.
    float total = 0;
    for (const auto& product : left) total += product->probability;
    auto drawn = left.begin();
    // With weights 5, 3 and 2, a roll of 6 leaves 1 after the first and falls below 0 at the
    // second, which is drawn. The last product is taken without a test, so rounding cannot run
    // past the end.
    for (float roll = Random::Range(0.0f, total); drawn + 1 != left.end() && (roll -= (*drawn)->probability) >= 0;)
      ++drawn;
    offers.emplace_back(New<ServerData_StoreDynamicItemData>())->tid = (*drawn)->TId();
    left.erase(drawn);
  }
  return offers;
}

}  // namespace

HANDLE_CALL(ServerRequest_Purchase_Product) {
  const StoreTableData_Product& product = *GameTable_Store::Instance()->FindProduct(request.itemTid);
  const bool isSummon =
      product.category == eStoreMenu::Summons_Premium || product.category == eStoreMenu::Summons_Event;
  const bool hasCoupon = request.coupon != nullptr;
  // Summons and anything bought with a coupon go one at a time.
  RequireCount(request.cnt, isSummon || hasCoupon ? 1 : kMostAtOnce);
  Require(product.purchaseType != eCostType::ENCASH, GameErr_NotEnoughMoney);

  ServerData_PurchaseGacha& today = *player.state.todayFreeGachaHistory;
  const bool isFree = Purchase::CheckFreeGacha(player.state, product.TId());
  // A free pull is only noted with its time. A coupon sent along with it is not redeemed, which is
  // why the calls below pass `hasCoupon && !isFree`.
  if (isFree) {
    ServerData_PurchaseDataGacha& pull = *today.list.emplace_back(New<ServerData_PurchaseDataGacha>());
    pull.id = product.TId();
    pull.lastTimeStamp = call.now;
  } else {
    if (hasCoupon) Redeem(player, *request.coupon, product);
    Price price = Purchase::PriceOf(product, request.coupon);
    price.amount *= request.cnt;
    player.Pay(price);
  }
  if (product.TId() == kAdvertSummon) ++today.adViewCountCharacter;
  if (product.TId() == kAdvertEquipmentSummon) ++today.adViewCountEquip;

  Store::Reserve(player, product, request.cnt);
  const Store::Draws drawn = Store::Deliver(call, player, product, request.cnt, reply, hasCoupon && !isFree);
  // Has to come before `CountSummons`, which counts the characters in this list: without the
  // duplicates they would be missing from the missions.
  ShowDuplicates(drawn, reply.rewards->charData);
  if (isSummon) CountSummons(player, product, request.cnt, *reply.rewards, hasCoupon && !isFree);
}

HANDLE_CALL(ServerRequest_RewardGachaMileage) {
  reply.rewardedMileage = Env::GetVarInt(eGameEnvVar::GACHA_MILEAGE_REWARD_COST);
  // The cost is taken from the character mileage, whatever the boxes hold.
  player.state.gachaMileage->character->AddRewarded(reply.rewardedMileage);
  const size_t boxes = Env::GetVarInt(eGameEnvVar::GACHA_MILEAGE_REWARD_VALUE);
  reply.rewards =
      player.GrantBoxes(std::vector<std::string>(boxes, Env::GetVarString(eGameEnvVar::GACHA_MILEAGE_REWARD_TARGET)));
}

HANDLE_CALL(ServerRequest_GetStoreHistory) {
  const StoreTableData_Menu& menu = *ServerOperation_GetStoreHistory::GetMenu(request.storeId);
  if (!menu.dynamicList) return Require(!request.useMoney, GameErr_NotSelectItem);

  // A first visit adds a record with no items, which counts as run out, so the first offers are
  // free.
  const auto list = FindOrAddRecord(player.state.storeDynamicItem, &ServerData_StoreDynamicItem::storeId, menu.TId());
  // The screen asks when less than a second is left.
  const bool hasRunOut =
      list->items.empty() || call.now - list->updateTime >= (menu.dynamicListTime - 1) * int64_t{1000};
  if (!hasRunOut && !request.useMoney) return;
  // Only an early renewal costs anything. With a list time of 3600, the offers are renewed free
  // once 3,599,000 ms have passed, even if the request offers money.
  if (!hasRunOut) player.Pay(ServerOperation_GetStoreHistory::PriceOfRenewal(menu));
  list->items = DrawOffers(menu);
  list->updateTime = call.now;
}

HANDLE_CALL(ServerRequest_SelectBox) {
  RequireCount(request.cnt, kMostAtOnce);
  const auto item =
      Required(GameTable_Item::Instance()->FindItemData(request.selectItemId).As<GameItemData_SelcetBox>());
  const auto box = Required(GameTable_RandomBox::Instance()->FindRandomBoxData(item->randomBoxTid));
  Require(std::ranges::count(box->elements, request.targetId, &IRandomBoxElement::targetTid) > 0,
          GameErr_NotSelectItem);
  player.SpendItem(item->TId(), request.cnt);

  RandomBoxProcessResult gains;
  for (int64_t i = 0; i < request.cnt; ++i)
    GameTable_RandomBox::Instance()->CreateRandomBoxProcessResult(*box, gains, request.targetId);
  const auto pieces = GameTable_Store::TurnDuplicatesIntoPieces(gains, player.state);
  reply.rewards = player.Grant(gains);
  // `Grant` assigns the whole reply, so the stacks of pieces can only be added to it afterwards.
  for (const auto& stack : pieces) reply.rewards->GetItemState(stack->itemTid, true)->stackCount += stack->stackCount;
}

HANDLE_CALL(ServerRequest_GetRandomBox) {
  RequireCount(std::ssize(request.rboxid), kMostAtOnce);
  const Ref<GameTable_RandomBox> boxes = GameTable_RandomBox::Instance();
  RandomBoxProcessResult gains;
  for (const std::string& tid : request.rboxid)
    boxes->CreateRandomBoxProcessResult(*Required(boxes->FindRandomBoxData(tid)), gains);
  // The gains go into the reply without a `Grant`, so what the player owns does not change here.
  gains.ToInsertData(Ensure(reply.rewards));
}

}  // namespace Server
