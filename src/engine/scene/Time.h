#pragma once

#include <cstdint>

/// The engine's clocks, in seconds. They move only when a frame begins.
class Time {
 public:
  /// Game time, scaled. Inside a fixed step it is the length of that step.
  static float Delta() { return _delta; }
  static float UnscaledDelta() { return _unscaledDelta; }
  static float FixedDelta() { return _fixedDelta; }
  static void SetFixedDelta(float seconds) { _fixedDelta = seconds; }
  static double Now() { return _now; }
  static double UnscaledNow() { return _unscaledNow; }
  static int64_t FrameCount() { return _frameCount; }

  static float Scale() { return _scale; }
  /// Takes effect with the next frame. At 0 there are no fixed steps.
  static void SetScale(float scale) { _scale = scale > 0 ? scale : 0; }

 private:
  friend class FrameLoop;

  static inline float _delta = 0;
  static inline float _unscaledDelta = 0;
  static inline float _fixedDelta = 0.02f;
  static inline float _scale = 1;
  static inline double _now = 0;
  static inline double _unscaledNow = 0;
  static inline int64_t _frameCount = 0;
};
