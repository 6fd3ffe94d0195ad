/*
 * Checks two friend screens against a test server: whom the striker choice hands over when it is
 * closed without a pick, and when the friend request dialog offers its gift and takes its buttons.
 * Tests set up the player's state, open the popup, step time and read what the opener was told or
 * what the dialog shows. Changes made on the server reach the client through a request or Arrange,
 * so the state must be in place before the popup opens. The size of a full gauge lives in a shared
 * table, which the gauge fixture restores when it is destroyed.
 */
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/ServerClock.h"
#include "player/UserDataFriendAndRequest.h"
#include "server/core/Call.h"
#include "server/player/Player.h"
#include "startup/OptionManager.h"
#include "support/game/ServerTest.h"
#include "ui/screens/social/UIPopup_FriendRequest.h"
#include "ui/screens/social/UIPopup_FriendSelect.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"

namespace {

class StrikerChoice : public ServerTest {
 protected:
  StrikerChoice() {
    // The answer to this request comes later, so Settle must follow before a test reads the
    // friends or the suggested players.
    Me()->UserDataFriendAndRequest()->UpdateFriendList(nullptr);
    Settle();
  }

  /// Opens the choice, closes it without picking anybody, and gives every answer that its opener got.
  static std::vector<Ptr<UserData>> CloseUnpicked(bool autoSelect) {
    OptionManager::State()->strikerAutoSelect = autoSelect;
    // Shared with the callback, so an answer that came after this function returned would still
    // have a live vector to go to. Keeping a list lets the tests see that the opener was answered
    // exactly once, and a null answer counts too.
    const auto answers = std::make_shared<std::vector<Ptr<UserData>>>();
    const auto choice = Qv::QvUIManager::OpenPopup<UIPopup_FriendSelect>();
    choice->Init([answers](Ptr<UserData> striker) { answers->push_back(striker); });
    StepFor(1);
    choice->ClosePopup();
    StepFor(1);
    return *answers;
  }

  /// Makes the player friends with that many others, in that order, each with a head character, and gives their ids.
  std::vector<std::string> MakeFriends(int count) {
    const int64_t me = std::stoll(Me()->UniqueID());
    std::vector<std::string> friends;
    OnServer([&](Server::Call& call) {
      for (int i = 0; i < count; ++i) {
        Server::Player& other = call.CreatePlayer();
        const auto head = New<ServerData_Actor>();
        head->charTid = "PC_001_Ivan";
        // The head character is named by the id it gets on being added, so it has to be added
        // first.
        other.state.headCharID = other.AddCharacter(head)->uniqueID;
        // A friendship is two rows, one for each direction. Both carry i + 1 as their time, so
        // three friends get 1, 2 and 3 and their order does not rest on a tie.
        for (const auto& [a, b] : {std::pair{me, other.id}, std::pair{other.id, me}})
          call.db.Execute("INSERT INTO friend (account, other, since) VALUES (?, ?, ?)", a, b, i + 1);
        friends.push_back(std::to_string(other.id));
      }
    });
    // The rows went straight into the database, so the client has to fetch its list again before
    // the new friends can be looked up by id.
    Me()->UserDataFriendAndRequest()->UpdateFriendList(nullptr);
    Settle();
    return friends;
  }

  /// Marks which friends' characters the player has already borrowed today, which earns nothing more until tomorrow.
  static void BorrowedToday(const std::vector<std::string>& friends, const std::vector<bool>& borrowed) {
    // Changes the client's copy of the friends, so they must have been fetched first, and borrowed
    // needs an entry for each friend because its index is not checked. Friends not borrowed are
    // set to 0, which clears a mark left by an earlier call.
    const auto& known = Me()->UserDataFriendAndRequest()->FriendDic();
    for (size_t i = 0; i < friends.size(); ++i)
      known.at(friends[i])->FriendData()->usetime = borrowed[i] ? ServerClock::Current().NowUtcMillis() : 0;
  }
};

// A new player has no friends, so the first suggested player stands ready.
TEST_F(StrikerChoice, ClosingHandsOverTheFirstSuggestedPlayerOnlyWithAutomaticChoice) {
  // The expected id is read from the front of this list below.
  ASSERT_FALSE(Me()->SuggestedFriends().empty());
  const auto chosen = CloseUnpicked(true);
  ASSERT_EQ(chosen.size(), 1u);
  ASSERT_TRUE(chosen[0]);
  EXPECT_EQ(chosen[0]->UniqueID(), Me()->SuggestedFriends().at(0)->uniqueID);

  const auto declined = CloseUnpicked(false);
  // Without automatic choice the opener is still answered once, but with null, so it can tell that
  // nobody was chosen.
  ASSERT_EQ(declined.size(), 1u);
  EXPECT_FALSE(declined[0]);
}

// Of friends who earn the same, the first in the list; friends who earn nothing today give way to a suggested player.
TEST_F(StrikerChoice, TheReadyChoiceIsTheFirstFriendWhoStillEarnsPointsToday) {
  const std::vector<std::string> friends = MakeFriends(3);
  // All three friends must have reached the client before their order can mean anything.
  ASSERT_EQ(Me()->UserDataFriendAndRequest()->DataFriendSortingList(false).size(), friends.size());
  // The first unmarked friend in the list is expected, and the suggested player when all three are
  // marked. The second case follows one that marked the first friend, so it also shows that he is
  // chosen again once his mark is gone.
  const struct {
    std::vector<bool> borrowed;
    std::string chosen;
  } cases[] = {
      {{true, false, false}, friends[1]},
      {{false, false, false}, friends[0]},
      {{true, true, false}, friends[2]},
      {{true, true, true}, Me()->SuggestedFriends().at(0)->uniqueID},
  };
  for (const auto& [borrowed, chosen] : cases) {
    BorrowedToday(friends, borrowed);
    const auto answers = CloseUnpicked(true);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->UniqueID(), chosen);
  }
}

