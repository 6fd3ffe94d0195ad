/*
 * Checks rune requests against the player's data, prices them from `GameTable_EnvVars` and builds
 * snapshots that hold just the data a change concerns. `RuneRules::HolderFor` decides whose slot a
 * request means; the snapshot and the check both ask it, so they agree on the holder. Checks stop
 * at the first failure and come to the price last, once the items and slots it depends on are
 * known to exist.
 */
#include "net/calls/RuneCalls.h"

#include "game/content/items/GameItemData_Rune.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/SnapshotBuilder.h"

using enum eServerResult::e;
using Env = GameTable_EnvVars;
using Snapshot = Ptr<ServerData_UserFull>;

// The row holds what runes of one `tId` have in common, such as grade and fitting slot. What
// differs per rune, such as its owner, stays in the item.
static Ptr<GameItemData_Rune> RowOf(const ServerData_Item_Rune& rune) {
  return GameTable_Item::Instance()->TableData_Rune().Retrieve(rune.tId);
}

namespace RuneRules {

// The rune decides first. An `ACTOR` rune means the character, even if that turns out null, and a
// weapon or armour rune means the piece, even if the character exists. With an `ALL` rune, or with
// none found as when a slot is emptied, an existing character wins and the piece is the fallback.
Ptr<IRuneEquipable> HolderFor(const ServerData_UserFull& player, const ServerRequest_RuneEquip& request) {
  const Ptr<ServerData_Item_Rune> rune = player.FindRuneItemState(request.runeUniqueID);
  const eRuneEquipSlot::e fits = rune ? RowOf(*rune)->equipSlot : eRuneEquipSlot::ALL;
  const Ptr<ServerData_Actor> character = player.FindActorState(request.actorUniqueID);
  if (fits == eRuneEquipSlot::ACTOR || (fits == eRuneEquipSlot::ALL && character)) return character;
  return player.FindEquipmentItemState(request.equipUniqueID);
}

// Mounting and lifting are priced separately and added up. With 100 to mount and 30 to lift,
// filling an empty slot costs 100, emptying one costs 30 and swapping costs 130.
Price PriceOfChange(bool mounts, bool lifts) {
  return {Env::GetVarCostType(eGameEnvVar::GAME_SYMBOL_EQUIP_COST, eCostType::Max),
          (mounts ? Env::GetVarInt(eGameEnvVar::GAME_SYMBOL_EQUIP_VALUE) : 0) +
              (lifts ? Env::GetVarInt(eGameEnvVar::GAME_SYMBOL_LIFT_VALUE) : 0)};
}

Price PriceOfCombining(const ServerData_Item_Rune& rune) {
  Price price;
  Env::GetRuneCombineCost(rune, price.type, price.amount);
  return price;
}

// The order is fixed, money first and dust second; `ServerOperation_CreateRune` unpacks the array
// by position.
std::array<Price, 2> PricesOfCrafting(eRuneCreateType::e type, bool large) {
  eCostType::e moneyType{}, dustType{};
  int money = 0, dust = 0;
  Env::GetRuneCreateCost(type, large, moneyType, money, dustType, dust);
  return {Price(moneyType, money), Price(dustType, dust)};
}

}  // namespace RuneRules

