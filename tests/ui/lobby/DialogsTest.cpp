/*
 * Covers the notice, toast and select-box dialogs and the panel that links a platform account,
 * checking that each callback runs as often as it should. Dialogs are opened through QvUIManager,
 * set up, given time to open, and then answered by a button, the back key or the clock. Closed
 * popups can be reused by a later OpenPopup, so several tests open a type twice to find leftovers
 * of its earlier use. AccountPanel goes further: it links through the server and compares the
 * message shown with the login record, the options and the logout button.
 */
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "services/standin/StandIn.h"
#include "startup/OptionManager.h"
#include "startup/login/GameLoginManager.h"
#include "startup/platform/APIManager.h"
#include "startup/platform/PlatformManager.h"
#include "support/framework/FrameworkTest.h"
#include "support/game/ServerTest.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/lobby/dialogs/UIPopup_SelectBox.h"
#include "ui/lobby/options/UIElement_PlatformAccount.h"
#include "ui/widgets/rows/ItemRows.h"

namespace {

using State = Qv::UIPopup::ePopupState;

class Dialogs : public FrameworkTest {
 public:
  // The counters are held through a Ptr that the callbacks copy, so they do not depend on a local
  // variable of the test.
  struct Answers {
    int accepted = 0, closed = 0;
  };

  /// A question whose two answers are counted, open and ready for touches.
  Ref<UIPopup_Notice> Ask(const Ptr<Answers>& answers) {
    const Ref<UIPopup_Notice> notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>();
    // The first callback belongs to the left button and counts as accepted, the second belongs to
    // the right one and counts as closed.
    notice->Set(
        "Cmn_Pop_Login_Guest", "Cmn_Yes_Btn", "Cmn_No_Btn", [answers] { ++answers->accepted; },
        [answers] { ++answers->closed; });
    StepFor(1);
    return notice;
  }

  static void Press(const Ref<Qv::UIPopup>& popup, std::string_view button) {
    popup->Object()->FindDescendant(button)->GetComponent<Button>()->Press();
  }

