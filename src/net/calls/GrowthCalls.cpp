/*
 * Selects the state for the calls that make characters grow and tests whether the player can
 * afford and take the step. Most operations derive from OperationOnActor, which finds the
 * character by actorUniqueID and hands it to AddToSnapshot and Check. Where a step has a cost in
 * materials, GrowthCosts is asked in both, so the materials that are tested are also the ones in
 * the snapshot. Nothing is kept between the two, so each works out afresh what it needs.
 */
#include "net/calls/GrowthCalls.h"

#include "framework/core/debug/QvDebug.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/growth/GameTable_ActorTraining.h"
#include "net/SnapshotBuilder.h"
#include "player/records/RankingRecords.h"

using enum eServerResult::e;
using Snapshot = Ptr<ServerData_UserFull>;

namespace {

// The order matters: the range has to hold before the entry is read, and the entry itself may be
// null. The size is signed, so it compares properly with an int. Of three filled slots, 0 to 2
// pass, while -1 and 3 fail.
bool HasSlot(const auto& slots, int index) { return index >= 0 && index < std::ssize(slots) && slots[index]; }

// A slot may exist without a gene, in which case its tId is empty. HasSlot therefore answers
// whether a gene could go there, and this function whether one is there;
// ServerOperation_DNATransition needs both answers.
bool HasGene(const ServerData_Actor& character, int slot) {
  return HasSlot(character.dnaState, slot) && !character.dnaState[slot]->tId.empty();
}

/// A call on one character. Its snapshot holds that character and the wallet, and its check begins by finding it.
template <class RequestClass>
struct OperationOnActor : ServerOperation<RequestClass> {
  // Adds nothing by default, which is enough for calls that concern only the character and the
  // wallet, such as the trainings.
  virtual void AddToSnapshot(SnapshotBuilder& snapshot, const ServerData_Actor& character) const {}
  // Pure, so an operation cannot be written without deciding what it refuses.
  virtual eServerResult::e Check(const ServerData_UserFull& player, const ServerData_Actor& character) const = 0;

  // Final, so a derived operation can add to the snapshot through AddToSnapshot but cannot drop
  // the wallet or the character. CheckBeforeUpdate stays open, because ServerOperation_SkillWakeUp
  // tests its request before the character is looked up.
  Snapshot GenerateParseUserData(const Snapshot& source) const final {
    SnapshotBuilder snapshot(source);
    snapshot.Wallet().Character(this->Request().actorUniqueID);
    // An unknown ID adds nothing further and raises no error here; CheckBeforeUpdate is what
    // answers it, with GameErr_DataConflicted.
    if (const auto character = source->FindActorState(this->Request().actorUniqueID))
      AddToSnapshot(snapshot, *character);
    return snapshot.Build();
  }
  eServerResult::e CheckBeforeUpdate(const ServerData_UserFull& target) const override {
    const Ptr<ServerData_Actor> character = target.FindActorState(this->Request().actorUniqueID);
    return character ? Check(target, *character) : GameErr_DataConflicted;
  }
};

/// Exactly so many of the materials must be of the target's grade, and for a transcendence of its kind too.
eServerResult::e CheckFellows(const ServerData_UserFull& player, const ServerData_Actor& character,
                              const std::vector<int64_t>& materials, int required, bool sameKind) {
  // An ID that the player does not have is merely not counted. It gets no error of its own, but
  // shows up as too few materials.
  const auto count = std::ranges::count_if(materials, [&](int64_t id) {
    const Ptr<ServerData_Actor> other = player.FindActorState(id);
    return other && other->grade == character.grade && (!sameKind || other->charTid == character.charTid);
  });
  // With 2 required, one match gives GameErr_NotEnoughMaterial, two pass and three give
  // GameErr_DataConflicted. Too many is an error as well, so that no character is given up beyond
  // the cost.
  return count < required ? GameErr_NotEnoughMaterial : count > required ? GameErr_DataConflicted : OK_Success;
}

}  // namespace

// Feeds other characters to the target, each of them named by its ID in materials.
struct ServerOperation_ActorUpgrade : OperationOnActor<ServerRequest_ActorUpgrade> {
  void AddToSnapshot(SnapshotBuilder& snapshot, const ServerData_Actor&) const override {
    // The characters that are fed in come along with their gear, and the squads are added too.
    snapshot.CharactersWithGear(Request().materials).Squads();
  }
  eServerResult::e Check(const ServerData_UserFull& player, const ServerData_Actor& character) const override {
    // Passes on the character's own code, so the caller learns the exact reason. It comes before
    // the test of the list: a character that cannot grow says so even when no material was chosen.
    if (character.CanUpgrade() != OK_Success) return character.CanUpgrade();
    // Feeding nobody would leave nothing to pay for, so the empty list needs a refusal of its own.
    if (Request().materials.empty()) return GameErr_NotEnoughMaterial;
    return GrowthCosts::OfFeeding(player, Request().materials).Check(player);
  }
};

