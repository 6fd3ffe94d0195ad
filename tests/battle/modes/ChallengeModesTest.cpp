// The hunt, the daily dungeons, the time attack and the idle mode, each started as its lobby starts it.

#include "base/Clock.h"
#include "battle/actors/ActorData.h"
#include "battle/modes/GameRule_DailyDungeon.h"
#include "battle/modes/GameRule_EventDungeon.h"
#include "battle/modes/GameRule_HuntMode.h"
#include "battle/modes/GameRule_IdleMode.h"
#include "battle/modes/GameRule_TimeAttack.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/GameManager.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/events/EventTableData.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/seasons/GameTable_TimeAttack.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/RewardReplies.h"
#include "player/records/ContentRecords.h"
#include "server/player/Player.h"
#include "startup/OptionManager.h"
#include "support/base/CapturedLog.h"
#include "support/game/BattleTest.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Defeat.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Victory.h"

using namespace Qv;

namespace {

// The tests share one path: Veteran prepares the account, a mode change starts the battle,
// AwaitBattle waits for it, and Win or LoseEveryone ends it. ReachLobby then yields the lobby's
// parameter, whose showUIPopup names the screen the player comes back to.
class ChallengeModesTest : public BattleTest {
 protected:
  /// An account that has every challenge open, with a squad of these characters.
  std::vector<int64_t> Veteran(const std::vector<std::string>& squad = {"PC_001_Ivan", "PC_019_Jessica",
                                                                        "PC_003_Bram"}) {
    // The ids come back in the order of the names, so ids[2] belongs to the third name given.
    // Tests rely on this to tell which characters fought.
    std::vector<int64_t> ids;
    Arrange([&](Server::Player& player) {
      player.state.userExp = GameTable_EnvVars::GetUserExpByUserLv(30);
      NullableList<int64_t>& slots = player.state.squadData.at(0)->characters;
      for (size_t slot = 0; slot < squad.size(); ++slot) {
        const auto character = player.AddCharacter(ServerData_Actor::Create(squad[slot], 30, 3));
        ids.push_back(character->uniqueID);
        if (!squad[slot].empty()) slots.at(slot) = character->uniqueID;
      }
    });
    return ids;
  }

  /// Waits for the battle that a mode change has started.
  void AwaitBattle(eGameRuleType::e mode) {
    // The running mode is compared first, because the previous rule may still answer Rule() while
    // the change is under way. The player's actor gets its own wait, since tests act on it
    // straight afterwards.
    ASSERT_TRUE(PlayUntil([&] { return RuleManager::IsRunning(mode) && Rule()->Initialized(); })) << "no battle";
    ASSERT_TRUE(PlayUntil([] { return Player() != nullptr; }));
  }

  // Raises the victory event directly, so no boss has to be beaten. The time the battle has lasted
  // is then just what the test has played, which is why some tests play a few seconds before they
  // call this.
  static void Win() { EventManager::RuleTrigger.onGameVictory(eInGameResult::win, true); }

  // Members without an actor and those already dead are passed over, so it can be called again
  // after a continue has revived the squad.
  static void LoseEveryone() {
    for (const auto& member : GameController::Sets().SquadList()) {
      if (member->pcActor && !member->pcActor->IsDead()) Kill(member->pcActor);
    }
  }

