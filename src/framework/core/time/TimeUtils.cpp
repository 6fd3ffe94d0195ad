/*
 * Caps the engine's frame deltas and combines a time scale from numbered layers. Setting a layer
 * stores its factor at once or queues a gradual change, which Update advances. Refresh then
 * multiplies the factors and hands the product to the engine, so a changed factor has no effect
 * before it runs.
 */
#include "framework/core/time/TimeUtils.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Time.h"

namespace Qv {
namespace {

constexpr float kMaxDelta = 1;
/// The share of a new frame in the smoothed delta.
constexpr float kSmoothing = 0.2f;

struct TimeScaleLerpInfo {
  int layer;
  float start;
  float target;
  float elapsed;
  float totalTime;
};

std::map<int, float> timeScales;
std::vector<TimeScaleLerpInfo> timeScalesLerp;
std::optional<float> smoothRealTime;

void CancelLerp(int layer) {
  std::erase_if(timeScalesLerp, [layer](const TimeScaleLerpInfo& lerp) { return lerp.layer == layer; });
}

}  // namespace

float TimeUtils::RealTime() { return std::min(Time::UnscaledDelta(), kMaxDelta); }

float TimeUtils::GameTime() { return std::min(Time::Delta(), kMaxDelta); }

// The smoothed delta is kept in real time, so the scale is applied here and a pause takes effect
// without lag.
float TimeUtils::SmoothGameTime() { return std::min(smoothRealTime.value_or(RealTime()) * TimeScale(), kMaxDelta); }

float TimeUtils::FixedTime() { return std::min(Time::FixedDelta(), kMaxDelta); }

float TimeUtils::GetTime(eTimeType e) {
  if (e == eTimeType::RealTime) return RealTime();
  return e == eTimeType::SmoothGameTime ? SmoothGameTime() : GameTime();
}

float TimeUtils::TimeScale() { return Time::Scale(); }

void TimeUtils::SetTimeScale(float fRatio, int nTimeLayer) {
  timeScales[nTimeLayer] = fRatio;
  // A change still under way would overwrite the new ratio in the next Update.
  CancelLerp(nTimeLayer);
  Refresh();
}

void TimeUtils::SetTimeScale(float fRatio, int nTimeLayer, float fTime) {
  CancelLerp(nTimeLayer);
  // A layer not set before starts from 1. One caught in the middle of a change goes on from the
  // value it had reached, without a jump.
  const float current = timeScales.try_emplace(nTimeLayer, 1.0f).first->second;
  timeScalesLerp.push_back({.layer = nTimeLayer, .start = current, .target = fRatio, .elapsed = 0, .totalTime = fTime});
}

void TimeUtils::ResetTimeScales() {
  timeScales.clear();
  timeScalesLerp.clear();
  smoothRealTime.reset();
  Refresh();
}

void TimeUtils::Refresh() {
  float scale = 1;
  // Clamping each factor keeps two negative layers from cancelling out.
  for (const auto& [layer, ratio] : timeScales) scale *= std::max(ratio, 0.0f);
  Time::SetScale(scale);
}

void TimeUtils::Update() {
  // With 0.016 so far and a frame of 0.036, the result is 0.020. The first frame is taken as it
  // is.
  smoothRealTime = std::lerp(smoothRealTime.value_or(RealTime()), RealTime(), kSmoothing);
  if (timeScalesLerp.empty()) return;

  for (TimeScaleLerpInfo& lerp : timeScalesLerp) {
    lerp.elapsed += RealTime();
    // A duration of zero takes the first branch, so it is never a divisor.
    const float progress = lerp.elapsed >= lerp.totalTime ? 1 : lerp.elapsed / lerp.totalTime;
    timeScales[lerp.layer] = std::lerp(lerp.start, lerp.target, progress);
  }
  std::erase_if(timeScalesLerp, [](const TimeScaleLerpInfo& lerp) { return lerp.elapsed >= lerp.totalTime; });
  Refresh();
}

}  // namespace Qv
