/*
 * Puts a battle into a chosen state on request, through a table of names and argument-free
 * functions. HardBattle asks GameManager to change into a stage; the other four work on a battle
 * that is already running, because they reach for the character under the player's control. A
 * script therefore has to start a battle and let it come up before it names one of them.
 */
#include "battle/actors/ActorData.h"
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_ENPC.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/modes/GameRuleParameter.h"
#include "battle/world/GameManager.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/control/GameController.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/growth/GameTable_Limit.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/hud/panels/UIFeature_InGameMissionDest.h"

namespace {

/// A Hell stage, whose enemies outlast a veteran's first blows. The server is not asked, so it cannot be won.
void StartHardBattle() {
  const auto stage = New<GameRuleParameter_Scenario>();
  // The player's own data fills the friend's place, so the stage needs no second account.
  stage->friendUser = UserDataManager::MyUserData();
  stage->subStage = 2;
  stage->difficulty = eDifficulty::Hell;
  GameManager::Instance()->GameModeChange(eGameRuleType::Scenario, stage, nullptr);
}

void SpawnBoss() {
  const auto definition = GameTable_Actor::Instance()->FindActorData<ActorTableData_ENPC>("ENPC_101_Harbormaster");
  // The offset is added in world axes, whichever way the character faces: from (10, 0, 5) the
  // place is (10, 0, 9). The 180 about y then turns the boss back along z.
  const Vector3 place = GameController::Sets().ControlTarget()->Position() + Vector3{0, 0, 4};
  ObjectManager::Instance()->CreateENPCActor(New<ENPCActorData>(definition, 60), nullptr, place, {0, 180, 0},
                                             eActorElementType::Max, true);
}

/// Lasting abilities whose icons line the character's panel, a lowered one among them.
void ShowBuffs() {
  const Ref<GameActor> character = GameController::Sets().ControlTarget();
  for (const std::string_view tid : {"Passive_Attack", "Passive_Critical", "Passive_Recovery", "Debuff_Armor"})
    character->SetApplyStatePassiveLimitAbility(true, true, GameTable_Limit::Instance()->FindLimitAbilityData(tid));
}

void ChargeUltimate() { GameController::Sets().ControlTarget()->GetUltimateSkill()->leastTime = 0; }

/// What only scripts, lessons and rare moments bring up, all at once.
void ShowRareParts() {
  const Ref<GameController> controller = GameController::Instanced();
  // The controlled character is its own escort target, which spares the sample a second actor.
  controller->SetEscortTarget(GameController::Sets().ControlTarget());
  UIFeature_InGameMissionDest::Instanced()->SetInGameMissionDesc("Hud_Warning_Boss", nullptr, nullptr);
  // Both bans outlast this function, and no other sample here lifts them, so their place in a
  // script matters.
  controller->SetNoDash(true);
  controller->SetNoUltimate(true);
  controller->CounterRetryObj()->SetActive(true);
  // The events are raised by hand, so their listeners react although no counter, multiple kill or
  // action skill took place.
  EventManager::CombatTrigger.onCounterLv1Event();
  EventManager::CombatTrigger.onMultiKillEvent();
  EventManager::CombatTrigger.onTriggerActionSkillEvent();
}

const ScreenSampleTable kSamples{
    {"HardBattle", StartHardBattle}, {"BattleBoss", SpawnBoss},          {"BattleUltimate", ChargeUltimate},
    {"BattleBuffs", ShowBuffs},      {"BattleRareParts", ShowRareParts},
};

}  // namespace