// Feeds experience items in place of characters, so no other character is involved.
struct ServerOperation_ActorUpgradeRenewal : OperationOnActor<ServerRequest_ActorUpgradeRenewal> {
  void AddToSnapshot(SnapshotBuilder& snapshot, const ServerData_Actor&) const override {
    // Adds all the experience items and not just those in usedItemList, so the snapshot does not
    // depend on what the player picked.
    for (const auto& item : GameTable_Item::Instance()->GetEXPMaterialDataAll()) snapshot.Item(item->TId());
  }
  eServerResult::e Check(const ServerData_UserFull& player, const ServerData_Actor& character) const override {
    // This form of OfFeeding works from the item list alone, while the one for characters needs
    // the player to look up their IDs.
    return character.CanUpgrade() != OK_Success ? character.CanUpgrade()
                                                : GrowthCosts::OfFeeding(Request().usedItemList).Check(player);
  }
};

// Awakening can use up other characters of the same grade, besides the materials and the price in
// its cost.
struct ServerOperation_ActorWakeUp : OperationOnActor<ServerRequest_ActorWakeUp> {
  void AddToSnapshot(SnapshotBuilder& snapshot, const ServerData_Actor& character) const override {
    // The cost is asked only for a character that can take the step. Otherwise the snapshot keeps
    // just the character and the wallet, and Check reports the reason.
    if (character.CanAwake() != OK_Success) return;
    snapshot.CharactersWithGear(Request().material).Materials(GrowthCosts::OfAwakening(character).materials, character);
  }
  eServerResult::e Check(const ServerData_UserFull& player, const ServerData_Actor& character) const override {
    if (character.CanAwake() != OK_Success) return character.CanAwake();
    const GrowthCost cost = GrowthCosts::OfAwakening(character);
    // Not every awakening needs other characters. When the cost asks for none, the list is not
    // looked at. The last argument is false, so a fellow of any kind will do if its grade matches.
    const eServerResult::e fellows =
        cost.characters > 0 ? CheckFellows(player, character, Request().material, cost.characters, false) : OK_Success;
    return fellows != OK_Success ? fellows : cost.Check(player, character);
  }
};

// Differs from awakening in the characters it takes: they must share the target's charTid as well
// as its grade.
struct ServerOperation_ActorTrans : OperationOnActor<ServerRequest_ActorTrans> {
  void AddToSnapshot(SnapshotBuilder& snapshot, const ServerData_Actor& character) const override {
    if (character.CanTranscedence() != OK_Success) return;
    snapshot.CharactersWithGear(Request().material)
        .Materials(GrowthCosts::OfTranscendence(character).materials, character);
  }
  eServerResult::e Check(const ServerData_UserFull& player, const ServerData_Actor& character) const override {
    if (character.CanTranscedence() != OK_Success) return character.CanTranscedence();
    const GrowthCost cost = GrowthCosts::OfTranscendence(character);
    // The number is compared even if the cost asks for 0 characters, so a matching character in
    // the list would then be refused with GameErr_DataConflicted. The fellows are tested before
    // the price and the materials, and their error is the one reported when both fail.
    const eServerResult::e fellows = CheckFellows(player, character, Request().material, cost.characters, true);
    return fellows != OK_Success ? fellows : cost.Check(player, character);
  }
};

// Uses up materials and money but no characters, so the request's character is the only one in the
// snapshot.
struct ServerOperation_ActorReinforce : OperationOnActor<ServerRequest_ActorReinforce> {
  void AddToSnapshot(SnapshotBuilder& snapshot, const ServerData_Actor& character) const override {
    // Guards the cost as awakening does: a character that cannot be reinforced adds no materials.
    if (character.CanReinforce() == OK_Success)
      snapshot.Materials(GrowthCosts::OfReinforcing(character).materials, character);
  }
  eServerResult::e Check(const ServerData_UserFull& player, const ServerData_Actor& character) const override {
    return character.CanReinforce() != OK_Success ? character.CanReinforce()
                                                  : GrowthCosts::OfReinforcing(character).Check(player, character);
  }
};

