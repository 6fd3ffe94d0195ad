#include "tools/drive/FrameStats.h"

#include <sys/resource.h>

namespace {

constexpr std::pair<const char*, float FrameCost::*> kCosts[] = {{"update_ms", &FrameCost::updateMs},
                                                                 {"render_ms", &FrameCost::renderMs},
                                                                 {"draw_calls", &FrameCost::drawCalls},
                                                                 {"allocations", &FrameCost::allocations}};
constexpr std::pair<const char*, size_t> kPercentiles[] = {{"median", 50}, {"p99", 99}, {"worst", 100}};

long PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

}  // namespace

Json Summarize(const std::vector<FrameCost>& frames) {
  Json report;
  report.Set("frames", frames.size());
  report.Set("peak_memory_mb", PeakMemoryMegabytes());
  for (const auto& [name, cost] : kCosts) {
    std::vector<float> values;
    for (const FrameCost& frame : frames) values.push_back(frame.*cost);
    std::ranges::sort(values);

    Json& spread = report.Set(name, Json::Object());
    for (const auto& [label, percent] : kPercentiles) {
      spread.Set(label, values.empty() ? 0.0f : values[(values.size() * percent + 99) / 100 - 1]);
    }
  }
  return report;
}
