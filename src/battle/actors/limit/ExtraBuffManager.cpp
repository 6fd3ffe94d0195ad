/*
 * Tracks which registered debuffs are present. AddBuff records which skill needs which debuff and
 * has to come before AddActor, which ignores a debuff that no skill has registered. Both checks
 * then recount at most about every tenth of a second and look the skill's debuff up in the same
 * marks.
 */
#include "battle/actors/limit/ExtraBuffManager.h"

#include <algorithm>

#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/skills/GameActorSkillInfo.h"
#include "battle/modes/RuleManager.h"
#include "game/definitions/skills/SkillTableData.h"
#include "net/NetworkManager.h"

namespace {
constexpr int64_t kRecountMillis = 100;
}

void ExtraBuffManager::AddBuff(eBuffType::e buff, const std::string& charTid,
                               const Ptr<GameActorSkillInfo>& skillInfo) {
  const std::string& skillTid = skillInfo->tableData->TId();
  buffs.at(buff).push_back({charTid, skillTid});
  buffIndexBySkillTid.Add(skillTid, New<Qv::QvTableKeyHashInt>(buff), false);

  skillByCharTid.Add(charTid, New<std::vector<Ptr<GameActorSkillInfo>>>(), false);
  auto& slots = *skillByCharTid[charTid];
  if (std::ranges::none_of(slots, [&](const auto& slot) { return slot->tableData->TId() == skillTid; }))
    slots.push_back(skillInfo);
}

void ExtraBuffManager::AddActor(Ref<GameActor> actor, eBuffType::e buff, Ref<GameActor> attacker) {
  if (buffs.at(buff).empty()) return;
  // buffCount counts the types marked, not the actors: a second actor with the same debuff leaves
  // it as it is.
  if (std::exchange(actorExists[buff], kPresent) == kAbsent) ++buffCount;
  if (RuleManager::IsNetworkPlay() && attacker && attacker->GetNetworkView())
    actorNumForNetworkPlay[buff] = attacker->GetNetworkView()->ViewId();
  actors.push_back(actor);
}

bool ExtraBuffManager::CheckExtraBuffEnabled(std::string_view skillTid) {
  RecountIfDue();
  return IsDebuffPresentFor(skillTid);
}

bool ExtraBuffManager::CheckExtraBuffEnabledByCharTid(std::string_view charTid) {
  RecountIfDue();
  const auto slots = skillByCharTid[charTid];
  return slots && std::ranges::any_of(*slots, [this](const Ptr<GameActorSkillInfo>& slot) {
           return slot->leastTime <= 0 && IsDebuffPresentFor(slot->tableData->TId());
         });
}

bool ExtraBuffManager::IsDebuffPresentFor(std::string_view skillTid) const {
  const auto needed = buffIndexBySkillTid[skillTid];
  return needed && actorExists[needed->val] == kPresent;
}

void ExtraBuffManager::RecountIfDue() {
  const int64_t now = NetworkManager::GetCurrentTimeMills().value;
  if (now - lastCalcTime <= kRecountMillis) return;
  CalcInternal();
  lastCalcTime = now;
}

void ExtraBuffManager::CalcInternal() {
  // Only AddActor sets a new mark, so without one there is nothing that could lapse.
  if (buffCount == 0) return;
  int notFound = buffCount;
  // Backwards, so that erasing does not skip an actor, and only until no mark is left to find.
  for (auto i = std::ssize(actors) - 1; i >= 0 && notFound > 0; --i) {
    const Ref<GameActor> actor = actors[i];
    const bool isAlive = actor && !actor->IsDead() && actor->ActorDatas();
    if (!isAlive || !actor->ActorDatas()->CheckAndGetBuffMark(actorExists, notFound)) actors.erase(actors.begin() + i);
  }

  // A mark still at kPresent was found on nobody and lapses, together with its attacker's view;
  // kSeen goes back to kPresent for the next recount. With Stun and Slow marked and only Stun
  // seen, Slow becomes absent and buffCount falls from 2 to 1.
  for (int type = 0; type < kSlots; ++type) {
    if (actorExists[type] == kPresent) {
      actorNumForNetworkPlay[type] = kNoView;
      --buffCount;
    }
    actorExists[type] = actorExists[type] == kSeen ? kPresent : kAbsent;
  }
}
