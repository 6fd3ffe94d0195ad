/*
 * Checks when the door popup and the loading screen close and how often they call their openers
 * back. The doors are driven by Init alone: true shuts them, false opens them and closes the popup
 * at the end, and each call brings its own callback. The loading screen goes through Init,
 * SetFadeIn and SetComplete. Waits shorter than an animation catch it midway, so the times below
 * depend on its length.
 */
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "support/framework/FrameworkTest.h"
#include "ui/lobby/loading/UIPopup_LoadingScreen.h"
#include "ui/lobby/loading/UIPopup_LoadingScreen_SideClose.h"

namespace {

using Qv::QvUIManager;
using Doors = UIPopup_LoadingScreen_SideClose;

TEST_F(FrameworkTest, TheDoorsStayShutUntilTheyAreOpenedAndThenCloseThemselves) {
  int shut = 0, opened = 0;
  const auto doors = QvUIManager::OpenPopup<Doors>();
  doors->Init(true, [&shut] { ++shut; });
  StepFor(1);
  EXPECT_EQ(shut, 1);

  // Both ordinary ways of closing are tried while the doors are shut, and neither may take them
  // off the screen.
  QvUIManager::CloseAllPopup();
  doors->ClosePopup();
  StepFor(0.5f);
  ASSERT_TRUE(doors->Object()->IsActiveInHierarchy()) << "only opening the doors closes them";

  doors->Init(false, [&opened] { ++opened; });
  StepFor(1);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(doors->Object()->IsActiveInHierarchy());
  // The popup is hidden now and was not opened again through the manager, so this Init must not
  // run its callback.
  doors->Init(true, [&shut] { ++shut; });
  StepFor(1);
  EXPECT_EQ(shut, 1) << "a hidden door popup does nothing";
}

TEST_F(FrameworkTest, DoorsOpenedBeforeAreSolidWhenTheyShutAgain) {
  // The first round ends with the doors opened; the second one finds out whether that left any
  // part transparent.
  for (int round = 0; round < 2; ++round) {
    const auto doors = QvUIManager::OpenPopup<Doors>();
    doors->Init(true);
    StepFor(1);
    for (const char* part : {"Upper", "Lower", "Lock"})
      EXPECT_EQ(doors->Object()->FindDescendant(part)->GetComponent<Image>()->GetColor().a, 1) << part << round;
    doors->Init(false);
    StepFor(1);
  }
}

TEST_F(FrameworkTest, DoorsSentBackMidWayOrFromTheirCallbackAnswerOnce) {
  int shut = 0, opened = 0;
  auto doors = QvUIManager::OpenPopup<Doors>();
  doors->Init(true, [&shut] { ++shut; });
  StepFor(0.2f);
  // The doors are turned back before they have shut, so the first callback is dropped for good and
  // only the new one may run.
  doors->Init(false, [&opened] { ++opened; });
  StepFor(0.25f);
  EXPECT_EQ(opened, 0) << "the run that was cut short ends nothing";
  EXPECT_TRUE(doors->Object()->IsActiveInHierarchy());
  StepFor(1);
  EXPECT_EQ(std::pair(shut, opened), std::pair(0, 1));
  EXPECT_FALSE(doors->Object()->IsActiveInHierarchy());

  doors = QvUIManager::OpenPopup<Doors>();
  // The callback calls Init on the popup that is just calling it. The opening run must survive
  // this, and opened goes from 1 to 2.
  doors->Init(true, [&, doors] {
    ++shut;
    doors->Init(false, [&opened] { ++opened; });
  });
  StepFor(2);
  EXPECT_EQ(std::pair(shut, opened), std::pair(1, 2));
  EXPECT_FALSE(doors->Object()->IsActiveInHierarchy());
}

TEST_F(FrameworkTest, TheLoadingScreenAnswersItsOpenerExactlyOnce) {
  int first = 0, second = 0;
  auto loading = QvUIManager::OpenPopup<UIPopup_LoadingScreen>();
  loading->Init(true, [&first] { ++first; });
  // The second Init answers the first opener at once, before any frame has run.
  loading->Init(true, [&second] { ++second; });
  EXPECT_EQ(first, 1) << "set up again, it lets the first opener go";
  loading->SetFadeIn(true);
  StepFor(0.1f);
  // Closing during the fade must still answer the second opener, who would otherwise wait forever.
  loading->ClosePopup();
  StepFor(2);
  EXPECT_EQ(second, 1) << "closed while fading in";

  loading = QvUIManager::OpenPopup<UIPopup_LoadingScreen>();
  // An empty callback is allowed here.
  loading->Init(false, {});
  loading->SetFadeIn(false);
  StepFor(2);
  loading->SetComplete(true);
  // The end of an instant screen lies between these two checks: still open after 0.2 seconds, gone
  // after 0.35.
  StepFor(0.2f);
  EXPECT_TRUE(QvUIManager::IsOpened<UIPopup_LoadingScreen>());
  StepFor(0.15f);
  EXPECT_FALSE(QvUIManager::IsOpened<UIPopup_LoadingScreen>()) << "an instant end only slides the panel away";
}

}  // namespace
