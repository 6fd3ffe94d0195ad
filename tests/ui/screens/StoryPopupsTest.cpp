#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameConstants.h"
#include "support/base/CapturedLog.h"
#include "support/game/BattleTest.h"
#include "ui/screens/stage/story/UIPopup_DramaViewer.h"

namespace {

class StoryPopups : public BattleTest {
 protected:
  StoryPopups() {
    StartOnOpenGround();
    Play(1);
  }
};

// A battle waits for the cut scene's callback, so a scene that cannot be shown must still give time back and call.
TEST_F(StoryPopups, ACutSceneThatCannotBeFoundLetsTheBattleGoOn) {
  for (const char* address : {"Missing", "../Missing", ""}) {
    const CapturedLog log;
    int calls = 0;
    const auto viewer = Qv::QvUIManager::OpenPopup<UIPopup_DramaViewer>();
    viewer->Init(address, [&calls] { ++calls; });
    Play(1);
    EXPECT_EQ(calls, 1) << address;
    EXPECT_FALSE(Qv::QvUIManager::IsOpened<UIPopup_DramaViewer>()) << address;
    EXPECT_FALSE(Qv::TimeUtils::IsGamePaused()) << address;
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"[DramaViewer] Failed to found a file at " + std::string(address) + "!"})
        << address;
  }
}

}  // namespace
