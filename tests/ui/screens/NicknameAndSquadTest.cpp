/*
 * Plays through the nickname dialog and the squad editor by pressing their named buttons, then
 * checks the player's records. Requests are followed by Settle, and where the server's own copy
 * matters the test logs in again, so that the client cannot pass on what it merely remembers.
 */
#include "engine/ui/UI.h"
#include "engine/ui/controls/InputField.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "support/game/WealthyPlayerTest.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/social/UIPopup_Find.h"
#include "ui/screens/stage/ready/UIPopup_SquadSelect.h"

namespace {

class LobbyScreens : public WealthyPlayerTest {
 protected:
  // Uses EXPECT because ASSERT cannot stand in a function that returns a value. The message names
  // the part that was not found.
  static Ref<SceneObject> Part(const Ref<Qv::UIPopup>& popup, std::string_view name) {
    const Ref<SceneObject> part = popup->Object()->FindDescendant(name);
    EXPECT_TRUE(part) << name;
    return part;
  }
  static void Press(const Ref<Qv::UIPopup>& popup, std::string_view button) {
    Part(popup, button)->GetComponent<Button>()->Press();
  }
};

// The name is checked and then set in two calls; what the player types in between must not slip into the second.
TEST_F(LobbyScreens, TheNicknameSetIsTheOneThatWasChecked) {
  const Ref<UIPopup_Find> dialog = UIPopup_Find::OpenForNickname();
  StepFor(1);
  const Ref<InputField> input = Part(dialog, "Name")->GetComponent<InputField>();
  input->SetText("Lanternist");
  Press(dialog, "Accept");
  // Typed right after the press, with no step or Settle between, so the field changes while the
  // first name is still on its way.
  input->SetText("Latecomer");
  Settle();
  EXPECT_EQ(Me()->UserNickName(), "Lanternist");
  LogInAgain();
  EXPECT_EQ(Me()->UserNickName(), "Lanternist");
}

// A new player's first name: the dialog cannot be left, and stays through a refusal until a name is accepted.
TEST_F(LobbyScreens, TheFirstNicknameIsAskedForUntilOneIsAccepted) {
  // The dialog is locked only for a first naming, so that tutorial step must still be open for the
  // checks below to mean anything.
  ASSERT_FALSE(TutorialManager::IsCompleteSequence(eTutorialSequence::NicknameChange));
  const Ref<UIPopup_Find> dialog = UIPopup_Find::OpenForNickname();
  StepFor(1);
  EXPECT_FALSE(Part(dialog, "Close")->GetComponent<Button>()->IsInteractable());
  const Ref<InputField> input = Part(dialog, "Name")->GetComponent<InputField>();
  const std::string before = Me()->UserNickName();

  // An empty name and a single letter are both refused; each has to leave the dialog open and the
  // old name in place.
  for (const std::string refused : {"", "a"}) {
    input->SetText(refused);
    Press(dialog, "Accept");
    Settle();
    StepFor(1);
    EXPECT_TRUE(Qv::QvUIManager::IsOpened<UIPopup_Find>()) << refused;
    EXPECT_EQ(Me()->UserNickName(), before);
  }

  input->SetText("Lanternist");
  Press(dialog, "Accept");
  Settle();
  StepFor(1);
  EXPECT_FALSE(Qv::QvUIManager::IsOpened<UIPopup_Find>());
  EXPECT_EQ(Me()->UserNickName(), "Lanternist");
}

TEST_F(LobbyScreens, AnEmptiedSquadIsEmptyOnTheServerToo) {
  // Without a member to begin with, finding the squad empty at the end would prove nothing.
  ASSERT_TRUE(Me()->GetSquad(0)->actors[0]);
  const auto editor = Qv::QvUIManager::OpenPopup<UIPopup_SquadSelect>();
  editor->Init(nullptr, false, -1);
  StepFor(1);

  // A first squad only: its tab, the button that buys the second, and locks after it.
  for (const auto& [part, shown] : {std::pair{"Tab0", true},
                                    {"Tab1", false},
                                    {"Buy0", false},
                                    {"Buy1", true},
                                    {"Buy2", false},
                                    {"Locked1", false},
                                    {"Locked2", true}}) {
    EXPECT_EQ(Part(editor, part)->IsActiveSelf(), shown) << part;
  }

  Press(editor, "Empty");
  StepFor(1);
  // Empty only asks; the squad is cleared once the notice is accepted.
  Press(Qv::QvUIManager::GetUIPopup<UIPopup_Notice>(), "Accept");
  Settle();
  LogInAgain();
  for (const auto& member : Me()->GetSquad(0)->actors) EXPECT_FALSE(member);
}

}  // namespace
