// A hostile client that shares no code with the game's checks: every call goes raw over HTTP, with the timings that
// such a client chose, and the server takes only what it can check.

#include <cmath>
#include <functional>
#include <set>

#include "base/Clock.h"
#include "game/content/boxes/RandomBoxTableData.h"
#include "game/content/events/EventTableData.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/seasons/GameTable_TimeAttack.h"
#include "game/content/stages/GameTable_Raid.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/ClanCalls.h"
#include "net/calls/SocialCalls.h"
#include "net/calls/StagePlayCalls.h"
#include "net/calls/StageResultCalls.h"
#include "net/calls/SweepCalls.h"
#include "server/battle/LevelFoes.h"
#include "server/battle/RaidStarts.h"
#include "server/player/Player.h"
#include "support/game/ServerTest.h"

namespace {

using R = eServerResult;
// Expected where a report claims something that cannot have happened. A missing entry, start or
// score has a code of its own, so a test can tell why it was refused.
constexpr R::e kImpossible = R::Bad_Err_Request_ValidationError;

struct ResultDefences : ServerTest {
  // Rounds to whole milliseconds: a product that came out just under 21 would be cut to 20 by a
  // plain conversion.
  static void Wait(double seconds) { Clock::Advance(TimeSpan::FromMilliseconds(std::llround(seconds * 1000))); }
  static int64_t Ivan() { return Me()->HeadCharacter()->uniqueID; }
  static int64_t Silver() { return Me()->GetMoney(eMoneyType::DEFAULT); }

  static std::string TimeAttackOfTheWeek() {
    return GameTable_TimeAttack::Instance()
        ->GetTimeAttackDataCurWeek(GameTable_TimeAttack::GetOpenOrder())
        .at(0)
        ->TId();
  }

  R::e EnterTimeAttack(const std::string& tid) {
    const auto entry = New<ServerRequest_Play_TimeAttack>();
    entry->timeAttackTid = tid;
    entry->difficulty = eDifficulty::Normal;
    return SendRaw(entry)->Code();
  }

  // Reports a squad of one fighter, with zeros in the empty places, so the shortest time allowed
  // is what this one needs to fell the boss.
  Ptr<ServerResponse_PlayResult> TimeAttackResult(const std::string& tid, float seconds) {
    const auto result = New<ServerRequest_PlayResult_TimeAttack>();
    result->timeAttackTid = tid;
    result->difficulty = eDifficulty::Normal;
    result->aliveCharCount = 1;
    result->squadUids = {Ivan(), 0, 0};
    result->clearTime = seconds;
    return SendRaw(result);
  }

  R::e EnterClanBattle() {
    const auto entry = New<ServerRequest_Play_ClanBattle>();
    entry->stageTid = "CLAN_STAGE_01";
    return SendRaw(entry)->Code();
  }

  // Score and time are free for a test to choose, and nothing on this side compares them with each
  // other or with the clock.
  Ptr<ServerResponse_PlayResult> ClanBattleResult(int64_t score, float seconds) {
    const auto result = New<ServerRequest_PlayResult_ClanBattle>();
    result->stageTid = "CLAN_STAGE_01";
    result->isUseTicket = true;
    result->myScore = score;
    result->clearTime = seconds;
    return SendRaw(result);
  }
};

TEST_F(ResultDefences, ATimeAttackIsHeldToTheTimeSinceItsEntryAndToWhatItsBossAllows) {
  ReachAccountLevel(GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_TIMEATTACK));
  const std::string tid = TimeAttackOfTheWeek();
  ASSERT_EQ(EnterTimeAttack(tid), R::OK_Success);

