/*
 * Answers the calls that mount, lift, combine, craft and dismantle runes. A mounted rune is
 * recorded twice, in its holder's slot and as the rune's own ownerUniqueID, and Mount changes both
 * together. Both combining calls end in Combine, which raises one rune and uses up the others; the
 * bulk call first sorts its runes into groups. Crafting and dismantling gather their yield in one
 * result and grant it at the end.
 */
#include "base/Random.h"
#include "game/content/boxes/RandomBoxProcessResult.h"
#include "game/content/items/GameItemData_Rune.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/RuneCalls.h"
#include "server/core/Handler.h"
#include "server/player/Gates.h"

namespace Server {
namespace {

using Env = GameTable_EnvVars;
using Rune = Ptr<ServerData_Item_Rune>;
using enum eServerResult::e;

Ptr<GameItemData_Rune> RowOf(const Rune& rune) {
  return GameTable_Item::Instance()->TableData_Rune().Retrieve(rune->tId);
}

// With kNoID for the rune this only empties the slot, which needs no account level.
void Mount(Player& player, IRuneEquipable& holder, int slot, int64_t rune) {
  if (rune != kNoID) Gates::RequireLevel(player, eGameEnvVar::OPEN_ACCOUNT_LEVEL_RUNE);
  const int64_t lifted = holder.GetRuneSlot().at(slot);
  player.Pay(RuneRules::PriceOfChange(rune != kNoID, lifted != kNoID));
  // The old rune lets go before the new one is bound, so mounting the rune that already sits in
  // the slot still ends with its owner set.
  if (lifted != kNoID) player.Rune(lifted)->ownerUniqueID = kNoID;
  if (rune != kNoID) player.Rune(rune)->ownerUniqueID = holder.GetUniqueID();
  holder.SetRune(slot, rune);
}

bool CanRise(const Rune& rune) { return !RowOf(rune)->upgradeTargetTid.empty(); }

// The raised rune is changed in place: it keeps its uniqueID and takes a tId drawn from its row's
// upgrade target. The price is worked out before that, from the rune as it was.
void Combine(Player& player, const Rune& rune, std::span<const int64_t> materials) {
  Require(CanRise(rune), GameErr_MaxLevel);
  player.Pay(RuneRules::PriceOfCombining(*rune));
  for (const int64_t id : materials) player.RemoveRune(id, eServerActorRemoveReason::comb, rune->uniqueID);
  rune->tId = GameTable_Item::Instance()->GetUpgradeTargetRuneRandomize(RowOf(rune)->upgradeTargetTid)->TId();
}

Rune Unmounted(const Player& player, int64_t id) {
  Require(player.Rune(id)->ownerUniqueID == kNoID, GameErr_CantUseThatRune);
  return player.Rune(id);
}

}  // namespace

HANDLE_CALL(ServerRequest_RuneEquip) {
  Mount(player, *RuneRules::HolderFor(player.state, request), request.slot, request.runeUniqueID);
}

HANDLE_CALL(ServerRequest_RemoveAllRunesOnActor) {
  for (const int64_t id : request.actorUniqueID) {
    for (int slot = 0; slot < ServerData_Actor::kRuneSlots; ++slot) Mount(player, *player.Character(id), slot, kNoID);
  }
}

HANDLE_CALL(ServerRequest_RuneCombine) { Combine(player, player.Rune(request.runeUniqueID), request.materialRunes); }

HANDLE_CALL(ServerRequest_CombineAllRune) {
  // As the screen plans it: by slot, from the lowest grade up, and a result goes back among the candidates.
  const auto kindOf = [](const Rune& rune) {
    return std::tuple(RowOf(rune)->equipSlot, RowOf(rune)->exclusiveSlot, RowOf(rune)->grade);
  };
  // The nullptr only serves to name the key type; decltype never runs the lambda.
  std::map<decltype(kindOf(nullptr)), std::vector<int64_t>> candidates;
  // The set drops repeated ids, so one rune can't fill two places in a group.
  for (const int64_t id : std::set(request.combineRunes.begin(), request.combineRunes.end()))
    candidates[kindOf(Unmounted(player, id))].push_back(id);

  constexpr size_t kGroup = ServerRequest_RuneCombine::kMaterials + 1;
  bool combined = false;
  for (const auto& [kind, ids] : candidates) {
    // Only full groups are used: if a group were 3 runes, seven ids would give groups at 0 and 3
    // and leave the seventh alone.
    for (size_t first = 0; first + kGroup <= ids.size(); first += kGroup) {
      const Rune rune = player.Rune(ids[first]);
      // Checked ahead of Combine, so that a rune with no upgrade target or a price out of reach
      // ends this kind only and not the whole call.
      if (!CanRise(rune) || RuneRules::PriceOfCombining(*rune).Check(player.state) != OK_Success) break;
      Combine(player, rune, std::span(ids).subspan(first + 1, kGroup - 1));
      combined = true;
      // Inserting into a map leaves the loop's iterators valid, and a greater key is still ahead
      // of the loop, so the result can be combined again in this same call.
      if (kindOf(rune) > kind) candidates[kindOf(rune)].push_back(rune->uniqueID);
    }
  }
  Require(combined, GameErr_NotEnoughMaterial);
}

HANDLE_CALL(ServerRequest_CreateRune) {
  Gates::RequireSwitch(eGameEnvVar::GAME_SYMBOL_CRAFT_UNLOCK);
  Require(eRuneCreateType::IsValid(request.createType), GameErr_NotSelectItem);
  const int count =
      Env::GetVarInt(request.largeCreate ? eGameEnvVar::GAME_SYMBOL_MAX_PRODUCT : eGameEnvVar::GAME_SYMBOL_MIN_PRODUCT);
  for (const Price& price : RuneRules::PricesOfCrafting(request.createType, request.largeCreate)) player.Pay(price);

  const RuneList& kinds = GameTable_Item::Instance()->GetSerializedRunes(request.actorRune, request.createType);
  Require(!kinds.empty(), GameErr_NotSelectItem);
  RandomBoxProcessResult crafted;
  // The draws are independent, so one kind can come up several times. The upper end of the range
  // is exclusive, which keeps the index inside the list.
  for (int i = 0; i < count; ++i) crafted.AddItem(*kinds[Random::Range(0, static_cast<int>(kinds.size()))], 1);
  reply.rewards = player.Grant(crafted);
}

HANDLE_CALL(ServerRequest_DecompRune) {
  // Either switch opens it, as the rune screen does.
  if (!Env::GetVarBool(eGameEnvVar::GAME_SYMBOL_DECOM_UNLOCK))
    Gates::RequireSwitch(eGameEnvVar::GAME_SYMBOL_CRAFT_UNLOCK);
  RandomBoxProcessResult dust;
  for (const int64_t id : request.decompRunes) {
    // The row is looked up through the rune's tId, so this comes before the rune is removed.
    const Ptr<GameItemData_Rune> row = RowOf(Unmounted(player, id));
    dust.money.at(eCostType::ToMoneyType(row->decompReward)) += row->decompItemCount;
    player.RemoveRune(id, eServerActorRemoveReason::decomp);
  }
  reply.rewards = player.Grant(dust);
}

}  // namespace Server