struct ServerOperation_RuneEquip : ServerOperation<ServerRequest_RuneEquip> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    SnapshotBuilder snapshot(source);
    snapshot.Wallet()
        .Rune(Request().runeUniqueID)
        .Character(Request().actorUniqueID)
        .Equipment(Request().equipUniqueID);
    const Ptr<IRuneEquipable> holder = RuneRules::HolderFor(*source, Request());
    // A rune already in the slot is lifted by the change, so it belongs in the snapshot as well.
    // `HasSlot` has to come first, because the index is taken straight from the request.
    if (holder && HasSlot(*holder)) snapshot.Rune(holder->GetRuneSlot()[Request().slot]);
    return snapshot.Build();
  }

  eServerResult::e CheckBeforeUpdate(const ServerData_UserFull& target) const override {
    const bool mounts = Request().runeUniqueID != kNoID;
    const Ptr<IRuneEquipable> holder = RuneRules::HolderFor(target, Request());
    // When a slot is being emptied there is no rune to examine. When mounting, the rune's errors
    // are reported ahead of a missing holder or slot.
    if (const eServerResult::e verdict = mounts ? CheckRune(target, holder) : OK_Success; verdict != OK_Success)
      return verdict;
    if (!holder) return GameErr_DataConflicted;
    if (!HasSlot(*holder)) return GameErr_DisableRuneSlot;
    // Any id other than `kNoID` in the slot means a rune has to be lifted, which adds to the
    // price. The index is valid here because `HasSlot` has just passed.
    return RuneRules::PriceOfChange(mounts, holder->GetRuneSlot()[Request().slot] != kNoID).Check(target);
  }

  // Both the holder's slot count and the length of its slot list set a limit, and the smaller one
  // wins: a count of 4 with a list of 3 allows slots 0 to 2. `std::min<int>` brings the unsigned
  // size to the same signed type as the count.
  bool HasSlot(const IRuneEquipable& holder) const {
    return Request().slot >= 0 &&
           Request().slot < std::min<int>(holder.GetRuneSlotCount(), holder.GetRuneSlot().size());
  }

  eServerResult::e CheckRune(const ServerData_UserFull& target, const Ptr<IRuneEquipable>& holder) const {
    const Ptr<ServerData_Item_Rune> rune = target.FindRuneItemState(Request().runeUniqueID);
    if (!rune) return GameErr_DataConflicted;
    // A mounted rune has to be lifted before it can go elsewhere, even to another slot of the same
    // holder.
    if (rune->ownerUniqueID != kNoID) return GameErr_CantUseThatEquip;
    const Ptr<GameItemData_Rune> row = RowOf(*rune);
    // A negative `exclusiveSlot` allows any slot; a value of 2 allows slot 2 only.
    if (row->exclusiveSlot >= 0 && row->exclusiveSlot != Request().slot) return GameErr_NotCorrectExclusiveSlot;

    // `HolderFor` never pairs a weapon or armour rune with a character, so what remains is whether
    // an actor rune is reserved for another `charTid`. An empty `exclusive` reserves it for
    // nobody.
    if (const auto character = holder.As<ServerData_Actor>()) {
      return row->IsActorRune() && !row->exclusive.empty() && row->exclusive != character->charTid
                 ? GameErr_NotCorrectExclusive
                 : OK_Success;
    }
    const auto piece = holder.As<ServerData_Item_Equip>();
    if (!piece) return GameErr_DataConflicted;
    const bool isWeapon =
        GameTable_Item::Instance()->TableData_Equipment().Retrieve(piece->tId)->equipSlot == eActorEquipSlot::WEAPON;
    // Tests for the wrong kind instead of the right one: a weapon refuses `ARMOR` runes and other
    // pieces refuse `WEAPON` runes. A rune marked `ALL` therefore passes on both.
    return row->equipSlot == (isWeapon ? eRuneEquipSlot::ARMOR : eRuneEquipSlot::WEAPON) ? GameErr_CantUseThatRune
                                                                                         : OK_Success;
  }
};

struct ServerOperation_RemoveAllRunesOnActor : ServerOperation<ServerRequest_RemoveAllRunesOnActor> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    const Snapshot snapshot = SnapshotBuilder(source).Wallet().Build();
    // The request names characters and not runes, so the full character and rune data go in
    // instead of single entries.
    snapshot->charData = source->charData;
    snapshot->itemDataRune = source->itemDataRune;
    return snapshot;
  }
  eServerResult::e CheckBeforeUpdate(const ServerData_UserFull& target) const override {
    const auto isOwned = [&](int64_t id) { return target.FindActorState(id) != nullptr; };
    // One id that is not owned refuses the whole request. An empty list passes, since `all_of` is
    // true when there is nothing to test.
    return std::ranges::all_of(Request().actorUniqueID, isOwned) ? OK_Success : NetErr_Unknown;
  }
};