// Uses the item that stands for a piece of this kind of character, found through its charTid.
struct ServerOperation_ActorLimitBreak : OperationOnActor<ServerRequest_ActorLimitBreak> {
  void AddToSnapshot(SnapshotBuilder& snapshot, const ServerData_Actor& character) const override {
    // The table may have no piece for the kind. The snapshot then goes without it, and Check
    // refuses the call.
    if (const auto piece = GameTable_Item::Instance()->FindCharacterPiece(character.charTid))
      snapshot.Item(piece->TId());
  }
  eServerResult::e Check(const ServerData_UserFull& player, const ServerData_Actor& character) const override {
    // The bound is the same constant that limit-breaking equipment uses. If it were 5, a character
    // at 4 would pass and one at 5 would not.
    if (character.limit >= GrowthCosts::kTopLimit) return GameErr_DataConflicted;
    const auto piece = GameTable_Item::Instance()->FindCharacterPiece(character.charTid);
    // A kind without a piece in the table and a player without the item get the same answer, so
    // the code does not tell the two apart.
    return piece && player.GetItemState(piece->TId()) ? OK_Success : GameErr_NotEnoughMaterial;
  }
};

struct ServerOperation_ChangeHeadChar : OperationOnActor<ServerRequest_ChangeHeadChar> {
  eServerResult::e Check(const ServerData_UserFull& player, const ServerData_Actor& character) const override {
    // Compares unique IDs, not kinds, so a second character of the same kind as the present head
    // is accepted.
    if (player.headCharID == character.uniqueID) return GameErr_SelectSameHeadChar;
    // A character that only serves as experience never heads the account.
    const Ptr<PCActorListData> listed = GameTable_PCActorList::Instance()->FindDataByActorTid(character.charTid);
    // Only a row with the flag set blocks the choice. A kind that has no row is allowed.
    return listed && listed->exclusiveOnlyExpProvide ? GameErr_CantUseThatChar : OK_Success;
  }
};

// Trades pieces for a character. The request names a kind by charTid and no character of the
// player's, so it cannot build on OperationOnActor.
struct ServerOperation_CharPieceTrade : ServerOperation<ServerRequest_CharPieceTrade> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    // Takes all the characters and items instead of picking some out: the request has no unique ID
    // to pick by, and the pieces are counted over the whole item data.
    const Snapshot snapshot = source->BaseCopy();
    snapshot->charData = source->charData;
    snapshot->itemData = source->itemData;
    return snapshot;
  }
  eServerResult::e CheckBeforeUpdate(const ServerData_UserFull& target) const override {
    const Ref<GameTable_Item> items = GameTable_Item::Instance();
    // Comes before the count, which makes sense only for a kind that has a piece. The two refusals
    // have different codes: a bad request here, too few items below.
    if (!items->FindCharacterPiece(Request().charTid)) {
      Qv::QvDebug::PrintLog(Qv::eMessageType::Error,
                            "#로그 [ServerOperation_CharPieceTrade] It doesn't existed CharacterPiece!");
      return Bad_Err_Request_ParameterError;
    }
    // With a cost of 30, a count of 29 is refused and 30 is enough.
    if (items->GetPieceCount(Request().charTid, target.itemData) <
        GameTable_EnvVars::GetVarInt(eGameEnvVar::CHARPIECE_CHAR_UNLOCK_COST)) {
      Qv::QvDebug::PrintLog(Qv::eMessageType::Error,
                            "#로그 [ServerOperation_CharPieceTrade] Not enough CharacterPiece to unlock!");
      return Bad_Err_Request_NotEnoughItemCount;
    }
    return OK_Success;
  }
};

void ServerRequest_GetAttackPower::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, actorInfo);
}

// Starts the next training step in one slot of the character. The tests run from the slot through
// time, level and points to the price, and the first that fails names the error.
struct ServerOperation_ActorTraining : OperationOnActor<ServerRequest_ActorTraining> {
  eServerResult::e Check(const ServerData_UserFull& player, const ServerData_Actor& character) const override {
    // Has to come first, because the next line follows the slot's pointer.
    if (!HasSlot(character.trainLv, Request().trainingIndex)) return GameErr_DataConflicted;
    const ServerData_ActorTraining& slot = *character.trainLv[Request().trainingIndex];
    if (slot.IsTrainingNow()) return GameErr_NotEndTime;
    // The row is found by the slot's present level and gives the cost of leaving it. The top level
    // is therefore wherever the table ends, not a constant in the code.
    const auto step = GameTable_ActorTraining::Instance()->GetTrainCostData(slot.level);
    if (!step) return GameErr_MaxLevel;
    // The step may use up the points exactly: with 20 at most and 18 in use, a step of 2 passes
    // and one of 3 is refused.
    if (character.GetMaxTrainingPoint() < character.GetUsingTrainingPoint() + step->trainingPoint)
      return GameErr_NotEnoughTrainingPoint;
    return GrowthCosts::OfTraining(slot).Check(player);
  }
};

