#pragma once

#include <optional>
#include <string>

#include "base/Event.h"
#include "game/definitions/enums/SystemEnums.h"

class GameActor;
class GameActor_ENPC;
class LevelRegion;
class SkillTableData;
struct ENPCSkillCastRegistry;
namespace Qv {
class QvEntity;
}

/// The turning points of a battle.
struct EventContainer_Rule {
  Event<> onGameStart;
  /// Every character of the squad is dead.
  Event<> onGameDefeat;
  Event<> onGameContinue;
  /// A level has been built.
  Event<> onSceneChanged;
  Event<Ref<GameActor_ENPC>> onBossSpawn;
  Event<Ref<Qv::QvEntity>> onBossKilled;
  Event<> onGameEnd;
  Event<eInGameResult::e, bool> onGameVictory;
};

/// What the actors do to each other. The actor it happens to comes first; an attacker may be empty.
struct EventContainer_Combat {
  /// The amount, negative for a heal, and whether it is critical. Raised before shields and invincibility count.
  Event<Ref<GameActor>, Ref<GameActor>, float, bool> onActorDamaged;
  Event<Ref<GameActor>, Ref<GameActor>> onActorAttackMissed;
  Event<Ref<GameActor>, Ptr<SkillTableData>, Ptr<ENPCSkillCastRegistry>> onActorSkillCasted;
  /// Each phase of a cast, with its channelling step.
  Event<Ref<GameActor>, Ptr<SkillTableData>, int> onActorSkillAnimEventCalled;
  Event<Ref<GameActor>> onActorSkillCastEnd;
  Event<Ref<GameActor>, Ptr<SkillTableData>> onActorUltimateCasted;
  Event<Ref<GameActor>, Ptr<SkillTableData>> onActorSkillActivated;
  /// Each ability parameter of a skill that reaches a target.
  Event<Ref<GameActor>, Ref<GameActor>, Ptr<SkillTableData>> onActorSkillEvented;
  Event<Ref<GameActor>, Ref<GameActor>> onActorDead;
  /// The length of the combo and its damage.
  Event<int, float> onComboRefresh;
  Event<> onMultiKillEvent;
  Event<> onChainSkillEvent;
  Event<> onTriggerActionSkillEvent;
  Event<> onDodgeSuccessed;
  Event<> onCounterLv1Event, onCounterLv2Event, onCounterLv3Event;
  /// Whether the player has begun or ceased to steer.
  Event<bool> onGameControllerMoveEvent;
  Event<Ref<GameActor>> onActorApproachStart;
};

struct EventContainer_Global {
  Event<Ref<GameActor>> onCreateActor;
  Event<Ref<GameActor>> onDestroyActor;
  /// The region that the player is guided to, or null.
  Event<Ptr<LevelRegion>> onChangedIndicator, onChangedIndicatorArrow;
  Event<bool> onChangedActorAIState;
};

struct EventContainer_GameLevel {
  Event<> onStartLevelStopWatch;
  Event<> onEndLevelStopWatch;
};

struct EventContainer_Tutorial {
  /// No text hides it.
  Event<std::optional<std::string>> onTutorialTextChanged;
};
