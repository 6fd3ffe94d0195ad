/*
 * Works out from the game tables how far a character can grow, what experience it yields as
 * material and how strong it is. The level is not stored but derived from exp, under a cap that
 * rises with trans, so changes to GetCurLevel or GetMaxLevel reach the upgrade, training and
 * material rules alike. The checks that return a server result change nothing; they give success
 * or the reason for refusal. A skill does not know its slot and has to be found in its owner's
 * list.
 */
#include <algorithm>

#include "base/Math.h"
#include "battle/actors/ActorFullStatusCalculator.h"
#include "framework/core/util/RandomUtils.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/growth/GameTable_ActorSkillUpgrade.h"
#include "game/definitions/growth/GameTable_ActorTraining.h"
#include "game/definitions/growth/GameTable_DNA.h"
#include "player/records/ActorRecords.h"

namespace {

using Env = GameTable_EnvVars;

// Reaching the cap already counts as full: 4 of 5 succeeds, 5 of 5 gives GameErr_MaxLevel.
eServerResult::e BelowCap(int value, int cap) {
  return value < cap ? eServerResult::OK_Success : eServerResult::GameErr_MaxLevel;
}

Ptr<PCActorListData> ListRowOf(const ServerData_Actor& actor) {
  return GameTable_PCActorList::Instance()->FindDataByActorTid(actor.charTid);
}

// Compares addresses, so the skill must be the very object in the owner's list; an equal copy is
// not found. The result is then the size of the list, one past the last slot.
int SlotOf(const ServerData_ActorSkill& skill, const ServerData_Actor& owner) {
  return static_cast<int>(std::ranges::find(owner.skillState, &skill, &Ptr<ServerData_ActorSkill>::Get) -
                          owner.skillState.begin());
}

Ptr<ActorSkillUpgradeGroup> UpgradesOf(int skillIndex) {
  return GameTable_ActorSkillUpgrade::Instance()->FindUpgradeGroup(static_cast<eSkillIndexType::e>(skillIndex));
}

bool Meets(const ServerData_Actor& owner, const ActorSkillUpgradeData& step) {
  return owner.grade >= step.requireGrade && owner.trans >= step.requireTrans;
}

// Draws up to activateCount different slots. A slot leaves the pool before its gene is drawn, so
// it is used up even when no gene comes back, and the character may end with fewer genes than the
// count. A count of 5 stops after the three slots.
void GiveRandomGenes(ServerData_Actor& actor) {
  const auto group = GameTable_DNA::Instance()->GetDNAGroup(actor.charTid);
  if (!group) return;
  std::vector<int> freeSlots = {0, 1, 2};
  for (int i = 0; i < group->activateCount && !freeSlots.empty(); ++i) {
    const int slot = Qv::RandomUtils::Array(freeSlots);
    std::erase(freeSlots, slot);
    const auto gene = group->GetRandomDNA(slot);
    if (!gene) continue;
    actor.dnaState[slot]->tId = gene->TId();
    actor.dnaState[slot]->level = 1;
  }
}

}  // namespace

uint8_t ServerData_DNA::GetMaxLevel() const { return Env::GetVarInt(eGameEnvVar::ACTOR_MAX_LEVEL); }

eServerResult::e ServerData_DNA::CanUpgrade() const { return BelowCap(level, GetMaxLevel()); }

uint8_t ServerData_ActorSkill::GetMaxGrade(const ServerData_Actor& pOwner) const {
  return GetMaxGrade(pOwner, SlotOf(*this, pOwner));
}

uint8_t ServerData_ActorSkill::GetMaxGrade(const ServerData_Actor& pOwner, int nSkillIndex) const {
  const auto group = UpgradesOf(nSkillIndex);
  if (!group) return 0;
  const auto& steps = group->growTableList;
  // Counts the steps met before the first one that is not, so the order of the table matters. If
  // the steps need grades 1, 3 and 5 and no transcendence, an owner of grade 4 gets 2.
  return std::ranges::find_if_not(steps, [&](const auto& step) { return Meets(pOwner, *step); }) - steps.begin();
}