// Pays to end a training at once, so its test of time is the reverse of the one in
// ServerOperation_ActorTraining: here a training has to be running.
struct ServerOperation_ActorTrainingInstantComp : OperationOnActor<ServerRequest_ActorTrainingInstantComp> {
  eServerResult::e Check(const ServerData_UserFull& player, const ServerData_Actor& character) const override {
    if (!HasSlot(character.trainLv, Request().trainingIndex)) return GameErr_DataConflicted;
    const ServerData_ActorTraining& slot = *character.trainLv[Request().trainingIndex];
    // The price is worked out only for a running training. A slot in which none is running gets
    // GameErr_AlreadyCompleted.
    return slot.IsTrainingNow() ? GrowthCosts::OfFinishingTraining(slot).Check(player) : GameErr_AlreadyCompleted;
  }
};

// Tests no price, so the player is not used. It asks only that the slot exists and that no
// training is running in it.
struct ServerOperation_ActorTrainingReset : OperationOnActor<ServerRequest_ActorTrainingReset> {
  eServerResult::e Check(const ServerData_UserFull&, const ServerData_Actor& character) const override {
    if (!HasSlot(character.trainLv, Request().trainingIndex)) return GameErr_DataConflicted;
    return character.trainLv[Request().trainingIndex]->IsTrainingNow() ? GameErr_NotEndTime : OK_Success;
  }
};

struct ServerOperation_DNAUpgrade : OperationOnActor<ServerRequest_DNAUpgrade> {
  // Both the snapshot and the check ask this, so they agree on whether there is a gene to raise.
  // HasGene comes first, since Gene may be called only when it holds.
  eServerResult::e CheckGene(const ServerData_Actor& character) const {
    return HasGene(character, Request().slotIndex) ? Gene(character).CanUpgrade() : Internal_Err_Unexcepted;
  }
  // Call it only after HasGene: at() throws for an index outside the list, and an empty pointer
  // must not be followed.
  const ServerData_DNA& Gene(const ServerData_Actor& character) const {
    return *character.dnaState.at(Request().slotIndex);
  }

  void AddToSnapshot(SnapshotBuilder& snapshot, const ServerData_Actor& character) const override {
    // The cost depends on the gene itself, so without one that can be raised no materials are
    // added.
    if (CheckGene(character) == OK_Success)
      snapshot.Materials(GrowthCosts::OfGeneLevel(Gene(character)).materials, character);
  }
  eServerResult::e Check(const ServerData_UserFull& player, const ServerData_Actor& character) const override {
    return CheckGene(character) != OK_Success ? CheckGene(character)
                                              : GrowthCosts::OfGeneLevel(Gene(character)).Check(player, character);
  }
};

// Injects into the gene at dnaIndex, with a cost that OfGeneInjection works out from the character
// and that index.
struct ServerOperation_DNAInvestExtra : OperationOnActor<ServerRequest_DNAInvestExtra> {
  void AddToSnapshot(SnapshotBuilder& snapshot, const ServerData_Actor& character) const override {
    snapshot.Materials(GrowthCosts::OfGeneInjection(character, Request().dnaIndex).materials, character);
  }
  eServerResult::e Check(const ServerData_UserFull& player, const ServerData_Actor& character) const override {
    // Here a missing material is named before missing money.
    GrowthCost cost = GrowthCosts::OfGeneInjection(character, Request().dnaIndex);
    // Takes the price out of the cost and leaves an empty one behind, so that the check on the
    // next line weighs the materials without the money.
    const Price price = std::exchange(cost.price, {});
    // Whatever the materials' check returns, the answer is GameErr_NotEnoughMaterial. A player who
    // lacks both a material and money hears of the material; one who lacks only money gets the
    // price's own code.
    return cost.Check(player, character) != OK_Success ? GameErr_NotEnoughMaterial : price.Check(player);
  }
};