  static void PressBack() {
    Input::Feed::Key(KeyCode::Escape, true);
    // The key stays down for a few frames before its release, and the second that follows leaves
    // time for a dialog to close.
    Step(3);
    Input::Feed::Key(KeyCode::Escape, false);
    StepFor(1);
  }
};

TEST_F(Dialogs, TheLeftAnswerRunsOnceAndEveryOtherWayOutRunsTheRightOne) {
  // Each case pairs a way out with the expected accepted and closed counts. In the double press no
  // frame runs between the two, so the second one reaches a dialog that is already answered.
  const std::pair<std::function<void(const Ref<UIPopup_Notice>&)>, Answers> cases[] = {
      {[](const auto& notice) { Press(notice, "Accept"); }, {1, 0}},
      {[](const auto& notice) { Press(notice, "Accept"), Press(notice, "Accept"); }, {1, 0}},
      {[](const auto& notice) { Press(notice, "Decline"); }, {0, 1}},
      {[](const auto&) { PressBack(); }, {0, 1}},
  };
  for (const auto& [answer, expected] : cases) {
    const auto answers = New<Answers>();
    const Ref<UIPopup_Notice> notice = Ask(answers);
    answer(notice);
    StepFor(1);
    EXPECT_EQ(answers->accepted, expected.accepted);
    EXPECT_EQ(answers->closed, expected.closed);
    // Every round must end with nothing open, or the next question would be asked on top of the
    // old one.
    EXPECT_EQ(Qv::QvUIManager::OpenedPopupCount(), 0);
  }
}

TEST_F(Dialogs, AMessageShowsOnlyItsMiddleButtonAndAReusedDialogForgetsTheLastQuestion) {
  const auto answers = New<Answers>();
  // Declining sets closed to 1. The count has to remain 1 after the message is dismissed, which
  // shows that the earlier callbacks are no longer attached.
  Press(Ask(answers), "Decline");
  StepFor(1);

  const Ref<UIPopup_Notice> message = Qv::QvUIManager::OpenPopup<UIPopup_Notice>();
  message->Set("Cmn_Pop_Login_Complete", nullptr);
  StepFor(1);
  for (const auto& [button, shown] : {std::pair{"Accept", false}, {"Decline", false}, {"Ok", true}})
    EXPECT_EQ(message->Object()->FindDescendant(button)->IsActiveInHierarchy(), shown) << button;
  // The back key also closes a message that has only its middle button and no callback.
  PressBack();
  EXPECT_EQ(answers->closed, 1);
  EXPECT_EQ(answers->accepted, 0);
  EXPECT_EQ(Qv::QvUIManager::OpenedPopupCount(), 0);
}

/// Seconds from the set-up until the toast called back, and how many times it did.
struct Countdown {
  float seconds = 0;
  int calls = 0;
  // The texts in the order they appeared; one is added only when it differs from the last.
  std::vector<std::string> shown;
};

// Runs one countdown frame by frame. The loop gives up after 10 seconds, so a toast that never
// calls back ends with calls at 0 instead of hanging the test.
Countdown CountDown(float timeSet) {
  const Ref<UIPopup_BarNotice> bar = Qv::QvUIManager::OpenPopup<UIPopup_BarNotice>();
  const auto calls = New<int>(0);
  bar->LoadingSet(timeSet, [calls] { ++*calls; });
  Countdown result;
  const Ref<Text> digits = bar->Object()->FindDescendant("Message")->GetComponent<Text>();
  for (; *calls == 0 && result.seconds < 10; result.seconds += WorldTest::kFrame) {
    // The text is read before the frame is stepped, so the first entry is what LoadingSet itself
    // wrote.
    if (result.shown.empty() || result.shown.back() != digits->GetText()) result.shown.push_back(digits->GetText());
    WorldTest::Step();
  }
  // The extra time catches a second callback and lets the toast close before the popup count is
  // checked.
  WorldTest::StepFor(2);
  result.calls = *calls;
  EXPECT_EQ(Qv::QvUIManager::OpenedPopupCount(), 0);
  return result;
}

TEST_F(Dialogs, AToastCountsItsWholeSecondsDownAndCallsBackOnce) {
  const Countdown three = CountDown(3.7f);
  // The fraction is dropped: 3.7 runs for 3 seconds and shows 3, 2 and 1, with no 0 at the end.
  EXPECT_NEAR(three.seconds, 3, 0.1);
  EXPECT_EQ(three.calls, 1);
  EXPECT_THAT(three.shown, testing::ElementsAre("3", "2", "1"));

  // Neither value holds a whole second, so the callback is due almost at once, but still exactly
  // once.
  for (const float tooShort : {0.f, 0.9f}) {
    const Countdown none = CountDown(tooShort);
    EXPECT_LE(none.seconds, 2 * kFrame) << tooShort;
    EXPECT_EQ(none.calls, 1) << tooShort;
  }
}

TEST_F(Dialogs, AToastClosedEarlyNeverCallsBack) {
  const Ref<UIPopup_BarNotice> bar = Qv::QvUIManager::OpenPopup<UIPopup_BarNotice>();
  const auto calls = New<int>(0);
  bar->AutoCloseSet("Copied", [calls](bool) { ++*calls; });
  StepFor(0.5f);
  bar->ClosePopup();
  // Five seconds is long enough to prove the silence, since the second toast below fades and calls
  // back within the same time.
  StepFor(5);
  EXPECT_EQ(*calls, 0);

  const Ref<UIPopup_BarNotice> again = Qv::QvUIManager::OpenPopup<UIPopup_BarNotice>();
  // Adding the flag counts only a call that reports a completed fade; a call with false would
  // leave the count at 0.
  again->AutoCloseSet("Copied", [calls](bool faded) { *calls += faded; });
  StepFor(5);
  EXPECT_EQ(*calls, 1);
  EXPECT_EQ(Qv::QvUIManager::OpenedPopupCount(), 0);
}

TEST_F(Dialogs, AMovedBarGoesBackToItsPlaceForTheNextToast) {
  const auto barPosition = [](const Ref<UIPopup_BarNotice>& notice) {
    return notice->Object()->FindDescendant("Notice")->GetComponent<RectTransform>()->AnchoredPosition();
  };
  const Ref<UIPopup_BarNotice> countdown = Qv::QvUIManager::OpenPopup<UIPopup_BarNotice>();
  // Measured before the bar is moved, as the reference for the next toast.
  const Vector2 usual = barPosition(countdown);
  countdown->LoadingSet(2, {});
  countdown->MoveBar({0, -690});
  EXPECT_EQ(barPosition(countdown), Vector2(0, -690));
  // The countdown lasts 2 seconds, and the third leaves time for the popup to close and become
  // available again.
  StepFor(3);
  ASSERT_EQ(Qv::QvUIManager::OpenedPopupCount(), 0);

  const Ref<UIPopup_BarNotice> toast = Qv::QvUIManager::OpenPopup<UIPopup_BarNotice>();
  // The position check means something only on the same instance; a newly built popup would be in
  // its usual place anyway.
  EXPECT_EQ(toast.Get(), countdown.Get()) << "the toast comes back from the pool";
  toast->AutoCloseSet("Copied");
  EXPECT_EQ(barPosition(toast), usual);
}

TEST_F(Dialogs, ASelectBoxReportsTheChosenRowOnceAndNothingWhenLeftOtherwise) {
  const auto chosen = New<std::vector<std::string>>();
  const auto open = [chosen](const std::vector<eQualityType::e>& qualities) {
    const Ref<UIPopup_SelectBox> box = Qv::QvUIManager::OpenPopup<UIPopup_SelectBox>();
    box->OnOpen("Option_Graphic_Text_Resolution", qualities, [chosen, box](std::string name) {
      // The box must already be closing when it reports, so a callback that opens something else
      // does not find it still open.
      EXPECT_EQ(box->PopupState(), State::eClosing);
      chosen->push_back(std::move(name));
    });
    StepFor(1);
    return box;
  };

  const Ref<UIPopup_SelectBox> box = open({eQualityType::Low, eQualityType::Middle, eQualityType::High});
  const std::vector<Ref<UIList_SelectBox>> rows = box->Object()->GetComponentsInChildren<UIList_SelectBox>();
  ASSERT_EQ(rows.size(), 3u);
  // Two rows are pressed without a frame between them, and only the first may count. What is
  // reported is the name of the quality value.
  rows.at(1)->GetComponent<Button>()->Press();
  rows.at(2)->GetComponent<Button>()->Press();
  StepFor(1);
  EXPECT_THAT(*chosen, testing::ElementsAre("Middle"));

  // The pooled box shows only as many rows as it is given.
  const Ref<UIPopup_SelectBox> empty = open({});
  EXPECT_TRUE(empty->Object()->GetComponentsInChildren<UIList_SelectBox>().empty());
  PressBack();
  EXPECT_EQ(chosen->size(), 1u);
  EXPECT_EQ(Qv::QvUIManager::OpenedPopupCount(), 0);
}

using Offers = ServerTest;

TEST_F(Offers, AContinueOutsideABattleShowsItsTimeButNeverRunsOut) {
  const auto answers = New<Dialogs::Answers>();
  const Ref<UIPopup_Notice> offer = Qv::QvUIManager::OpenPopup<UIPopup_Notice>();
  offer->Set(
      "play_Continue_Text", "Cmn_Yes_Btn", "Cmn_No_Btn", eCostType::SPECIAL, 50, "Time", "1/3", 10,
      [answers] { ++answers->accepted; }, [answers] { ++answers->closed; });
  // Twelve seconds is longer than the 10 given to Set, so a countdown that really ran out would
  // have closed the offer by now.
  StepFor(12);
  EXPECT_TRUE(offer->Object()->FindDescendant("Countdown")->IsActiveInHierarchy());
  EXPECT_EQ(offer->PopupState(), State::eOpen);
  EXPECT_EQ(answers->closed, 0);
}

}  // namespace

