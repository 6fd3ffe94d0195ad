/*
 * Keeps the part of a battle that the game modes share: it binds the rule to the combat events,
 * runs the timers, reacts to the end and turns the counters into the data of a result request.
 * Init subscribes first and then hands over to the mode's OnInit, whose callback leads to
 * Init_Complete; until that has run, both ticks return at once. Two clocks run side by side in
 * OnFrame, one for all game time and one for the time that counts as played.
 * IncludeCombatMissionData only reads the statistics, so it can be called without disturbing them.
 */
#include "battle/modes/GameRule.h"

#include "base/Random.h"
#include "battle/actors/ActorData.h"
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/actors/effects/EffectManager.h"
#include "battle/actors/limit/LimitAbilityProcessor.h"
#include "battle/world/control/GameController.h"
#include "framework/core/data/JSONUtils.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/time/TimeUtils.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "player/records/MissionRecords.h"
#include "services/attribution/Attribution.h"
#include "startup/OptionManager.h"
#include "ui/hud/tutorial/TutorialManager.h"

using namespace Qv;

DEFINE_COMPONENT(GameRule)

namespace {

constexpr int kLargestRandomID = 64;

/// Closes in on the player for as long as anyone could look at the end of the battle.
void ZoomInForTheEnd() {
  constexpr float kHoldSeconds = 100;
  constexpr float kZoomDistance = 10;
  // Works out at 2.08 seconds for the move itself.
  constexpr float kZoomInSeconds = 3.2f * 0.65f;
  const float distance = kZoomDistance * OptionManager::State()->CameraZoomByDistanceOffset();
  EffectManager::Instance()->RegistEffect_CamZoom(distance, 0, kHoldSeconds, kZoomInSeconds, 0, true, true);
}

Json CombatLogOf(const ControlSqaudActorState& member) {
  Json node = Json::Object();
  // A member without a recorded target gets neither entry, rather than a largest hit of 0.
  if (!member.dealtMaxTarget.empty()) {
    JSONUtils::AddValue(node, "MaxDmgVal", member.dealtMaxDamage);
    JSONUtils::AddValue(node, "MaxDmgTarget", member.dealtMaxTarget);
  }
  JSONUtils::AddValue(node, "MaxDmgRecieved", member.recvMaxDamge);
  JSONUtils::AddValue(node, "SkillUseCount", member.skillUseCnt);
  return node;
}

/// One line, with a space after each comma between members.
std::string ToLogLine(const Json& node) {
  // Ends the recursion. An object with A = 1 and B holding C = 2 comes out as {"A":1,
  // "B":{"C":2}}, and an empty object as {}.
  if (!node.IsObject()) return node.Dump();
  std::string members;
  for (const auto& [key, value] : node.Members()) {
    if (!members.empty()) members += ", ";
    members += Json(key).Dump() + ":" + ToLogLine(value);
  }
  return "{" + members + "}";
}

}  // namespace

void GameRule::Init(Ptr<GameRuleParameter> pParam, Callback<float> pOnProc, Callback<bool> pOnComplete) {
  // Lowered first, so that a rule that is set up again does not tick while its mode is still
  // loading.
  _initialized = false;
  EffectManager::Instance()->ResetAllEffects();

  EventContainer_Combat& combat = EventManager::CombatTrigger;
  combat.onActorDamaged.Add(this, &GameRule::OnActorDamagedInRule);
  combat.onActorSkillCasted.Add(this, &GameRule::OnActorSkillCasted);
  combat.onActorSkillActivated.Add(this, &GameRule::OnActorSkillActivated);
  combat.onActorDead.Add(this, &GameRule::OnActorDeath);
  EventManager::RuleTrigger.onGameEnd.Add(this, &GameRule::OnGameEnd);
  if (EventManager::LimitAbilityProcessor) EventManager::LimitAbilityProcessor->ClearCache();
  GameActor::ForgetLightEnemyMarkerTurn();

  // Stored before OnInit, which may finish at once and reach Init_Complete before it returns.
  _onLoadComplete = std::move(pOnComplete);
  // The base OnInit is empty, so a mode has to call the callback it gets here, or the rule never
  // starts to tick.
  OnInit(std::move(pParam), std::move(pOnProc), {this, &GameRule::Init_Complete});
}

// The flag is raised before the caller hears of it, so Initialized() is already true inside the
// caller's callback.
void GameRule::Init_Complete(bool bSuccess) {
  _initialized = true;
  _onLoadComplete.CallOnce(bSuccess);
}

// Has to undo each subscription made in Init: the event containers are static and would go on
// calling a rule that is gone.
void GameRule::Release() {
  EventContainer_Combat& combat = EventManager::CombatTrigger;
  combat.onActorDamaged.RemoveAll(this);
  combat.onActorSkillCasted.RemoveAll(this);
  combat.onActorSkillActivated.RemoveAll(this);
  combat.onActorDead.RemoveAll(this);
  EventManager::RuleTrigger.onGameEnd.RemoveAll(this);
}

