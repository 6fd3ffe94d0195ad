// Actions that drive the battle around the actors: its start and end, the stopwatch, control and guidance.

#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/scripting/LevelRegion.h"
#include "battle/scripting/ScriptWorld.h"
#include "battle/scripting/actions/TriggerAction_Game_AutoPlay_Point.h"
#include "battle/world/GameLevel.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/control/GameController.h"
#include "battle/world/control/GameControllerSets.h"
#include "framework/core/time/TimeUtils.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/NetworkManager.h"

// Carries out the steps of a level script that steer the battle as a whole. Results go out as rule
// events, while goals, indicators, the stopwatch and the control switches are handed to the level,
// the object manager or the controller's settings. Two actions take time: the battle start polls
// until there is a squad, and the slow motion waits in real seconds. The others finish at once.
void TriggerAction_Game_AutoPlay_Point::Run() {
  const Ptr<LevelRegion> region = _goal->GetRegion();
  const Ref<SceneObject> goal = region ? region->Object() : nullptr;
  // A region that cannot be found gives a null goal, which clears the target just as the remove
  // action does.
  ScriptWorld::Level()->SetAutoPlayTarget(goal);
  // Stamped only when there is a goal, so a run that clears the target keeps the earlier time.
  if (goal) _setTime = NetworkManager::GetCurrentTimeMills().value;
}

namespace {

/// Ends the fighting, but decides nothing: only `GAME_VICTORY` wins.
class TriggerAction_Game_BossKilled : public InstantAction<eTriggerAction::GAME_BOSSKILLED> {
  void Run() override {
    // Counted before the event goes out, so whoever listens to the end already finds the bosses
    // counted.
    ScriptWorld::CountBossesAsKilled();
    EventManager::RuleTrigger.onGameEnd();
  }
};

/// Arms the abilities that the squad has from the start of a battle.
class TriggerAction_Game_IngameStart : public Action<eTriggerAction::GAME_INGAMESTART> {
  // The script may get here before the controller exists or its squad is filled, so both are
  // checked each frame. The `||` keeps the squad from being asked for while there is no
  // controller.
  Routine Set() override {
    while (!GameController::Instanced() || GameController::Sets().SquadList().empty()) co_await EndOfFrame();
    for (const Ptr<ControlSqaudActorState>& member : GameController::Sets().SquadList())
      member->pcActor->CheckLimitConditionToRegist(nullptr, nullptr, eTriggerType::OnStart, 0, nullptr);
  }
};

class TriggerAction_Game_Victory : public InstantAction<eTriggerAction::GAME_VICTORY> {
  Param _skipPose = InitParam(BOOL, "skipPose");
  // The same event reports a win, a defeat and a draw, and its first argument tells them apart.
  // Only a win lets the script choose the second, which the other two fix to true.
  void Run() override { EventManager::RuleTrigger.onGameVictory(eInGameResult::win, _skipPose->GetBool()); }
};

class TriggerAction_Game_Defeat : public InstantAction<eTriggerAction::GAME_DEFEAT> {
  void Run() override { EventManager::RuleTrigger.onGameVictory(eInGameResult::lose, true); }
};

class TriggerAction_Game_Draw : public InstantAction<eTriggerAction::GAME_DRAW> {
  void Run() override { EventManager::RuleTrigger.onGameVictory(eInGameResult::draw, true); }
};

class TriggerAction_Game_TargetSlowMotion : public Action<eTriggerAction::GAME_TARGETSLOWMOTION> {
  // Level documents store it, but all of the battle slows down.
  Param _target = InitParam(GVAR_ACTOR, "target");
  // The world carries it out, so that time runs again even if a change of level ends this script meanwhile.
  Routine Set() override { co_await ObjectManager::Instance()->StartRoutine(SlowDown()); }

