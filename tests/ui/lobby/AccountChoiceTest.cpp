/*
 * Opens the account-choice and channel-choice popups, presses their buttons by object name and
 * checks the callback results, the saved options and files, and the popups still open.
 * AccountChoice starts both platform managers first, and its provider tests set
 * StandIn::automaticAnswer before the sign-in begins, then call Finish so that the answer can
 * arrive. ChannelChoice hands its popup channels it builds itself and compares player and options
 * before and after a choice. Each fixture appends callback results to its own answers vector, so a
 * report that comes twice, late or not at all shows up in the comparison.
 */
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "framework/core/data/FileUtils.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "services/standin/StandIn.h"
#include "startup/OptionManager.h"
#include "startup/login/GameLoginManager.h"
#include "startup/login/UIPopup_GameAccountChoose.h"
#include "startup/login/UIpopup_ChannelChoose.h"
#include "startup/platform/APIManager.h"
#include "startup/platform/PlatformManager.h"
#include "support/game/ServerTest.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"

namespace {

using Answer = std::pair<int, bool>;

/// The sign-in dialog of the title against the real server.
class AccountChoice : public ServerTest {
 public:
  AccountChoice() {
    APIManager::Instance()->Initialize();
    PlatformManager::Instance()->Init(nullptr);
    // These frames give whatever the two managers have started time to run before a test opens the
    // dialog.
    Step(kAnswerFrames);
  }

  Ref<UIPopup_GameAccountChoose> Open(bool reAccount) {
    const auto popup = Qv::QvUIManager::OpenPopup<UIPopup_GameAccountChoose>("UIPopup_GameAccoutChoose");
    // The callback captures the fixture and appends every report, so duplicates stay visible
    // instead of overwriting one another.
    popup->Set([this](int type, bool success) { answers.emplace_back(type, success); }, reAccount);
    StepFor(1);
    return popup;
  }

  static void Press(const Ref<Qv::UIPopup>& popup, std::string_view button) {
    popup->Object()->FindDescendant(button)->GetComponent<Button>()->Press();
  }

  void Finish() {
    Step(kAnswerFrames);
    Settle();
    StepFor(1);
  }

  static std::string File(const char* name) { return Qv::FileUtils::CombinePersistentPath(name); }
  static bool Exists(const char* name) { return Qv::FileUtils::CheckFileExist(File(name)); }

  static constexpr int kAnswerFrames = 8;
  std::vector<Answer> answers;
};

TEST_F(AccountChoice, AGuestIsAskedOnceAndButtonsPressedDuringTheAttemptCountForNothing) {
  const Ref<UIPopup_GameAccountChoose> choice = Open(false);
  Press(choice, "Guest");
  StepFor(1);
  // The guest button does not sign in directly: it puts a question on top of the choice, and only
  // its Accept starts the attempt.
  const Ref<Qv::UIPopup> question = Qv::QvUIManager::GetLastUIPopup(false);
  ASSERT_TRUE(question.As<UIPopup_Notice>());
  Press(question, "Accept");
  // No frame runs between Accept and the next two presses, so they arrive while the guest attempt
  // is pending. Google is given an answer that would succeed, so a press that did count would
  // leave its mark in the answers or in the saved platform.
  StandIn::automaticAnswer = "TesterA";
  Press(choice, "Google");
  Press(choice, "Guest");
  Finish();

  EXPECT_THAT(answers, testing::ElementsAre(Answer{eSocialType::ge, true}));
  EXPECT_EQ(OptionManager::State()->LastLoggedInPlatform(), eSocialType::ge);
  EXPECT_EQ(GameLoginManager::Instance()->ReadNotGuestLoginTypeData(), eSocialType::ge);
  EXPECT_TRUE(Exists("loginGuest.dat"));
  EXPECT_EQ(Qv::QvUIManager::OpenedPopupCount(), 0);
}

TEST_F(AccountChoice, ASilentReLoginSignsInWithTheSavedProviderAndWritesNoRecord) {
  StandIn::automaticAnswer = "TesterA";
  // The account is signed in and recorded first, because the silent attempt takes its provider
  // from the saved record. The player's ID is kept to show later that the same account came back.
  PlatformManager::Instance()->AddAccount(eSocialType::gg, nullptr, nullptr);
  Finish();
  GameLoginManager::Instance()->SaveLoginFileData(eSocialType::gg, eServerResult::OK_Success);
  const std::string player = Me()->UniqueID();

  Open(true);
  // The record has been read; whatever is written from here on would bring the file back.
  Qv::FileUtils::DeleteFile(File("logindata.dat"));
  Finish();

  EXPECT_THAT(answers, testing::ElementsAre(Answer{eSocialType::gg, true}));
  // An equal ID means the sign-in found the existing player and did not create a new one.
  EXPECT_EQ(Me()->UniqueID(), player);
  EXPECT_FALSE(Exists("logindata.dat"));
  EXPECT_EQ(Qv::QvUIManager::OpenedPopupCount(), 0);
}

TEST_F(AccountChoice, AFailedProviderSignInSaysSoAndReportsAfterTheClose) {
  const Ref<UIPopup_GameAccountChoose> choice = Open(false);
  StandIn::automaticAnswer = "Cancel";
  Press(choice, "Facebook");
  Finish();
  // The failure is held back while the error notice is open; the callback runs only once Ok has
  // closed it.
  ASSERT_TRUE(answers.empty());
  const Ref<Qv::UIPopup> error = Qv::QvUIManager::GetLastUIPopup(false);
  ASSERT_TRUE(error.As<UIPopup_Notice>());
  Press(error, "Ok");
  StepFor(1);

  EXPECT_THAT(answers, testing::ElementsAre(Answer{eSocialType::fb, false}));
  // A failed attempt leaves neither a last platform nor a login file, so nothing points to the
  // provider that was refused.
  EXPECT_EQ(OptionManager::State()->LastLoggedInPlatform(), eSocialType::unknown);
  EXPECT_FALSE(Exists("logindata.dat"));
}

}  // namespace

