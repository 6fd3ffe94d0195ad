/*
 * Raises characters through experience, awakening, transcendence, reinforcement, limit breaks,
 * training, genes and skills. The usual path is to find the character, work out the cost from its
 * present state, take the payment, change one value and count a mission. That order matters,
 * because costs are read from the very levels that the calls then raise. Characters used up as
 * material must not stand in a squad.
 */
#include <algorithm>

#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/growth/GameTable_DNA.h"
#include "game/definitions/growth/GameTable_Limit.h"
#include "net/calls/GrowthCalls.h"
#include "player/records/RankingRecords.h"
#include "server/core/Handler.h"
#include "server/player/Gates.h"

namespace Server {
namespace {

using Env = GameTable_EnvVars;
using enum eServerResult::e;

constexpr int64_t kMostItemsAtOnce = 100'000;

// Materials are named by kind, and GetItem turns each into the item that fits this character, so
// the same cost can take different items from different characters.
void Spend(Player& player, const GrowthCost& cost, const ServerData_Actor& character) {
  player.Pay(cost.price);
  for (const auto& material : cost.materials)
    player.SpendItem(material->GetItem(character.charTid)->TId(), material->reqCount);
}

/// An awakening or a transcendence also uses up characters like the one that rises, as many as the cost names. The
/// picker offers none that stands in a squad, and neither does the server take one.
void SpendWithFellows(Player& player, const GrowthCost& cost, const ServerData_Actor& character,
                      const std::vector<int64_t>& fellows, eServerActorRemoveReason reason) {
  // The number must match exactly: for a cost of 2, both 1 and 3 are refused.
  Require(std::ssize(fellows) == cost.characters, GameErr_NotEnoughMaterial);
  // All fellows are checked before anything is spent or removed.
  for (const int64_t id : fellows) Require(!player.IsInSquad(id), GameErr_CantUseThatChar);
  Spend(player, cost, character);
  for (const int64_t id : fellows) player.RemoveCharacter(id, reason, character.uniqueID);
}

}  // namespace

HANDLE_CALL(ServerRequest_ActorUpgrade) {
  const auto character = player.Character(request.actorUniqueID);
  // The price depends on the materials, so it is taken while they still belong to the player.
  player.Pay(GrowthCosts::OfFeeding(player.state, request.materials));
  int64_t experience = 0;
  for (const int64_t id : request.materials) {
    // As the material picker lists nobody from a squad, so the server takes nobody from one.
    Require(!player.IsInSquad(id), GameErr_CantUseThatChar);
    // What a material is worth depends on the character it feeds, and has to be read before the
    // material is removed.
    experience += player.Character(id)->GetProvideExp(*character);
    player.RemoveCharacter(id, eServerActorRemoveReason::lv, character->uniqueID);
  }
  player.AddCharacterExp(*character, experience);
}

HANDLE_CALL(ServerRequest_ActorUpgradeRenewal) {
  Require(!request.usedItemList.empty(), GameErr_NotEnoughMaterial);
  // Only items in this list count as food; another item in the request is refused even if the
  // player owns it.
  const auto usable = GameTable_Item::Instance()->GetEXPMaterialDataAll();
  int64_t experience = 0;
  for (const Ptr<ServerData_Item>& used : request.usedItemList) {
    RequireCount(used->stackCount, kMostItemsAtOnce);
    const auto row = std::ranges::find(usable, used->itemTid, &GameTableData::TId);
    Require(row != usable.end(), GameErr_NotEnoughMaterial);
    player.SpendItem(used->itemTid, used->stackCount);
    // 3 items worth 500 and 2 worth 1000 give 3500, added in one go at the end.
    experience += used->stackCount * (*row)->value;
  }
  player.Pay(GrowthCosts::OfFeeding(request.usedItemList));
  player.AddCharacterExp(*player.Character(request.actorUniqueID), experience);
}

HANDLE_CALL(ServerRequest_ActorWakeUp) {
  const auto character = player.Character(request.actorUniqueID);
  // The cost is that of the present grade, as the grade rises only after everything has been paid.
  SpendWithFellows(player, GrowthCosts::OfAwakening(*character), *character, request.material,
                   eServerActorRemoveReason::wu);
  ++character->grade;
  player.CountMission(eMissionType::MISSION_CHAR_WAKEUP_COUNT);
}

HANDLE_CALL(ServerRequest_ActorTrans) {
  Gates::RequireSwitch(eGameEnvVar::TRANS_UNLOCK);
  const auto character = player.Character(request.actorUniqueID);
  // Past the first, a transcendence waits for its limit break step, as the screen says.
  Require(character->limit >= Env::GetTransEnableLimit(*character), GameErr_NotEnoughLevel);
  SpendWithFellows(player, GrowthCosts::OfTranscendence(*character), *character, request.material,
                   eServerActorRemoveReason::tr);
  ++character->trans;
  player.CountMission(eMissionType::MISSION_CHAR_TRANSCENDENCE_CUMULATIVE);
}

HANDLE_CALL(ServerRequest_ActorReinforce) {
  const auto character = player.Character(request.actorUniqueID);
  Spend(player, GrowthCosts::OfReinforcing(*character), *character);
  ++character->reinforce;
  player.CountMission(eMissionType::MISSION_CHAR_ENCHANT_COUNT);
}

HANDLE_CALL(ServerRequest_ActorLimitBreak) {
  const auto character = player.Character(request.actorUniqueID);
  // Asks for the price of the step to come: a character at limit 2 pays for step 3. A count of 0
  // means there is no such step, so the character is at its maximum.
  const int pieces = GameTable_Limit::Instance()->GetLimitBreakReqPieceCount(character->limit + 1);
  Require(pieces > 0, GameErr_MaxLevel);
  player.SpendItem(GameTable_Item::Instance()->FindCharacterPiece(character->charTid)->TId(), pieces);
  ++character->limit;
}

HANDLE_CALL(ServerRequest_ChangeHeadChar) { player.state.headCharID = request.actorUniqueID; }

HANDLE_CALL(ServerRequest_CharPieceTrade) {
  // Pieces unlock a character the player lacks; one already owned is refused before pieces are
  // spent.
  Require(!GameTable_Actor::CheckOwnedCharacter(request.charTid, player.state.charData), GameErr_AlreadyCompleted);
  player.SpendItem(GameTable_Item::Instance()->FindCharacterPiece(request.charTid)->TId(),
                   Env::GetVarInt(eGameEnvVar::CHARPIECE_CHAR_UNLOCK_COST));
  // The reply carries a copy, apart from the character that now belongs to the player.
  Ensure(reply.rewards).AddActorData(player.AddCharacter(ServerData_Actor::Create(request.charTid, 1, 0))->Copy());
}

HANDLE_CALL(ServerRequest_GetAttackPower) {
  Require(request.actorInfo != nullptr, GameErr_NotSelectItem);
  // Works on the squad sent in the request and stores nothing. Empty places are null and add
  // nothing to the sum.
  for (const auto& character : request.actorInfo->GetSquad()) {
    if (character) reply.attackPower += character->GetAttackPower(request.actorInfo.Get());
  }
}

HANDLE_CALL(ServerRequest_ActorTraining) {
  Gates::RequireLevel(player, eGameEnvVar::OPEN_ACCOUNT_LEVEL_TRAINING);
  // A reference to the slot inside the character, so raising the level below changes the player's
  // data directly.
  ServerData_ActorTraining& slot = *player.Character(request.actorUniqueID)->trainLv.at(request.trainingIndex);
  player.Pay(GrowthCosts::OfTraining(slot));
  ++slot.level;
  player.CountMission(eMissionType::MISSION_CHAR_TRAINING_COUNT);
}

HANDLE_CALL(ServerRequest_ActorTrainingInstantComp) {
  Gates::RequireLevel(player, eGameEnvVar::OPEN_ACCOUNT_LEVEL_TRAINING);
  ServerData_ActorTraining& slot = *player.Character(request.actorUniqueID)->trainLv.at(request.trainingIndex);
  // The price is worked out from the slot before its end time is cleared, since clearing it first
  // would change what the cost is based on.
  player.Pay(GrowthCosts::OfFinishingTraining(slot));
  slot.trainEndStp = 0;
}

// Overwrites the slot's contents with a blank one in place, so its level and end time are gone.
// Nothing is charged or paid back.
HANDLE_CALL(ServerRequest_ActorTrainingReset) {
  *player.Character(request.actorUniqueID)->trainLv.at(request.trainingIndex) = {};
}

HANDLE_CALL(ServerRequest_DNAUpgrade) {
  Gates::RequireLevel(player, eGameEnvVar::OPEN_ACCOUNT_LEVEL_DNA);
  const auto character = player.Character(request.actorUniqueID);
  ServerData_DNA& gene = *character->dnaState.at(request.slotIndex);
  Spend(player, GrowthCosts::OfGeneLevel(gene), *character);
  ++gene.level;
  player.CountMission(eMissionType::MISSION_CHAR_DNA_COUNT);
}

HANDLE_CALL(ServerRequest_DNAInvestExtra) {
  Gates::RequireLevel(player, eGameEnvVar::OPEN_ACCOUNT_LEVEL_DNA);
  const auto character = player.Character(request.actorUniqueID);
  // Ensure provides an entry where the slot has none yet. An empty tId marks a slot without a
  // gene, and one that is already filled is refused, so a gene cannot be redrawn this way.
  ServerData_DNA& gene = Ensure(character->dnaState.at(request.dnaIndex));
  Require(gene.tId.empty(), GameErr_AlreadyCompleted);
  Spend(player, GrowthCosts::OfGeneInjection(*character, request.dnaIndex), *character);
  // The gene is drawn from the group of this character, among those for the chosen slot.
  gene.tId = GameTable_DNA::Instance()->GetDNAGroup(character->charTid)->GetRandomDNA(request.dnaIndex)->TId();
  gene.level = 1;
}

HANDLE_CALL(ServerRequest_DNATransition) {
  Gates::RequireLevel(player, eGameEnvVar::OPEN_ACCOUNT_LEVEL_DNA);
  const auto receiver = player.Character(request.actorUniqueID);
  const auto giver = player.Character(request.sourceActorID);
  // A gene belongs to its character's group, so only another copy of the same character can give it.
  Require(receiver != giver && receiver->charTid == giver->charTid, GameErr_CantUseThatChar);
  ServerData_DNA& given = *giver->dnaState.at(request.slotIndex);
  Require(given.level >= Env::GetVarInt(eGameEnvVar::DNA_METASTASIS_AVAILABLE_LEVEL), GameErr_NotEnoughLevel);
  player.Pay(GrowthCosts::OfGeneTransfer());

  // The gene that the receiver had in this slot is overwritten. The giver keeps its gene but falls
  // back to level 1.
  ServerData_DNA& received = *receiver->dnaState.at(request.slotIndex);
  received.tId = given.tId;
  // Must be worked out before the giver's level is reset. With a factor of 0.5, a gene of level 10
  // arrives at level 5.
  received.level = Math::ToInt(Env::GetVarFloat(eGameEnvVar::DNA_METASTASIS_DOWN_LEVEL) * given.level);
  given.level = 1;
}

HANDLE_CALL(ServerRequest_SkillWakeUp) {
  const auto character = player.Character(request.actorUniqueID);
  // Skills are priced and raised by type, and the cost is read before the grade goes up.
  Spend(player, GrowthCosts::OfSkillLevel(*character, request.skillType), *character);
  ++character->skillState.at(request.skillType)->grade;
  player.CountMission(eMissionType::MISSION_CHAR_SKILLUP_COUNT);
  player.CountMission(eMissionType::MISSION_CHAR_SKILLUP_CUMULATIVE);
}

}  // namespace Server