struct ServerOperation_RuneCombine : ServerOperation<ServerRequest_RuneCombine> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    return SnapshotBuilder(source).Wallet().Rune(Request().runeUniqueID).Runes(Request().materialRunes).Build();
  }
  eServerResult::e CheckBeforeUpdate(const ServerData_UserFull& target) const override {
    // The set drops repeated ids. For rune 5, materials {8, 9} leave three ids, more than the two
    // materials, and pass; {8, 8} or {5, 9} leave two and are refused.
    std::set<int64_t> runes(Request().materialRunes.begin(), Request().materialRunes.end());
    runes.insert(Request().runeUniqueID);
    const bool areOwned =
        std::ranges::all_of(runes, [&](int64_t id) { return target.FindRuneItemState(id) != nullptr; });
    if (!areOwned || Request().materialRunes.size() != ServerRequest_RuneCombine::kMaterials ||
        runes.size() <= Request().materialRunes.size()) {
      return GameErr_DataConflicted;
    }

    // The lookups here and in the loop can be dereferenced because each id was found above; keep
    // the ownership test ahead of them.
    const ServerData_Item_Rune& rune = *target.FindRuneItemState(Request().runeUniqueID);
    for (const int64_t id : Request().materialRunes) {
      const ServerData_Item_Rune& material = *target.FindRuneItemState(id);
      if (RowOf(material)->grade != RowOf(rune)->grade ||
          RowOf(material)->combineGroupID != RowOf(rune)->combineGroupID) {
        return GameErr_RequireSameGradeRunes;
      }
      // Only the materials have to be unmounted; the rune being combined may stay where it is.
      if (material.ownerUniqueID != kNoID) return GameErr_CantUseThatRune;
    }
    return RuneRules::PriceOfCombining(rune).Check(target);
  }
};

// Takes a copy of all the player's runes, not just those in `combineRunes`, and adds no check of
// its own.
struct ServerOperation_CombineAllRune : ServerOperation<ServerRequest_CombineAllRune> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    const Snapshot snapshot = SnapshotBuilder(source).Wallet().Build();
    snapshot->itemDataRune = CopyOf(source->itemDataRune);
    return snapshot;
  }
};

struct ServerOperation_CreateRune : ServerOperation<ServerRequest_CreateRune> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    // The crafted runes do not exist yet, so the wallet is all that goes in.
    return SnapshotBuilder(source).Wallet().Build();
  }
  eServerResult::e CheckBeforeUpdate(const ServerData_UserFull& target) const override {
    const auto [money, dust] = RuneRules::PricesOfCrafting(Request().createType, Request().largeCreate);
    // Any failure on the money becomes `GameErr_NotEnoughMoney`, while the dust returns its own
    // verdict. `actorRune` has no part in the price.
    return money.Check(target) != OK_Success ? GameErr_NotEnoughMoney : dust.Check(target);
  }
};

struct ServerOperation_DecompRune : ServerOperation<ServerRequest_DecompRune> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    // Uses `UnmountedRunes`, where combining uses `Runes` for its materials.
    return SnapshotBuilder(source).Wallet().UnmountedRunes(Request().decompRunes).Build();
  }
};

DEFINE_SERVER_CALL(ServerRequest_RuneEquip, ServerOperation_RuneEquip);
DEFINE_SERVER_CALL(ServerRequest_RemoveAllRunesOnActor, ServerOperation_RemoveAllRunesOnActor);
DEFINE_SERVER_CALL(ServerRequest_RuneCombine, ServerOperation_RuneCombine);
DEFINE_SERVER_CALL(ServerRequest_CombineAllRune, ServerOperation_CombineAllRune);
DEFINE_SERVER_CALL(ServerRequest_CreateRune, ServerOperation_CreateRune);
DEFINE_SERVER_CALL(ServerRequest_DecompRune, ServerOperation_DecompRune);
