/*
 * Works out, for the characters standing in the player's squads, which improvements are within
 * reach now, and keeps one record per character. Compute walks the squads and hands each new
 * character to ChancesOf, which fills a RedDotActorInfo by asking one helper per kind of
 * improvement. The helpers only read: they compare the player's level, money and items with the
 * game tables and answer no when a needed row or entry is missing. The inventory and squad events
 * start a refresh through the base class, which rebuilds the whole list.
 */
#include "ui/lobby/badges/RedDotCharacter.h"

#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/growth/GameTable_ActorSkillUpgrade.h"
#include "game/definitions/growth/GameTable_ActorTraining.h"
#include "game/definitions/growth/GameTable_ActorUpgradeMat.h"
#include "game/definitions/growth/GameTable_Limit.h"
#include "player/FullUserData.h"

namespace {

using Offers = RedDotActorInfo::Offers;

// A character at this limit gets no limit-break badge. At limit 5 the price of step 6 is still
// looked up; at 6 CanBreakLimit stops before asking the table for a step 7.
constexpr int kLastLimitStep = 6;

bool HasReached(const FullUserData& me, eGameEnvVar::e openingLevel) {
  return me.UserLevel() >= GameTable_EnvVars::GetVarInt(openingLevel);
}

// The type Max stands for a step that costs no money, so it passes whatever the cost says and no
// balance is looked up for it.
bool CanPay(const FullUserData& me, eMoneyType::e type, int64_t cost) {
  return type == eMoneyType::Max || me.GetMoney(type) >= cost;
}

// The item behind a material can depend on the character, so it is resolved with the character's
// id. A material without an item, or one the player holds no stack of, fails the whole list.
// Holding exactly reqCount is enough, and an empty list passes.
bool HasMaterials(const FullUserData& me, const ServerData_Actor& actor,
                  const IGameTableData_UpgradeMaterial::List& materials) {
  return std::ranges::all_of(materials, [&](const Ptr<IGameTableData_UpgradeMaterial>& material) {
    const Ptr<GameItemData> item = material->GetItem(std::string(actor.charTid));
    const Ptr<ServerData_Item> stack = item ? me.GetMaterialItemState(item->TId()) : nullptr;
    return stack && stack->stackCount >= material->reqCount;
  });
}

// One owned character whose table row is marked as experience fodder is enough. A character
// without a row does not count.
bool OwnsExperienceFodder(const FullUserData& me) {
  return std::ranges::any_of(me.CharacterList(), [](const Ptr<ServerData_Actor_Client>& owned) {
    const Ptr<PCActorListData> row = GameTable_PCActorList::Instance()->FindDataByActorTid(std::string(owned->charTid));
    return row && row->exclusiveOnlyExpProvide;
  });
}

/// The next awakening or transcendence, or null when there is none or the player cannot pay for it.
Ptr<ActorUpgradeMatTableData> AffordableStep(FullUserData& me, const ServerData_Actor& actor, bool awakening) {
  eCostType::e currency = eCostType::Max;
  int64_t cost = 0;
  // GetGradeUpCost fills currency and cost, so it has to stand on the left of the ||: the balance
  // is compared only after a successful call has set both.
  if (!GameTable_EnvVars::GetGradeUpCost(actor, currency, cost) || me.GetMoney(currency) < cost) return nullptr;
  // The row is looked up by the present stage: the grade for an awakening, the transcendence count
  // otherwise.
  return GameTable_ActorUpgradeMat::Instance()->FindMaterialData(actor, awakening,
                                                                 awakening ? actor.grade : actor.trans);
}

bool CheckUpgradeAwake(FullUserData& me, const ServerData_Actor& actor) {
  const Ptr<ActorUpgradeMatTableData> step = AffordableStep(me, actor, true);
  return step && HasMaterials(me, actor, step->reqMaterials);
}

// A transcendence is paid for with money and spare copies of the character; unlike an awakening,
// it does not look at reqMaterials here.
bool CheckUpgradeTrans(FullUserData& me, const ServerData_Actor& actor) {
  // A copy must match in character and grade and stand outside the squads. Compute passes in squad
  // members, so the squad test also keeps the character from counting as its own copy. With three
  // matching copies outside the squads and a requirement of 3 the step is open; move one into a
  // squad and it closes.
  const auto isSpareCopy = [&](const Ptr<ServerData_Actor_Client>& other) {
    return other->charTid == actor.charTid && other->grade == actor.grade && !me.IsInSquad(other->uniqueID);
  };
  const Ptr<ActorUpgradeMatTableData> step = AffordableStep(me, actor, false);
  return step && std::ranges::count_if(me.CharacterList(), isSpareCopy) >= step->reqSameGradeCharCount;
}

bool IsSlotOpen(const FullUserData& me, int slot) {
  switch (slot) {
    case eActorEquipSlot::GLOVE: return HasReached(me, eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_SUB_WEAPON);
    case eActorEquipSlot::BOOTS: return HasReached(me, eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_GLOVES);
    case eActorEquipSlot::ACCESSORY: return HasReached(me, eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_ACC);
    default: return true;
  }
}

// A null piece gives a null row, so callers can pass a lookup result straight in and test one
// pointer.
Ptr<GameItemData_Equipment> RowOf(const Ptr<ServerData_Item_Equip>& piece) {
  return piece ? GameTable_Item::Instance()->TableData_Equipment().Retrieve(piece->GetTID()) : nullptr;
}

Ptr<GameItemData_Rune> RowOf(const Ptr<ServerData_Item_Rune>& rune) {
  return rune ? GameTable_Item::Instance()->TableData_Rune().Retrieve(rune->GetTID()) : nullptr;
}

// A piece exclusive to this character outranks grade. Over a plain grade 5, an exclusive grade 3
// wins; over a worn exclusive grade 3, a plain grade 5 loses and only an exclusive piece of grade
// 4 or more wins. Between two plain pieces the higher grade wins, and a tie is no improvement.
bool Beats(const GameItemData_Equipment& spare, const GameItemData_Equipment& worn, const std::string& charTid) {
  if (worn.exclusive == charTid) return spare.exclusive == charTid && spare.grade > worn.grade;
  return spare.exclusive == charTid || spare.grade > worn.grade;
}

Offers BetterEquipment(const FullUserData& me, const ServerData_Actor& actor, int slot) {
  // A slot beyond the end of the character's list is treated as empty, so it can still receive
  // offers.
  const int64_t wornID = slot < std::ssize(actor.equipment) ? actor.equipment[slot] : kNoID;
  const Ptr<GameItemData_Equipment> worn = wornID == kNoID ? nullptr : RowOf(me.FindEquipmentItemState(wornID));
  // A worn id whose row can't be found leaves nothing to compare with. Without this test the slot
  // would pass for empty and every fitting spare would be offered.
  if ((wornID != kNoID && !worn) || !IsSlotOpen(me, slot)) return {};

  Offers offers;
  for (const Ptr<ServerData_Item_Equip>& piece : me.ItemListEquips()) {
    // Pieces that already have an owner are passed over, so nothing is offered that another
    // character wears.
    const Ptr<GameItemData_Equipment> spare = piece->ownerUniqueID == kNoID ? RowOf(piece) : nullptr;
    if (!spare || spare->exclusiveOnlyExpProvide || spare->equipSlot != slot) continue;
    // An empty slot takes any piece that suits the character's element; a filled one asks Beats as
    // well.
    if (spare->CheckElementTypeCondition(actor) && (!worn || Beats(*spare, *worn, actor.charTid)))
      offers.push_back(piece->uniqueID);
  }
  return offers;
}

Offers BetterRunes(const FullUserData& me, const ServerData_Actor& actor, int slot) {
  // Unlike equipment, a rune slot missing from the character's list gets no offers. The size test
  // comes first because the next line indexes the list.
  if (slot >= std::ssize(actor.rune) || !HasReached(me, eGameEnvVar::OPEN_ACCOUNT_LEVEL_RUNE)) return {};
  const int64_t wornID = actor.rune[slot];
  const Ptr<GameItemData_Rune> worn = wornID == kNoID ? nullptr : RowOf(me.FindRuneItemState(wornID));
  if (wornID != kNoID && !worn) return {};

  Offers offers;
  for (const Ptr<ServerData_Item_Rune>& rune : me.ItemListRune()) {
    const Ptr<GameItemData_Rune> spare = rune->ownerUniqueID == kNoID ? RowOf(rune) : nullptr;
    // A negative exclusiveSlot fits every slot. A rune with exclusiveSlot 2 is offered for slot 2
    // alone, one with -1 for all of them.
    if (!spare || !spare->IsActorRune() || (spare->exclusiveSlot >= 0 && spare->exclusiveSlot != slot)) continue;
    if (!worn || spare->grade > worn->grade) offers.push_back(rune->uniqueID);
  }
  return offers;
}

// The index is both the position in skillState and the value cast to eSkillIndexType, so the two
// orders must agree.
bool CanUpgradeSkill(const FullUserData& me, const ServerData_Actor& actor, int index) {
  const Ptr<ServerData_ActorSkill> skill = index < std::ssize(actor.skillState) ? actor.skillState[index] : nullptr;
  if (!skill || skill->CanAwake(actor) != eServerResult::OK_Success) return false;
  const auto steps = GameTable_ActorSkillUpgrade::Instance()->FindUpgradeGroup(static_cast<eSkillIndexType::e>(index));
  // The upgrade row is found by the skill's present grade. Without a row there is no next step,
  // and the badge stays off.
  const Ptr<ActorSkillUpgradeData> step = steps ? steps->FindDataByLevel(skill->grade, false) : nullptr;
  return step && CanPay(me, step->costType, step->costValue) && HasMaterials(me, actor, step->reqMaterials);
}

bool CanTrain(const FullUserData& me, const ServerData_Actor& actor, int slot) {
  if (slot >= std::ssize(actor.trainLv) || !actor.trainLv[slot]) return false;
  if (!HasReached(me, eGameEnvVar::OPEN_ACCOUNT_LEVEL_TRAINING)) return false;
  const Ptr<ActorTrainingCostData> step =
      GameTable_ActorTraining::Instance()->GetTrainCostData(actor.trainLv[slot]->level);
  // Points already spent plus those of the next step may equal the maximum but not pass it. With 8
  // of 10 spent, a step of 2 is allowed and a step of 3 is not.
  return step && actor.GetUsingTrainingPoint() + step->trainingPoint <= actor.GetMaxTrainingPoint() &&
         CanPay(me, step->costType, step->cost);
}

bool CanBreakLimit(const FullUserData& me, const ServerData_Actor& actor) {
  const auto piece = GameTable_Item::Instance()->FindCharacterPiece(std::string(actor.charTid));
  if (!piece || actor.limit >= kLastLimitStep) return false;
  const Ptr<ServerData_Item> stack = me.GetCharacterPieceState(piece->TId());
  // Having no stack counts as zero pieces. The price is that of the limit being moved to, so a
  // character at limit 2 is measured against step 3.
  return (stack ? stack->stackCount : 0) >= GameTable_Limit::Instance()->GetLimitBreakReqPieceCount(actor.limit + 1);
}

RedDotActorInfo ChancesOf(FullUserData& me, const ServerData_Actor& actor) {
  RedDotActorInfo info;
  info.uniqueID = actor.uniqueID;
  info.levelUp = actor.CanUpgrade() == eServerResult::OK_Success && OwnsExperienceFodder(me);
  // Awakening goes first, and transcendence is considered only when the character's state rules
  // awakening out. A character that may awaken but lacks the materials therefore shows neither,
  // and the two flags are never set together.
  if (actor.CanAwake() == eServerResult::OK_Success) {
    info.awake = CheckUpgradeAwake(me, actor);
  } else if (actor.CanTranscedence() == eServerResult::OK_Success) {
    info.trans = CheckUpgradeTrans(me, actor);
  }
  // The loops run over the record's fixed arrays, which may be longer than the character's own
  // lists. That is why the helpers check the index themselves.
  for (int i = 0; i < std::ssize(info.equipslot); ++i) info.equipslot[i] = BetterEquipment(me, actor, i);
  for (int i = 0; i < std::ssize(info.runeslot); ++i) info.runeslot[i] = BetterRunes(me, actor, i);
  for (int i = 0; i < std::ssize(info.skillUps); ++i) info.skillUps[i] = CanUpgradeSkill(me, actor, i);
  for (int i = 0; i < std::ssize(info.trains); ++i) info.trains[i] = CanTrain(me, actor, i);
  info.charLimit = CanBreakLimit(me, actor);
  return info;
}

}  // namespace

