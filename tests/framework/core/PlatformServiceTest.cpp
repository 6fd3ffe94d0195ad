/*
 * Signing in, leaderboards and the widgets for both are tested here against a service that lives
 * in memory. The fixture first clears the static service and board name, a test then installs the
 * fake or leaves it out, and clicks on spawned buttons run through QvPlatform to the service and
 * back.
 */
#include "engine/ui/UI.h"
#include "framework/core/platform/PlatformWidgets.h"
#include "framework/core/platform/QvPlatform.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/popup/UIPopup_MessageBox.h"
#include "support/framework/FrameworkTest.h"

namespace Qv {
namespace {

// Answers within the call itself, so a click has its full effect before the next line of a test.
// The flag decides how a sign-in ends, and the boards are recorded in the order of opening.
struct FakeService : IQvPlatform {
  bool accepts = true;
  std::vector<std::string> shownBoards;

  void LogIn(Callback<bool> onResult) override { onResult(accepts); }
  bool EnableLogOut() override { return true; }
  void LogOut(Callback<bool> onResult) override {
    // Raised before the answer, so listeners know of the disconnection by the time the result
    // arrives.
    QvPlatform::onDisconnected();
    onResult(true);
  }
  void ShowLeaderBoard(std::string_view szID) override { shownBoards.emplace_back(szID); }
};

class PlatformService : public FrameworkTest {
 protected:
  // The game picks its service and its board once in a run; a test before may have installed a fake one and named a
  // board.
  PlatformService() {
    QvPlatform::_platformActivated = nullptr;
    QvPlatform_LeaderBoardViewer::SetLeaderboardID("");
  }

  // The service has to be in place before the callbacks are initialised. The caller gets a share
  // in it to change its answers later.
  static Ptr<FakeService> Install() {
    const auto service = New<FakeService>();
    QvPlatform::_platformActivated = service;
    QvPlatform::Instance()->InitializePlatformCallbacks(nullptr, nullptr);
    return service;
  }

  // The dot that the tests pass as a button path names the spawned object itself, which carries
  // the button, the image and the component under test.
  static Ref<Button> SpawnButton(const std::string& component) {
    return Spawn(R"(<Template as="Image"><Component type="Button"/>)" + component + "</Template>")
        ->GetComponent<Button>();
  }
};

TEST_F(PlatformService, IsInertWithoutABackend) {
  // An optional tells an answer of false from no answer at all.
  std::optional<bool> signedIn;
  QvPlatform::Instance()->LogIn([&](bool result) { signedIn = result; });
  EXPECT_EQ(signedIn, false);
  // One matching entry in the list is enough, and None matches when no service is active.
  EXPECT_TRUE(Spawn(R"(<Template><QvPlatform_Object requireType="None Steam"/></Template>)")->IsActiveSelf());
  EXPECT_FALSE(Spawn(R"(<Template><QvPlatform_Object requireType="Steam"/></Template>)")->IsActiveSelf());
  EXPECT_FALSE(SpawnButton(R"(<QvPlatform_AccountConnector button="."/>)")->IsInteractable());
}

TEST_F(PlatformService, ALeaderboardOpensOnlyAfterASuccessfulSignIn) {
  const auto service = Install();
  const auto button = SpawnButton(R"(<QvPlatform_LeaderBoardViewer targetButton="."/>)");
  button->InvokeClick();
  QvPlatform_LeaderBoardViewer::SetLeaderboardID("weekly");
  service->accepts = false;
  button->InvokeClick();
  // Covers both clicks: the one without a board name and the one that the service refused.
  EXPECT_TRUE(service->shownBoards.empty());
  service->accepts = true;
  // One click both signs in and opens the board.
  button->InvokeClick();
  EXPECT_THAT(service->shownBoards, testing::ElementsAre("weekly"));
}

TEST_F(PlatformService, TheAccountButtonSignsInAtOnceAndOutAfterAsking) {
  Install();
  const auto button = SpawnButton(R"(<QvPlatform_AccountConnector button="." color_Connected="#00ff00"/>)");
  button->InvokeClick();
  EXPECT_EQ(button->GetComponent<Image>()->GetColor(), (Color{0, 1, 0, 1}));

  button->InvokeClick();
  // Lets the message box open. The player must stay signed in until its left button confirms.
  StepFor(1);
  EXPECT_TRUE(QvPlatform::Instance()->IsLogIn());
  QvUIManager::GetUIPopup<UIPopup_MessageBox>()->OnClick_LBtn();
  EXPECT_FALSE(QvPlatform::Instance()->IsLogIn());
  EXPECT_EQ(button->GetComponent<Image>()->GetColor(), Color::White());
}

}  // namespace
}  // namespace Qv
