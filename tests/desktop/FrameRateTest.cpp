#include "app/FrameRate.h"

#include <gmock/gmock.h>

#include "app/FramePacer.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/render/Quality.h"
#include "engine/scene/FrameLoop.h"
#include "support/base/TemporaryFolder.h"
#include "tools/drive/FrameStats.h"

using namespace std::chrono_literals;

TEST(FramesShown, TheRateShownCountsTheGapsBetweenFramesShownAndNotTheFramesThemselves) {
  // The first frame shown has no frame before it; then two slow frames and a quick one.
  std::vector<FrameCost> frames(4);
  frames[1].presentMs = 40;
  frames[2].presentMs = 40;
  frames[3].presentMs = 20;
  Json report;
  AddFramesShown(report, frames, 30, Quality::kLow);
  EXPECT_FLOAT_EQ(report["shown_fps"].AsFloat(), 30);
  EXPECT_FLOAT_EQ(report["present_ms"]["median"].AsFloat(), 40);
  EXPECT_FLOAT_EQ(report["present_ms"]["worst"].AsFloat(), 40);
  EXPECT_EQ(report["target_fps"].AsInt(), 30);
  EXPECT_EQ(report["quality"].AsString(), "Low");
}

TEST(FrameRateReport, WritesTheRateShownOnceEveryFiveSecondsWithTheLongestGap) {
  const TemporaryFolder folder;
  const std::string file = folder / "frame-rate.txt";
  FrameLoop::targetFrameRate = 60;
  {
    FrameRateReport report(file);
    auto shown = FrameRateReport::SteadyClock::now();
    // Four seconds at 25 frames a second, a frame held up for a second, then 25 frames a second again.
    for (int frame = 0; frame <= 100; ++frame) report.Presented(shown += 40ms);
    report.Presented(shown += 1s);
    for (int frame = 0; frame < 200; ++frame) report.Presented(shown += 40ms);
  }
  const std::vector<std::string> lines = Strings::Split(Files::ReadText(file).value_or(""), '\n');
  ASSERT_GE(lines.size(), 2u);
  EXPECT_THAT(lines[0], testing::HasSubstr(" s: 20.2 frames a second shown, 40.0 ms between two at the median and "
                                           "1000.0 at the longest, aiming at 60"));
  EXPECT_THAT(lines[1], testing::HasSubstr(" s: 25.0 frames a second shown, 40.0 ms between two at the median and "
                                           "40.0 at the longest"));
}

TEST(FrameRateReport, AFileThatCannotBeWrittenIsSaidAtOnce) {
  EXPECT_THROW(FrameRateReport("/nonexistent-folder/frame-rate.txt"), std::runtime_error);
}

TEST(FrameSummary, NamesTheSlowestAndTheMostAllocatingFrameAfterTheFirstSecond) {
  // A second of settling in whose slow frame does not count, then steady frames with two outliers of their own.
  std::vector<FrameCost> frames(200);
  for (FrameCost& frame : frames) {
    frame.updateMs = 1;
    frame.renderCpuMs = 4;
  }
  frames[10].renderCpuMs = 100;
  frames[10].allocations = 1000;
  frames[150].updateMs = 6;
  frames[150].renderCpuMs = 9;
  frames[150].programsMade = 2;
  frames[150].pageFaults = 3000;
  frames[170].allocations = 40;
  const Json report = Summarize(frames);
  const Json& slowest = report["slowest_frame"];
  EXPECT_EQ(slowest["frame"].AsInt(), 150);
  EXPECT_FLOAT_EQ(slowest["processor_ms"].AsFloat(), 15);
  EXPECT_FLOAT_EQ(slowest["median_processor_ms"].AsFloat(), 5);
  EXPECT_FLOAT_EQ(slowest["times_median"].AsFloat(), 3);
  EXPECT_EQ(slowest["programs_made"].AsInt(), 2);
  EXPECT_FLOAT_EQ(slowest["page_faults"].AsFloat(), 3000);
  EXPECT_EQ(report["most_allocating_frame"]["frame"].AsInt(), 170);
  EXPECT_FLOAT_EQ(report["most_allocating_frame"]["allocations"].AsFloat(), 40);
  // The first-second frames still count in the spread.
  EXPECT_FLOAT_EQ(report["allocations"]["worst"].AsFloat(), 1000);
}

TEST(FrameSummary, TooFewFramesNameNoOutlier) {
  const Json report = Summarize(std::vector<FrameCost>(60));
  EXPECT_FALSE(report.Contains("slowest_frame"));
  EXPECT_FALSE(report.Contains("most_allocating_frame"));
}

namespace {

using SteadyClock = FramePacer::SteadyClock;

/// Runs frames that take `work` each, waiting as the pacer says, and returns when each one began, and when the one
/// after the last would.
std::vector<SteadyClock::time_point> PacedStarts(const std::vector<SteadyClock::duration>& work,
                                                 SteadyClock::duration interval) {
  SteadyClock::time_point now{};
  FramePacer pacer(now);
  std::vector<SteadyClock::time_point> starts;
  for (const SteadyClock::duration frame : work) {
    starts.push_back(now);
    now += frame;
    now = std::max(now, pacer.Next(now, interval));
  }
  starts.push_back(now);
  return starts;
}

float MillisecondsBetween(SteadyClock::time_point from, SteadyClock::time_point to) {
  return std::chrono::duration<float, std::milli>(to - from).count();
}

}  // namespace

TEST(FramePacer, FramesThatOverrunNowAndThenAreMadeUpSoThatTheRateAskedForHolds) {
  struct Case {
    const char* name;
    std::vector<SteadyClock::duration> pattern;
    float framesASecond;
  };
  const Case cases[] = {
      // Quick frames wait out their own interval, and never go faster.
      {"quick", {5ms}, 30},
      // One frame in three runs 15 ms over; the two after it have time to spare.
      {"one slow in three", {48ms, 25ms, 25ms}, 30},
      {"alternating", {40ms, 25ms}, 30},
      // Frames that all take longer than the interval are shown as fast as they come.
      {"all slow", {40ms}, 25},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::vector<SteadyClock::duration> work;
    for (int frame = 0; frame < 300; ++frame) work.push_back(test.pattern[frame % test.pattern.size()]);
    const std::vector<SteadyClock::time_point> starts = PacedStarts(work, SteadyClock::duration(1s) / 30);
    const float seconds = MillisecondsBetween(starts.front(), starts.back()) / 1000;
    EXPECT_NEAR(float(starts.size() - 1) / seconds, test.framesASecond, 0.05f);
    for (size_t frame = 1; frame < starts.size(); ++frame) {
      // The frames keep to their deadlines: none begins before its turn at the rate asked for.
      ASSERT_GE(MillisecondsBetween(starts.front(), starts[frame]), float(frame) * 1000 / 30 - 0.01f);
    }
  }
}

TEST(FramePacer, ALongHoldUpIsNotRacedThroughAfterwards) {
  // Steady frames, one held up for half a second (a scene loading), then steady again.
  std::vector<SteadyClock::duration> work(61, 10ms);
  work[30] = 500ms;
  const std::vector<SteadyClock::time_point> starts = PacedStarts(work, SteadyClock::duration(1s) / 30);
  // The frame after it begins at once, and those after that keep the interval again instead of catching up.
  EXPECT_NEAR(MillisecondsBetween(starts[30], starts[31]), 500, 0.01f);
  for (size_t frame = 32; frame < starts.size(); ++frame)
    EXPECT_NEAR(MillisecondsBetween(starts[frame - 1], starts[frame]), 1000.f / 30, 0.01f) << frame;
}