// Sets the player's friendship points against a chosen size of the gauge. That size is a row of a
// shared table, so it is saved when the fixture is built and put back when it is destroyed, even
// if a test stops early.
class FriendRequestGauge : public ServerTest {
 protected:
  FriendRequestGauge() { ReadyScreens(); }
  ~FriendRequestGauge() override { SetFullGauge(_fullGauge); }

  /// Opens the dialog after a battle for a player who has collected that many friendship points.
  Ref<UIPopup_FriendRequest> OpenWith(int points) {
    // Tests call this repeatedly, so the dialog from the call before is closed and given a second
    // to go.
    Qv::QvUIManager::CloseAllPopup();
    StepFor(1);
    Arrange([points](Server::Player& player) { player.state.friendship->friendshipPointTotal = points; });
    const auto dialog = Qv::QvUIManager::OpenPopup<UIPopup_FriendRequest>();
    dialog->Init(nullptr, true, true, true, "UI_Friends", "Friend_Text_Get_Friendly_Point", "UI_OK", {});
    StepFor(1);
    return dialog;
  }
  static Ref<SceneObject> Part(const Ref<UIPopup_FriendRequest>& dialog, std::string_view name) {
    return dialog->Object()->FindDescendant(name);
  }
  static bool GiftOffered(const Ref<UIPopup_FriendRequest>& dialog) {
    return Part(dialog, "Gift")->GetComponent<Button>()->IsInteractable();
  }
  static float Filled(const Ref<UIPopup_FriendRequest>& dialog) {
    return Part(dialog, "Fill")->GetComponent<Image>()->FillAmount();
  }
  static std::string GaugeText(const Ref<UIPopup_FriendRequest>& dialog) {
    // The points are written beside the fill, so the search starts from its parent. Buttons have a
    // part called Label too, and a search from the dialog's root could find one of those.
    return Part(dialog, "Fill")->Parent()->FindDescendant("Label")->GetComponent<Text>()->GetText();
  }
  static void SetFullGauge(int points) {
    // Writes to the table's own row, so the new size holds for every later reader until it is set
    // again.
    GameTable_EnvVars::FindEnvVar(eGameEnvVar::GAME_USE_FRIEND_GIFT_MAX_GAUGE_VALUE)->varValue = points;
  }

 private:
  // Read before a test's body can change the row, so it holds the value the destructor must
  // restore.
  const int _fullGauge = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_USE_FRIEND_GIFT_MAX_GAUGE_VALUE);
};

TEST_F(FriendRequestGauge, TheGiftOpensOnceTheGaugeIsFull) {
  SetFullGauge(50);
  struct Case {
    int points;
    bool offered;
    float filled;
  };
  // With a full gauge of 50, 49 points fill 49 / 50 = 0.98 and open nothing, while 50 fill it and
  // open the gift. 120 would be 2.4, but the fill stops at 1 and the text still gives the real
  // count.
  for (const Case gauge : {Case{49, false, 0.98f}, Case{50, true, 1}, Case{120, true, 1}}) {
    const auto dialog = OpenWith(gauge.points);
    EXPECT_EQ(GiftOffered(dialog), gauge.offered) << gauge.points;
    EXPECT_FLOAT_EQ(Filled(dialog), gauge.filled) << gauge.points;
    EXPECT_EQ(GaugeText(dialog), std::to_string(gauge.points) + " / 50");
  }
  // 120 points are more than 0, so a plain comparison would call this gauge full, yet no gift may
  // be offered.
  SetFullGauge(0);
  EXPECT_FALSE(GiftOffered(OpenWith(120)));
}

