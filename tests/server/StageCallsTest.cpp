/*
 * Battles of many modes are played here through the client's own calls, and the server's answers
 * and the client's resulting state are checked. A run has a fixed order: a start request, time
 * passing on the shared clock, then a result report, which the server takes once for each battle
 * it started. Arrange and OnServer prepare state on the server's side, while Me() reads what the
 * client believes. Many tests end with ExpectSameAsFreshLogin, so a change that reaches only one
 * of the two sides shows up. SendRaw carries requests built by hand, for what the client's own
 * methods would not send.
 */
#include "base/Clock.h"
#include "game/content/boxes/RandomBoxTableData.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/seasons/GameTable_TimeAttack.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/StageChecks.h"
#include "net/calls/SweepCalls.h"
#include "server/battle/RaidStarts.h"
#include "support/game/ServerTest.h"

namespace {

using R = eServerResult;
using Tids = FullUserData::Tids;
using Rank = eGameClearRank;

// Only the first of the three flags is set, as in the time-attack line-ups below, where one
// fighter stands beside two kNoID slots.
const std::vector<bool> kAllAlive = {true, false, false};

// The fixture adds no fields. What Enter begins is remembered by the server alone, so Enter and
// Report must name the same round to belong together.
struct StageCalls : ServerTest {
  /// A battle lasts so long on the server's clock too, which holds its clear time against it.
  static void Fight(float seconds) { Clock::Advance(TimeSpan::FromSeconds(seconds)); }

  // Only starts the battle and gives the start's code; nothing is paid out until Report. The round
  // counts from 0.
  R::e Enter(int round, uint8_t difficulty = 0) {
    return Call(&FullUserData::RequestGamePlay_Scenario, 0, round, difficulty, false, Tids(), nullptr);
  }

  // Moves the clock before it reports, so that the claimed seconds have really passed for the
  // server. It does not start a battle, so calling it without Enter tests the refusal. The
  // difficulty is fixed at 0, and gold is merely what the client claims to have picked up.
  Ptr<ServerResponse_PlayResult> Report(int round, float seconds = 30, int gold = 0) {
    Fight(seconds);
    return Call(&FullUserData::RequestGameResult_Scenario, nullptr, 0, round, 0, false, kAllAlive, seconds, true, gold,
                Tids());
  }

  Ptr<ServerResponse_PlayResult> Clear(int round, float seconds = 30) {
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void. After a failed
    // start the report is still sent, and the caller gets its reply.
    EXPECT_EQ(Enter(round), R::OK_Success);
    return Report(round, seconds);
  }

  static int64_t Ivan() { return Me()->HeadCharacter()->uniqueID; }

  /// The stages of this week's time attack, each once.
  static std::string TimeAttackOfTheWeek(size_t index) {
    std::vector<std::string> tids;
    // The week's rows can name a stage more than once. Taking each tid at its first appearance
    // keeps the table's order, so indexes 0 and 1 are sure to be different stages.
    for (const auto& row :
         GameTable_TimeAttack::Instance()->GetTimeAttackDataCurWeek(GameTable_TimeAttack::GetOpenOrder())) {
      if (std::ranges::count(tids, row->TId()) == 0) tids.push_back(row->TId());
    }
    return tids.at(index);
  }

  /// Enters, reports and, as the result screen does, registers a time-attack run; gives the result's code.
  R::e RunTimeAttack(const std::string& tid, int64_t fighter, float seconds) {
    EXPECT_EQ(Call(&FullUserData::RequestGamePlay_TimeAttack, tid, eDifficulty::Normal), R::OK_Success);
    Fight(seconds);
    const auto result = Call(&FullUserData::RequestGameResult_TimeAttack, nullptr, tid, seconds,
                             std::vector{fighter, kNoID, kNoID}, eDifficulty::Normal);
    // A missing reply becomes NetErr_Unknown and a refused result gives its own code. In both
    // cases the run is not registered, so a refused fighter leaves no score behind.
    if (!result || !result->IsSuccess()) return result ? result->Code() : R::NetErr_Unknown;
    // The score is passed as 0 because the server works it out itself. The outcome of this call is
    // not part of the returned code.
    Call(&FullUserData::RequestRankRegist_TimeAttack, nullptr, tid, 0, seconds, eInGameResult::win, eDifficulty::Normal,
         true);
    return R::OK_Success;
  }