  // The offer is recognised by the general notice popup, so another notice open at the same moment
  // would count as an offer too.
  static bool IsOfferingContinue() { return QvUIManager::IsOpened<UIPopup_Notice>(); }
  static bool IsShowingDefeat() { return QvUIManager::IsOpened<UIPopup_GameResult_Defeat>(); }
};

TEST_F(ChallengeModesTest, AHuntWinMovesTheProgressAndLeadsBackToTheHunt) {
  const CapturedLog log;
  Veteran();
  const Ptr<SubStageTableData> first = GameTable_Stage::Instance()->HuntModeStages().at(0);
  GameManager::Instance()->GameModeChange_HuntMode(first, {}, nullptr, nullptr);
  AwaitBattle(eGameRuleType::HuntMode);
  EXPECT_EQ(Rule()->GetSubStageData(), first);
  EXPECT_EQ(Rule().As<GameRule_HuntMode>()->GetLobbyUIParameter(), "0");

  // The server takes no floor won sooner than the squad could fell its boss.
  Play(5);
  Win();
  ASSERT_TRUE(PlayUntil([] { return QvUIManager::IsOpened<UIPopup_GameResult_Victory>(); }));
  const Ptr<GameRuleParameter_Lobby> lobby = ReachLobby();
  ASSERT_TRUE(lobby);
  EXPECT_EQ(lobby->showUIPopup, "UIPopup_Challenge_Hunt");
  // The progress counts won floors: it is 1 after the first floor, while the defeat in the next
  // test leaves it at 0.
  EXPECT_EQ(Me()->Challange_HuntMode()->progress, 1);
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
  ExpectSameAsFreshLogin();
}

TEST_F(ChallengeModesTest, AHuntDefeatOffersNoContinueAndLeadsBackToTheHunt) {
  Veteran({"PC_001_Ivan"});
  GameManager::Instance()->GameModeChange_HuntMode(GameTable_Stage::Instance()->HuntModeStages().at(0), {}, nullptr,
                                                   nullptr);
  AwaitBattle(eGameRuleType::HuntMode);
  LoseEveryone();
  ASSERT_TRUE(PlayUntil(IsShowingDefeat, 10));
  // This is checked once the defeat screen is up, when an offer would already have had to come
  // before it.
  EXPECT_FALSE(IsOfferingContinue());

  const Ptr<GameRuleParameter_Lobby> lobby = ReachLobby();
  ASSERT_TRUE(lobby);
  EXPECT_EQ(lobby->showUIPopup, "UIPopup_Challenge_Hunt");
  EXPECT_EQ(Me()->Challange_HuntMode()->progress, 0);
}

TEST_F(ChallengeModesTest, AnUnknownHuntStageIsNeverPrepared) {
  const auto param = New<GameRuleParameter_HuntMode>();
  // The number of stages is one past the last valid index. The field is a uint8_t, so this holds
  // while there are fewer than 256 stages; a count of 256 would wrap to 0 and name the first
  // stage.
  param->stageIndex = static_cast<uint8_t>(GameTable_Stage::Instance()->HuntModeStages().size());
  GameManager::Instance()->GameModeChange(eGameRuleType::HuntMode, param, nullptr);
  EXPECT_TRUE(PlayUntil([] { return RuleManager::IsRunning(eGameRuleType::Lobby); }));
}

TEST_F(ChallengeModesTest, ADailyDungeonOffersOneContinueMoreThanItsLimitAndOnlyOnTheFirstDefeat) {
  const int limit = GameTable_EnvVars::GetVarInt(eGameEnvVar::CONTINUE_LIMIT_COUNT_DAILY);
  const int cost = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_CONTINUE_COST_VALUE);
  Veteran({"PC_001_Ivan"});
  // The purse holds two continues more than will be taken. With a limit of 1 it starts at four
  // times the cost, two continues are paid and twice the cost is left, so the last refusal cannot
  // come from a lack of money.
  Arrange([&](Server::Player& player) { player.state.moneyData->SetState(eCashType::FREE, cost * (limit + 3)); });
  GameManager::Instance()->GameModeChange_Daily(eDifficulty::Normal, eWeekType::Mon, 0, 1, {}, nullptr, nullptr);
  AwaitBattle(eGameRuleType::Weekly);

  // The loop includes the limit itself, so it takes limit + 1 continues: with a limit of 1 it runs
  // for 0 and 1.
  for (int taken = 0; taken <= limit; ++taken) {
    LoseEveryone();
    ASSERT_TRUE(PlayUntil(IsOfferingContinue, 5)) << taken;
    Click("UIPopup_Notice/Accept");
    // Both conditions are needed. If the old notice were still open, the next round would take it
    // for a new offer and click it again.
    ASSERT_TRUE(PlayUntil([] { return !Player()->IsDead() && !IsOfferingContinue(); }, 3)) << taken;
  }
  LoseEveryone();
  ASSERT_TRUE(PlayUntil(IsShowingDefeat, 10));
  EXPECT_FALSE(IsOfferingContinue());
  EXPECT_EQ(Rule()->NowContinueCount(), limit + 1);
  EXPECT_EQ(Me()->GetCash(), cost * 2);
}

