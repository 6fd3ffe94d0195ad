// Actions that hold a script until time has passed or something has happened in the battle.

#include <algorithm>

#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_ENPC.h"
#include "battle/scripting/ScriptWorld.h"
#include "battle/scripting/actions/Action.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/control/GameController.h"
#include "battle/world/control/GameControllerSets.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/skills/SkillTableData.h"
#include "startup/OptionManager.h"

namespace {

EventContainer_Combat& Combat() { return EventManager::CombatTrigger; }

class TriggerAction_Generic_Comment : public InstantAction<eTriggerAction::GENERIC_COMMENT> {
  Param _text = InitParam(STRING, "text");
  // The text is there for whoever reads the script; running the action has no effect and takes no
  // time.
  void Run() override {}
};

class TriggerAction_Time_Delay : public Action<eTriggerAction::DELAY> {
  Param _seconds = InitParam(FLOAT, "seconds");
  Param _realTime = InitParam(BOOL, "realTime");
  Routine Set() override {
    // Only the chosen wait is created, and its length is read once, as the script arrives.
    co_await (_realTime->GetBool() ? RealSeconds(_seconds->GetFloat()) : Seconds(_seconds->GetFloat()));
  }
};

/// Any tag since the level was built counts. A squad of one is not kept waiting for what it cannot do.
class TriggerAction_Time_WaitForTag : public Action<eTriggerAction::WAIT_FOR_TAG> {
  void OnInit() override {
    GameController::Sets().onSquadTag.Add(this, [this] { _tagged = true; });
  }
  // The listener holds a pointer to this action, so it has to be gone before the action is.
  void OnRelease() override { GameController::Sets().onSquadTag.RemoveAll(this); }
  Routine Set() override {
    // _tagged is never cleared, so a second run of the action passes at once. The squad is looked
    // at on every poll, so one that shrinks to a single member also ends the wait.
    return PollUntil([this] { return _tagged || GameController::Sets().SquadList().size() == 1; });
  }
  bool _tagged = false;
};

class TriggerAction_Time_WaitForAutoChange : public Action<eTriggerAction::WAIT_FOR_AUTO_CHANGE> {
  Routine Set() override {
    // Taken when the script arrives, so earlier changes do not count. The poll captures it by
    // value, because this function has returned by the time the polling goes on.
    const eAutoPlayState::e before = OptionManager::State()->GameAutomatic();
    return PollUntil([before] { return OptionManager::State()->GameAutomatic() != before; });
  }
};

class TriggerAction_Time_WaitForClear : public Action<eTriggerAction::WAIT_FOR_CLEAR> {
  Param _remaining = InitParam(INT, "remaining");
  Param _livingOnly = InitParam(BOOL, "livingOnly");

  Routine Set() override {
    // Both parameters are read once, at the start of the wait. With no enemy in the list the wait
    // ends at once, so a script that reaches it before its spawn does not stop here.
    return PollUntil([limit = _remaining->GetInt(), livingOnly = _livingOnly->GetBool()] {
      int count = 0;
      for (const Ref<GameActor_ENPC> enemy : ObjectManager::Instance()->CreatedActor_ENPC()) {
        // Counting stops at one above the limit, as more would not change the answer. With a limit
        // of 2 and five enemies it breaks at 3, and 3 <= 2 is false. Unless livingOnly is set,
        // dead enemies still in the list count too.
        if ((!livingOnly || !enemy->IsDead()) && ++count > limit) break;
      }
      return count <= limit;
    });
  }
};

class TriggerAction_Time_WaitForActorHP : public Action<eTriggerAction::WAIT_FOR_ACTOR_HP> {
  Param _actor = InitParam(GVAR_ACTOR, "actor");
  Param _percent = InitParam(FLOAT, "percent");
  Routine Set() override {
    // The actor is looked up once, so a later change of the variable does not move the wait to
    // another actor. A percent of 30 becomes a ratio of 0.3.
    return PollUntil([actor = _actor->GetActorInGVar(), ratio = _percent->GetFloat() * 0.01f] {
      // An actor that is missing or dead ends the wait too; otherwise the script would hang on a
      // ratio that can no longer fall. Reaching the ratio exactly is enough.
      return !actor || actor->IsDead() || actor->GetStat_HPRatio() <= ratio;
    });
  }
};

class TriggerAction_Time_WaitForActorDeath : public Action<eTriggerAction::WAIT_FOR_ACTOR_DEATH> {
  Param _actor = InitParam(GVAR_ACTOR, "actor");
  Routine Set() override {
    const Ref<GameActor> actor = _actor->GetActorInGVar();
    // Asked before the wait, since the actor may be gone by the end of it. A boss that is already
    // dead on arrival is still counted below.
    const bool isBoss = actor && actor->IsBossENPC();
    while (actor && !actor->IsDead()) co_await EndOfFrame();
    if (isBoss) ScriptWorld::CountBossesAsKilled();
  }
};

class TriggerAction_Time_WaitForActorSkillCasted : public Action<eTriggerAction::WAIT_FOR_ACTOR_SKILL_CASTED> {
  Param _actor = InitParam(GVAR_ACTOR, "actor");
  Param _type = InitParam(ENUM_SKILLTYPE, "type");
  Param _skill = InitParam(STRING, "skill");