eServerResult::e ServerData_ActorSkill::CanAwake(const ServerData_Actor& pOwner) const {
  const auto group = UpgradesOf(SlotOf(*this, pOwner));
  if (!group || grade >= group->growTableList.size()) return eServerResult::GameErr_MaxLevel;
  const auto step = group->FindDataByLevel(grade);
  // The step found by the current grade holds the requirement for leaving it. Where the table has
  // no such step, nothing is required.
  return step && !Meets(pOwner, *step) ? eServerResult::GameErr_NotEnoughLevel : eServerResult::OK_Success;
}

int ServerData_ActorTraining::GetUsingPoint() const {
  return GameTable_ActorTraining::Instance()->GetTotalUsingPoint(level);
}

Ptr<ServerData_Actor> ServerData_Actor::Create(const std::string& szCharTid, int nLevel, int nGrade) {
  const auto row = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(szCharTid);
  if (!row) return nullptr;

  const auto actor = New<ServerData_Actor>();
  actor->charTid = szCharTid;
  // GetExpRatio finds the start of a level with the same minus one, so a new character begins with
  // no progress in its level. Level 1 asks for 0, as does anything lower.
  actor->exp = Env::GetReqExpByLevel(std::max(0, nLevel - 1));
  actor->grade = nGrade > 0 ? nGrade : row->startGrade;
  GiveRandomGenes(*actor);
  // The slots of skillState start as null, so each needs a record before its grade can be set.
  for (auto& skill : actor->skillState) Ensure(skill).grade = 1;
  return actor;
}

uint8_t ServerData_Actor::GetCurLevel() const { return Env::GetLevelByExp(exp, GetMaxLevel()); }

uint8_t ServerData_Actor::GetMaxLevel() const {
  // With a base of 60 and 10 for each transcendence, trans 3 gives 90. The sum has to fit in a
  // uint8_t, so the tables must keep it within 255.
  return Env::GetVarInt(eGameEnvVar::ACTOR_MAX_LEVEL) + Env::GetVarInt(eGameEnvVar::CHAR_TRANS_MAX_LEVEL) * trans;
}

// One level applies to every transcendence, whatever the argument.
uint8_t ServerData_Actor::GetMaxLevelForTrans(uint8_t /*nTrans*/) const {
  return Env::GetVarInt(eGameEnvVar::CHAR_TRANS_ENABLE_LEVEL);
}

uint8_t ServerData_Actor::GetMaxGrade() const {
  const auto row = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(charTid);
  // An unknown character gets 0, which makes CanAwake report the maximum as reached.
  return row ? row->maxGrade : 0;
}

int ServerData_Actor::GetUsingTrainingPoint() const {
  int points = 0;
  for (const auto& training : trainLv) points += training ? training->GetUsingPoint() : 0;
  return points;
}

int ServerData_Actor::GetMaxTrainingPoint() const { return Env::GetTrainingPointPerLevel(GetCurLevel()); }

float ServerData_Actor::GetExpRatio() const {
  const uint32_t start = Env::GetReqExpByLevel(GetCurLevel() - 1);
  const uint32_t end = Env::GetReqExpByLevel(GetCurLevel());
  // From 100 to 300, an exp of 150 gives 0.25. A level without a span counts as full, which also
  // avoids a division by zero.
  return end > start ? Math::Clamp01(static_cast<float>(exp - start) / static_cast<float>(end - start)) : 1.0f;
}

eServerResult::e ServerData_Actor::CanUpgrade() const { return BelowCap(GetCurLevel(), GetMaxLevel()); }

eServerResult::e ServerData_Actor::CanAwake() const { return BelowCap(grade, GetMaxGrade()); }

