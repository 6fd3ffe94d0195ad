#include "engine/ui/UI.h"
#include "framework/core/data/FileUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "services/standin/StandIn.h"
#include "startup/OptionManager.h"
#include "startup/login/GameLoginManager.h"
#include "startup/login/UIPopup_GameAccountChoose.h"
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
    Step(kAnswerFrames);
  }

  Ref<UIPopup_GameAccountChoose> Open(bool reAccount) {
    const auto popup = Qv::QvUIManager::OpenPopup<UIPopup_GameAccountChoose>("UIPopup_GameAccoutChoose");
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
  const Ref<Qv::UIPopup> question = Qv::QvUIManager::GetLastUIPopup(false);
  ASSERT_TRUE(question.As<UIPopup_Notice>());
  Press(question, "Accept");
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
  PlatformManager::Instance()->AddAccount(eSocialType::gg, nullptr, nullptr);
  Finish();
  GameLoginManager::Instance()->SaveLoginFileData(eSocialType::gg, eServerResult::OK_Success);
  const std::string player = Me()->UniqueID();

  Open(true);
  // The record has been read; whatever is written from here on would bring the file back.
  Qv::FileUtils::DeleteFile(File("logindata.dat"));
  Finish();

  EXPECT_THAT(answers, testing::ElementsAre(Answer{eSocialType::gg, true}));
  EXPECT_EQ(Me()->UniqueID(), player);
  EXPECT_FALSE(Exists("logindata.dat"));
  EXPECT_EQ(Qv::QvUIManager::OpenedPopupCount(), 0);
}

TEST_F(AccountChoice, AFailedProviderSignInSaysSoAndReportsAfterTheClose) {
  const Ref<UIPopup_GameAccountChoose> choice = Open(false);
  StandIn::automaticAnswer = "Cancel";
  Press(choice, "Facebook");
  Finish();
  ASSERT_TRUE(answers.empty());
  const Ref<Qv::UIPopup> error = Qv::QvUIManager::GetLastUIPopup(false);
  ASSERT_TRUE(error.As<UIPopup_Notice>());
  Press(error, "Ok");
  StepFor(1);

  EXPECT_THAT(answers, testing::ElementsAre(Answer{eSocialType::fb, false}));
  EXPECT_EQ(OptionManager::State()->LastLoggedInPlatform(), eSocialType::unknown);
  EXPECT_FALSE(Exists("logindata.dat"));
}

}  // namespace