  void OnInit() override {
    Combat().onActorSkillCasted.Add(this, [this](Ref<GameActor> caster, Ptr<SkillTableData> skill, const auto&) {
      const Ref<GameActor> actor = _actor->GetActorInGVar();
      const std::string wanted = _skill->GetString();
      // The test for null keeps a cast from matching while the variable is unset. The variable is
      // read at each cast, and an empty skill name lets any skill of that actor through.
      if (actor && caster == actor && (wanted.empty() || skill->CheckEqual(wanted))) _lastSkillType = skill->skillType;
    });
  }
  void OnRelease() override { Combat().onActorSkillCasted.RemoveAll(this); }
  Routine Set() override {
    // Forgets casts from before the script arrived; the listener has been running since the level
    // was built.
    _lastSkillType = eSkillType::Max;
    return PollUntil([this, wanted = _type->GetEnum(eSkillType::Max)] {
      // A type that cannot be read becomes Max, the same value as "nothing cast yet". The first
      // test keeps that from ending the wait at once; such a wait goes on for good.
      return _lastSkillType != eSkillType::Max && _lastSkillType == wanted;
    });
  }
  eSkillType::e _lastSkillType = eSkillType::Max;
};

/// Ends at once unless the actor is casting a skill of that type.
class TriggerAction_Time_WaitForActorSkillCastEnd : public Action<eTriggerAction::WAIT_FOR_ACTOR_SKILL_CAST_END> {
  Param _actor = InitParam(GVAR_ACTOR, "actor");
  Param _type = InitParam(ENUM_SKILLTYPE, "type");

  void OnInit() override {
    Combat().onActorSkillCastEnd.Add(this, [this](Ref<GameActor> caster) {
      if (caster == _actor->GetActorInGVar()) _bSkillEnd = true;
    });
  }
  void OnRelease() override { Combat().onActorSkillCastEnd.RemoveAll(this); }
  Routine Set() override {
    const Ref<GameActor> actor = _actor->GetActorInGVar();
    if (!actor || actor->IsDead() || !actor->SkillCastInfo()) co_return;
    // Remembered so that each frame can compare it with the actor's current cast. A different
    // skill, or none, ends the wait even if no event comes.
    const Ptr<SkillTableData> skill = actor->SkillCastInfo()->skillEventData;
    if (!skill || skill->skillType != _type->GetEnum(eSkillType::Max)) co_return;
    // The listener also hears of casts that ended before this wait, so an old flag has to be
    // cleared or the loop would not run at all.
    _bSkillEnd = false;
    // The event tells of a cast that was cut short or replaced, but not of one that ran its course.
    while (!_bSkillEnd && actor && actor->SkillCastInfo()->skillEventData == skill) co_await EndOfFrame();
  }
  bool _bSkillEnd = false;
};

/// Any approach since the level was built counts.
class TriggerAction_Time_WaitForActorApproachStart : public Action<eTriggerAction::WAIT_FOR_ACTOR_APPROACH_START> {
  Param _actor = InitParam(GVAR_ACTOR, "actor");

