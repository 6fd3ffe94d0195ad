/*
 * Ends the cast that an actor has pending. Release finishes the hit event, then the skill event,
 * and raises onActorSkillCastEnd last. Each half fires its trigger before it clears its callbacks
 * and passes its table row to EndCast.
 */
#include "battle/actors/skills/GameActorSkillCastInfo.h"

#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/effects/DynEntity_SkillRange.h"
#include "framework/core/shell/ShellState.h"

void GameActorSkillCastInfo::Release(bool bSuccess) {
  ReleaseHitEvent(bSuccess);
  ReleaseSkillEvent(bSuccess);
  EventManager::CombatTrigger.onActorSkillCastEnd(_parent);
}

void GameActorSkillCastInfo::ReleaseHitEvent(bool bSuccess) {
  if (Qv::ShellState::gameClosed) return;
  onHitEventTrigger(bSuccess, totalEventCount);
  onHitEventTrigger = nullptr;
  onHitActiveEvent = nullptr;
  EndCast(hitEventData, bSuccess);
}

void GameActorSkillCastInfo::ReleaseSkillEvent(bool bSuccess) {
  // It stays armed during its last event, which is what keeps a character untouchable until the blow has landed.
  onSkillEventTrigger(bSuccess, totalEventCount);
  onSkillEventTrigger = nullptr;
  onSkillActiveEvent = nullptr;
  _lastUsedActiveSkill = nullptr;
  EndCast(skillEventData, bSuccess);
}

// The row refers to the cast's own member, so the parent must receive it before the last line
// empties it.
void GameActorSkillCastInfo::EndCast(Ptr<SkillTableData>& row, bool bSuccess) {
  if (_parent) _parent->SetSkillCastEnd(row, 0);
  ReleaseSkillRangeView(bSuccess, true);
  eventCount = calledEffectEvent = 0;
  row = nullptr;
}

void GameActorSkillCastInfo::ReleaseSkillRangeView(bool bBySuccess, bool bInstantly) {
  // The member is emptied before the marker is told to go, so a second call finds null and does
  // nothing.
  if (const Ref<DynEntity_SkillRange> marker = std::exchange(skillRangeView, nullptr))
    marker->ReadyToRelease(!bBySuccess, bInstantly || !_parent || _parent->IsDead());
}