// Moves between two characters: actorUniqueID is the one that receives and sourceActorID the one
// that gives.
struct ServerOperation_DNATransition : OperationOnActor<ServerRequest_DNATransition> {
  void AddToSnapshot(SnapshotBuilder& snapshot, const ServerData_Actor&) const override {
    // The base adds only the receiver, so the giver has to be added here.
    snapshot.Character(Request().sourceActorID);
  }
  eServerResult::e Check(const ServerData_UserFull& player, const ServerData_Actor& character) const override {
    // The receiver needs only the slot, whether or not a gene is in it, while the giver must have
    // a gene in the slot of the same index. For slotIndex 2, slot 2 is tested on both.
    if (!HasSlot(character.dnaState, Request().slotIndex)) return Internal_Err_Unexcepted;
    const Ptr<ServerData_Actor> giver = player.FindActorState(Request().sourceActorID);
    if (!giver) return GameErr_DataConflicted;
    return HasGene(*giver, Request().slotIndex) ? OK_Success : Internal_Err_Unexcepted;
  }
};

struct ServerOperation_SkillWakeUp : OperationOnActor<ServerRequest_SkillWakeUp> {
  // Tests the index against the character's own skills before it asks the skill, so it can be
  // called with any skillType. AddToSnapshot relies on this, as it runs without the IsValid test
  // below.
  eServerResult::e CheckSkill(const ServerData_Actor& character) const {
    return HasSlot(character.skillState, Request().skillType)
               ? character.skillState[Request().skillType]->CanAwake(character)
               : Internal_Err_Unexcepted;
  }

  void AddToSnapshot(SnapshotBuilder& snapshot, const ServerData_Actor& character) const override {
    if (CheckSkill(character) == OK_Success)
      snapshot.Materials(GrowthCosts::OfSkillLevel(character, Request().skillType).materials, character);
  }
  // Adds a test ahead of the base's. A skillType that is not valid gives Internal_Err_Unexcepted
  // even if the character is unknown too, which the base would answer with GameErr_DataConflicted.
  eServerResult::e CheckBeforeUpdate(const ServerData_UserFull& target) const override {
    return eSkillIndexType::IsValid(Request().skillType) ? OperationOnActor::CheckBeforeUpdate(target)
                                                         : Internal_Err_Unexcepted;
  }
  eServerResult::e Check(const ServerData_UserFull& player, const ServerData_Actor& character) const override {
    // Has to pass before the cost is asked, since the cost is worked out from that same skill.
    if (CheckSkill(character) != OK_Success) return CheckSkill(character);
    return GrowthCosts::OfSkillLevel(character, Request().skillType).Check(player, character);
  }
};

// Each request is tied to its operation here, so a new call needs its own line besides its struct.
DEFINE_SERVER_CALL(ServerRequest_ActorUpgrade, ServerOperation_ActorUpgrade);
DEFINE_SERVER_CALL(ServerRequest_ActorUpgradeRenewal, ServerOperation_ActorUpgradeRenewal);
DEFINE_SERVER_CALL(ServerRequest_ActorWakeUp, ServerOperation_ActorWakeUp);
DEFINE_SERVER_CALL(ServerRequest_ActorTrans, ServerOperation_ActorTrans);
DEFINE_SERVER_CALL(ServerRequest_ActorReinforce, ServerOperation_ActorReinforce);
DEFINE_SERVER_CALL(ServerRequest_ActorLimitBreak, ServerOperation_ActorLimitBreak);
DEFINE_SERVER_CALL(ServerRequest_ChangeHeadChar, ServerOperation_ChangeHeadChar);
DEFINE_SERVER_CALL(ServerRequest_CharPieceTrade, ServerOperation_CharPieceTrade);
DEFINE_SERVER_CALL(ServerRequest_ActorTraining, ServerOperation_ActorTraining);
DEFINE_SERVER_CALL(ServerRequest_ActorTrainingInstantComp, ServerOperation_ActorTrainingInstantComp);
DEFINE_SERVER_CALL(ServerRequest_ActorTrainingReset, ServerOperation_ActorTrainingReset);
DEFINE_SERVER_CALL(ServerRequest_DNAUpgrade, ServerOperation_DNAUpgrade);
DEFINE_SERVER_CALL(ServerRequest_DNAInvestExtra, ServerOperation_DNAInvestExtra);
DEFINE_SERVER_CALL(ServerRequest_DNATransition, ServerOperation_DNATransition);
DEFINE_SERVER_CALL(ServerRequest_SkillWakeUp, ServerOperation_SkillWakeUp);
// Uses ServerOperation as it is, since this call adds no snapshot or check of its own.
DEFINE_SERVER_CALL(ServerRequest_GetAttackPower, ServerOperation<ServerRequest_GetAttackPower>);
