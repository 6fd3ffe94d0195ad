/*
 * Checks the static time services in TimeUtils along with the delayed calls, stopwatches and
 * counters that depend on frames. Most tests move a simulated clock with Step and StepFor and then
 * compare values, so they do not wait for real seconds. The layers of the time scale outlive a
 * test, which is why the fixture resets them. The network test needs no fixture and plays the
 * server itself on a loopback socket.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/time/QvValueLerpHelper_Int.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/SafeInvoke.h"
#include "support/base/CapturedLog.h"
#include "support/framework/FrameworkTest.h"

namespace Qv {
namespace {

using testing::ElementsAre;

class TimeTest : public FrameworkTest {
 protected:
  static constexpr int kFirst = 100;
  static constexpr int kSecond = 101;

  // The layers are static, so a scale left at 0 would stop game time in whichever test runs next.
  ~TimeTest() override {
    TimeUtils::SetTimeScale(1, kFirst);
    TimeUtils::SetTimeScale(1, kSecond);
  }
};

TEST_F(TimeTest, TheScaleIsTheProductOfItsLayersAndNeverNegative) {
  // Two layers of -1 must give 0, while their plain product would be 1, so negatives have to be
  // cut off before multiplying.
  for (const auto [first, second, scale] :
       {std::array{0.5f, 0.5f, 0.25f}, {0.5f, 0, 0}, {-1, -1, 0}, {0.5f, 1, 0.5f}}) {
    TimeUtils::SetTimeScale(first, kFirst);
    TimeUtils::SetTimeScale(second, kSecond);
    EXPECT_EQ(TimeUtils::TimeScale(), scale);
  }
}

TEST_F(TimeTest, ALayerMovesInRealTimeUntilItIsSetAnew) {
  TimeUtils::SetTimeScale(0, kFirst, 1.0f);
  Step(2, 0.25f);
  EXPECT_EQ(TimeUtils::TimeScale(), 0.5f);

  // The new move starts from the 0.5 reached so far: a quarter of the way to 1.5 is 0.75.
  TimeUtils::SetTimeScale(1.5f, kFirst, 1.0f);
  Step(1, 0.25f);
  EXPECT_EQ(TimeUtils::TimeScale(), 0.75f);

  // Setting a layer without a duration also drops the running move, otherwise the next frame would
  // pull the scale back towards 1.5.
  TimeUtils::SetTimeScale(2, kFirst);
  Step(1, 0.25f);
  EXPECT_EQ(TimeUtils::TimeScale(), 2);

  TimeUtils::SetTimeScale(1, kFirst, 0.0f);
  Step();
  EXPECT_EQ(TimeUtils::TimeScale(), 1);
}

TEST_F(TimeTest, DelayedCallsRunOnceInTheirOwnTimeUnlessTheirOwnerIsGone) {
  std::vector<std::string> calls;
  const Callback<std::string> note = [&](std::string name) { calls.push_back(name); };
  TimeUtils::SetTimeScale(0, kFirst);
  Utils::SafeInvokeDelay(0.5f, note, "game");
  Utils::SafeInvokeDelayRealtime(0.5f, note, "real");
  {
    // The owner dies at the end of this block, before its 0.1 seconds are over, so its call has to
    // be dropped.
    const Tracked owner;
    Utils::SafeInvokeDelayRealtime(0.1f, {&owner, [&] { note("orphan"); }});
  }
  StepFor(1);
  EXPECT_THAT(calls, ElementsAre("real"));

  TimeUtils::SetTimeScale(1, kFirst);
  StepFor(1);
  EXPECT_THAT(calls, ElementsAre("real", "game"));
}

TEST_F(TimeTest, AStoppedWatchStaysSilentAndIsUsedAgain) {
  int ends = 0;
  const Ptr<StopWatch> watch = StopWatch::CreateNewStopWatch(0, true, [&] { ++ends; });
  watch->Stop(false);
  Step();
  EXPECT_EQ(ends, 0);

  // The stopped watch is handed out again. The count of 1 after three frames shows that the first
  // callback is gone and the second ran once.
  EXPECT_EQ(StopWatch::CreateNewStopWatch(0, true, [&] { ++ends; }), watch);
  Step(3);
  EXPECT_EQ(ends, 1);
}

TEST_F(TimeTest, ACounterHalvesTheGapUntilItIsSmall) {
  std::vector<int> shown;
  QvValueLerpHelper_Int counter;
  counter.SetValue(100, 0);
  // The end callback stores -1 - value, so the final 0 appears as -1 and cannot be mistaken for a
  // step. Halves go up: 25 gives 13, and 13 gives 7.
  counter.Init([&](int value) { shown.push_back(value); }, [&](int value) { shown.push_back(-1 - value); });
  Step(10);
  EXPECT_THAT(shown, ElementsAre(50, 25, 13, 7, -1));

  counter.Release();
  Step();
  counter.SetCurrentValue(100);
  Step();
  EXPECT_EQ(counter.CurValue(), 100);
}

TEST_F(TimeTest, WritesDurations) {
  QvLocaleTable::Initialize();
  QvLocaleTable::ChangeLanguage(SystemLanguage::English, false);

  // 90,061 seconds are 86,400 + 3,600 + 60 + 1, one of each unit. The next cases show that units
  // of zero are left out.
  EXPECT_EQ(TimeUtils::FormatRemainTime(90'061, true, true, true), "1d 1h 1m 1s left");
  EXPECT_EQ(TimeUtils::FormatRemainTime(3'600, false, true, false), "1h ");
  EXPECT_EQ(TimeUtils::FormatRemainTime(59, false, true, false), "59s ");
  EXPECT_EQ(TimeUtils::FormatRemainTime(59, true, true, false), "59s left");
  EXPECT_EQ(TimeUtils::FormatRemainTime(0, false, true, false), "");
  EXPECT_EQ(TimeUtils::FormatTimeToText(3700, true), "01:01:40");
  EXPECT_EQ(TimeUtils::FormatTimeToText(3700, false), "01:40");
  EXPECT_EQ(TimeUtils::FormatTimeToText(TimeSpan(2, 0, 5, 9), true, true), "2d ");
  EXPECT_EQ(TimeUtils::FormatTimeToText(TimeSpan(2, 0, 5, 9), true, false), "05:09");
}

TEST(NetworkTime, ReadsTheTransmitStampAndFallsBackWithoutAServer) {
  const int server = socket(AF_INET, SOCK_DGRAM, 0);
  // The port stays 0, so the system picks a free one and getsockname reads it back. Binding before
  // the thread starts lets an early request wait in the socket.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* const generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(server, generic, size), 0);
  getsockname(server, generic, &size);
  TimeUtils::networkTimeServer = {"127.0.0.1", ntohs(address.sin_port)};

  std::thread answer([&] {
    std::array<uint32_t, 12> packet{};
    recvfrom(server, packet.data(), sizeof packet, 0, generic, &size);
    // Words 10 and 11 of an NTP packet hold the transmit time: seconds since 1900, then a binary
    // fraction. 3,913,056,000 less the 2,208,988,800 seconds up to 1970 is the start of 2024, and
    // 0x80000000 is half a second.
    packet[10] = htonl(3'913'056'000);
    packet[11] = htonl(0x8000'0000);
    sendto(server, packet.data(), sizeof packet, 0, generic, size);
  });
  DateTime time;
  EXPECT_TRUE(TimeUtils::GetNetworkTime(time));
  EXPECT_EQ(time.ToUniversalTime(), DateTime(2024, 1, 1, 0, 0, 0, 500));
  // The thread uses the socket and these locals, so it must end before the close. The second
  // request then finds nobody listening.
  answer.join();
  close(server);

  const CapturedLog log;
  EXPECT_FALSE(TimeUtils::GetNetworkTime(time));
  EXPECT_TRUE(log.Contains("Failed get time from NTP Server!"));
}

}  // namespace
}  // namespace Qv
