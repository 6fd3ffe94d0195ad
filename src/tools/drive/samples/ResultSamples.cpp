/*
 * Opens the screens that follow a battle, filled with invented scores and rewards and with stages
 * from the tables. The victory samples all pass through OpenVictory, which writes statistics into
 * the running rule, opens and initializes the screen, and then gives it a play result built here
 * instead of one received from the server. SetLeagueScore and OpenArenaVictory write to the loaded
 * user data itself, so their values remain after the popup is closed.
 */
#include "battle/actors/GameActor_ENPC.h"
#include "battle/modes/GameRule.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/GameManager.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/events/EventTableData.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "net/calls/RewardReplies.h"
#include "net/calls/SweepCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/screens/stage/results/ResultUtils.h"
#include "ui/screens/stage/results/UIPopup_AccountLevelUp.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Defeat.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Finish.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Victory.h"
#include "ui/screens/stage/results/UIPopup_LeagueRankChanged.h"
#include "ui/screens/stage/story/UIPopup_BossPresent.h"
#include "ui/screens/stage/story/UIPopup_DramaViewer.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"

using Qv::QvUIManager;

namespace {

// The result of the first lookup is used at once, so the main stage asked for must exist in the
// table.
Ptr<SubStageTableData> SomeStage() {
  return GameTable_Stage::Instance()->FindMainStageTableData(0)->FindSubStageTableData(3, eDifficulty::Hard, false);
}

// Builds a new object at each call, so two callers never share one. The character added is the
// player's own first one, so the collection must not be empty.
Ptr<ServerData_CoreData> SomeRewards() {
  const auto rewards = New<ServerData_CoreData>();
  rewards->moneyData->moneyDefault = 12400;
  rewards->moneyData->tokenPVP = 30;
  rewards->moneyData->AddState(eCashType::FREE, 50);
  rewards->foodData->stack = 20;
  rewards->itemData.push_back(New<ServerData_Item>("Mat_Exp_2", 3));
  rewards->AddActorData(UserDataManager::MyUserData()->CharacterList().front());
  return rewards;
}

void SetLeagueScore(int before, int now) {
  // The player's old record is replaced, not updated, and record refers to the new one that the
  // user data now holds. Fields not set below keep their initial values.
  const auto record = UserDataManager::MyUserData()->Challange_AIArena()->myRecord = New<ServerData_AIRankInfo>();
  record->prevScore = before;
  record->score = now;
  record->chainWinCount = 3;
}

/// The figures of a fight of a few minutes, given to the running battle when there is one.
void FillStatistics() {
  const Ref<GameRule> rule = RuleManager::RunningRule();
  // Without a running rule there is nowhere to put the figures. The caller goes on and opens its
  // screen all the same.
  if (!rule) return;
  rule->statistics_RuleRunningTime = 154.6f;
  rule->statistics_SendDamage = 184230.5f;
  rule->statistics_RecvDamage = 6420.2f;
  rule->statistics_KillCount = 37;
  rule->statistics_MultiCount = 6;
  rule->statistics_MaxCombo = 48;
  rule->statistics_AliveCharCount = 3;
}

// Pick is a pointer to a member function of GameTable_Stage that returns a list of stages, so one
// template serves the hunt, raid, idle, time attack and clan battle samples.
template <class Pick>
Ptr<SubStageTableData> FirstOf(Pick pick) {
  // The const reference avoids a copy when the getter returns a reference, and keeps the list
  // alive when it returns one by value.
  const auto& stages = (GameTable_Stage::Instance().Get()->*pick)();
  // An empty list gives null, which OpenVictory passes on to the screen as its stage.
  return stages.empty() ? nullptr : stages.front();
}

Ptr<SubStageTableData> SomeEventStage() {
  // Skips null dungeons and those without stages. If the first is null, the second empty and the
  // third has two stages, the first stage of the third is returned.
  for (const Ptr<EventDungeonData>& dungeon : GameTable_Event::Instance()->DungeonList().Values())
    if (dungeon && !dungeon->stages.empty()) return dungeon->stages.front();
  return nullptr;
}

void OpenVictory(std::string form, eStageType::e type, Ptr<SubStageTableData> stage) {
  // Comes before the screen is opened, so the figures are already in the rule when Init runs.
  FillStatistics();
  const auto& squad = UserDataManager::MyUserData()->CurrentSquardState()->actors;
  // The form is a suffix of the popup's name: "Arena" opens UIPopup_GameResult_Victory_Arena, and
  // an empty form opens UIPopup_GameResult_Victory without a trailing underscore.
  const auto screen = QvUIManager::OpenPopup<UIPopup_GameResult_Victory>(
      form.empty() ? "UIPopup_GameResult_Victory" : "UIPopup_GameResult_Victory_" + form);
  screen->Init({squad.begin(), squad.end()}, type, std::move(stage), nullptr, {});
  const auto reply = New<ServerResponse_PlayResult>();
  // Money and items come from two separate but equal sets of rewards. The food and the character
  // that SomeRewards also adds are not passed on.
  reply->resultMoney = SomeRewards()->moneyData;
  reply->resultItem = SomeRewards()->itemData;
  reply->rewardCombo = 480;
  reply->rewardOverkill = 120;
  reply->clearRank = eGameClearRank::A;
  screen->SetResultPacket(reply, type == eStageType::Raid);
}

// The rank is 120 while OpenVictory runs and becomes 100 only after it returns. A value read
// during Init and one read later therefore differ by 20 places, which would be lost if both were
// set beforehand.
void OpenArenaVictory() {
  UserDataManager::MyUserData()->Challange_Arena()->currentRank = 120;
  OpenVictory("Arena", eStageType::Arena, nullptr);
  UserDataManager::MyUserData()->Challange_Arena()->currentRank = 100;
}

void OpenLeagueVictory() {
  SetLeagueScore(0, 1500);
  OpenVictory("League", eStageType::League, nullptr);
}

/// A loss of 25 that drops the player from Gold to Silver.
void OpenLeagueDefeat() {
  // The scores and the change passed below must agree: 1285 - 1310 = -25. Alter them together.
  SetLeagueScore(1310, 1285);
  QvUIManager::OpenPopup<UIPopup_GameResult_Defeat>("UIPopup_GameResult_Defeat_PVP")->Init(-25, 10, false, {});
}

void OpenFinish() {
  const auto screen = QvUIManager::OpenPopup<UIPopup_GameResult_Finish>();
  // The squad is left empty, and the stage is an ordinary main stage although the type is
  // ClanBattle.
  screen->Init({}, eStageType::ClanBattle, SomeStage());
  screen->SetClanBattleScore(184200, 201350, 1250900);
}

void OpenRewards() {
  // Two filled sets of rewards are followed by a null one, so the sample also covers a missing
  // entry in the list.
  QvUIManager::OpenPopup<UIPopup_RandomBoxResult>()->OnOpen({SomeRewards(), SomeRewards(), nullptr},
                                                            "GameText_Reward_Get_Complete", true);
}

// The same popup as in OpenRewards, given a set of rewards to which nothing was added.
void OpenNoRewards() {
  QvUIManager::OpenPopup<UIPopup_RandomBoxResult>()->OnOpen(New<ServerData_CoreData>(), "UI_Reward", true);
}

void OpenDuplicate() {
  QvUIManager::OpenPopup<UIPopup_RandomBoxResult>()->OnOpen_ChangeCharPiece(SomeRewards(), "UI_Text_Summon_Result",
                                                                            std::nullopt, true);
}

void OpenBossBanner() {
  const auto boss = GameTable_Actor::Instance()->FindActorData<ActorTableData_ENPC>("ENPC_101_Harbormaster");
  const auto info = New<BossENPCPresentInfo>();
  info->talkTid = "Talk_1_8_1";
  const auto banner = QvUIManager::OpenPopup<UIPopup_BossPresent>();
  // The callback is bound to the banner itself, so the popup has to be opened before the arguments
  // of Init can be formed.
  banner->Init(boss, info, {banner.Get(), &UIPopup_BossPresent::ClosePopup});
}

// In the victory entries the form picks the layout and the stage type tells the screen what was
// played, so the two have to be chosen together. VictoryEvent has no form of its own and uses the
// base layout.
const ScreenSampleTable kSamples{
    {"VictoryStage", [] { OpenVictory("InGame", eStageType::Max, SomeStage()); }},
    {"VictoryDaily",
     [] { OpenVictory("Daily", eStageType::Daily, GameTable_Stage::Instance()->FindDailyDungeonByStageGroup(0, 2)); }},
    {"VictoryHunt", [] { OpenVictory("HuntRenewal", eStageType::Hunt, FirstOf(&GameTable_Stage::HuntModeStages)); }},
    {"VictoryRaid", [] { OpenVictory("Raid", eStageType::Raid, FirstOf(&GameTable_Stage::RaidModeStages)); }},
    {"VictoryIdle", [] { OpenVictory("IdleMode", eStageType::Idle, FirstOf(&GameTable_Stage::IdleModeStages)); }},
    {"VictoryTimeAttack",
     [] { OpenVictory("TimeAttack", eStageType::TimeAttack, FirstOf(&GameTable_Stage::TimeAttackStages)); }},
    {"VictoryClanBattle",
     [] { OpenVictory("ClanBattleMode", eStageType::ClanBattle, FirstOf(&GameTable_Stage::ClanBattleModeStages)); }},
    {"VictoryEvent", [] { OpenVictory("", eStageType::Event, SomeEventStage()); }},
    {"VictoryArena", OpenArenaVictory},
    {"VictoryLeague", OpenLeagueVictory},
    {"Defeat",
     [] { QvUIManager::OpenPopup<UIPopup_GameResult_Defeat>()->Init(false, nullptr, eStageType::Max, nullptr); }},
    {"DefeatLeague", OpenLeagueDefeat},
    {"Draw",
     [] {
       // Equal scores before and after match the change of 0 passed to Init.
       SetLeagueScore(1524, 1524);
       QvUIManager::OpenPopup<UIPopup_GameResult_Draw>()->Init(0, 15, {});
     }},
    {"Finish", OpenFinish},
    {"AccountLevelUp", [] { QvUIManager::OpenPopup<UIPopup_AccountLevelUp>()->Init(1); }},
    {"Rewards", OpenRewards},
    {"NoRewards", OpenNoRewards},
    {"RewardDuplicate", OpenDuplicate},
    {"StageDrops", [] { QvUIManager::OpenPopup<UIPopup_RandomBoxResult>()->OnOpen(SomeStage(), "UI_Reward", false); }},
    {"BossBanner", OpenBossBanner},
    {"MissingDrama", [] { QvUIManager::OpenPopup<UIPopup_DramaViewer>()->Init("Missing", {}); }},
};

}  // namespace