TEST_F(ChallengeModesTest, ADailyWinIsPaidAndLeadsBackToTheDailyDungeons) {
  Veteran();
  const int64_t silver = Me()->GetMoney(eMoneyType::DEFAULT);
  GameManager::Instance()->GameModeChange_Daily(eDifficulty::Normal, eWeekType::Mon, 0, 1, {}, nullptr, nullptr);
  AwaitBattle(eGameRuleType::Weekly);
  // The group 0 and round 1 handed to the mode change have to lead to the same table row as a
  // direct search.
  EXPECT_EQ(Rule()->GetSubStageData(), GameTable_Stage::Instance()->FindDailyDungeonByStageGroup(0, 1));

  Win();
  const Ptr<GameRuleParameter_Lobby> lobby = ReachLobby();
  ASSERT_TRUE(lobby);
  EXPECT_EQ(lobby->showUIPopup, "UIPopup_Challenge_Daily");
  EXPECT_GT(Me()->GetMoney(eMoneyType::DEFAULT), silver);
  ExpectSameAsFreshLogin();
}

TEST_F(ChallengeModesTest, ADailyLevelThatDoesNotExistGoesBackToTheLobby) {
  const CapturedLog log;
  const auto param = New<GameRuleParameter_DailyDungeon>();
  param->week = eWeekType::Mon;
  param->difficulty = eDifficulty::Normal;
  // No dungeon has this group, so the rule finds no stage. Falling back to the lobby counts as an
  // ordinary outcome here, and nothing may be logged as an error.
  param->stageGroup = 99;
  param->round = 1;
  GameManager::Instance()->GameModeChange(eGameRuleType::Weekly, param, nullptr);
  EXPECT_TRUE(PlayUntil([] { return RuleManager::IsRunning(eGameRuleType::Lobby); }));
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(ChallengeModesTest, ATimeAttackWithAnEmptySlotIsScoredWithTheSquadItWasGiven) {
  const std::vector<int64_t> ids = Veteran({"PC_001_Ivan", "PC_019_Jessica", "PC_003_Bram"});
  const int order = GameTable_TimeAttack::GetOpenOrder();
  const Ptr<TimeAttackData> row = GameTable_TimeAttack::Instance()->GetTimeAttackDataCurWeek(order).at(0);
  // The middle slot is null although the account's stored squad has all three characters. That
  // difference lets the test tell the squad it passes from the stored one.
  const std::vector<Ptr<ServerData_Actor_Client>> squad = {Me()->GetActorData(ids[0]), nullptr,
                                                           Me()->GetActorData(ids[2])};
  // An empty slot becomes 0 instead of being dropped, so the ids keep their places.
  EXPECT_EQ(GameRule_TimeAttack::SquadUids(squad), (std::vector<int64_t>{ids[0], 0, ids[2]}));

  GameManager::Instance()->GameModeChange_TimeAttack(row->TId(), eDifficulty::Normal, squad, nullptr);
  AwaitBattle(eGameRuleType::TimeAttack);
  std::vector<int64_t> fighting;
  for (const auto& member : GameController::Sets().SquadList()) {
    fighting.push_back(member->pcActor->ActorDatas().As<PCActorData>()->ServerData()->uniqueID);
  }
  // Jessica is in the stored squad but not in the one passed, so two fighters here show that the
  // passed squad was used.
  EXPECT_THAT(fighting, testing::UnorderedElementsAre(ids[0], ids[2]));

  // The server takes no time attack won sooner than two fighters could fell its boss.
  Play(20);
  Win();
  // The count of the living stays 0 until the victory has been worked out, so a value above 0
  // serves as the sign that it may be read.
  ASSERT_TRUE(PlayUntil([] { return Rule()->statistics_AliveCharCount > 0; }));
  EXPECT_EQ(Rule()->statistics_AliveCharCount, 2);
  const Ptr<GameRuleParameter_Lobby> lobby = ReachLobby();
  ASSERT_TRUE(lobby);
  EXPECT_EQ(lobby->showUIPopup, "UIPopup_Challenge_TimeAttack");

  const auto& runs = Me()->TimeAttackInfo()->timeAttackState;
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs.at(0)->timeAttackTid, row->TId());
  // The match is exact, so neither the 0 of the empty slot nor the id of the character left out
  // may be recorded as used.
  EXPECT_THAT(runs.at(0)->usedCharUids, testing::UnorderedElementsAre(ids[0], ids[2]));
}