namespace {

/// The choice of a channel, among channels that the test makes up.
class ChannelChoice : public ServerTest {
 public:
  /// Named in another language too, so that only the player's own is taken.
  static Ptr<ServerData_ChannelList> Channel(std::string id, std::string localName) {
    const auto channel = New<ServerData_ChannelList>();
    channel->id = std::move(id);
    const auto name = [&](std::string language, std::string text) {
      const auto info = New<ServerData_ChannelInfo>();
      info->lan = std::move(language), info->text = std::move(text);
      channel->name.push_back(info);
    };
    name("Japanese", "Elsewhere");
    // With an empty localName the channel has just its Japanese entry. Channel "3" is built this
    // way to give the popup a channel without a usable name.
    if (!localName.empty()) name(std::string(Enums::Name(Qv::QvLocaleTable::CurrentLanguage())), std::move(localName));
    return channel;
  }

  Ref<UIpopup_ChannelChoose> Open() {
    const auto popup = Qv::QvUIManager::OpenPopup<UIpopup_ChannelChoose>();
    popup->Init({Channel("1", "Alpha"), Channel("2", "Beta"), Channel("3", "")},
                [this](bool chosen) { answers.push_back(chosen); });
    StepFor(1);
    return popup;
  }

  static std::vector<Ref<UIList_Channel>> Rows(const Ref<UIpopup_ChannelChoose>& popup) {
    return popup->Object()->GetComponentsInChildren<UIList_Channel>();
  }

  static bool Focused(const Ref<UIList_Channel>& row) {
    // The highlight is a child object switched on and off, so its own active flag tells whether
    // the row is selected.
    return row->Object()->FindDescendant("Selected")->IsActiveSelf();
  }

  static Ref<Button> Confirm(const Ref<UIpopup_ChannelChoose>& popup) {
    return popup->Object()->FindDescendant("Confirm")->GetComponent<Button>();
  }

  // The row is a zero-based index, so Choose(2) takes channel "3". Row 0 is always pressed first,
  // which makes the highlight move when another row is wanted and covers a repeated press when row
  // is 0.
  void Choose(int row) {
    const Ref<UIpopup_ChannelChoose> popup = Open();
    EXPECT_FALSE(Confirm(popup)->IsInteractable());
    Rows(popup).at(0)->GetComponent<Button>()->Press();
    Rows(popup).at(row)->GetComponent<Button>()->Press();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Focused(Rows(popup).at(i)), i == row) << i;
    // A failed ASSERT leaves only this helper, not the test that called it; the caller's own
    // expectations still run.
    ASSERT_TRUE(Confirm(popup)->IsInteractable());
    Confirm(popup)->Press();
    StepFor(1);
  }

  std::vector<bool> answers;
};

TEST_F(ChannelChoice, TheSameChannelKeepsThePlayerAndAnotherDropsIt) {
  OptionState& options = *OptionManager::State();
  options.currentChannelID = "1";
  // The saved ID matches the first channel but the saved name does not, so Choose(0) must keep the
  // player and still replace "Old" with "Alpha".
  options.currentServerName = "Old";
  const std::string player = Me()->UniqueID();

  Choose(0);
  EXPECT_EQ(Me()->UniqueID(), player);
  EXPECT_EQ(options.currentChannelID, "1");
  EXPECT_EQ(options.currentServerName, "Alpha");

  // A channel without a name in the player's language keeps the name saved before.
  Choose(2);
  EXPECT_NE(Me()->UniqueID(), player);
  EXPECT_EQ(options.currentChannelID, "3");
  EXPECT_EQ(options.currentServerName, "Alpha");
  EXPECT_THAT(answers, testing::ElementsAre(true, true));
  EXPECT_EQ(Qv::QvUIManager::OpenedPopupCount(), 0);
}

TEST_F(ChannelChoice, WithoutASavedChannelOnlyAChoiceLeadsOut) {
  OptionManager::State()->currentChannelID.clear();
  const Ref<UIpopup_ChannelChoose> popup = Open();
  EXPECT_FALSE(popup->CloseButton()->Object()->IsActiveSelf());
  // The key is held for a few frames and then released, so that the popup has the chance to see
  // the whole press before it is checked for being still open.
  Input::Feed::Key(KeyCode::Escape, true);
  Step(3);
  Input::Feed::Key(KeyCode::Escape, false);
  StepFor(1);
  EXPECT_EQ(popup->PopupState(), Qv::UIPopup::ePopupState::eOpen);
  EXPECT_TRUE(answers.empty());
}

}  // namespace
