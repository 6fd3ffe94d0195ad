/*
 * Works out what a purchase gives and hands it to the player. GetProductLines breaks a product
 * into lines, RollFor turns lines into one result, opening boxes on the way, and ToInsertData
 * writes that result to the rewards and the player. Summons with a guarantee go through
 * RollSummons, which keeps its count in the player's gatchaLimit records. Duplicate characters are
 * swapped for pieces between the two writes, so the rewards and the player deliberately differ.
 */
#include <set>

#include "framework/core/data/Extension_String.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/store/GameTable_Store.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "player/records/ServerData_UserFull.h"

namespace {

// For boxes this is the number of openings: a count of 10 with a bonus of 1 opens 11.
int Total(const ProductLine& line) { return line.count + line.bonus; }

/// Materials get no bonus.
void AddGain(const ProductLine& line, RandomBoxProcessResult& gain) {
  using Qv::Extension_String::ToEnum;
  if (line.itemType == eStoreItemType::MATERIAL) {
    // The entry starts at 0 so that lines for the same item add up: 3 and then 2 give 5.
    if (!gain.itemDic.Retrieve(line.itemValue)) gain.itemDic.Add(line.itemValue, New<Qv::QvTableKeyHashLong>(0));
    gain.itemDic[line.itemValue]->val += line.count;
  } else if (line.itemType == eStoreItemType::FOOD) {
    gain.food += Total(line);
  } else if (line.itemType == eStoreItemType::CASH) {
    const eCashType::e type = ToEnum(line.itemValue, eCashType::Max);
    // A name that is no cash type parses to Max and adds nothing, which also keeps Max from being
    // used as an index.
    if (eCashType::IsValid(type)) gain.cash[type] += Total(line);
  } else if (line.itemType == eStoreItemType::MONEY) {
    const eMoneyType::e type = ToEnum(line.itemValue, eMoneyType::Max);
    if (eMoneyType::IsValid(type)) gain.money[type] += Total(line);
  } else if (line.itemType == eStoreItemType::RANDOMBOX) {
    for (int i = 0; i < Total(line); ++i)
      GameTable_RandomBox::Instance()->CreateRandomBoxProcessResult(line.itemValue, gain);
  }
}

/// Gives a partial copy of a player the holdings that the gain is about to be added to.
void Complete(ServerData_UserFull& copy, const ServerData_UserFull& origin, const RandomBoxProcessResult& gain) {
  if (!copy.foodData) copy.foodData = CopyOf(origin.foodData);
  if (!copy.moneyData) copy.moneyData = CopyOf(origin.moneyData);
  if (copy.itemData.empty()) copy.itemData = CopyOf(origin.itemData);
  // An item missing from the copy starts from the origin's count. With 7 held and 3 gained, the
  // copy must end at 10, not 3.
  for (const std::string& tid : gain.itemDic.Keys()) {
    if (!copy.GetItemState(tid)) copy.GetItemState(tid, true)->stackCount = origin.GetItemCount(tid);
  }
}

/// Characters that only serve as material can be owned many times over.
bool IsOwnedOnce(const std::string& charTid) {
  // A character that the list does not know counts as owned once, so its duplicates are exchanged
  // too.
  const auto character = GameTable_PCActorList::Instance()->FindDataByActorTid(charTid);
  return !character || !character->exclusiveOnlyExpProvide;
}

}  // namespace

// An unknown package gives no lines. A product that is neither package nor subscription is its own
// single line.
std::vector<ProductLine> GameTable_Store::GetProductLines(const StoreTableData_Product& product) const {
  std::vector<ProductLine> lines;
  if (product.itemType == eStoreItemType::Package) {
    const Ptr<PackageLines> package = FindPackageData(product.itemValue);
    if (!package) return lines;
    // Bonus and gachaLimitID keep their defaults, so RollFor sees no guarantee even in a package
    // of one box.
    for (const auto& line : *package) lines.push_back({line->itemType, line->itemValue, line->getCount});
  } else if (product.itemType == eStoreItemType::Monthly) {
    for (const auto& line : SubscriptionLines(product.itemValue)) {
      // Rewards for later days are no part of the purchase itself and are skipped.
      if (line->provide != eStoreProvideType::Immediately) continue;
      lines.push_back({eStoreItemType::RANDOMBOX, line->randomBoxID, line->getCound});
    }
  } else {
    lines.push_back({product.itemType, product.itemValue, product.getCount, product.bonusCount, product.gachaLimitID});
  }
  return lines;
}

