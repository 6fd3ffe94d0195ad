#include "framework/presentation/popup/QvUIManager.h"
#include "player/UserDataFriendAndRequest.h"
#include "startup/OptionManager.h"
#include "support/game/ServerTest.h"
#include "ui/screens/social/UIPopup_FriendSelect.h"

namespace {

class StrikerChoice : public ServerTest {
 protected:
  StrikerChoice() {
    Me()->UserDataFriendAndRequest()->UpdateFriendList(nullptr);
    Settle();
  }

  /// Opens the choice, closes it without picking anybody, and gives every answer that its opener got.
  static std::vector<Ptr<UserData>> CloseUnpicked(bool autoSelect) {
    OptionManager::State()->strikerAutoSelect = autoSelect;
    const auto answers = std::make_shared<std::vector<Ptr<UserData>>>();
    const auto choice = Qv::QvUIManager::OpenPopup<UIPopup_FriendSelect>();
    choice->Init([answers](Ptr<UserData> striker) { answers->push_back(striker); });
    StepFor(1);
    choice->ClosePopup();
    StepFor(1);
    return *answers;
  }
};

// A new player has no friends, so the first suggested player stands ready.
TEST_F(StrikerChoice, ClosingHandsOverTheFirstSuggestedPlayerOnlyWithAutomaticChoice) {
  ASSERT_FALSE(Me()->SuggestedFriends().empty());
  const auto chosen = CloseUnpicked(true);
  ASSERT_EQ(chosen.size(), 1u);
  ASSERT_TRUE(chosen[0]);
  EXPECT_EQ(chosen[0]->UniqueID(), Me()->SuggestedFriends().at(0)->uniqueID);

  const auto declined = CloseUnpicked(false);
  ASSERT_EQ(declined.size(), 1u);
  EXPECT_FALSE(declined[0]);
}

}  // namespace