  // Searches the client's copy of the state, so it shows the record as the last game reply left
  // it, which can lag behind the server. The result is null while the stage has no record.
  static Ptr<ServerData_TimeAttackState> TimeAttackRecord(const std::string& tid) {
    return FindRecord(Me()->TimeAttackInfo()->timeAttackState, &ServerData_TimeAttackState::timeAttackTid, tid);
  }
};

TEST_F(StageCalls, ARoundCostsOncePaysOnceAndOpensTheNext) {
  const auto stage = StageChecks::ScenarioStage(0, 0, 0, false);
  const int food = Me()->GetFood();
  const int64_t silver = Me()->GetMoney(eMoneyType::DEFAULT);
  const int64_t gems = Me()->GetCash();
  EXPECT_EQ(Report(0)->Code(), R::GameErr_CantPlayStage) << "no battle was started";

  // One second over the stage's clear time is enough to drop the rank from S to A, which leaves
  // room for a better run later.
  const auto first = Clear(0, stage->clearTime + 1);
  ASSERT_TRUE(first->IsSuccess());
  EXPECT_EQ(first->clearRank, Rank::A);
  EXPECT_EQ(Me()->GetFood(), food - stage->requireCost);
  EXPECT_GT(first->resultMoney->moneyDefault, 0);
  // The reply's figure must be exactly what was added to the purse, so the money shown and the
  // money held cannot drift apart.
  EXPECT_EQ(Me()->GetMoney(eMoneyType::DEFAULT), silver + first->resultMoney->moneyDefault);
  EXPECT_GT(Me()->GetCash(), gems) << "a first clear pays gems";
  // Comparing with the bare rewards works because a new account and its head character both start
  // with no experience.
  EXPECT_EQ(Me()->UserExp(), stage->accountExpReward);
  EXPECT_EQ(Me()->HeadCharacter()->exp, stage->clearExp);
  EXPECT_TRUE(Me()->GetScenarioStagePlayable(eDifficulty::Normal, 1));
  // The first report used up the battle, so sending it again must not pay a second time.
  EXPECT_EQ(Report(0)->Code(), R::GameErr_CantPlayStage) << "it has been paid";

  // The second clear takes the default 30 seconds and earns S, but the gems were for the first
  // clear only.
  EXPECT_EQ(Clear(0)->resultMoney->GetCashState(), 0);
  // A slower run after the S: the ranks come in the order A, S, A, and the stored one must stay at
  // S.
  Clear(0, stage->clearTime + 1);
  EXPECT_EQ(Me()->GetScenarioStageState(eDifficulty::Normal, 0), Rank::S) << "the best rank stays";
  // Five reports were sent, but two were refused for want of a battle, so the mission counts 3.
  EXPECT_EQ(Me()->GetMissionAndQuest_Total("MISSION_CLEAR_EPISORD_NORMAL_CH1")->progress, 3);
  ExpectSameAsFreshLogin();
}

// A character at its top level fills its last bar in battle as it does when fed, and goes no further.
TEST_F(StageCalls, ABattleRaisesATopLevelCharacterAsFarAsFeedingDoes) {
  // Experience at which the last bar is full, the highest value a character may hold.
  const auto top = [](const ServerData_Actor& character) {
    return GameTable_EnvVars::GetReqExpByLevel(character.GetMaxLevel());
  };
  // Experience at which the top level has just been reached and its bar is still empty, one step
  // below top in the same table.
  const auto reached = [](const ServerData_Actor& character) {
    return GameTable_EnvVars::GetReqExpByLevel(character.GetMaxLevel() - 1);
  };
  Arrange([&](Server::Player& player) {
    ServerData_Actor& ivan = *player.Character(player.state.headCharID);
    ivan.exp = reached(ivan);
  });
  const uint32_t gained = StageChecks::ScenarioStage(0, 0, 0, false)->clearExp;
  Clear(0);
  // From an empty last bar the whole reward fits unless it is larger than the bar; min covers both
  // cases, whatever numbers the table holds.
  EXPECT_EQ(Me()->HeadCharacter()->exp,
            std::min(reached(*Me()->HeadCharacter()) + gained, top(*Me()->HeadCharacter())));
  // With one point missing, a reward of any size may add just that one point. This is the case in
  // which the cap must cut the gain.
  Arrange([&](Server::Player& player) {
    ServerData_Actor& ivan = *player.Character(player.state.headCharID);
    ivan.exp = top(ivan) - 1;
  });
  Clear(0);
  EXPECT_EQ(Me()->HeadCharacter()->exp, top(*Me()->HeadCharacter()));
}

TEST_F(StageCalls, EveryModeWaitsForItsAccountLevel) {
  const std::string timeAttack =
      GameTable_TimeAttack::Instance()->GetTimeAttackDataCurWeek(GameTable_TimeAttack::GetOpenOrder()).at(0)->TId();
  // In the order in which they open.
  const std::pair<eGameEnvVar::e, std::function<R::e()>> kGated[] = {
      {eGameEnvVar::OPEN_ACCOUNT_LEVEL_WEEKLY,
       [&] {
         return Call(&FullUserData::RequestGamePlay_DailyDungeon, eDifficulty::Normal, eWeekType::Mon, 0, 1, nullptr);
       }},
      {eGameEnvVar::OPEN_ACCOUNT_LEVEL_CHALLENGE,
       [&] {
         return Call(&FullUserData::RequestGamePlay_HuntMode, GameTable_Stage::Instance()->HuntModeStages().at(0),
                     Tids(), nullptr);
       }},
      {eGameEnvVar::OPEN_ACCOUNT_LEVEL_INFINITY,
       [&] { return Call(&FullUserData::RequestGamePlay_IdleMode, "IDLE_STAGE_01"); }},
      {eGameEnvVar::OPEN_ACCOUNT_LEVEL_TIMEATTACK,
       [&] { return Call(&FullUserData::RequestGamePlay_TimeAttack, timeAttack, eDifficulty::Normal); }},
  };
  // The order of the list matters. Account levels only rise here, so a mode listed after one with
  // a higher level would already be open, and the ASSERT below would stop the test.
  for (const auto& [level, enter] : kGated) {
    SCOPED_TRACE(static_cast<int>(level));
    ASSERT_GT(GameTable_EnvVars::GetVarInt(level), Me()->LastUserData()->GetUserLevel());
    // The same request is sent before and after the level is reached, so the level is the only
    // thing that can turn the refusal into a success.
    EXPECT_EQ(enter(), R::GameErr_NotEnoughLevel);
    ReachAccountLevel(GameTable_EnvVars::GetVarInt(level));
    EXPECT_EQ(enter(), R::OK_Success);
  }
  ExpectSameAsFreshLogin();
}

TEST_F(StageCalls, TheServerGuardsWhatTheClientLeavesOpen) {
  EXPECT_EQ(Enter(0, eDifficulty::Hard), R::GameErr_CantPlayStage);
  EXPECT_EQ(Call(&FullUserData::RequestGamePlay_Raid, "RAID_NORMAL", "RAID_STAGE_01", Ivan()),
            R::GameErr_NotEnoughLevel);
  EXPECT_EQ(Call(&FullUserData::Request_ClanBattle, "CLAN_STAGE_01"), R::GameErr_Clan_Not_Exist);
  EXPECT_EQ(Call(&FullUserData::ReqeustGameContinue), R::GameErr_CantPlayStage);
  // Reaching this level also passes the daily dungeon's lower one. The two refusals that follow
  // are therefore about stages not yet opened, CantPlayStage, and not about the account level.
  ReachAccountLevel(GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_INFINITY));
  EXPECT_EQ(Call(&FullUserData::RequestGamePlay_IdleMode, "IDLE_STAGE_02"), R::GameErr_CantPlayStage);
  EXPECT_EQ(Call(&FullUserData::RequestGamePlay_DailyDungeon, eDifficulty::Normal, eWeekType::Mon, 0, 3, nullptr),
            R::GameErr_CantPlayStage);
  Enter(0);
  // The client claims two thousand million gold for a 30-second round. The payout must stay under
  // 20,000, so the claim cannot be taken at its word.
  EXPECT_LT(Report(0, 30, 2'000'000'000)->resultMoney->moneyDefault, 20'000);
}

TEST_F(StageCalls, OnlyABoxThatWasPickedUpIsGiven) {
  // Counts the entries in the client's list of buff items, not how many each stack holds.
  const auto tonics = [] { return Me()->ItemListBuffItem().size(); };
  Enter(0);
  // Cleared between the start and the report, so this report brings no tonic. The round still
  // counts as cleared, or Clear(1) could not start the next one.
  Me()->LastUserData()->sig = nullptr;
  Report(0);
  EXPECT_EQ(tonics(), 0u);
  Clear(1);
  EXPECT_EQ(tonics(), 1u);
}

TEST_F(StageCalls, ALostBattleCostsOnlyItsContinues) {
  const int food = Me()->GetFood();
  const int64_t gems = Me()->GetCash();
  Enter(0);
  // The battle allows four continues and the fifth is refused, while the battle itself stays open
  // for the report below.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Call(&FullUserData::ReqeustGameContinue), R::OK_Success);
  EXPECT_EQ(Call(&FullUserData::ReqeustGameContinue), R::GameErr_CantPlayStage);

  const auto report = New<ServerRequest_PlayFailed_Scenario>();
  // Progress made in a lost battle still counts: the 7 kills must turn up in the mission total
  // after the new login.
  report->questProg = {New<ServerData_QuestProgress>(eMissionIngameData::MISSION_KILL_ENPC, 7)};
  EXPECT_TRUE(SendRaw(report)->IsSuccess());
  // Reporting the defeat ended the battle, so it cannot be turned into a win afterwards.
  EXPECT_EQ(Report(0)->Code(), R::GameErr_CantPlayStage);
  // The defeat was sent by hand, past the client's own bookkeeping, so the client has to load its
  // state again before it is compared.
  LogInAgain();
  EXPECT_EQ(Me()->GetFood(), food);
  // Four continues were paid for; the refused fifth must not be charged. Food is back at its old
  // value, so entering and losing costs none.
  EXPECT_EQ(Me()->GetCash(), gems - 4 * ServerRequest_PlayContinue_Scenario::PriceOf().amount);
  EXPECT_EQ(Me()->GetMissionAndQuest_Total("MISSION_KILL_ENPC")->progress, 7);
}

// A continue is sold only where the battle offers one, and no more often than it does.
TEST_F(StageCalls, OnlyTheModesThatOfferAContinueSellOne) {
  // Enough experience to lift every mode's level gate, so that only the continue rules are tested.
  Arrange([](Server::Player& player) { player.AddAccountExp(100'000); });
  struct Mode {
    const char* name;
    int continues;
    std::function<R::e()> enter;
  };
  const Mode kModes[] = {
      {"raid", GameTable_EnvVars::GetVarInt(eGameEnvVar::CONTINUE_LIMIT_COUNT_RAID),
       [&] { return Call(&FullUserData::RequestGamePlay_Raid, "RAID_NORMAL", "RAID_STAGE_01", Ivan()); }},
      {"hunt", 0,
       [&] {
         return Call(&FullUserData::RequestGamePlay_HuntMode, GameTable_Stage::Instance()->HuntModeStages().at(0),
                     Tids(), nullptr);
       }},
      {"patrol", 0, [&] { return Call(&FullUserData::RequestGamePlay_IdleMode, "IDLE_STAGE_01"); }},
  };
  for (const Mode& mode : kModes) {
    SCOPED_TRACE(mode.name);
    ASSERT_EQ(mode.enter(), R::OK_Success);
    // With a limit of 0 this loop does not run, and the very first continue must be refused. For
    // the raid the limit comes from the game's variables, so the test follows a changed setting.
    for (int i = 0; i < mode.continues; ++i) EXPECT_EQ(Call(&FullUserData::ReqeustGameContinue), R::OK_Success);
    EXPECT_EQ(Call(&FullUserData::ReqeustGameContinue), R::GameErr_CantPlayStage);
  }
}

TEST_F(StageCalls, TopRanksEarnRewardsAndSweeps) {
  // Gives null when there is nothing to claim, which is why the refusals are checked with
  // EXPECT_FALSE and not by a code.
  const auto claim = [&] { return Call(&FullUserData::RequestScenarioSRankClearReward, 0, 0, 0); };
  Clear(0);
  Clear(1);
  EXPECT_FALSE(claim());
  // The third S makes the reward due: two are not enough, three pay 30 gems, and a second claim
  // gets nothing.
  Clear(2);
  EXPECT_EQ(claim()->rewards->moneyData->GetCashState(), 30);
  EXPECT_FALSE(claim());

  const int food = Me()->GetFood();
  const int tickets = SweepTicketsLeft(*Me()->StageSweep());
  // Sweeps round 1 four times at once. Every sweep costs the round's full food price and one
  // ticket, and gives a result of its own.
  const auto sweep = Call(&FullUserData::RequestStageSweep_Scenario, 4, 0, 1, 0, Tids());
  ASSERT_TRUE(sweep->IsSuccess());
  EXPECT_EQ(sweep->sweepResult.size(), 4u);
  EXPECT_EQ(Me()->GetFood(), food - 4 * StageChecks::ScenarioStage(0, 1, 0, false)->requireCost);
  EXPECT_EQ(SweepTicketsLeft(*Me()->StageSweep()), tickets - 4);
  // Rounds 0 to 2 were cleared above, so round 3 has no clear to repeat.
  EXPECT_EQ(Call(&FullUserData::RequestStageSweep_Scenario, 1, 0, 3, 0, Tids())->Code(), R::GameErr_DataConflicted)
      << "it was never cleared";
  EXPECT_EQ(Call(&FullUserData::RequestStageSweep_Recharge), R::OK_Success);
  // The recharge gives back the 4 tickets used, and the count returns to what it was before the
  // sweep.
  EXPECT_EQ(SweepTicketsLeft(*Me()->StageSweep()), tickets);
  ExpectSameAsFreshLogin();
}

TEST_F(StageCalls, StaminaGetsDearerAndAdvertsRunOut) {
  const int64_t gems = Me()->GetCash();
  const int full = Me()->GetFood();
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Call(&FullUserData::RequestStageSweep_Food), R::OK_Success);
  // The price rises with each purchase: the first costs 40 gems and the second 60.
  EXPECT_EQ(Me()->GetCash(), gems - 40 - 60);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Call(&FullUserData::RequestStageSweep_FoodAd), R::OK_Success);
  EXPECT_EQ(Call(&FullUserData::RequestStageSweep_FoodAd), R::GameErr_NotEnoughAdNumber);
  // Each refill adds a full bar on top of what is there: 1 at the start, 2 bought and 3 from
  // adverts make 6. The refused fourth advert adds nothing.
  EXPECT_EQ(Me()->GetFood(), 6 * full);
  ExpectSameAsFreshLogin();
}

TEST_F(StageCalls, TheHuntTheDailyDungeonAndThePatrolKeepTheirProgress) {
  // This gate is the highest of the three modes played here, so one call opens them all.
  ReachAccountLevel(GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_INFINITY));
  const auto floor = GameTable_Stage::Instance()->HuntModeStages().at(0);
  EXPECT_EQ(Call(&FullUserData::RequestGamePlay_HuntMode, floor, Tids(), nullptr), R::OK_Success);
  Fight(30);
  EXPECT_GT(Call(&FullUserData::RequestGameResult_HuntMode, nullptr, 0, kAllAlive, 30.0f, true)->resultMoney->runeDust,
            0);
  // A hunt floor that has been cleared cannot be entered again.
  EXPECT_EQ(Call(&FullUserData::RequestGamePlay_HuntMode, floor, Tids(), nullptr), R::GameErr_CantPlayStage);

  Call(&FullUserData::RequestGamePlay_DailyDungeon, eDifficulty::Normal, eWeekType::Mon, 0, 1, nullptr);
  Fight(30);
  Call(&FullUserData::RequestGameResult_DailyDungeon, nullptr, eDifficulty::Normal, eWeekType::Mon, 0, 1, kAllAlive,
       30.0f, true, Tids());
  EXPECT_TRUE(Call(&FullUserData::RequestStageSweep_Daily, 2, 0, eWeekType::Mon, 0, 1, Tids())->IsSuccess());
  // One dungeon was played and two were swept, and sweeps count like clears: 1 + 2 = 3.
  EXPECT_EQ(Me()->GetMissionAndQuest_Total("MISSION_CLEAR_DAILY_DUNGEON_NORMAL")->progress, 3);

  // The stages come in order because each opens with the clear of the one before, while the last
  // may be repeated. That makes five runs.
  for (const char* stage : {"IDLE_STAGE_01", "IDLE_STAGE_02", "IDLE_STAGE_03", "IDLE_STAGE_03", "IDLE_STAGE_03"}) {
    EXPECT_EQ(Call(&FullUserData::RequestGamePlay_IdleMode, stage), R::OK_Success);
    Fight(30);
    Call(&FullUserData::RequestGameResult_IdleMode, nullptr, stage, 30.0f, kAllAlive, eDifficulty::Normal);
  }
  const int food = Me()->GetFood();
  EXPECT_EQ(Call(&FullUserData::Request_ExchangeStamina), R::OK_Success);
  // After the five patrols one exchange goes through, for 1 food; a second right after it finds
  // too few tokens.
  EXPECT_EQ(Call(&FullUserData::Request_ExchangeStamina), R::GameErr_NotEnoughToken);
  EXPECT_EQ(Me()->GetFood(), food + 1);
  ExpectSameAsFreshLogin();
}

TEST_F(StageCalls, AnEventDungeonPaysTokensUpToItsDailyLimit) {
  const char* dungeon = "Dungeon_Roulette";
  ASSERT_EQ(Call(&FullUserData::RequestGamePlay_EventDungeon, dungeon, 0, nullptr), R::OK_Success);
  Fight(30);
  const auto result =
      Call(&FullUserData::RequestGameResult_EventDungeon, nullptr, dungeon, 0, kAllAlive, 30.0f, true, Tids());
  EXPECT_EQ(result->resultGoods.at(0)->value, 2);
  // The battle paid 2 tokens and nine sweeps add 9 * 2 = 18. The total of 20 is the day's limit,
  // so the next start is refused.
  EXPECT_TRUE(Call(&FullUserData::RequestStageSweep_Event, 9, dungeon, 0, Tids())->IsSuccess());
  EXPECT_EQ(Me()->GetEventGoods("Token_Roulette")->value, 20);
  EXPECT_EQ(Call(&FullUserData::RequestGamePlay_EventDungeon, dungeon, 0, nullptr), R::GameErr_NotEnoughToken);
  ExpectSameAsFreshLogin();
}

// Hands out the table's own entry and not a copy, so changing its times changes the event for
// whoever reads the table. The refusal cases below depend on this. The tid must name an event in
// the table.
Ptr<EventData> ScheduleOf(const std::string& tid) {
  const auto& events = GameTable_Event::Instance()->AllEventData();
  return *std::ranges::find_if(events, [&](const auto& event) { return event->TId() == tid; });
}

TEST_F(StageCalls, APastEventsDungeonIsPlayedLongAfterItsEventHasEnded) {
  const char* tid = "Dungeon_FirstSnow";
  ASSERT_FALSE(ScheduleOf(tid)->IsRunning());
  const auto dungeon = GameTable_Event::Instance()->GetEventDungeonData(tid);
  // Stage 0 has to come first, since its clear is what makes stage 1 playable; each turn checks
  // that the next stage has opened.
  for (int stage = 0; stage < 2; ++stage) {
    ASSERT_EQ(Call(&FullUserData::RequestGamePlay_EventDungeon, tid, stage, nullptr), R::OK_Success);
    Fight(30);
    const auto result =
        Call(&FullUserData::RequestGameResult_EventDungeon, nullptr, tid, stage, kAllAlive, 30.0f, true, Tids());
    ASSERT_TRUE(result->IsSuccess());
    EXPECT_EQ(result->clearRank, Rank::S);
    EXPECT_GT(result->resultMoney->moneyDefault, 0);
    EXPECT_TRUE(result->resultGoods.empty()) << "it pays no event goods any more";
    EXPECT_TRUE(Me()->GetEventStageCleared(*dungeon, stage));
    EXPECT_TRUE(Me()->GetEventStagePlayable(*dungeon, stage + 1));
  }
  EXPECT_TRUE(Call(&FullUserData::RequestStageSweep_Event, 2, tid, 1, Tids())->IsSuccess());
  ExpectSameAsFreshLogin();
}

// One way in which an event dungeon can be closed. The text in what also becomes the test's name,
// so it may hold only letters, digits and underscores.
struct EventDungeonRefusal {
  const char* what;
  const char* dungeon;
  // Runs after stage 0 has been cleared and gets the current time in milliseconds, the unit of the
  // events' start and end times.
  std::function<void(int64_t now)> arrange;

