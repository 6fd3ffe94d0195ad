/*
 * Passes log lines between the game, its listeners, the process's log and a text file. PrintLog
 * tells the listeners first and then, for lines that qualify, the process's log.
 * OnLogMessageRecived works the other way: it takes lines from that log to the listeners and the
 * file, with the call stack added for errors. The file opens at the first line it accepts and
 * stays open until Release.
 */
#include "framework/core/debug/QvDebug.h"

#include <fstream>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/GameHooks.h"
#include "framework/core/util/SafeInvoke.h"

namespace Qv {
namespace {

constexpr size_t kStackLinesOnScreen = 3;

// Shared by all log calls, and reopened under a new name if a line arrives after Release.
std::ofstream logFile;
// Cleared while a line is on its way to the process's log, so that the capture handler does not write it back.
thread_local bool enableLogToEngine = true;

// Good has no level of its own and becomes Info, which ToMessageType turns into None on the way
// back.
Log::Level ToLogLevel(eMessageType type) {
  if (type == eMessageType::Error) return Log::Level::Error;
  return type == eMessageType::Warning ? Log::Level::Warning : Log::Level::Info;
}

eMessageType ToMessageType(Log::Level level) {
  if (level >= Log::Level::Error) return eMessageType::Error;
  return level == Log::Level::Warning ? eMessageType::Warning : eMessageType::None;
}

// The listeners belong to the main thread, so another thread may not even look at them.
void ShowOnScreen(eMessageType type, std::string_view text) {
  if (ShellState::exists && !ShellState::IsMainThread()) {
    // The text is copied because the view may be gone by the time the call runs.
    Utils::SafeInvoke([type, line = std::string(text)] { QvDebug::onLog(type, line); });
  } else if (QvDebug::onLog) {
    QvDebug::onLog(type, std::string(text));
  }
}

}  // namespace

Event<eMessageType, std::string> QvDebug::onLog;
QvDebug::LogFileSettings QvDebug::logFileSettings;

void QvDebug::PrintLog(eMessageType eType, std::string_view szString, bool bLogToEditor) {
  ShowOnScreen(eType, szString);
  if (!bLogToEditor) return;
  if (eType < eMessageType::Error && !GameHooks::Get().IsReviewServer()) return;

  // The flag belongs to this thread, so lines that other threads log meanwhile still reach the
  // file.
  enableLogToEngine = false;
  Log::Write(ToLogLevel(eType), szString);
  enableLogToEngine = true;
}

void QvDebug::PureFunctionCall() { PrintLog(eMessageType::Error, QvDebugInfo::Error_PureFunctionCall); }

void QvDebug::OnLogMessageRecived(std::string_view szLog, std::string_view szStack, Log::Level level) {
  const eMessageType type = ToMessageType(level);
  // Passing false matters: writing to the process's log from its own handler would bring the line
  // back here again and again.
  PrintLog(type, szLog, false);
  PrintToLogFileByVerbosity(type, szLog, true, true);
  if (type != eMessageType::Error) return;

  const std::vector<std::string> lines = Strings::Split(szStack, '\n');
  for (size_t i = 0; i < lines.size(); ++i) {
    // The screen gets the first three stack lines, the file gets them all.
    if (i < kStackLinesOnScreen) PrintLog(type, lines[i], false);
    PrintToLogFileByVerbosity(type, lines[i], false, false);
  }
}

void QvDebug::PrintToLogFileByVerbosity(eMessageType eType, std::string_view szString, bool bLogTime,
                                        bool bInsertNewLine) {
  // Relies on the message types being declared from least to most severe.
  if (!enableLogToEngine || eType < logFileSettings.verbosity) return;

  const DateTime now = Clock::Now();
  if (!logFile.is_open()) {
    // Folder and product name are read only here, so they must be set before the first line; later
    // changes wait for the next file.
    logFile.open(logFileSettings.folder /
                 Format("{0}_{1}.txt", logFileSettings.productName, now.ToString("yyMMdd_HHmmss")));
  }
  logFile << Format("[{0}] {1}{2}", bLogTime ? now.ToString("HH:mm:ss") : "", szString, bInsertNewLine ? "\n" : "")
          << '\n';
}

void QvDebug::OnApplicationPause(bool bPause) {
  // Buffered lines would be lost if the paused process were ended.
  if (bPause && logFile.is_open()) logFile.flush();
}

void QvDebug::Release() {
  if (logFile.is_open()) logFile.close();
}

}  // namespace Qv
