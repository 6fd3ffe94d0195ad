#include "engine/ui/UI.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "support/game/BattleTest.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/stage/pause/UIPopup_InGamePause.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Victory.h"
#include "ui/widgets/Drawing.h"

namespace {

class PauseScreen : public BattleTest {
 protected:
  PauseScreen() {
    StartOnOpenGround();
    Play(1);
  }
};

TEST_F(PauseScreen, StopsTheBattleUntilItIsClosed) {
  Qv::QvUIManager::OpenPopup<UIPopup_InGamePause>();
  Play(1);
  EXPECT_TRUE(Qv::TimeUtils::IsGamePaused());
  Click("UIPopup_InGamePause/Resume");
  Play(1);
  EXPECT_FALSE(Qv::QvUIManager::IsOpened<UIPopup_InGamePause>());
  EXPECT_FALSE(Qv::TimeUtils::IsGamePaused());
}

// The battle has ended behind it, and the result screen must not be left under a stopped clock.
TEST_F(PauseScreen, GivesWayToAResultScreenThatIsAlreadyUp) {
  Qv::QvUIManager::OpenPopup<UIPopup_GameResult_Victory>("UIPopup_GameResult_Victory_InGame");
  Qv::QvUIManager::OpenPopup<UIPopup_InGamePause>();
  Play(1);
  EXPECT_FALSE(Qv::QvUIManager::IsOpened<UIPopup_InGamePause>());
  EXPECT_FALSE(Qv::TimeUtils::IsGamePaused());
}

// A new player may not leave the story before the stage that the lessons lead to is open.
TEST_F(PauseScreen, ANewPlayerIsOnlyToldThatTheBattleCannotBeLeft) {
  Qv::QvUIManager::OpenPopup<UIPopup_InGamePause>();
  Play(1);
  Click("UIPopup_InGamePause/Exit");
  Play(0.5f);
  const Ref<SceneObject> notice = Qv::QvUIManager::GetUIPopup<UIPopup_Notice>()->Object();
  EXPECT_EQ(notice->FindDescendant("description")->GetComponent<Text>()->GetText(),
            Drawing::Localised("UI_Popup_Text_Game_Cannot_Exit"));
  EXPECT_FALSE(notice->FindDescendant("Decline")->IsActiveInHierarchy());
  Click("UIPopup_Notice/Ok");
  Play(1);
  EXPECT_TRUE(Qv::QvUIManager::IsOpened<UIPopup_InGamePause>());
  EXPECT_TRUE(Rule());
}

}  // namespace
