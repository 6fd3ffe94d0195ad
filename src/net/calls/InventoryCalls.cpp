/*
 * Implements the calls that sell, decompose, expand capacity and edit squads. Each operation
 * builds a snapshot of the parts of the player's data its call touches, and some also check the
 * request before it goes ahead. The checks use the same static price functions that the header
 * offers to other code, so a quoted price and a checked one follow the same rule. The last lines
 * tie each request to its operation.
 */
#include "net/calls/InventoryCalls.h"

#include "game/definitions/GameTable_EnvVars.h"
#include "net/SnapshotBuilder.h"

using enum eServerResult::e;
using Env = GameTable_EnvVars;
using Snapshot = Ptr<ServerData_UserFull>;

namespace {

// Describes one kind of capacity, so the functions below need no switch. A new kind needs an entry
// at the position of its enum value, because a list that is too short still compiles and leaves
// the rest zeroed.
struct Expansion {
  // A pointer to member: it says which counter to use, and `LevelOf` applies it to a given
  // `ServerData_SlotState`.
  int ServerData_SlotState::*level;
  // Names of settings and not their values, which are read at each use.
  eGameEnvVar::e cap, priceType, price;
};

// In the order of `eExpandInvenType`.
constexpr std::array<Expansion, eExpandInvenType::Max> kExpansions{{
    {&ServerData_SlotState::inventoryLv, eGameEnvVar::INVEN_COUNT_MAX_LEVEL, eGameEnvVar::INVEN_COUNT_ADD_PRICE_TYPE,
     eGameEnvVar::INVEN_COUNT_ADD_PRICE_VALUE},
    {&ServerData_SlotState::charLv, eGameEnvVar::CHARACTER_COUNT_MAX_LEVEL, eGameEnvVar::CHARACTER_COUNT_ADD_PRICE_TYPE,
     eGameEnvVar::CHARACTER_COUNT_ADD_PRICE_VALUE},
    {&ServerData_SlotState::squadLv, eGameEnvVar::TEAMSLOT_COUNT_MAX_LEVEL, eGameEnvVar::TEAMSLOT_COUNT_ADD_PRICE_TYPE,
     eGameEnvVar::TEAMSLOT_COUNT_ADD_PRICE_VALUE},
}};

}  // namespace

struct ServerOperation_Sell : ServerOperation<ServerRequest_Sell> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    SnapshotBuilder snapshot(source);
    snapshot.Wallet()
        .CharactersWithGear(Request().sellChars)
        .EquipmentWithRunes(Request().sellEquips)
        .UnmountedRunes(Request().sellRunes);
    // Items are named by table id and go in one at a time, unlike the id lists above.
    for (const std::string& tid : Request().sellItems) snapshot.Item(tid);
    return snapshot.Build();
  }
};

Price ServerOperation_DecompActor::PriceOf(const ServerData_UserFull& player, const std::vector<int64_t>& characters) {
  // The amount starts at 0 and grows by one charge per character, so the list order does not
  // matter. Each id must be one the player owns.
  Price price(Env::GetVarCostType(eGameEnvVar::GAME_CHAR_DIVIDE_COST_TYPE, eCostType::DEFAULT), 0);
  for (const int64_t id : characters) price.amount += Env::GetCharDecompSpandPrice(*player.FindActorState(id));
  return price;
}

Snapshot ServerOperation_DecompActor::GenerateParseUserData(const Snapshot& source) const {
  SnapshotBuilder snapshot(source);
  // The characters have to be in the snapshot before the loop, which reads their grades to learn
  // which boxes they will yield.
  snapshot.Wallet().CharactersWithGear(Request().decompChars);
  for (const Ptr<ServerData_Actor>& character : snapshot.Build()->charData) {
    for (const Ptr<ServerData_Item>& stack :
         source->GetRandomBoxItemToServerDataItem(Env::GetCharDecompBoxID(character->grade))) {
      // The box listing can hold null entries, which are skipped. The stacks already owned of the
      // possible rewards join the snapshot.
      if (stack) snapshot.Item(stack->itemTid);
    }
  }
  return snapshot.Build();
}