// The run counts in whole seconds, each second to spare at the weight of the difficulty, with the clear and each
// survivor.
TEST_F(ChallengeModesTest, ATimeAttackWinScoresItsSecondsToSpareInWholeSecondsItsSurvivorsAndItsClear) {
  Veteran();
  const int order = GameTable_TimeAttack::GetOpenOrder();
  const Ptr<TimeAttackData> row = GameTable_TimeAttack::Instance()->GetTimeAttackDataCurWeek(order).at(0);
  const auto& members = Me()->CurrentSquardState()->actors;
  GameManager::Instance()->GameModeChange_TimeAttack(row->TId(), eDifficulty::Normal, {members.begin(), members.end()},
                                                     nullptr);
  AwaitBattle(eGameRuleType::TimeAttack);
  const Ptr<SubStageTableData> stage = Rule()->GetSubStageData();
  ASSERT_TRUE(stage);
  // The run time set below is the clear time less 49.3, so a clear time above 60 keeps it well
  // above zero.
  ASSERT_GT(stage->clearTime, 60);

  Play(2);
  // A run 49.3 seconds short of the clear time counts as 50 seconds to spare. The server holds the run against the
  // time since the entry, so that much time passes.
  Rule()->statistics_RuleRunningTime = stage->clearTime - 49.3f;
  Clock::Advance(TimeSpan::FromSeconds(stage->clearTime));
  Win();
  ASSERT_TRUE(PlayUntil([] { return Rule()->statistics_AliveCharCount > 0; }));
  // The survivors are read before the return to the lobby, because Rule() then no longer gives the
  // rule of this battle.
  const int survivors = Rule()->statistics_AliveCharCount;
  ASSERT_TRUE(ReachLobby());

  const auto weight = [](eGameEnvVar::e variable) { return GameTable_EnvVars::GetVarInt(variable); };
  const int64_t expected = 50 * weight(eGameEnvVar::TIMEATTACK_TIME_SCORE_NORMAL) +
                           weight(eGameEnvVar::TIMEATTACK_CLEAR_SCORE_NORMAL) +
                           survivors * weight(eGameEnvVar::TIMEATTACK_CHAR_SURVIVAL_NORMAL);
  const auto& runs = Me()->TimeAttackInfo()->timeAttackState;
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs.at(0)->bestScore, expected);
}

TEST_F(ChallengeModesTest, ATimeAttackWithoutAStageIsNeverPrepared) {
  const CapturedLog log;
  const auto param = New<GameRuleParameter_TimeAttack>();
  param->timeAttackTid = "TimeAttack_Week1_1";
  GameManager::Instance()->GameModeChange(eGameRuleType::TimeAttack, param, nullptr);
  EXPECT_TRUE(PlayUntil([] { return RuleManager::IsRunning(eGameRuleType::Lobby); }));
  // Just this one message is ruled out, unlike in the tests that accept no logged error at all.
  EXPECT_FALSE(log.Contains("There's no GameLevel Entity!"));
}

TEST_F(ChallengeModesTest, AnEventDungeonWinPaysItsTokensAndLeadsBackToTheDungeon) {
  Veteran();
  const Ptr<EventDungeonData> dungeon = GameTable_Event::Instance()->GetEventDungeonData("Dungeon_Roulette");
  ASSERT_TRUE(dungeon);
  // An account without an entry for these goods counts as having 0. The lambda reads the records
  // afresh at each call, so the same expression serves before and after the battle.
  const auto tokens = [&dungeon] {
    const auto goods = Me()->GetEventGoods(dungeon->rewardToken);
    return goods ? goods->value : 0;
  };
  const int64_t before = tokens();
  GameManager::Instance()->GameModeChange_Event(0, std::string(dungeon->TId()), {}, nullptr, nullptr);
  AwaitBattle(eGameRuleType::Event);
  EXPECT_EQ(Rule()->GetSubStageData(), dungeon->stages.at(0));

  Win();
  const Ptr<GameRuleParameter_Lobby> lobby = ReachLobby();
  ASSERT_TRUE(lobby);
  EXPECT_EQ(lobby->showUIPopup, "UIPopup_EventDungeon");
  // The difference is compared, so tokens the account already had do not matter. The amount has to
  // be the one in the table for the first stage.
  EXPECT_EQ(tokens() - before, dungeon->stages.at(0).As<EventStageData>()->rewardTokenCount);
  ExpectSameAsFreshLogin();
}