// Flattens the days into one list, whatever the time of delivery; callers filter by `provide` if
// they need to. An unknown id gives an empty list.
std::vector<Ptr<StoreTableData_Monthly>> GameTable_Store::SubscriptionLines(std::string_view tid) const {
  std::vector<Ptr<StoreTableData_Monthly>> lines;
  if (const Ptr<MonthlyDays> days = FindMonthlyData(tid)) {
    for (const auto& [day, linesOfDay] : *days) std::ranges::copy(linesOfDay, std::back_inserter(lines));
  }
  return lines;
}

RandomBoxProcessResult GameTable_Store::Roll(const std::vector<ProductLine>& lines) {
  RandomBoxProcessResult gain;
  for (const ProductLine& line : lines) AddGain(line, gain);
  return gain;
}

RandomBoxProcessResult GameTable_Store::RollFor(ServerData_UserFull& user, const std::vector<ProductLine>& lines,
                                                bool paidWithCoupon) const {
  // A guarantee belongs to a product, never to a line of a package.
  const bool hasGuarantee =
      lines.size() == 1 && lines[0].itemType == eStoreItemType::RANDOMBOX && !lines[0].gachaLimitID.empty();
  return hasGuarantee ? RollSummons(user, lines[0], paidWithCoupon) : Roll(lines);
}

void GameTable_Store::ToInsertData(ServerData_CoreData& pReward, const ProductLine& line) {
  // No player is at hand to count for, so a line with a gachaLimitID is rolled here without its
  // guarantee.
  Roll({line}).ToInsertData(pReward);
}

GameTable_Store::ItemStacks GameTable_Store::ToInsertData(const ServerData_UserFull& pOriginUser,
                                                          ServerData_UserFull& pUser, ServerData_CoreData& pReward,
                                                          const ProductLine& line, bool paidWithCoupon) const {
  RandomBoxProcessResult gain = RollFor(pUser, {line}, paidWithCoupon);
  // Has to follow the roll, because the gain tells which item stacks are needed, and precede the
  // writes to `pUser`.
  if (&pOriginUser != &pUser) Complete(pUser, pOriginUser, gain);

  // The rewards list every character that was drawn, so that the result screen can show it turning into pieces.
  gain.ToInsertData(pReward);
  // Pieces go straight into the player's items and are not part of `gain`, so the next call does
  // not add them again. The rewards do not list them either; the caller learns of them from the
  // return value.
  ItemStacks pieces = TurnDuplicatesIntoPieces(gain, pUser);
  gain.ToInsertData(pUser);
  return pieces;
}

// The player's progress is the gap between `dropped` and `rewarded`. The loop raises `dropped`,
// and `rewarded` moves once, after the loop, when there was a hit.
RandomBoxProcessResult GameTable_Store::RollSummons(ServerData_UserFull& user, const ProductLine& line,
                                                    bool paidWithCoupon) const {
  const GachaLimitData& limit = *_gachaLimitData[line.gachaLimitID];
  const auto counter = FindOrAddRecord(user.gatchaLimit, &ServerData_GatchaLimitData::tid, line.gachaLimitID);

  RandomBoxProcessResult result;
  for (int summon = 0; summon < Total(line); ++summon) {
    if (!paidWithCoupon) ++counter->dropped;
    // With maxCount 10, dropped 35 and rewarded 30, the fifth summon makes it 40 - 30 = 10 and
    // draws from the guarantee's box. An earlier hit in the same purchase does not shift this,
    // since `rewarded` is still unchanged.
    const bool isDue = counter->dropped - counter->rewarded == limit.maxCount;
    GameTable_RandomBox::Instance()->CreateRandomBoxProcessResult(isDue ? limit.randomBoxID : line.itemValue, result);
  }

  // A lucky hit restarts the count just as the guarantee does; the summons after it count towards the next one.
  if (const std::optional<int> hit = FindLastGuaranteed(result, line.gachaLimitID)) {
    // The hit's index is used as the number of the summon, which relies on one entry per opened
    // box. With 10 summons, the last hit at index 6 and dropped at 45, 3 summons came after it, so
    // rewarded becomes 42. Coupon summons never raised `dropped`, so a hit among them sets the gap
    // to 0.
    const int summonsSince = paidWithCoupon ? 0 : Total(line) - 1 - *hit;
    counter->rewarded = counter->dropped - summonsSince;
  }
  return result;
}

