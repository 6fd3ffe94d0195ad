/*
 * Two paths through QvDebug are covered: messages that the game prints itself, filtered by
 * severity and server, and messages captured from the engine's log, which go to the screen and to
 * a file. Both depend on static state, so hooks and clock are put back before the checks.
 */
#include "framework/core/debug/QvDebug.h"

#include <gmock/gmock.h>

#include "base/Clock.h"
#include "base/Files.h"
#include "framework/core/GameHooks.h"
#include "support/base/CapturedLog.h"
#include "support/base/TemporaryFolder.h"

namespace Qv {
namespace {

TEST(QvDebug, OnlyErrorsAreLoggedUnlessTheServerIsForReview) {
  struct ReviewHooks : GameHooks {
    bool IsReviewServer() override { return true; }
  };
  const CapturedLog log;
  QvDebug::PrintLog(eMessageType::Warning, "quiet");
  QvDebug::PrintLog(eMessageType::Error, "loud");
  GameHooks::Install(New<ReviewHooks>());
  QvDebug::PrintLog(eMessageType::None, "reviewed");
  // The last argument keeps even an error out of the log, which is why only "loud" is found there.
  QvDebug::PrintLog(eMessageType::Error, "on screen only", false);
  GameHooks::Install(nullptr);

  EXPECT_FALSE(log.Contains("quiet"));
  EXPECT_TRUE(log.Contains("reviewed"));
  EXPECT_THAT(log.Errors(), testing::ElementsAre("loud"));
}

TEST(QvDebug, ACapturedErrorKeepsItsWholeStackInTheFileAndItsTopOnScreen) {
  const TemporaryFolder folder;
  // Given as local time and converted, so the file name and the stamps come out the same in every
  // time zone.
  Clock::Set(DateTime(2024, 5, 6, 7, 8, 9).ToUniversalTime());
  // Warning is the lowest level that reaches the file, so "chatter" appears on screen only.
  QvDebug::logFileSettings = {folder.path, "Game", eMessageType::Warning};
  const Tracked screen;
  std::vector<std::string> shown;
  QvDebug::onLog.Add(&screen, [&](eMessageType, const std::string& line) { shown.push_back(line); });

  QvDebug::OnLogMessageRecived("chatter", "", Log::Level::Info);
  QvDebug::OnLogMessageRecived("fault", "a\nb\nc\nd", Log::Level::Exception);
  // The log has to be released before its file is read below.
  QvDebug::Release();
  Clock::Reset();

  // Of the four stack lines the screen gets three, while the file keeps them all.
  EXPECT_THAT(shown, testing::ElementsAre("chatter", "fault", "a", "b", "c"));
  EXPECT_EQ(Files::ReadText(folder / "Game_240506_070809.txt"), "[07:08:09] fault\n\n[] a\n[] b\n[] c\n[] d\n");
}

}  // namespace
}  // namespace Qv
