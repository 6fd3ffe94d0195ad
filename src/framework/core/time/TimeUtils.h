#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "base/Enum.h"

namespace Qv {

ENUM(eTimeType, RealTime, GameTime, SmoothGameTime);

/// The game's frame deltas, each at most one second, the layered time scale, and texts for durations.
class TimeUtils {
 public:
  static constexpr float frame60DeltaTime = 1.0f / 60;

  static float RealTime();
  static float GameTime();
  static float SmoothGameTime();
  static float FixedTime();
  static float GetTime(eTimeType e);

  static bool IsGamePaused() { return TimeScale() <= 0; }
  /// The product of all layers. Each layer has one owner, such as the pause screen, and is 1 until that sets it.
  static float TimeScale();
  static void SetTimeScale(float fRatio, int nTimeLayer);
  /// Moves the layer to the ratio over `fTime` real seconds.
  static void SetTimeScale(float fRatio, int nTimeLayer, float fTime);
  static void SetTimeScale(float, int, bool) = delete;
  static void Refresh();
  /// Forgets the factor of every layer, and the changes under way, as a shell that starts again has none.
  static void ResetTimeScales();
  /// Advances the moving layers. The shell calls it once a frame.
  static void Update();

  /// "HH:mm:ss", or "mm:ss" without the hour.
  static std::string FormatTimeToText(DateTime pTime, bool bHour);
  static std::string FormatTimeToText(int nTotalSecond, bool bHour);
  /// Localised days and hours; "mm:ss" when there are none to show.
  static std::string FormatTimeToText(TimeSpan pTime, bool bHour, bool bDay);
  static std::string FormatRemainTime(int64_t nTotalSecond, bool bShowRemainText, bool bShowMinute, bool bShowSecond);
  static std::string GetTimeNowUtcString();
  static std::string GetTimeNowString();

  struct NetworkTimeServer {
    std::string host;
    int port = 123;
  };
  static NetworkTimeServer networkTimeServer;

  /// Asks the time server and blocks for up to three seconds. Gives local time, or on failure the device's UTC.
  static bool GetNetworkTime(DateTime& time);
  static uint32_t SwapEndianness(uint64_t x);
};

}  // namespace Qv