void GameRule::OnFrame() {
  if (!_initialized) return;
  const float delta = TimeUtils::GameTime();
  // The mode updates before the clock moves on, so RuleRunningTime() does not yet contain this
  // frame's delta inside OnUpdate.
  OnUpdate(delta);
  _ruleRunningTime += delta;
  // A lesson's fight, however long a newcomer takes over it, costs nothing of the stage's time.
  if (ruleProcRunning && !ingameEnd && GameController::Sets().AIEnabled() &&
      !TutorialManager::IsProgressingBattleLesson())
    statistics_RuleRunningTime += delta;

  RunOutCombo(delta);
  // Each recent kill runs out by itself. With timers of 0.5 and 0.02 and a delta of 0.03, the
  // second falls to -0.01 and is erased while the first stays at 0.47.
  for (float& timer : _multiHit_Datas) timer -= delta;
  std::erase_if(_multiHit_Datas, [](float timer) { return timer <= 0; });
}

void GameRule::OnFixedStep() {
  if (_initialized) OnFixedUpdate(TimeUtils::FixedTime());
}

void GameRule::OnGameEnd() {
  // Stops statistics_RuleRunningTime from the next frame on, while _ruleRunningTime keeps
  // counting.
  ingameEnd = true;
  if (const Ref<GameController> controller = GameController::Instanced()) {
    // A league match reports LEAGUE and therefore gets the zoom, like the other modes.
    if (GetStageBuffType() == eStageBuffType::ARENA) {
      controller->ChangeToPvpTopView();
    } else {
      ZoomInForTheEnd();
    }
  }
  for (const Ptr<ControlSqaudActorState>& member : GameController::Sets().SquadList()) {
    if (member->pcActor) member->pcActor->ActorDatas()->ClearAllAbilParam();
  }
  GameTable_SFX::PlaySound("SFX_GamePlay_Boss_Dead");
  StartRoutine(HideHudSoon());
}

Routine GameRule::HideHudSoon() {
  constexpr int kFrames = 3;
  for (int frame = 0; frame < kFrames; ++frame) co_await NextFrame();
  // Asked for again after the wait, because the controller may have gone in those three frames.
  if (const Ref<GameController> controller = GameController::Instanced()) controller->DisableInGameUI();
}

CombatMissionData GameRule::IncludeCombatMissionData(bool bIsEpisodeCliear) const {
  // A combo is recorded when the next one begins, so the last one is still in the queue.
  const float largestComboDamage = std::max(statistics_MaxComboDmg, _comboDamageQueued);
  // The two bools become 0 or 1, so an episode that was not cleared falls to the zero check below
  // like any counter that never moved.
  const std::pair<eMissionIngameData::e, int> counts[] = {
      {eMissionIngameData::MISSION_KILL_ENPC, statistics_KillCount},
      {eMissionIngameData::MISSION_KILL_BOSS, statistics_KillBossCount},
      {eMissionIngameData::MISSION_OVERKILL_COUNT, statistics_MultiCount},
      {eMissionIngameData::MISSION_COMBO_DAMAGE_COUNT, Math::ToInt(largestComboDamage)},
      {eMissionIngameData::MISSION_SPECIAL_SKILL_USE_KILL, statistics_UseUltimate},
      {eMissionIngameData::MISSION_CHAIN_SKILL_USE, statistics_UseChainSkill},
      {eMissionIngameData::MISSION_LEADER_EFFECT_COUNT, statistics_LeaderSkillEnabled},
      {eMissionIngameData::MISSION_CLEAR_EPISORD_COUNT, bIsEpisodeCliear},
  };
  CombatMissionData data;
  for (const auto& [type, count] : counts) {
    if (count != 0) data.questProgress.push_back(New<ServerData_QuestProgress>(type, count));
  }

  const int multiKillsPerReward = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_OVERKILL_REWARD_VALUE);
  // Only full sets earn something: 7 multi-kills at 3 per reward give 2. A table value of 0 means
  // no reward and must not reach the division.
  data.overkillReward = multiKillsPerReward == 0 ? 0 : statistics_MultiCount / multiKillsPerReward;
  data.comboReward = statistics_ComboRewardReached;

  Json log = Json::Object();
  JSONUtils::AddValue(log, "TM", _ruleRunningTime);
  for (const Ptr<ControlSqaudActorState>& member : GameController::Sets().SquadList()) {
    if (member->pcActor.IsReadable()) log.Set(member->pcActor->GetTableData()->TId(), CombatLogOf(*member));
  }
  data.log = ToLogLine(log);
  return data;
}

int GameRule::CreateRandomID(int prevID, bool isRemainPrev) {
  while (true) {
    // The upper bound is exclusive, hence the + 1 that lets 64 be drawn. With isRemainPrev, a draw
    // equal to prevID is thrown away and repeated.
    const int id = Random::Range(1, kLargestRandomID + 1);
    if (!isRemainPrev || id != prevID) return id;
  }
}

void GameRule::ReportMilestone(const std::string& name) {
  Attribution::SendEvent(name, {});
  QvDebug::PrintLog(eMessageType::Good, Format("[{0}] Success", name));
}