  // GoogleTest finds this function by its name and prints the case's label with it, where it would
  // otherwise dump the bytes of the struct.
  friend void PrintTo(const EventDungeonRefusal& refusal, std::ostream* out) { *out << refusal.what; }
};

struct EventDungeonRefusals : StageCalls, testing::WithParamInterface<EventDungeonRefusal> {};

TEST_P(EventDungeonRefusals, RefuseTheStartAndTheSweep) {
  const EventDungeonRefusal& refusal = GetParam();
  const auto dungeon = GameTable_Event::Instance()->GetEventDungeonData(refusal.dungeon);
  // A clear from before lets the client ask for a sweep.
  ASSERT_EQ(Call(&FullUserData::RequestGamePlay_EventDungeon, refusal.dungeon, 0, nullptr), R::OK_Success);
  Fight(30);
  ASSERT_TRUE(
      Call(&FullUserData::RequestGameResult_EventDungeon, nullptr, refusal.dungeon, 0, kAllAlive, 30.0f, true, Tids())
          ->IsSuccess());
  // The event closes only now, between the clear of stage 0 and the start of stage 1. Closed any
  // earlier, the first start would fail and there would be nothing to sweep.
  refusal.arrange(Clock::UnixMilliseconds());
  const int food = Me()->GetFood();

  EXPECT_EQ(Call(&FullUserData::RequestGamePlay_EventDungeon, refusal.dungeon, 1, nullptr), R::GameErr_EndTime);
  EXPECT_EQ(
      Call(&FullUserData::RequestGameResult_EventDungeon, nullptr, refusal.dungeon, 1, kAllAlive, 30.0f, true, Tids())
          ->Code(),
      R::GameErr_CantPlayStage)
      << "no battle was started";
  EXPECT_EQ(Call(&FullUserData::RequestStageSweep_Event, 1, refusal.dungeon, 0, Tids())->Code(), R::GameErr_EndTime);
  EXPECT_FALSE(Me()->GetEventStageCleared(*dungeon, 1));
  // Three requests were refused since the food was noted, and none of them may have cost anything.
  EXPECT_EQ(Me()->GetFood(), food);
}

// The cases close a dungeon by its end time, by its place among the past events, and by a start
// that lies ahead. The last function builds each test's name from the label.
INSTANTIATE_TEST_SUITE_P(
    , EventDungeonRefusals,
    testing::Values(EventDungeonRefusal{"EndedEvent", "Dungeon_Dice",
                                        [](int64_t now) { ScheduleOf("Dungeon_Dice")->validEndTIme = now - 1; }},
                    EventDungeonRefusal{"EndedEventNoLongerAmongThePastOnes", "Dungeon_FirstSnow",
                                        [](int64_t) {
                                          for (const auto& list : GameTable_Event::Instance()->EventList())
                                            list->prevEvent = false;
                                        }},
                    EventDungeonRefusal{"PastEventsListWithAnEventYetToBegin", "Dungeon_FirstSnow",
                                        [](int64_t now) {
                                          // Both times move, since the old end lies in the past.
                                          // The window opens a minute from now, and the test lets
                                          // no battle time pass after this point, so the event
                                          // stays ahead.
                                          ScheduleOf("Dungeon_FirstSnow")->validStartTIme = now + 60'000;
                                          ScheduleOf("Dungeon_FirstSnow")->validEndTIme = now + 120'000;
                                        }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(StageCalls, ARaidPaysThreeTimesADayAndThenForTickets) {
  Arrange([](Server::Player& player) {
    player.AddAccountExp(100'000);
    player.state.GetItemState("Ticket_NormalRaid", true)->stackCount = 1;
  });
  // Three runs are paid by the day's allowance and the fourth by the single ticket given above.
  // The fifth can still be started and reported, but earns no raid points.
  for (const bool isPaid : {true, true, true, true, false}) {
    // The start is recorded directly on the server before each request, with a list that holds
    // just this player.
    OnServer([](Server::Call& call) {
      Server::RaidStarts::Record(call, {Me()->UniqueID()}, "RAID_NORMAL", "RAID_STAGE_01");
    });
    ASSERT_EQ(Call(&FullUserData::RequestGamePlay_Raid, "RAID_NORMAL", "RAID_STAGE_01", Ivan()), R::OK_Success);
    Fight(60);
    const auto result =
        Call(&FullUserData::RequestGameResult_Raid, nullptr, "RAID_NORMAL", "RAID_STAGE_01", 60.0f, 0, Tids(), true);
    EXPECT_EQ(result->resultMoney->raidPoint > 0, isPaid);
  }
  ExpectSameAsFreshLogin();
}

TEST_F(StageCalls, ATimeAttackIsScoredByTheServerAndRankedOnce) {
  ReachAccountLevel(GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_TIMEATTACK));
  const std::string tid = TimeAttackOfTheWeek(0);
  const auto step = [](int index) {
    return Tids{GameTable_Rank::Instance()->TimeAttackScoreRewards().at(index)->reward->TId()};
  };
  ASSERT_EQ(Call(&FullUserData::RequestGamePlay_TimeAttack, tid, eDifficulty::Normal), R::OK_Success);
  Fight(60.9f);
  Call(&FullUserData::RequestGameResult_TimeAttack, nullptr, tid, 60.9f, std::vector{Ivan(), kNoID, kNoID},
       eDifficulty::Normal);
  Call(&FullUserData::RequestRankRegist_TimeAttack, nullptr, tid, 999'999, 60.9f, eInGameResult::win,
       eDifficulty::Normal, true);
  Call(&FullUserData::Request_TimeAttackMyRank);
  // The server's own score is 1000 + 120 * 10 = 2,200, and the 999,999 sent by the client leaves
  // no trace.
  EXPECT_EQ(Me()->Challenge_TimeAttack()->myRecord->score, 1000 + 120 * 10);

  // The same finish is sent once more by hand. The run has already been registered, so there is no
  // battle left for it.
  const auto again = New<ServerRequest_TimeAttackFinish>();
  again->tid = tid;
  again->difficulty = eDifficulty::Normal;
  EXPECT_EQ(SendRaw(again)->Code(), R::GameErr_CantPlayStage);

  EXPECT_TRUE(Call(&FullUserData::TimeAttackRecieveItem, step(0))->IsSuccess());
  EXPECT_EQ(Call(&FullUserData::TimeAttackRecieveItem, step(0))->Code(), R::GameErr_AlreadyCompleted);
  // The score reaches the first reward step but not the second, which is refused with the code for
  // too low a level.
  EXPECT_EQ(Call(&FullUserData::TimeAttackRecieveItem, step(1))->Code(), R::GameErr_NotEnoughLevel);
  EXPECT_EQ(Call(&FullUserData::RequestReset_TimeAttack, Me()->TimeAttackInfo()->timeAttackState), R::OK_Success);
  EXPECT_TRUE(Me()->TimeAttackInfo()->timeAttackState.empty());
  // The reset empties the records but keeps the count of rewards taken, so the first step cannot
  // be collected again.
  EXPECT_EQ(Me()->TimeAttackInfo()->rewardedCount, 1);
  ExpectSameAsFreshLogin();
}

// The result screen marks a new record when the score beats the record as the result's reply left it.
TEST_F(StageCalls, ATimeAttackScoreReachesTheRecordWithItsFinish) {
  ReachAccountLevel(GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_TIMEATTACK));
  const std::string tid = TimeAttackOfTheWeek(0);
  const auto report = [&](float seconds) {
    ASSERT_EQ(Call(&FullUserData::RequestGamePlay_TimeAttack, tid, eDifficulty::Normal), R::OK_Success);
    Fight(seconds);
    Call(&FullUserData::RequestGameResult_TimeAttack, nullptr, tid, seconds, std::vector{Ivan(), kNoID, kNoID},
         eDifficulty::Normal);
  };
  const auto finish = [&](float seconds) {
    Call(&FullUserData::RequestRankRegist_TimeAttack, nullptr, tid, 0, seconds, eInGameResult::win, eDifficulty::Normal,
         true);
  };
  report(60.9f);
  ASSERT_TRUE(TimeAttackRecord(tid)) << "the first result makes the record, beside which the run is registered";
  EXPECT_EQ(TimeAttackRecord(tid)->bestScore, 0);
  EXPECT_THAT(TimeAttackRecord(tid)->usedCharUids, testing::ElementsAre(Ivan()));
  finish(60.9f);

  // The finish has no game reply, so the next game reply brings the record.
  report(100.0f);
  // This is the score of the 60.9-second run. The 100-second run has only been reported, and its
  // finish is sent below.
  const int64_t best = TimeAttackRecord(tid)->bestScore;
  EXPECT_EQ(best, 1000 + 120 * 10);
  finish(100.0f);
  report(30.0f);
  // The record now includes the 100-second finish, which scored less than the 60.9-second run and
  // so changed nothing. The 30-second run just reported is not in it yet.
  EXPECT_EQ(TimeAttackRecord(tid)->bestScore, best) << "a slower run beats nothing";

  // A result whose finish never came goes on the record with the next result.
  report(100.0f);
  // The rise comes from the 30-second run, which was reported but never finished, and not from the
  // 100-second run reported just now.
  EXPECT_GT(TimeAttackRecord(tid)->bestScore, best);
  ExpectSameAsFreshLogin();
}

TEST_F(StageCalls, AFighterOfOneTimeAttackRecordIsBarredFromTheOtherStages) {
  ReachAccountLevel(GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_TIMEATTACK));
  int64_t bram = kNoID;
  Arrange([&](Server::Player& player) {
    bram = player.AddCharacter(ServerData_Actor::Create("PC_003_Bram", 1, 0))->uniqueID;
  });
  ASSERT_EQ(RunTimeAttack(TimeAttackOfTheWeek(0), Ivan(), 60.9f), R::OK_Success);
  // The refusal comes with the result and not with the start, which RunTimeAttack expects to
  // succeed even for a barred fighter.
  EXPECT_EQ(RunTimeAttack(TimeAttackOfTheWeek(1), Ivan(), 60.9f), R::GameErr_CantUseThatChar);
  EXPECT_EQ(RunTimeAttack(TimeAttackOfTheWeek(1), bram, 60.9f), R::OK_Success);
  EXPECT_EQ(RunTimeAttack(TimeAttackOfTheWeek(0), Ivan(), 50.0f), R::OK_Success) << "its own stage stays open to it";
  // The bar works in both directions: Bram now belongs to the second stage and cannot take over
  // the first.
  EXPECT_EQ(RunTimeAttack(TimeAttackOfTheWeek(0), bram, 50.0f), R::GameErr_CantUseThatChar);
  EXPECT_EQ(LogInAgain(), R::OK_Success);
  // Read after a new login, so this is the server's record. Ivan's refused run must not have put
  // him on it.
  EXPECT_THAT(TimeAttackRecord(TimeAttackOfTheWeek(1))->usedCharUids, testing::ElementsAre(bram));
}

}  // namespace
