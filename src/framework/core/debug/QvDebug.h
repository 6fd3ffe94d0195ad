#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/Enum.h"
#include "base/Event.h"
#include "base/Log.h"

namespace Qv {

ENUM(eMessageType, None, Good, Warning, Error);

struct QvDebugInfo {
  static constexpr std::string_view Error_PureFunctionCall = "[QvFrameworks] Pure function call!";
};

/// The game's one way to log. Only errors reach the process's log, unless the game talks to the review server.
class QvDebug {
 public:
  /// Where the capture handler writes, and from which level on.
  struct LogFileSettings {
    std::filesystem::path folder;
    std::string productName;
    eMessageType verbosity = eMessageType::None;
  };

  /// May be called from any thread. Without `bLogToEditor` the line goes to `onLog` only.
  static void PrintLog(eMessageType eType, std::string_view szString, bool bLogToEditor = true);
  static void PureFunctionCall();

  /// The capture handler: copies a line of the process's log to `onLog` and to the log file.
  static void OnLogMessageRecived(std::string_view szLog, std::string_view szStack, Log::Level level);
  static void PrintToLogFileByVerbosity(eMessageType eType, std::string_view szString, bool bLogTime,
                                        bool bInsertNewLine);
  static void OnApplicationPause(bool bPause);
  /// Closes the log file.
  static void Release();

  /// Hears every line of every level, on the main thread. The on-screen log canvas listens here.
  static Event<eMessageType, std::string> onLog;
  static LogFileSettings logFileSettings;
};

}  // namespace Qv