bool RedDotActorInfo::Enabled() const {
  return !std::ranges::all_of(equipslot, std::ranges::empty) || !std::ranges::all_of(runeslot, std::ranges::empty) ||
         std::ranges::count(skillUps, true) > 0 || std::ranges::count(trains, true) > 0 || awake || charLimit;
}

RedDotCharacter::RedDotCharacter() {
  FullUserData::onInvenStateUpdated.Add(this, &RedDotCharacter::OnUpdatedCallback);
  FullUserData::onSquadUpdated.Add(this, &RedDotCharacter::OnUpdatedCallback);
}

const RedDotActorInfo* RedDotCharacter::GetActorInfo(int64_t nUniqueID) const {
  const auto info = std::ranges::find(actorList, nUniqueID, &RedDotActorInfo::uniqueID);
  return info == actorList.end() ? nullptr : &*info;
}

// GetActorInfo searches the list while it is being built, which keeps out duplicates: a character
// in two squads is evaluated once. The list must be cleared first, or the old records would be
// found and never renewed.
void RedDotCharacter::Compute(FullUserData& me) {
  actorList.clear();
  for (const Ptr<UserSquadState>& squad : me.SquadState()) {
    // Null squads, empty places and members without an id are skipped.
    if (!squad) continue;
    for (const Ptr<ServerData_Actor_Client>& actor : squad->actors) {
      if (actor && actor->uniqueID != kNoID && !GetActorInfo(actor->uniqueID))
        actorList.push_back(ChancesOf(me, *actor));
    }
  }
}