// Searches from the end, because the last hit decides where the new count starts. If there are
// characters in the result, equipment is not looked at.
std::optional<int> GameTable_Store::FindLastGuaranteed(const RandomBoxProcessResult& result,
                                                       std::string_view limitTid) const {
  const bool ofCharacters = !result.actortList.empty();
  for (auto i = static_cast<int>(ofCharacters ? result.actortList.size() : result.equipList.size()) - 1; i >= 0; --i) {
    const bool isHit = ofCharacters ? CheckGachaLimitActor(result.actortList[i]->actorData->TId(), limitTid)
                                    : CheckGachaLimitEquip(result.equipList[i]->tId, limitTid);
    if (isHit) return i;
  }
  return std::nullopt;
}

GameTable_Store::ItemStacks GameTable_Store::TurnDuplicatesIntoPieces(RandomBoxProcessResult& result,
                                                                      ServerData_UserFull& pUser) {
  ItemStacks pieces;
  std::set<std::string> owned;
  for (const auto& character : pUser.charData) {
    if (character) owned.insert(character->charTid);
  }
  // The list is moved out and refilled with the characters that are kept, so nothing is erased
  // while looping.
  for (const auto& won : std::exchange(result.actortList, {})) {
    const std::string& tid = won->actorData->TId();
    // Inserting while testing also catches repeats within one result: of two copies of a new
    // character, the first is kept and the second is a duplicate. The insert must come first, or
    // the set would miss characters that IsOwnedOnce exempts.
    const bool isDuplicate = !owned.insert(tid).second && IsOwnedOnce(tid);
    // A character without a piece item is better kept twice than lost.
    if (const auto given = isDuplicate ? AddCharPiece(*won->actorData, pUser) : nullptr) {
      pieces.push_back(given);
    } else {
      result.actortList.push_back(won);
    }
  }
  return pieces;
}

Ptr<ServerData_Item> GameTable_Store::AddCharPiece(const ActorTableData_PC& pChar, ServerData_UserFull& pUser) {
  const auto piece = GameTable_Item::Instance()->FindCharacterPiece(pChar.TId());
  // Leaves before the player is touched, so the caller can still keep the character.
  if (!piece) return nullptr;
  const int count = GameTable_Item::GetPieceCountWithRarity(pChar);
  pUser.GetItemState(piece->TId(), true)->stackCount += count;
  // Holds just what was given, not the new total: with 20 held and 5 given, the player has 25 and
  // the answer says 5.
  return New<ServerData_Item>(piece->TId(), count);
}

// Items that the player does not hold yet are left out, and an item reachable through several
// boxes is listed once. Characters in boxes are not considered.
GameTable_Store::ItemStacks GameTable_Store::FindPurchaseGainItem(const ServerData_UserFull& pUser,
                                                                  std::string_view szTID) const {
  ItemStacks stacks;
  const auto product = FindProduct(szTID);
  if (!product) return stacks;

  const auto listItem = [&](const std::string& tid) {
    const auto held = pUser.GetItemState(tid);
    if (held && !FindRecord(stacks, &ServerData_Item::itemTid, tid)) stacks.push_back(held->Copy());
  };
  const auto listBox = [&](const std::string& tid) {
    for (const auto& item : GameTable_RandomBox::Instance()->RandomBoxDataItemList(tid))
      listItem(item->itemData->TId());
  };

  if (product->itemType == eStoreItemType::Monthly) {
    // Covers the rewards of later days as well, which GetProductLines would leave out.
    for (const auto& line : SubscriptionLines(product->itemValue)) listBox(line->randomBoxID);
    return stacks;
  }
  for (const ProductLine& line : GetProductLines(*product)) {
    if (line.itemType == eStoreItemType::RANDOMBOX) listBox(line.itemValue);
    if (line.itemType == eStoreItemType::MATERIAL) listItem(line.itemValue);
  }
  return stacks;
}
