/*
 * Fills one gallery page with single rows from many different lists, and pushes mission banners in
 * two further samples. OpenRows opens the page, lets FillStageRows and FillRewardRows fill their
 * parts, and then fills the remaining rows itself. Each row is found on the page by its widget
 * type, so the page must contain every type asked for. The tables and the account's lists must not
 * be empty, because their entries are taken by position.
 */
#include "battle/world/GameManager.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/missions/GameTable_Mission.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/GameTable_StageBuff.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/widgets/events/EventRows.h"
#include "ui/widgets/quests/UIList_Quest.h"
#include "ui/widgets/rewards/RecordRows.h"
#include "ui/widgets/rewards/UIElement_SweepRewards.h"
#include "ui/widgets/stages/ChallengeRows.h"

namespace {

void FillStageRows(const Qv::UIPopup& page) {
  const auto stages = GameTable_Stage::Instance();
  // The first dungeon is taken without a search, so it has to be one that has stages.
  const auto dungeon = GameTable_Event::Instance()->DungeonList().Values().front();
  page.GetComponentInChildren<UIList_SubStage_Event>()->Init(dungeon->stages.front(), true, 12, true);
  const auto hunt = page.GetComponentInChildren<UIList_SubStage_Hunt>();
  hunt->Init(stages->HuntModeStages().front(), eGameRuleType::Max);
  hunt->SetData(UIList_SubStage_Hunt::CHALLENGEHUNTSTATE::SELECT);
  page.GetComponentInChildren<UIList_SubStage_IdleMode>()->Init(stages->IdleModeStages().front(), eGameRuleType::Max);

  const auto daily = page.GetComponentInChildren<UIList_SubStage_Daily>();
  const auto& rounds = stages->DailyDungeonStages().front();
  // The pool is sized for the whole group before any row is filled. With three rounds this is
  // StagePoolSet(3), followed by Init with the indexes 0, 1 and 2.
  daily->StagePoolSet(static_cast<int>(rounds.size()));
  // std::ssize gives a signed count, so the comparison with i does not mix signed and unsigned. An
  // empty group fills no row.
  for (int i = 0; i < std::ssize(rounds); ++i) daily->Init(rounds[i], i);
}

void FillRewardRows(const Qv::UIPopup& page, const FullUserData& me) {
  const auto mission = GameTable_Mission::Instance()->GetDailyData().front();
  const auto progress = New<ServerData_MissionData_RewardTypeBOOL>();
  // Copied from the mission's own activityValue, so the two match whatever the table holds.
  progress->progress = mission->activityValue;
  page.GetComponentInChildren<UIList_Quest>()->SetData(mission, progress);

  ServerData_CoreData loot;
  loot.moneyData->SetState(eMoneyType::DEFAULT, 1'500);
  loot.charData = {me.CharacterList().front()};
  // Takes two different materials, so the account needs at least two of them.
  loot.itemData = {me.ItemListMaterial().at(0), me.ItemListMaterial().at(1)};
  loot.itemDataEquip = {me.ItemListEquips().back()};
  loot.itemDataRune = {me.ItemListRune().back()};
  page.GetComponentInChildren<UIElement_SweepRewards>()->Set(1, loot);
  page.GetComponentInChildren<UIElement_History>()->Init(me.ItemListEquips().back(), nullptr, true, 1'700'000'000'000,
                                                         "0x51c3e0");

  const auto day = page.GetComponentInChildren<UIList_AttendanceSlot>();
  // Borrows the reward box of the daily mission above, so the slot gets its box from the tables
  // without an id written here.
  day->Set(3, GameTable_RandomBox::Instance()->FindRandomBoxData(mission->randomboxID), nullptr);
  day->SetFocus(true, true, true);
}

void OpenRows() {
  const auto page = Qv::QvUIManager::OpenPopup("Gallery/Rows");
  // Held until the function ends, because FillRewardRows receives the user data only by reference.
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  FillStageRows(*page);
  FillRewardRows(*page, *me);
  page->GetComponentInChildren<UIList_GameEvent>()->SetData(GameTable_Event::Instance()->EventList().front());
  const auto buff = GameTable_StageBuff::Instance()->TableData().Values().front();
  // Goes down one level at a time and takes the first entry at each: the buff, its first child,
  // and that child's first target actor.
  const auto stat = buff->Children().front();
  page->GetComponentInChildren<UIElement_EventBuffInfo>()->Init(*buff, *stat, stat->targetActors.front());
  // The player's entry supplies only the itemTid. The row is fetched from the item table and cast
  // to the type that the widget takes.
  const auto tonic = GameTable_Item::Instance()->FindItemData(me->ItemListBuffItem().front()->itemTid);
  page->GetComponentInChildren<UIList_BuffItem>()->SetData(tonic.As<GameItemData_BuffItem>());
}

/// The same daily mission twice, which is announced once.
void FinishMissions() {
  const auto& missions = GameTable_Mission::Instance()->GetDailyData();
  // Makes three calls for two missions. Nothing is filtered here, so dropping the repeat is left
  // to AddMissionNotification.
  for (const int index : {1, 1, 2}) GameManager::Instance()->AddMissionNotification(missions.at(index));
}

/// The daily upkeep of equipment, whose line is among the longest that a mission's banner shows.
void FinishUpkeep() {
  // Picks the fifth daily mission by position, so a change in the table's order makes this sample
  // show another one.
  GameManager::Instance()->AddMissionNotification(GameTable_Mission::Instance()->GetDailyData().at(4));
}

const ScreenSampleTable kSamples{
    {"Rows", OpenRows}, {"FinishedMissions", FinishMissions}, {"FinishedUpkeep", FinishUpkeep}};

}  // namespace
