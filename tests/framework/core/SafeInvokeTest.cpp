/*
 * SafeInvoke calls back at once on the main thread and queues calls from other threads for a later
 * frame, as long as a shell is running to provide frames.
 */
#include "framework/core/util/SafeInvoke.h"

#include <gmock/gmock.h>

#include <thread>

#include "support/base/CapturedLog.h"
#include "support/framework/FrameworkTest.h"

namespace Qv {
namespace {

using SafeInvokeTest = FrameworkTest;

TEST_F(SafeInvokeTest, OtherThreadsWaitForTheFrameAndOneFailureDoesNotStopTheRest) {
  const CapturedLog log(CapturedLog::kExceptions);
  std::vector<int> calls;
  const Callback<int> note = [&](int value) { calls.push_back(value); };
  std::thread([&] {
    int value = 1;
    Utils::SafeInvoke(note, value);
    // The first call is still waiting when this changes, so it must have its own copy of the
    // argument to deliver 1.
    value = 2;
    Utils::SafeInvoke([] { throw std::runtime_error("failed"); });
    Utils::SafeInvoke(note, value);
  }).join();

  // Runs at once and so overtakes the calls queued before it.
  EXPECT_TRUE(Utils::SafeInvoke(note, 0));
  EXPECT_FALSE(Utils::SafeInvoke(Callback<>()));
  EXPECT_THAT(calls, testing::ElementsAre(0));
  Step(2);
  EXPECT_THAT(calls, testing::ElementsAre(0, 1, 2));
  EXPECT_EQ(log.Errors().size(), 1);
}

// A plain test without the fixture, so there is no frame to wait for. The join makes it sound to
// read the flag afterwards.
TEST(SafeInvoke, WithoutAShellAnyThreadCallsAtOnce) {
  bool called = false;
  std::thread([&] { Utils::SafeInvoke([&] { called = true; }); }).join();
  EXPECT_TRUE(called);
}

}  // namespace
}  // namespace Qv