  void OnInit() override {
    Combat().onActorApproachStart.Add(this, [this](Ref<GameActor> actor) {
      // Compared with what the variable holds at the moment of the event, so an approach that
      // begins before the actor is stored there does not count.
      if (actor == _actor->GetActorInGVar()) _approachStarted = true;
    });
  }
  void OnRelease() override { Combat().onActorApproachStart.RemoveAll(this); }
  Routine Set() override {
    // The flag is never cleared, so running the action again passes at once after the first
    // approach.
    return PollUntil([this] { return _approachStarted; });
  }
  bool _approachStarted = false;
};

/// Waits until the last news from the control pad, however old, is the wanted one.
class TriggerAction_Time_WaitForGameControllerMove : public Action<eTriggerAction::WAIT_FOR_GAME_CONTROLLER_MOVED> {
  Param _moving = InitParam(BOOL, "moving");

  void OnInit() override {
    Combat().onGameControllerMoveEvent.Add(this, [this](bool isMoving) { _lastStartMove = isMoving; });
  }
  void OnRelease() override { Combat().onGameControllerMoveEvent.RemoveAll(this); }
  Routine Set() override {
    return PollUntil([this] { return _lastStartMove == _moving->GetBool(); });
  }
  // Empty until the first event. An empty optional equals neither true nor false, so even a wait
  // for standing still needs one event from the pad.
  std::optional<bool> _lastStartMove;
};

/// Asks the player to try again until a counter succeeds.
class TriggerAction_Time_WaitForCounterSuccess : public Action<eTriggerAction::WAIT_FOR_ACTOR_COUNTER_SUCCESS> {
  Routine Set() override {
    const Ref<GameController> controller = GameController::Instanced();
    const Ref<SceneObject> retryMark = controller ? controller->CounterRetryObj() : nullptr;
    // The mark is switched on again at every poll, so it comes back if something else hides it. It
    // is set before the question is asked, so it goes on even when the counter has already
    // succeeded.
    co_await PollUntil([retryMark] {
      Qv::Utils::SafeActive(retryMark, true);
      return EventManager::Instance()->IsSuccessCounter();
    });

    // Without a controller the wait above still took place, only with no mark to show.
    if (!controller) co_return;
    controller->SetNoCounter(true);
    // Without a mark the routine ends here, with counters switched off and the setting for
    // ultimates left as it was.
    if (!retryMark) co_return;
    retryMark->SetActive(false);
    controller->SetNoUltimate(true);
  }
};

class TriggerAction_Time_TimeScale : public InstantAction<eTriggerAction::TIMESCALE> {
  Param _ratio = InitParam(FLOAT, "ratio");
  Param _seconds = InitParam(FLOAT, "seconds");
  void Run() override {
    // With zero or negative seconds no duration is passed along, so the scale is set without a
    // time limit. Either way the script goes on at once and does not wait for the seconds to pass.
    if (_seconds->GetFloat() <= 0)
      return Qv::TimeUtils::SetTimeScale(_ratio->GetFloat(), GameConstants::TIMELAYER_TRIGGER);
    Qv::TimeUtils::SetTimeScale(_ratio->GetFloat(), GameConstants::TIMELAYER_TRIGGER, _seconds->GetFloat());
  }
};

// The list is the only place that names these classes to the rest of the program, so a new waiting
// action has to be added here too.
const ActionCatalogue::Family<TriggerAction_Generic_Comment, TriggerAction_Time_Delay, TriggerAction_Time_WaitForTag,
                              TriggerAction_Time_WaitForAutoChange, TriggerAction_Time_WaitForClear,
                              TriggerAction_Time_WaitForActorHP, TriggerAction_Time_WaitForActorDeath,
                              TriggerAction_Time_WaitForActorSkillCasted, TriggerAction_Time_WaitForActorSkillCastEnd,
                              TriggerAction_Time_WaitForActorApproachStart,
                              TriggerAction_Time_WaitForGameControllerMove, TriggerAction_Time_WaitForCounterSuccess,
                              TriggerAction_Time_TimeScale>
    kFamily;

}  // namespace
