/*
 * Turns characters, items, equipment and runes into money or boxes, expands the inventory and
 * edits the player's squads. In a sale, each thing is checked, priced and taken away while its
 * price joins a shared sum, which Settle pays out once at the end, so it has to come last. The
 * handlers change player.state in place, and what one step alters is what the next one reads.
 */
#include "base/Text.h"
#include "game/content/boxes/RandomBoxProcessResult.h"
#include "game/content/items/GameItemData_Rune.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/InventoryCalls.h"
#include "server/core/Handler.h"
#include "server/player/Gates.h"

namespace Server {
namespace {

using Env = GameTable_EnvVars;
using enum eServerResult::e;

// The limit is in UTF-16 units, so a character outside the basic plane counts twice: 15 such emoji
// fill it, and a 16th is too many.
constexpr int kLongestSquadName = 30;

/// Takes what is sold from the player and adds up what it fetches.
class Sale {
 public:
  explicit Sale(Player& player) : _player(player) {}

  void Character(int64_t id) {
    const auto character = _player.Character(id);
    // The sale list offers nobody who stands in a squad, which would be left a place short.
    Require(!_player.IsInSquad(id), GameErr_CantUseThatChar);
    const uint8_t level = character->GetCurLevel();
    Earn(Env::GetVarCostType(eGameEnvVar::GAME_CHAR_SELL_COST_TYPE, eCostType::Max),
         Env::GetCharSellGainPrice(*character, level));
    Earn(Env::GetVarCostType(eGameEnvVar::GAME_CHAR_SELL_COST_GOLD, eCostType::Max),
         Env::GetCharSellGainGold(character->grade, level));
    _player.RemoveCharacter(id, eServerActorRemoveReason::sell);
  }

  // Sells the whole stack, never a part of it. With 7 held at a sellPrice of 20, it earns 140 and
  // spends all 7.
  void Stack(const std::string& tid) {
    const int64_t count = _player.state.GetItemCount(tid);
    Require(count > 0, GameErr_NotEnoughMaterial);
    const auto row = Sellable(tid);
    Earn(row->sellPriceType, row->sellPrice * count);
    _player.SpendItem(tid, count);
  }

  void Equipment(int64_t id) {
    const auto piece = _player.Equipment(id);
    const auto row = Sellable(piece->tId);
    Earn(row->sellPriceType, row->sellPrice + Env::Instance()->UsingEquipMatCost().at(piece->GetCurLevel()));
    _player.RemoveEquipment(id, eServerActorRemoveReason::sell);
  }

  void Rune(int64_t id) {
    const auto row = Sellable(_player.Rune(id)->tId).As<GameItemData_Rune>();
    // With a sellPrice of 100, a setting of 50 and grade 3, the rune fetches 100 + 50 * 3 = 250.
    Earn(row->sellPriceType, row->sellPrice + Env::GetVarInt(eGameEnvVar::GAME_SYMBOL_GRADE_SELL_VALUE) * row->grade);
    _player.RemoveRune(id, eServerActorRemoveReason::sell);
  }

  Ptr<ServerData_CoreData> Settle() { return _player.Grant(_proceeds); }

 private:
  static Ptr<GameItemData> Sellable(const std::string& tid) {
    const Ptr<GameItemData> row = GameTable_Item::Instance()->FindItemData(tid);
    Require(row && row->sellEnable, GameErr_NotSelectItem);
    return row;
  }

  // Sums are kept apart by money type; a cost type that maps to no valid money adds nothing.
  void Earn(eCostType::e type, int64_t amount) {
    if (const eMoneyType::e money = eCostType::ToMoneyType(type); eMoneyType::IsValid(money))
      _proceeds.money[money] += amount;
  }

  Player& _player;
  RandomBoxProcessResult _proceeds;
};

}  // namespace

HANDLE_CALL(ServerRequest_Sell) {
  Sale sale(player);
  for (const int64_t id : request.sellChars) sale.Character(id);
  for (const std::string& tid : request.sellItems) sale.Stack(tid);
  for (const int64_t id : request.sellEquips) sale.Equipment(id);
  for (const int64_t id : request.sellRunes) sale.Rune(id);
  reply.rewards = sale.Settle();
}

HANDLE_CALL(ServerRequest_DecompActor) {
  Gates::RequireLevel(player, eGameEnvVar::OPEN_ACCOUNT_LEVEL_DECOM_CHAR);
  // The price is reckoned from the state and the ids, so it is paid while the characters are still
  // there.
  player.Pay(ServerOperation_DecompActor::PriceOf(player.state, request.decompChars));
  std::vector<std::string> boxes;
  for (const int64_t id : request.decompChars) {
    Require(!player.IsInSquad(id), GameErr_CantUseThatChar);
    boxes.push_back(Env::GetCharDecompBoxID(player.Character(id)->grade));
    player.RemoveCharacter(id, eServerActorRemoveReason::decomp);
  }
  reply.rewards = player.GrantBoxes(boxes);
  player.CountMission(eMissionType::MISSION_CHAR_DECOMPOSITION_COUNT, std::ssize(boxes));
}

HANDLE_CALL(ServerRequest_ExpandInven) {
  // A reference into the player's state, so the increment below is what stores the upgrade; the
  // cost is taken at the level before it.
  int& level = ServerOperation_ExpandInven::LevelOf(*player.state.slotMaxBuyCnt, request.expandInvenType);
  player.Pay(ServerOperation_ExpandInven::GetUpgradeCost(request.expandInvenType, level));
  ++level;
  // Adds empty squads until there is one for each slot; if the upgrade opened no squad slot,
  // nothing is added.
  while (std::ssize(player.state.squadData) < player.state.slotMaxBuyCnt->GetCurSlotCount()) {
    player.state.squadData.emplace_back(New<ServerData_Squard>())->characters.assign(ServerData_Squard::kSlots, kNoID);
  }
}

HANDLE_CALL(ServerRequest_RefreshSquad) {
  const ServerData_Squard& wanted = *request.squadState;
  Require(request.index < player.state.slotMaxBuyCnt->GetCurSlotCount() &&
              wanted.characters.size() <= ServerData_Squard::kSlots &&
              Strings::Utf16Length(wanted.name) <= kLongestSquadName,
          GameErr_DataConflicted);
  ServerData_Squard& squad = Ensure(player.state.squadData.at(request.index));
  squad = wanted;
  // A shorter list is filled up with kNoID, so that a stored squad has exactly kSlots places.
  squad.characters.resize(ServerData_Squard::kSlots, kNoID);
}

// Empties the character's place in each squad instead of erasing it, which keeps the squad's
// length and leaves the others where they stand.
HANDLE_CALL(ServerRequest_DeleteSquadAll) {
  for (const auto& squad : player.state.squadData)
    std::ranges::replace(squad->characters, request.targetUniqueId, kNoID);
}

}  // namespace Server
