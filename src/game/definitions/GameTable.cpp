/*
 * Defines the order in which the design tables and the long-lived managers are created. The steps
 * are plain function pointers held in constant groups, and Joined strings these groups into two
 * lists: one for the running game, with the managers in the middle, and one with tables only.
 * Asking for a list creates nothing; the work happens when its steps are called, from first to
 * last. Order matters because later steps use what earlier ones created.
 */
#include "game/definitions/GameTable.h"

#include <initializer_list>
#include <span>

#include "battle/actors/EventManager.h"
#include "battle/actors/effects/EffectManager.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/GameManager.h"
#include "battle/world/ObjectManager.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/events/GameTable_Attendance.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/items/GameTable_ItemDrop.h"
#include "game/content/missions/GameTable_BattlePass.h"
#include "game/content/missions/GameTable_Mission.h"
#include "game/content/seasons/GameTable_ClanBattle.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/seasons/GameTable_TimeAttack.h"
#include "game/content/stages/GameTable_Raid.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/GameTable_StageBuff.h"
#include "game/content/store/GameTable_Store.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_DeckBuffList.h"
#include "game/definitions/actors/GameTable_ENPCBalance.h"
#include "game/definitions/actors/GameTable_FieldGuideBonusStatList.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/actors/GameTable_TriggerActionList.h"
#include "game/definitions/growth/GameTable_ActorSkillUpgrade.h"
#include "game/definitions/growth/GameTable_ActorTraining.h"
#include "game/definitions/growth/GameTable_ActorUpgradeMat.h"
#include "game/definitions/growth/GameTable_DNA.h"
#include "game/definitions/growth/GameTable_Limit.h"
#include "game/definitions/growth/StatGrowthTables.h"
#include "game/definitions/presentation/GameTable_BGM.h"
#include "game/definitions/presentation/GameTable_BuffIcon.h"
#include "game/definitions/presentation/GameTable_Icon.h"
#include "game/definitions/presentation/GameTable_Model.h"
#include "game/definitions/presentation/GameTable_Particle.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "game/definitions/presentation/GameTable_SpineAni.h"
#include "game/definitions/skills/GameTable_Buff.h"
#include "game/definitions/skills/GameTable_Projectile.h"
#include "game/definitions/system/GameTable_BannedWords.h"
#include "game/definitions/system/GameTable_LocalPush.h"
#include "game/definitions/system/GameTable_TriggerPrefab.h"
#include "net/NetworkManager.h"
#include "startup/OptionManager.h"
#include "startup/platform/InAppManager.h"
#include "startup/platform/LocalPushManager.h"

namespace {

using Action = GameTable::Action;

// Gives every table and manager the same signature, void with no arguments, so that its creation
// can stand in a constant array as an Action. Whatever CreateInstance returns is dropped.
template <class T>
void Create() {
  T::CreateInstance();
}

// The table is created before Refresh, so that it is in place when the notifications are renewed.
// This also needs the option state and LocalPushManager, which is why the tables-only list ends
// with the bare Create<GameTable_LocalPush> instead.
void CreateAndScheduleNotifications() {
  Create<GameTable_LocalPush>();
  LocalPushManager::Instance()->Refresh(OptionManager::State()->pushOnOffType);
}

// Later tables read the variables while they load, and the growth tables resolve their materials in the item table.
constexpr Action kTablesBeforeManagers[] = {
    Create<GameTable_EnvVars>,
    Create<GameTable_BGM>,
    Create<GameTable_SFX>,
    Create<GameTable_Model>,
    Create<GameTable_Icon>,
    Create<GameTable_SpineAni>,
    Create<GameTable_Buff>,
    Create<GameTable_Projectile>,
    Create<GameTable_Item>,
    Create<GameTable_ActorSkillUpgrade>,
    Create<GameTable_ActorLevelUp>,
    Create<GameTable_ActorAwake>,
    Create<GameTable_ActorTrans>,
    Create<GameTable_ActorReinforce>,
    Create<GameTable_ActorTraining>,
    Create<GameTable_Actor>,
    Create<GameTable_ENPCBalance>,
    Create<GameTable_PCActorList>,
    Create<GameTable_ActorUpgradeMat>,
    Create<GameTable_ItemDrop>,
    Create<GameTable_RandomBox>,
    Create<GameTable_Stage>,
    Create<GameTable_Mission>,
    Create<GameTable_BattlePass>,
    Create<GameTable_TimeAttack>,
    Create<GameTable_Attendance>,
    Create<GameTable_Rank>,
    Create<GameTable_Store>,
    Create<GameTable_Event>,
    Create<GameTable_ClanBattle>,
    Create<GameTable_StageBuff>,
    Create<GameTable_Raid>,
    Create<GameTable_Limit>,
    Create<GameTable_BannedWords>,
};

// Created once the first group of tables stands, so these managers can count on those tables. The
// tables must not count on the managers in return, as GetDesignTableActions leaves this group out.
constexpr Action kManagers[] = {
    Create<InAppManager>,  Create<GameManager>,   Create<RuleManager>,    Create<EventManager>,
    Create<EffectManager>, Create<ObjectManager>, Create<NetworkManager>,
};

// In the game these two follow the managers, but in the tables-only list they come straight after
// the first group. Loading them must therefore work with no manager created.
constexpr Action kTablesAfterManagers[] = {Create<GameTable_TriggerPrefab>, Create<GameTable_BuffIcon>};

// Used by GetDesignTableActions alone. A table listed here adds no step to the game's own loading,
// while the server, tools and tests still get it up front.
constexpr Action kTablesOnFirstUse[] = {
    Create<GameTable_Particle>,
    Create<GameTable_DNA>,
    Create<GameTable_FieldGuideBonusStatList>,
    Create<GameTable_DeckBuffList>,
    Create<GameTable_TriggerActionList>,
};

// Keeps the groups in the order given and the entries in their order within each group. The final
// step is a separate argument because the two lists end differently. The result holds copies of
// the function pointers, so it doesn't depend on the spans afterwards.
std::vector<Action> Joined(std::initializer_list<std::span<const Action>> groups, Action last) {
  std::vector<Action> actions;
  for (const std::span<const Action> group : groups) actions.insert(actions.end(), group.begin(), group.end());
  actions.push_back(last);
  return actions;
}

}  // namespace

// Yields 44 steps: 34 tables, 7 managers, 2 more tables and the notification step. The caller has
// to run them in sequence.
std::vector<Action> GameTable::GetTableLoadOrderActions() {
  return Joined({kTablesBeforeManagers, kManagers, kTablesAfterManagers}, CreateAndScheduleNotifications);
}

// Yields 42 steps: 34 tables, the 2 that otherwise follow the managers, the 5 left for first use,
// and the local push table without its refresh.
std::vector<Action> GameTable::GetDesignTableActions() {
  return Joined({kTablesBeforeManagers, kTablesAfterManagers, kTablesOnFirstUse}, Create<GameTable_LocalPush>);
}

void GameTable::LoadDesignTables() {
  // Nothing is caught here, so a step that throws leaves the tables after it uncreated.
  for (const Action load : GetDesignTableActions()) load();
}