// The current grade is the cap, so awakening is what makes room for more: grade 3 allows reinforce
// up to 3.
eServerResult::e ServerData_Actor::CanReinforce() const { return BelowCap(reinforce, grade); }

eServerResult::e ServerData_Actor::CanTranscedence() const {
  // Level and full grade are tested first, so a character short of either gets
  // GameErr_NotEnoughLevel even when trans is at its limit.
  if (GetCurLevel() < GetMaxLevelForTrans(trans) || grade < GetMaxGrade()) return eServerResult::GameErr_NotEnoughLevel;
  return BelowCap(trans, Env::GetVarInt(eGameEnvVar::CHAR_MAX_TRANS_VALUE));
}

// The order of the bonuses matters. With fixed 100, 200 for the level and 40 surplus exp at a
// factor of 0.5, the sum is 320. A growth bonus of 0.25 applies to that whole sum and gives 400. A
// matching element at 0.5 counts the fixed part only and adds 50, for 450.
uint32_t ServerData_Actor::GetProvideExp(const ServerData_Actor& actor) const {
  const uint32_t fixed = ListRowOf(*this)->fixedProvideExp;
  uint32_t provided = fixed + Env::GetProvideExpByLevel(GetCurLevel());
  const uint32_t levelStart = Env::GetReqExpByLevel(GetCurLevel() - 1);
  // Both values are unsigned, so the subtraction below would wrap if exp were under the start of
  // the level.
  if (levelStart < exp) {
    provided += Math::RoundToInt(Env::GetVarFloat(eGameEnvVar::CHAR_ADDITIONAL_REMAINING_EXP) *
                                 static_cast<float>(exp - levelStart));
  }

  // The transcendence bonus replaces the one for grade; the two never add up.
  const float growthBonus = trans > 0 ? Env::GetProvideExpByTrans(trans) : Env::GetProvideExpByStar(grade);
  provided += Math::ToInt64(growthBonus * static_cast<float>(provided));
  if (IsGivingExtraProvideExp(actor)) {
    provided +=
        Math::ToInt64(Env::GetVarFloat(eGameEnvVar::CHAR_SAME_PROPERTY_ADDITIONAL_EXP) * static_cast<float>(fixed));
  }
  return provided;
}

bool ServerData_Actor::IsGivingExtraProvideExp(const ServerData_Actor& actor) const {
  const auto target = ListRowOf(actor);
  return target && target->GetElementType(actor.uniqueID) == ListRowOf(*this)->GetElementType(uniqueID);
}

std::string ServerData_Actor::GetElementType(int64_t nUniqueID) const {
  const auto row = ListRowOf(*this);
  return row && nUniqueID >= 0 ? Enums::ToString(row->GetElementType(nUniqueID)) : std::string();
}

int ServerData_Actor::GetCharacterRarity() const { return GameTable_Actor::Instance()->GetCharacterRarity(charTid); }

int ServerData_Actor::GetAttackPower(Ref<IUserDataConstruct> pParent, bool isSorting) const {
  ActorFullStatusCalculator calculator(this, charTid, pParent);
  calculator.DoCalculate(eStageBuffType::Max, isSorting);
  const auto& stat = calculator.FullStatBuffer();

  using Stat = eActorStatType;
  // HP 1000, ATK 100 and DEF 100 give 50 + 260 + 150 = 460. Critical damage counts only by its
  // distance from 1, so 1.5 adds 300 and 1 adds nothing.
  const float power = stat[Stat::HP] * 0.05f + stat[Stat::ATK] * 2.6f + stat[Stat::DEF] * 1.5f +
                      stat[Stat::PENETRATE] * 900 + stat[Stat::DODGE] * 600 + stat[Stat::BLOCKRATE] * 600 +
                      stat[Stat::CRI] * 600 + (stat[Stat::CRIDAM] - 1) * 600;
  return Math::ToInt(stat[Stat::ACCURACY] * 10 + power);
}
