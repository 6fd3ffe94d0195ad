/*
 * Checks how long texts are split into pages and when the intro movie closes on its own. The page
 * test calls a plain function with a simple measure; the movie test steps time until the close
 * callback fires.
 */
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "services/standin/StandIn.h"
#include "support/framework/FrameworkTest.h"
#include "ui/lobby/system/UIElement_TextScrollView.h"
#include "ui/lobby/system/UIPopup_IntroMoviePlayer.h"

namespace {

using Pages = std::vector<std::string>;

TEST(TextPages, BreakAtSpacesAndLoseNothing) {
  const std::pair<const char*, Pages> cases[] = {
      {"", {"\n"}},
      {"a\r\n\r\nb", {"a \n", "b \n"}},
      {"aa bb cc dd ee", {"aa bb \ncc dd", "ee \n"}},
      {"unbreakable a", {"unbreakable \na \n"}},
  };
  // A word is as wide as its letter count. The 11 letters of "unbreakable" overrun the limit of 7,
  // yet the word stays whole.
  const auto letters = [](const std::string& word) { return static_cast<int>(word.size()); };
  for (const auto& [text, pages] : cases)
    EXPECT_EQ(UIElement_TextScrollView::StringSplitCount(3, 7, text, letters), pages) << text;
}

TEST_F(FrameworkTest, TheIntroMovieEndsByItselfOnlyWhenItMayBeSkipped) {
  const auto secondsUntilClosed = [](bool skippable) {
    const auto closed = New<bool>(false);
    Qv::QvUIManager::OpenPopup<UIPopup_IntroMoviePlayer>()->Set("", skippable, [closed] { *closed = true; });
    int seconds = 0;
    // Counts steps of 1.1 s: 6 means closed during the sixth, and the cap of 20 means not closed
    // at all.
    for (; !*closed && seconds < 20; ++seconds) StepFor(1.1f);
    Qv::QvUIManager::CloseAllPopup();
    StepFor(1);
    return seconds;
  };
  EXPECT_EQ(secondsUntilClosed(false), 20);
  EXPECT_EQ(secondsUntilClosed(true), 6);
  StandIn::Settings().outOfOrder = {StandIn::Service::Video};
  EXPECT_LE(secondsUntilClosed(true), 2);
}

}  // namespace