eServerResult::e ServerOperation_DecompActor::CheckBeforeUpdate(const ServerData_UserFull& target) const {
  // An empty list is refused before any pricing, since its price of 0 would say nothing about the
  // request.
  return Request().decompChars.empty() ? GameErr_DataConflicted : PriceOf(target, Request().decompChars).Check(target);
}

Price ServerOperation_ExpandInven::GetUpgradeCost(eExpandInvenType::e eType, int nLevel) {
  // An unknown kind gets an empty price here and does not reach `at`, which would throw.
  if (!eExpandInvenType::IsValid(eType)) return {};
  const Expansion& expansion = kExpansions.at(eType);
  // The price rises in a straight line with the level. With a setting of 100, the first expansion
  // at level 0 costs 100 and the one at level 2 costs 300.
  return Price(Env::GetVarCostType(expansion.priceType, eCostType::Max), Env::GetVarInt(expansion.price) * (nLevel + 1))
      .WithCash();
}

int& ServerOperation_ExpandInven::LevelOf(ServerData_SlotState& slots, eExpandInvenType::e eType) {
  return slots.*kExpansions.at(eType).level;
}

Snapshot ServerOperation_ExpandInven::GenerateParseUserData(const Snapshot& source) const {
  return SnapshotBuilder(source).Wallet().Build();
}

eServerResult::e ServerOperation_ExpandInven::CheckBeforeUpdate(const ServerData_UserFull& target) const {
  const eExpandInvenType::e type = Request().expandInvenType;
  // Must come before `LevelOf`, which throws for a kind outside the table. An unset request still
  // holds `Max` and ends here.
  if (!eExpandInvenType::IsValid(type)) return GameErr_MaxLevel;
  const int level = LevelOf(*target.slotMaxBuyCnt, type);
  // The cap is the highest level that can be reached. With a cap of 5, level 4 may still buy its
  // last step, while level 5 is refused without looking at the money.
  return level >= Env::GetVarInt(kExpansions.at(type).cap) ? GameErr_MaxLevel
                                                           : GetUpgradeCost(type, level).Check(target);
}

struct ServerOperation_RefreshSquad : ServerOperation<ServerRequest_RefreshSquad> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    return SnapshotBuilder(source).Wallet().Characters(Request().squadState->characters).Squads().Build();
  }
  eServerResult::e CheckBeforeUpdate(const ServerData_UserFull& target) const override {
    // `std::ssize` keeps the comparison signed, and the first test turns away the default index of
    // -1.
    if (Request().index < 0 || Request().index >= std::ssize(target.squadData)) return Internal_Err_Unexcepted;
    const std::vector<int64_t>& members = Request().squadState->characters;
    const auto isSound = [&](int64_t id) {
      // `kNoID` marks an empty place and may repeat. Any other id must be owned and appear once:
      // {7, kNoID, kNoID, 9} passes, while {7, 7} is a conflict.
      return id == kNoID || (target.FindActorState(id) && std::ranges::count(members, id) == 1);
    };
    return std::ranges::all_of(members, isSound) ? OK_Success : GameErr_DataConflicted;
  }
};

struct ServerOperation_DeleteSquadAll : ServerOperation<ServerRequest_DeleteSquadAll> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    return SnapshotBuilder(source).Wallet().Squads().Build();
  }
};

DEFINE_SERVER_CALL(ServerRequest_Sell, ServerOperation_Sell);
DEFINE_SERVER_CALL(ServerRequest_DecompActor, ServerOperation_DecompActor);
DEFINE_SERVER_CALL(ServerRequest_ExpandInven, ServerOperation_ExpandInven);
DEFINE_SERVER_CALL(ServerRequest_RefreshSquad, ServerOperation_RefreshSquad);
DEFINE_SERVER_CALL(ServerRequest_DeleteSquadAll, ServerOperation_DeleteSquadAll);