  Wait(0.021);
  // No time at all, a negative time, more than has passed, and an absurdly large one. A refused
  // result does not spend the entry, which is why one entry serves all of these and the accepted
  // result further down.
  for (const float seconds : {0.0f, -1000.0f, 170.0f, 1e30f}) {
    EXPECT_EQ(TimeAttackResult(tid, seconds)->Code(), kImpossible) << seconds << " s, 21 ms after the entry";
  }
  Wait(170);
  EXPECT_EQ(TimeAttackResult(tid, 0.5f)->Code(), kImpossible) << "quicker than one fighter can fell the boss";
  // About 170.02 seconds have passed since the entry, so this claim is a little over a second too
  // long and still within the margin.
  EXPECT_EQ(TimeAttackResult(tid, 171.1f)->Code(), R::OK_Success) << "what the line takes is allowed for";
  EXPECT_EQ(TimeAttackResult(tid, 171.1f)->Code(), R::GameErr_CantPlayStage) << "one result for one entry";

  // An honest run of 170 seconds, with its finish, which puts the server's own score on the record.
  ASSERT_EQ(EnterTimeAttack(tid), R::OK_Success);
  Wait(175);
  ASSERT_EQ(TimeAttackResult(tid, 170)->Code(), R::OK_Success);
  const auto finish = New<ServerRequest_TimeAttackFinish>();
  finish->tid = tid;
  finish->difficulty = eDifficulty::Normal;
  ASSERT_TRUE(SendRaw(finish)->IsSuccess());
  // The record is read after a new login, so it is the server's copy. The score expected below is
  // 1000 + 10 * 10 + 100 = 1200.
  LogInAgain();
  const auto record =
      FindRecord(Me()->TimeAttackInfo()->timeAttackState, &ServerData_TimeAttackState::timeAttackTid, tid);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->bestScore, 1000 + (180 - 170) * 10 + 100);
}