TEST_F(FriendRequestGauge, AFullGaugeIsTurnedIntoABoxAndTheGaugeGoesDown) {
  SetFullGauge(50);
  const auto dialog = OpenWith(120);
  Part(dialog, "Gift")->GetComponent<Button>()->Press();
  Settle();
  StepFor(1);
  // One gift costs a full gauge: 120 - 50 = 70.
  EXPECT_EQ(Me()->GetCurrentFriendshipPoint(), 70);
  EXPECT_EQ(GaugeText(dialog), "70 / 50");
  EXPECT_TRUE(Qv::QvUIManager::IsOpened<UIPopup_RandomBoxResult>());
  // The dialog stays, and its gift may be taken again while the gauge is full.
  EXPECT_TRUE(Qv::QvUIManager::IsOpened<UIPopup_FriendRequest>());
  // The 70 points left still reach 50.
  EXPECT_TRUE(GiftOffered(dialog));
}

// The form with two choices keeps each choice's label, its lock and its action on one button.
TEST_F(FriendRequestGauge, EachOfTwoChoicesKeepsItsLabelLockAndActionTogether) {
  const auto dialog = Qv::QvUIManager::OpenPopup<UIPopup_FriendRequest>();
  std::vector<std::string> chosen;
  // The false and true just before the two labels are the choices' locks, in the order of the
  // labels: the first choice cannot be pressed and the second can.
  dialog->Init(
      nullptr, false, true, "UI_Friends", "Friend_Text_Get_Friendly_Point", false, true, "Cmn_No_Btn", "UI_OK",
      [&] { chosen.push_back("left"); }, [&] { chosen.push_back("right"); });
  StepFor(1);
  EXPECT_FALSE(Part(dialog, "Middle")->IsActiveSelf());
  // Asks about the whole hierarchy, as the gift may be hidden through a parent while its own flag
  // stays on.
  EXPECT_FALSE(Part(dialog, "Gift")->IsActiveInHierarchy());
  // Finds a button by the text it shows, so the test does not depend on which part carries which
  // choice. The result is null when no label matches.
  const auto buttonLabelled = [&](const std::string& key) {
    for (const auto& button : dialog->Object()->GetComponentsInChildren<Button>(false)) {
      const auto label = button->Object()->FindDescendant("Label");
      if (label && label->GetComponent<Text>()->GetText() == Qv::QvLocaleTable::GetLocalstring(key)) return button;
    }
    return Ref<Button>();
  };
  ASSERT_TRUE(buttonLabelled("Cmn_No_Btn"));
  ASSERT_TRUE(buttonLabelled("UI_OK"));
  EXPECT_FALSE(buttonLabelled("Cmn_No_Btn")->IsInteractable());
  EXPECT_TRUE(buttonLabelled("UI_OK")->IsInteractable());
  buttonLabelled("UI_OK")->Press();
  StepFor(1);
  // A single entry shows that the other choice's action did not run as well.
  EXPECT_EQ(chosen, std::vector<std::string>{"right"});
  EXPECT_FALSE(Qv::QvUIManager::IsOpened<UIPopup_FriendRequest>());
}

// A tap while the dialog still grows in is not taken: neither the choice nor the gift acts before the dialog can close.
TEST_F(FriendRequestGauge, TapsWhileTheDialogOpensAreNotTaken) {
  SetFullGauge(50);
  Arrange([](Server::Player& player) { player.state.friendship->friendshipPointTotal = 120; });
  const auto dialog = Qv::QvUIManager::OpenPopup<UIPopup_FriendRequest>();
  int chosen = 0;
  dialog->Init(nullptr, true, true, true, "UI_Friends", "Friend_Text_Get_Friendly_Point", "UI_OK", [&] { ++chosen; });
  // No time may pass between opening and the presses; on a dialog already open they would be taken
  // and the checks below would fail.
  ASSERT_EQ(dialog->PopupState(), Qv::UIPopup::ePopupState::eOpening);
  Part(dialog, "Gift")->GetComponent<Button>()->Press();
  Part(dialog, "Middle")->GetComponent<Button>()->Press();
  Settle();
  EXPECT_EQ(chosen, 0);
  // Had the gift been taken, 70 points would be left.
  EXPECT_EQ(Me()->GetCurrentFriendshipPoint(), 120);
  EXPECT_FALSE(Qv::QvUIManager::IsOpened<UIPopup_RandomBoxResult>());

  StepFor(1);
  ASSERT_EQ(dialog->PopupState(), Qv::UIPopup::ePopupState::eOpen);
  // The same press now works, so the earlier one was refused for its timing and not because the
  // button does nothing.
  Part(dialog, "Middle")->GetComponent<Button>()->Press();
  StepFor(1);
  EXPECT_EQ(chosen, 1);
  EXPECT_FALSE(Qv::QvUIManager::IsOpened<UIPopup_FriendRequest>());
}

}  // namespace