  // Static, so the routine holds nothing of the action that started it and can go on after that
  // action is gone.
  static Routine SlowDown() {
    const float rate = GameTable_EnvVars::GetVarFloat(eGameEnvVar::PRESENT_BOSS_SLOWMOTION_RATE);
    Qv::TimeUtils::SetTimeScale(rate, GameConstants::TIMELAYER_VICTORY);
    // Counted in real seconds because the battle's own time is slowed at this point. At a rate of
    // 0.2, one second of slowed time would last five real ones.
    co_await RealSeconds(GameTable_EnvVars::GetVarFloat(eGameEnvVar::PRESENT_BOSS_SLOWMOTION_TIME));
    // Must name the same layer as the call that slowed time, or that layer would keep the slow
    // rate.
    Qv::TimeUtils::SetTimeScale(1, GameConstants::TIMELAYER_VICTORY);
  }
};

class TriggerAction_Game_AutoPlay_Remove : public InstantAction<eTriggerAction::GAME_AUTOPLAY_REMOVE> {
  void Run() override { ScriptWorld::Level()->SetAutoPlayTarget(nullptr); }
};

class TriggerAction_Game_ControlEnable : public InstantAction<eTriggerAction::GAME_ENABLECONTROL> {
  Param _enabled = InitParam(BOOL, "enabled");
  void Run() override { GameController::Sets().SetControlEnabled(_enabled->GetBool()); }
};

class TriggerAction_Game_AIEnable : public InstantAction<eTriggerAction::GAME_ENABLEAI> {
  Param _enabled = InitParam(BOOL, "enabled");
  void Run() override { GameController::Sets().SetAIEnabled(_enabled->GetBool()); }
};

// The flag picks which of two kinds of indicator is meant, and a null region takes the target away
// from that kind.
void Guide(Ptr<LevelRegion> region, bool withMarker) {
  ObjectManager::Instance()->SetIndicatorTarget(
      std::move(region), withMarker ? eGameIndicatorType::RegionRect : eGameIndicatorType::Arrow);
}

class TriggerAction_Game_Indicator_Create : public InstantAction<eTriggerAction::GAME_INDICATOR_CREATE> {
  Param _region = InitParam(REGION, "region");
  Param _marker = InitParam(BOOL, "marker");
  void Run() override { Guide(_region->GetRegion(), _marker->GetBool()); }
};

class TriggerAction_Game_Indicator_Delete : public InstantAction<eTriggerAction::GAME_INDICATOR_DELETE> {
  // Has to match the flag the indicator was created with. A `RegionRect` made with true is not
  // addressed by a delete with false, which names the `Arrow`.
  Param _marker = InitParam(BOOL, "marker");
  void Run() override { Guide(nullptr, _marker->GetBool()); }
};

class TriggerAction_Game_StopWatch_Start : public InstantAction<eTriggerAction::GAME_STOPWATCH_START> {
  Param _seconds = InitParam(INT, "seconds");
  void Run() override { ScriptWorld::Level()->SetStartStopWatch(static_cast<float>(_seconds->GetInt())); }
};

class TriggerAction_Game_StopWatch_End : public InstantAction<eTriggerAction::GAME_STOPWATCH_END> {
  void Run() override { ScriptWorld::Level()->SetEndStopWatch(); }
};

// `TriggerAction_Game_AutoPlay_Point` is declared in its own header but listed here with the rest,
// next to the action that undoes it.
const ActionCatalogue::Family<TriggerAction_Game_BossKilled, TriggerAction_Game_IngameStart, TriggerAction_Game_Victory,
                              TriggerAction_Game_Defeat, TriggerAction_Game_Draw, TriggerAction_Game_TargetSlowMotion,
                              TriggerAction_Game_AutoPlay_Point, TriggerAction_Game_AutoPlay_Remove,
                              TriggerAction_Game_ControlEnable, TriggerAction_Game_AIEnable,
                              TriggerAction_Game_Indicator_Create, TriggerAction_Game_Indicator_Delete,
                              TriggerAction_Game_StopWatch_Start, TriggerAction_Game_StopWatch_End>
    kFamily;

}  // namespace
