/*
 * Checks two uses of time in a raid: how long after an entry a continue can still be bought, and
 * which recorded start a raid result has to follow. The tests move the shared Clock instead of
 * waiting. The order that earns a reward is start, entry, result, and one start serves one result.
 */
#include "base/Clock.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/RewardReplies.h"
#include "server/battle/RaidStarts.h"
#include "support/game/ServerTest.h"

namespace {

using R = eServerResult;

/// A player who can enter the raid and buy its continues.
struct RaidClock : ServerTest {
  RaidClock() {
    Arrange([](Server::Player& player) {
      player.AddAccountExp(100'000);
      player.GrantMoney(eMoneyType::SPECIAL, 10'000);
    });
  }

  void Enter(const std::string& stage) {
    ASSERT_EQ(Call(&FullUserData::RequestGamePlay_Raid, "RAID_NORMAL", stage, Me()->HeadCharacter()->uniqueID),
              R::OK_Success);
  }
};

TEST_F(RaidClock, AContinueIsSoldWhileTheRaidsClockMayStillRunAndNotOnceItHasCertainlyRunOut) {
  constexpr double kClockSeconds = 240;  // what the raid's level starts its stopwatch with
  // The latest moment at which a raid entered now may still be running: the level's 240 seconds
  // stretched, plus the slack turned from milliseconds into seconds. The test asks one second to
  // either side of it.
  const double longest =
      Server::RaidStarts::kClockStretch * kClockSeconds + Server::RaidStarts::kClockSlackMillis / 1000.0;
  Enter("RAID_STAGE_01");
  Clock::Advance(TimeSpan::FromSeconds(longest - 1));
  EXPECT_EQ(Call(&FullUserData::ReqeustGameContinue), R::OK_Success) << "a slow machine's raid may still run";

  Enter("RAID_STAGE_01");
  Clock::Advance(TimeSpan::FromSeconds(longest + 1));
  const int64_t gems = Me()->GetCash();
  EXPECT_EQ(Call(&FullUserData::ReqeustGameContinue), R::GameErr_EndTime);
  EXPECT_EQ(Me()->GetCash(), gems);
}

TEST_F(RaidClock, AResultNeedsAStartOfThatRaidJustBeforeItsEntry) {
  const auto start = [&](const std::string& stage) {
    OnServer([&](Server::Call& call) { Server::RaidStarts::Record(call, {Me()->UniqueID()}, "RAID_NORMAL", stage); });
  };
  const auto report = [&] {
    // The clock moves 61 seconds past the entry so that the claimed run of 60 seconds fits into
    // the time since then.
    Clock::Advance(TimeSpan::FromSeconds(61));
    return Call(&FullUserData::RequestGameResult_Raid, nullptr, "RAID_NORMAL", "RAID_STAGE_01", 60.0f, 0,
                FullUserData::Tids(), true)
        ->Code();
  };
  // The cases share one player and must keep this order: the fourth one's result uses up its
  // start, and the fifth enters again without a new start to show that it is gone.
  const struct {
    const char* what;
    std::function<void()> arrange;
    R::e expected;
  } cases[] = {
      {"never started", [&] { Enter("RAID_STAGE_01"); }, R::GameErr_CantPlayStage},
      {"another level started", [&] { start("RAID_STAGE_02"), Enter("RAID_STAGE_01"); }, R::GameErr_CantPlayStage},
      {"started long before",
       [&] {
         start("RAID_STAGE_01");
         Clock::Advance(TimeSpan::FromMilliseconds(Server::RaidStarts::kMostMillisFromStartToEntry + 1000));
         Enter("RAID_STAGE_01");
       },
       R::GameErr_CantPlayStage},
      {"started just before", [&] { start("RAID_STAGE_01"), Enter("RAID_STAGE_01"); }, R::OK_Success},
      {"that start spent", [&] { Enter("RAID_STAGE_01"); }, R::GameErr_CantPlayStage},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    each.arrange();
    EXPECT_EQ(report(), each.expected);
  }
}

}  // namespace