TEST_F(ChallengeModesTest, AnEventStageAfterItsDungeonsLastIsNeverPrepared) {
  const CapturedLog log;
  const auto param = New<GameRuleParameter_EventDungeon>();
  param->eventDungeonData = GameTable_Event::Instance()->GetEventDungeonData("Dungeon_Roulette");
  ASSERT_TRUE(param->eventDungeonData);
  // The dungeon's stages run from 0 to size - 1, so this index is the first one without a stage.
  param->stageIndex = static_cast<int>(param->eventDungeonData->stages.size());
  GameManager::Instance()->GameModeChange(eGameRuleType::Event, param, nullptr);
  EXPECT_TRUE(PlayUntil([] { return RuleManager::IsRunning(eGameRuleType::Lobby); }));
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(IdleModeRule, PlacesTheSquadOnADiagonalThroughTheStart) {
  const Vector3 start{10, 0, 5};
  // A place is shifted from the start by (index - 1) times (1, 0, -2.5). Index 0 gives -1 and
  // +2.5, index 1 stands on the start itself, and index 2 gives +1 and -2.5.
  EXPECT_EQ(GameRule_IdleMode::StartPosition(start, 0), (Vector3{9, 0, 7.5f}));
  EXPECT_EQ(GameRule_IdleMode::StartPosition(start, 1), (Vector3{10, 0, 5}));
  EXPECT_EQ(GameRule_IdleMode::StartPosition(start, 2), (Vector3{11, 0, 2.5f}));
}

TEST(IdleModeRule, TotalsAddEachItemsCountOncePerItem) {
  SubStageTableData stage;
  stage.vauleInt = 3;
  IdleGetRewardState totals;
  for (int win = 0; win < 4; ++win) {
    ServerResponse_PlayResult reply;
    // Each win brings a new item object with the same id, so the totals have to merge by id and
    // not by object.
    reply.resultItem.push_back(New<ServerData_Item>("Mat_X", 5));
    if (win % 2 == 1) reply.resultItem.push_back(New<ServerData_Item>("Mat_Y", 1));
    GameRule_IdleMode::AddToTotals(totals, stage, reply);
  }
  EXPECT_EQ(totals.m_playCount, 4);
  // Four wins at 3 each make 12. Mat_X comes four times with 5, which is 20, and Mat_Y comes with
  // wins 1 and 3, which is 2. The items stand in the order of their first appearance.
  EXPECT_EQ(totals.m_couponCount, 12);
  ASSERT_EQ(totals.m_resultReward.size(), 2u);
  EXPECT_EQ(totals.m_resultReward.at(0)->stackCount, 20);
  EXPECT_EQ(totals.m_resultReward.at(1)->stackCount, 2);
}

TEST_F(ChallengeModesTest, IdleBattlesRestartByThemselvesAndKeepTheirTotalsUntilAnotherMode) {
  const CapturedLog log;
  Veteran();
  const Ptr<SubStageTableData> first = GameTable_Stage::Instance()->IdleModeStages().at(0);
  GameManager::Instance()->GameModeChange_IdleMode(first->tid, nullptr);
  Ref<GameRule> previous;
  for (int battle = 1; battle <= 2; ++battle) {
    // The next battle has a rule object of its own, so comparing with the previous one tells a
    // restart from the battle just won. Rule() may also be null between the two.
    ASSERT_TRUE(PlayUntil([&] { return Rule() && Rule() != previous && Rule()->Initialized(); }, 60)) << battle;
    previous = Rule();
    ASSERT_TRUE(PlayUntil([] { return Player() != nullptr; }));
    EXPECT_EQ(RuleManager::GameRuleSets()->ControlEnabled(), eAutoPlayState::FullAuto);
    const auto& placed = Rule().As<GameRule_IdleMode>()->MyActors();
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_TRUE(std::ranges::all_of(
        placed, [](const Ref<GameActor>& actor) { return actor->Object()->IsActiveInHierarchy(); }));

    // The server takes no round won sooner than the squad could fell its boss.
    Play(5);
    Win();
    // The totals live in RuleManager and not in the rule, so they carry on when the second battle
    // replaces the first.
    ASSERT_TRUE(PlayUntil([&] { return RuleManager::Instance()->IdleRewardState()->m_playCount == battle; }, 10));
    EXPECT_EQ(RuleManager::Instance()->IdleRewardState()->m_couponCount, battle * first->vauleInt);
  }
  const Ptr<GameRuleParameter_Lobby> lobby = ReachLobby();
  ASSERT_TRUE(lobby);
  EXPECT_EQ(lobby->showUIPopup, "UIPopup_Challenge_Idle");
  // Entering the lobby drops the running totals, while the server's count, checked next, remains.
  EXPECT_FALSE(RuleManager::Instance()->IdleRewardState());
  // The server's count grows by the stage's vauleInt for each battle and not by one: with a value
  // of 3, two battles make 6, although m_playCount reached just 2.
  EXPECT_EQ(Me()->IdleModeState()->totalPlayCount, 2 * first->vauleInt);
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