namespace {

/// The account panel against the real server, with the sign-in stand-in answering as a chosen person.
class AccountPanel : public ServerTest {
 public:
  AccountPanel() {
    // The managers are started before the panel is spawned, and the frames afterwards let both
    // settle before the first link.
    APIManager::Instance()->Initialize();
    PlatformManager::Instance()->Init(nullptr);
    _panel = Spawn("<Template><Use template='UI/Options/PlatformAccount'/></Template>")
                 ->GetComponentInChildren<UIElement_PlatformAccount>();
    Step(kAnswerFrames);
  }

  /// Links through the panel's button and gives the texts of the box that answered.
  std::vector<std::string> Link(std::string_view button, const std::string& person) {
    // The person has to be chosen before the press, because the press starts the sign-in.
    StandIn::automaticAnswer = person;
    _panel->Object()->FindDescendant(button)->GetComponent<Button>()->Press();
    Step(kAnswerFrames);
    Settle();
    StepFor(1);
    std::vector<std::string> texts;
    const Ref<Qv::UIPopup> box = Qv::QvUIManager::GetLastUIPopup(false);
    // An empty list means that no box answered, which makes any Says check on it fail.
    if (!box) return texts;
    for (const Ref<Text> text : box->Object()->GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
    // The box is closed here so that the next Link cannot mistake it for its own answer.
    Qv::QvUIManager::CloseAllPopup();
    StepFor(1);
    return texts;
  }

  bool MayLeave() const { return _panel->Object()->FindDescendant("Logout")->IsActiveSelf(); }

  // The record comes from the login file and the last platform from the options. They are stored
  // separately, so the tests check both.
  static eSocialType::e Recorded() { return GameLoginManager::Instance()->ReadNotGuestLoginTypeData(); }
  static eSocialType::e LastUsed() { return OptionManager::State()->LastLoggedInPlatform(); }

  static constexpr int kAnswerFrames = 8;
  Ref<UIElement_PlatformAccount> _panel;
};

// Looks for one text equal to the localized string, because the list also holds the box's other
// texts, such as its button labels.
MATCHER_P(Says, key, "") { return std::ranges::count(arg, Qv::QvLocaleTable::GetLocalstring(key)) > 0; }

TEST_F(AccountPanel, ARefusedLinkKeepsTheRecordAndTheAccountAndALaterOneTakes) {
  // Another game account owns this Facebook sign-in already.
  ASSERT_THAT(Link("Facebook", "TesterA"), Says("Cmn_Pop_Login_Complete"));
  // Sets up a second player as a guest: the first is logged out, the last platform is set back to
  // guest before Init runs again, and the login record is overwritten to match. The panel is then
  // refreshed, and a guest is not offered the logout button.
  PlatformManager::Instance()->LogOut(nullptr);
  OptionManager::State()->SetLastLoggedInPlatform(eSocialType::ge);
  PlatformManager::Instance()->Init(nullptr);
  LogIn("second guest");
  GameLoginManager::Instance()->SaveLoginFileData(eSocialType::ge, eServerResult::OK_Success);
  _panel->RefreshLogoutButtonState();
  ASSERT_FALSE(MayLeave());

  EXPECT_THAT(Link("Facebook", "TesterA"), Says("Cmn_Pop_Login_Another_Account"));
  // The refusal must leave all three signs of the guest untouched: the record, the last platform
  // and the hidden logout button.
  EXPECT_EQ(Recorded(), eSocialType::ge);
  EXPECT_EQ(LastUsed(), eSocialType::ge);
  EXPECT_FALSE(MayLeave());

  // Nobody owns this Google sign-in yet, so the same guest can be linked to it after the earlier
  // refusal.
  EXPECT_THAT(Link("Google", "TesterB"), Says("Cmn_Pop_Login_Complete"));
  EXPECT_EQ(Recorded(), eSocialType::gg);
  EXPECT_EQ(LastUsed(), eSocialType::gg);
  EXPECT_TRUE(MayLeave());
}

}  // namespace
