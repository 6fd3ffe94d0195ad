#pragma once

#include "base/Callback.h"
#include "battle/actors/skills/GameActorSkillInfo.h"

class DynEntity_SkillRange;
class GameActor;

/// The cast that an actor has in progress. A default attack waits for its clip's hit event, any other skill for its
/// skill event.
class GameActorSkillCastInfo {
 public:
  explicit GameActorSkillCastInfo(Ref<GameActor> pParent) : _parent(pParent) {}

  Ref<GameActor> Parent() const { return _parent; }
  bool WaitForHitEvent() const { return static_cast<bool>(onHitEventTrigger); }
  bool WaitForSkillEvent() const { return static_cast<bool>(onSkillEventTrigger); }
  bool AnySkillEventRegisted() const { return WaitForHitEvent() || WaitForSkillEvent(); }
  bool SkillEventRegisted(bool bIsHit) const {
    return bIsHit ? WaitForHitEvent() && hitEventData : WaitForSkillEvent() && skillEventData;
  }
  bool EffectEventRegisted(bool bIsHit) const {
    return bIsHit ? onHitActiveEvent && hitEventData : onSkillActiveEvent && skillEventData;
  }
  /// The events that a channelled skill has had so far.
  int CurrentEventCount() const { return totalEventCount - eventCount; }
  int CalledEffectEvent() const { return calledEffectEvent; }
  const Ptr<GameActorSkillInfo>& LastUsedActiveSkill() const { return _lastUsedActiveSkill; }
  void SetLastUsedActiveSkill(Ptr<GameActorSkillInfo> pSkill) { _lastUsedActiveSkill = std::move(pSkill); }

  /// Ends whatever is pending and raises `onActorSkillCastEnd`.
  void Release(bool bSuccess);
  void ReleaseHitEvent(bool bSuccess);
  void ReleaseSkillEvent(bool bSuccess);
  void ReleaseSkillRangeView(bool bBySuccess, bool bInstantly);

  Ptr<SkillTableData> hitEventData;
  /// Whether the cast succeeded, and the number of the event.
  Callback<bool, int> onHitEventTrigger;
  Callback<int> onHitActiveEvent;
  Ptr<SkillTableData> skillEventData;
  Callback<bool, int> onSkillEventTrigger;
  Callback<int> onSkillActiveEvent;
  /// The events still expected of a channelled skill, and all of them; both 0 for other skills.
  int eventCount = 0;
  int totalEventCount = 0;
  int calledEffectEvent = 0;
  /// The marker on the ground.
  Ref<DynEntity_SkillRange> skillRangeView;

 private:
  void EndCast(Ptr<SkillTableData>& row, bool bSuccess);

  Ref<GameActor> _parent;
  Ptr<GameActorSkillInfo> _lastUsedActiveSkill;
};