TEST_F(ResultDefences, AClanBattleScoresNoMoreDamageThanItsSquadCouldDealSinceTheEntry) {
  const auto clan = Call(&FullUserData::RequestGetClanList, "owls", false)->clanList.at(0);
  Call(&FullUserData::RequestClanSignup, clan->clanId);
  ASSERT_EQ(Me()->ClanID(), clan->clanId);

  ASSERT_EQ(EnterClanBattle(), R::OK_Success);
  Wait(0.012);
  // A negative score is refused, and so is a time longer than the 12 ms since the entry. The same
  // huge score with a believable time is accepted but cut down to the damage possible in that
  // time, which the total below shows.
  EXPECT_EQ(ClanBattleResult(-1, 0)->Code(), kImpossible);
  EXPECT_EQ(ClanBattleResult(999'999'999'999, 90)->Code(), kImpossible) << "ninety seconds claimed after 12 ms";
  ASSERT_EQ(ClanBattleResult(999'999'999'999, 0)->Code(), R::OK_Success);
  const auto scores =
      Call(&FullUserData::RequestGame_ClanBattleFinish, nullptr, "CLAN_STAGE_01", true, 0.0f, eDifficulty::Normal)
          ->ClanBattleState;
  EXPECT_LT(scores->totalScore, 1000) << "12 ms of a squad's blows";

  const auto& steps = GameTable_Rank::Instance()->ClanBattleScoreRewards();
  // Claims the reward of every score step at once. The small total falls short, so the whole claim
  // is refused.
  std::vector<std::string> all;
  for (const auto& step : steps) all.push_back(step->reward->TId());
  const auto claim = New<ServerRequest_ClanBattleGetReward>();
  claim->rboxid = all;
  EXPECT_EQ(SendRaw(claim)->Code(), R::GameErr_NotEnoughLevel);

  // A battle of its full ninety seconds keeps the score that its client counted.
  ASSERT_EQ(EnterClanBattle(), R::OK_Success);
  Wait(90);
  // The client sends its running total, so the earlier total is added here, and the battle's own
  // score is the difference. With 300 from before, 40,300 is sent and 40,000 counts.
  ASSERT_EQ(ClanBattleResult(scores->totalScore + 40'000, 90)->Code(), R::OK_Success);
  EXPECT_EQ(
      Call(&FullUserData::RequestGame_ClanBattleFinish, nullptr, "CLAN_STAGE_01", true, 90.0f, eDifficulty::Normal)
          ->ClanBattleState->score,
      40'000);
}

TEST_F(ResultDefences, AHellRaidIsNotWonByOneNewcomerInAMoment) {
  // The level that this stage asks for is reached first, so that the entry is not refused for want
  // of it.
  const int level = GameTable_Raid::Instance()->GetRaidLimitLevel("RAID_NORMAL", "RAID_STAGE_03");
  ReachAccountLevel(level);
  int64_t newcomer = kNoID;
  // As if the room host had seen a room start with the newcomer in it, which a hostile client may well arrange.
  Arrange([&](Server::Player& player) {
    newcomer = player.AddCharacter(ServerData_Actor::Create("PC_003_Bram", 1, 0))->uniqueID;
    // A raid result needs a recorded start. Writing one here takes that reason for a refusal away
    // and leaves the battle itself to be judged.
    player.Private<Server::RaidStart>() = {
        .raid = "RAID_NORMAL", .stage = "RAID_STAGE_03", .startedAt = Clock::UnixMilliseconds()};
  });
  const int64_t silver = Silver();
  const auto entry = New<ServerRequest_Play_Raid>();
  entry->raidTid = "RAID_NORMAL";
  entry->stageTid = "RAID_STAGE_03";
  entry->raidEnterCharUid = newcomer;
  ASSERT_EQ(SendRaw(entry)->Code(), R::OK_Success);

  Wait(0.018);
  const auto result = New<ServerRequest_PlayResult_Raid>();
  result->raidTid = "RAID_NORMAL";
  result->stageTid = "RAID_STAGE_03";
  result->ticketUse = true;
  EXPECT_EQ(SendRaw(result)->Code(), kImpossible);
  LogInAgain();
  EXPECT_EQ(Silver(), silver);
  // The list counts from 0, so index 2 is the third stage.
  EXPECT_FALSE(Me()->LastUserData()->GetRaidState("RAID_NORMAL")->clearStage.at(2));
}

// The patrol and the hunt cost nothing to enter, so a loop of entries each followed at once by its result would pay
// without end. Their levels end on a boss or an elite, which the squad must fell.
TEST_F(ResultDefences, AFreeStageIsNotWonTheMomentItIsEntered) {
  ReachAccountLevel(GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_INFINITY));
  const NullableList<Flag> allAlive = {Flag{true}, Flag{true}, Flag{true}};
  // Holds a mode's two requests as functions, so that one loop can put both modes through the same
  // steps.
  struct Mode {
    const char* name;
    std::function<R::e()> enter;
    std::function<R::e(float)> win;
  };
  const Mode modes[] = {
      {"patrol",
       [&] {
         const auto entry = New<ServerRequest_Play_IdleMode>();
         entry->stageTid = "IDLE_STAGE_01";
         return SendRaw(entry)->Code();
       },
       [&](float seconds) {
         const auto result = New<ServerRequest_PlayResult_IdleMode>();
         result->stageTid = "IDLE_STAGE_01";
         result->squardIndex = 0;
         result->squardAlived = allAlive;
         result->clearTime = seconds;
         return SendRaw(result)->Code();
       }},
      {"hunt",
       [&] {
         const auto entry = New<ServerRequest_Play_HuntMode>();
         entry->squardIndex = entry->huntStage = 0;
         return SendRaw(entry)->Code();
       },
       [&](float seconds) {
         const auto result = New<ServerRequest_PlayResult_HuntMode>();
         result->squardIndex = result->huntStage = 0;
         result->squardAlived = allAlive;
         result->clearTime = seconds;
         return SendRaw(result)->Code();
       }},
  };
  for (const Mode& mode : modes) {
    LogInAgain();
    const int64_t silver = Silver();
    // Entering again is allowed after a refused win, so the loop can be repeated freely; what
    // matters is that the silver is unchanged after it.
    for (int i = 0; i < 3; ++i) {
      ASSERT_EQ(mode.enter(), R::OK_Success) << mode.name;
      Wait(0.015);
      EXPECT_EQ(mode.win(0), kImpossible) << mode.name << " won 15 ms after its entry";
    }
    LogInAgain();
    EXPECT_EQ(Silver(), silver) << mode.name;

    ASSERT_EQ(mode.enter(), R::OK_Success) << mode.name;
    // With a minute gone, the clock no longer rules out half a second; the strength of the squad
    // does. The 55 seconds are then accepted for the same entry, which the refusal has not spent.
    Wait(60);
    EXPECT_EQ(mode.win(0.5f), kImpossible) << mode.name << ": its last foe felled in half a second by the first squad";
    EXPECT_EQ(mode.win(55), R::OK_Success) << mode.name;
  }
}

// Stage 1-1 brings out no boss, and the hunt's first floor one.
TEST_F(ResultDefences, ABattleCountsNoMoreKillsThanItsLevelBringsOut) {
  ReachAccountLevel(GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_INFINITY));
  using Counter = eMissionIngameData;
  using Counts = std::vector<std::pair<Counter::e, int>>;
  // A mission without a total has counted nothing yet and reads as zero. The total comes from the
  // client's data, so each reading below follows a new login.
  const auto counted = [](const char* mission) {
    const auto total = Me()->GetMissionAndQuest_Total(mission);
    return total ? total->progress : 0;
  };
  // Takes the base of all these reports, so lost and won battles can have their counts filled in
  // the same way.
  const auto withCounts = [](ServerRequest_BattleReport& report, const Counts& counts) {
    for (const auto& [counter, count] : counts)
      report.questProg.push_back(New<ServerData_QuestProgress>(counter, count));
  };
  // Names the level whose foes set the limits, and ends a battle with the counts given. Lost
  // battles are included because their kills count towards missions as well.
  struct Mode {
    const char* name;
    const char* level;
    std::function<R::e()> enter;
    std::function<R::e(const Counts&)> end;
  };
  const auto enterFirstRound = [this] {
    const auto entry = New<ServerRequest_Play_Scenario>();
    entry->mainStage = entry->subStage = entry->difficulty = entry->squardIndex = 0;
    return SendRaw(entry)->Code();
  };
  const auto enterHunt = [this] {
    const auto entry = New<ServerRequest_Play_HuntMode>();
    entry->squardIndex = entry->huntStage = 0;
    return SendRaw(entry)->Code();
  };
  const Mode modes[] = {
      {"a lost round", "Stage_1_1", enterFirstRound,
       [&](const Counts& counts) {
         const auto report = New<ServerRequest_PlayFailed_Scenario>();
         withCounts(*report, counts);
         return SendRaw(report)->Code();
       }},
      {"a won round", "Stage_1_1", enterFirstRound,
       [&](const Counts& counts) {
         // The wait makes the 55 seconds believable, so the counts alone decide whether the result
         // is taken.
         Wait(60);
         const auto result = New<ServerRequest_PlayResult_Scenario>();
         result->mainStage = result->subStage = result->difficulty = result->squardIndex = 0;
         result->squardAlived = {Flag{true}, Flag{true}, Flag{true}};
         result->clearTime = 55;
         withCounts(*result, counts);
         return SendRaw(result)->Code();
       }},
      {"a lost hunt", "Hunt", enterHunt,
       [&](const Counts& counts) {
         const auto report = New<ServerRequest_PlayFailed_HuntMode>();
         withCounts(*report, counts);
         return SendRaw(report)->Code();
       }},
  };
  for (const Mode& mode : modes) {
    const Server::LevelFoes foes = Server::LevelFoes::Of(mode.level).value();
    // Each case goes over a limit: one boss too many, one enemy too many, more overkills than
    // enemies, and bosses far beyond any level. In the third the kills themselves are within the
    // limit, so the overkills cause the refusal. On a level without a boss the first case claims
    // one.
    const Counts forged[] = {
        {{Counter::MISSION_KILL_ENPC, 20}, {Counter::MISSION_KILL_BOSS, foes.bosses + 1}},
        {{Counter::MISSION_KILL_ENPC, foes.enemies + 1}},
        {{Counter::MISSION_KILL_ENPC, foes.enemies}, {Counter::MISSION_OVERKILL_COUNT, foes.enemies + 1}},
        {{Counter::MISSION_KILL_BOSS, 500}},
    };
    LogInAgain();
    const int kills = counted("MISSION_KILL_ENPC");
    const int bosses = counted("MISSION_KILL_BOSS");
    // The loop variable has to be a reference: the case number in the message is its distance from
    // the start of the array, which a copy would not have.
    for (const Counts& counts : forged) {
      ASSERT_EQ(mode.enter(), R::OK_Success) << mode.name;
      EXPECT_EQ(mode.end(counts), kImpossible)
          << mode.name << " with counts beyond its level, case " << &counts - forged;
    }
    LogInAgain();
    // A refused report adds nothing, not even the counts in it that were within their limits.
    EXPECT_EQ(counted("MISSION_KILL_ENPC"), kills) << mode.name;
    EXPECT_EQ(counted("MISSION_KILL_BOSS"), bosses) << mode.name;

    ASSERT_EQ(mode.enter(), R::OK_Success) << mode.name;
    // Counts exactly at the limits are accepted and added in full, so the limits themselves are
    // allowed.
    EXPECT_EQ(mode.end({{Counter::MISSION_KILL_ENPC, foes.enemies}, {Counter::MISSION_KILL_BOSS, foes.bosses}}),
              R::OK_Success)
        << mode.name << " that felled all its level brings out";
    LogInAgain();
    EXPECT_EQ(counted("MISSION_KILL_ENPC"), kills + foes.enemies) << mode.name;
    EXPECT_EQ(counted("MISSION_KILL_BOSS"), bosses + foes.bosses) << mode.name;
  }
}

TEST_F(ResultDefences, AWonRoundIsPaidForNoMoreOverkillsThanItsLevelBringsOut) {
  const auto entry = New<ServerRequest_Play_Scenario>();
  entry->mainStage = entry->subStage = entry->difficulty = entry->squardIndex = 0;
  ASSERT_EQ(SendRaw(entry)->Code(), R::OK_Success);
  Wait(60);
  const auto result = New<ServerRequest_PlayResult_Scenario>();
  result->mainStage = result->subStage = result->difficulty = result->squardIndex = 0;
  result->squardAlived = {Flag{true}, Flag{true}, Flag{true}};
  result->clearTime = 55;
  // Unlike the mission counts, too many overkills do not spoil the result: it is accepted and paid
  // up to the number of enemies. On a level with 12 enemies at 3 each, the pay would be 36 and not
  // 150.
  result->overKillReward = 50;
  const auto reply = SendRaw(result);
  ASSERT_EQ(reply->Code(), R::OK_Success);
  const auto stage = GameTable_Stage::Instance()->FindSubStageTableData(0, 0, eDifficulty::Normal, false);
  EXPECT_EQ(reply->rewardOverkill, Server::LevelFoes::Of("Stage_1_1")->enemies * stage->rewardOverKill);
}

// A level whose script could bring out enemies without end would leave its battles' kills unchecked.
TEST_F(ResultDefences, EveryStagesLevelBringsOutSoManyFoesAtMost) {
  const Ref<GameTable_Stage> stages = GameTable_Stage::Instance();
  // Gathers the stages of every mode from the separate lists that hold them. A list left out here
  // would have its levels go unchecked.
  std::vector<Ptr<SubStageTableData>> all;
  for (const auto& chapter : stages->TableData()) {
    for (const auto& round : chapter->subStages) {
      for (const auto& stage : round->stages) all.push_back(stage);
      for (const auto& stage : round->nuclearStage) all.push_back(stage);
    }
  }
  // Goes through pointers to the lists, so that the lists are not copied into the braces.
  for (const auto* list : {&stages->HuntModeStages(), &stages->RaidModeStages(), &stages->TimeAttackStages(),
                           &stages->IdleModeStages(), &stages->ClanBattleModeStages()}) {
    all.insert(all.end(), list->begin(), list->end());
  }
  for (const auto& rounds : stages->DailyDungeonStages()) all.insert(all.end(), rounds.begin(), rounds.end());
  for (const auto& dungeon : GameTable_Event::Instance()->DungeonList().Values()) {
    all.insert(all.end(), dungeon->stages.begin(), dungeon->stages.end());
  }
  // Several stages may use the same level; the set has each level checked once. Empty places in
  // the lists are skipped.
  std::set<std::string> levels;
  for (const auto& stage : all) {
    if (stage) levels.insert(stage->scenarioName);
  }
  // Guards against tables that loaded empty or nearly so, with which the loop below would pass
  // without having checked much.
  EXPECT_GE(levels.size(), 20u);
  for (const std::string& level : levels) {
    const auto foes = Server::LevelFoes::Of(level);
    // Asserted rather than expected, because the lines below read the value and must not do so
    // when there is none.
    ASSERT_TRUE(foes.has_value()) << level;
    EXPECT_GT(foes->enemies, 0) << level;
    // Bosses are counted among the enemies, so they can equal them in number but not exceed them.
    EXPECT_LE(foes->bosses, foes->enemies) << level;
  }
}

TEST_F(ResultDefences, EnteringAgainWithoutAnEndEarnsNoFriendship) {
  // The lender logs in first so that the account exists and its ID can be lent from; the borrower
  // is the one still logged in afterwards.
  LogIn("lender");
  const std::string lender = Me()->UniqueID();
  LogIn("borrower");
  const int stamina = Me()->GetFood();
  const auto points = [&] {
    LogInAgain();
    return Me()->LastUserData()->friendship->friendshipPointTotal;
  };
  // Twenty entries, each with a borrowed striker and none with an end. If borrowing paid at once,
  // the total would already hold twenty gifts.
  for (int i = 0; i < 20; ++i) {
    const auto entry = New<ServerRequest_Play_Scenario>();
    entry->mainStage = entry->subStage = entry->difficulty = entry->squardIndex = 0;
    ASSERT_EQ(SendRaw(entry)->Code(), R::OK_Success);
    const auto borrow = New<ServerRequest_UseFriendCharacter>();
    borrow->friendid = lender;
    ASSERT_TRUE(SendRaw(borrow)->IsSuccess());
  }
  EXPECT_EQ(points(), 0) << "no battle has ended";
  const auto box = New<ServerRequest_UseFriendshipPoint>();
  // The box is bought with friendship points, and its refusal confirms on the spending side that
  // there are none.
  box->rboxid = {GameTable_EnvVars::GetVarString(eGameEnvVar::GAME_RANDOMBOX_FRIENDSHIP_REWARD_01)};
  EXPECT_EQ(SendRaw(box)->Code(), R::GameErr_NotEnoughToken);

  // The last battle ends, lost, and pays its striker's points; a lost battle costs no stamina.
  ASSERT_TRUE(SendRaw(New<ServerRequest_PlayFailed_Scenario>())->IsSuccess());
  // One battle has ended, so the points of one loan are paid and not of twenty. The stamina is
  // compared with the amount from before the first entry.
  EXPECT_EQ(points(), GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_USE_NOTFRIEND_GIFT_POINT_COUNT_VALUE));
  EXPECT_EQ(Me()->GetFood(), stamina);
}

}  // namespace
