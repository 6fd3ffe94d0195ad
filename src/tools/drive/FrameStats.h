#pragma once

#include <vector>

#include "base/Json.h"

/// What one frame cost.
struct FrameCost {
  float updateMs = 0, renderMs = 0;
  float drawCalls = 0;
  /// Calls of operator new on the main thread.
  float allocations = 0;
};

/// The report of --stats: the number of frames, the peak memory, and the spread of each cost.
Json Summarize(const std::vector<FrameCost>& frames);
