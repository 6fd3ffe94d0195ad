/*
 * Runs the platform layer (sign-in, video ads, permissions and local notices) against simulated
 * outside services. StandIn::automaticAnswer decides beforehand what the simulated user does, such
 * as picking a tester, cancelling or skipping, so it must be set before the request. Answers
 * arrive over the following frames, which is why the tests step the game before they read a
 * result. The managers and the simulated settings are shared, so within a test the order of the
 * cases matters.
 */
#include "base/Clock.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/system/GameTable_LocalPush.h"
#include "net/NetworkManager.h"
#include "net/calls/AccountCalls.h"
#include "services/attribution/Attribution.h"
#include "services/device/Notifications.h"
#include "services/standin/StandIn.h"
#include "startup/OptionManager.h"
#include "startup/platform/APIManager.h"
#include "startup/platform/IPlatform.h"
#include "startup/platform/LocalPushManager.h"
#include "startup/platform/PermissionManager.h"
#include "startup/platform/PlatformManager.h"
#include "support/game/ServerTest.h"
#include "ui/lobby/system/SystemPopups.h"

namespace {

using R = eServerResult;
using StandIn::Service;

// Starts both managers and lets some frames pass, so that each test begins with their start-up
// answers delivered.
class PlatformServices : public ServerTest {
 public:
  PlatformServices() {
    APIManager::Instance()->Initialize();
    PlatformManager::Instance()->Init(nullptr);
    Step(kAnswerFrames);
  }

  /// None when the provider's sign-in fails.
  std::optional<R::e> Link(eSocialType::e type, const std::string& person) {
    StandIn::automaticAnswer = person;
    // The callback holds its own reference to the result, so an answer that comes after Link has
    // returned does not write into a dead local. Link steps frames for the provider first and then
    // settles the server's reply; without a reply the result stays empty.
    const auto result = New<std::optional<R::e>>();
    PlatformManager::Instance()->AddAccount(
        type, [result](const auto& reply, auto) { *result = reply->Code(); }, nullptr);
    Step(kAnswerFrames);
    Settle();
    return *result;
  }

  // Returns how many rewards were paid. With several requests, all are made before the first frame
  // passes, so they overlap.
  int WatchVideo(const std::string& choice, int requests = 1) {
    StandIn::automaticAnswer = choice;
    const auto rewards = New<int>(0);
    for (int i = 0; i < requests; ++i) APIManager::Instance()->ShowAds([rewards] { ++*rewards; }, "Stamina");
    Step(kAnswerFrames);
    return *rewards;
  }

  static constexpr int kAnswerFrames = 8;
};

TEST_F(PlatformServices, ALinkedProviderFindsTheGuestsAccountAgain) {
  for (const eSocialType::e type : {eSocialType::gg, eSocialType::fb, eSocialType::ai}) {
    SCOPED_TRACE(type);
    // Read anew in each round: the same account collects one provider after the other, and each
    // has to lead back to it.
    const std::string guest = Me()->UniqueID();
    ASSERT_EQ(Link(type, "TesterA"), R::OK_Success);
    PlatformManager::Instance()->LogOut(nullptr);
    PlatformManager::Instance()->LogIn(type, nullptr);
    Step(kAnswerFrames);
    ASSERT_EQ(LogIn("no guest"), R::OK_Success);
    EXPECT_EQ(Me()->UniqueID(), guest);
  }
}

TEST_F(PlatformServices, ALinkThatFailsLeavesThePlayerSignedInAsBefore) {
  const Ref<PlatformManager> platform = PlatformManager::Instance();
  ASSERT_EQ(Link(eSocialType::fb, "TesterA"), R::OK_Success);
  // Leaves TesterA tied to the first account and starts over as a guest, so that a second account
  // can be linked to TesterB.
  platform->LogOut(nullptr);
  OptionManager::State()->SetLastLoggedInPlatform(eSocialType::ge);
  platform->Init(nullptr);
  LogIn("second guest");
  ASSERT_EQ(Link(eSocialType::gg, "TesterB"), R::OK_Success);
  const std::string player = Me()->UniqueID(), token = platform->GetAccessToken();

  // Two ways to fail: a cancelled sign-in gives no reply at all, while TesterA signs in but
  // already belongs to the first account, so the server refuses. After both, the platform, the
  // token and the account must be those of TesterB.
  EXPECT_EQ(Link(eSocialType::fb, "Cancel"), std::nullopt);
  EXPECT_EQ(platform->GetSocialType(), eSocialType::gg);
  EXPECT_NE(Link(eSocialType::fb, "TesterA").value(), R::OK_Success);
  EXPECT_EQ(OptionManager::State()->LastLoggedInPlatform(), eSocialType::gg);
  EXPECT_EQ(platform->GetAccessToken(), token);
  LogInAgain();
  EXPECT_EQ(Me()->UniqueID(), player);
}

TEST_F(PlatformServices, AGuestNeedsNoProviderAndIsKnownByItsDeviceAndToken) {
  const Ref<PlatformManager> platform = PlatformManager::Instance();
  // A provider that was asked would cancel, so success shows that none was. The answer is read
  // without stepping a frame, which means that a guest's callback must run inside LogIn itself.
  StandIn::automaticAnswer = "Cancel";
  const auto answer = New<std::optional<bool>>();
  platform->LogIn(eSocialType::ge, [answer](bool success) { *answer = success; });
  EXPECT_EQ(*answer, true);
  EXPECT_EQ(platform->GetSocialType(), eSocialType::ge);
  EXPECT_EQ(platform->GetAccessID(), NetworkManager::Instance()->GetMyDeviceID());
  EXPECT_EQ(platform->GetAccessToken(), OptionManager::State()->UserAccessToken());
}

TEST_F(PlatformServices, OnlyASecondSignInWhileTheProviderIsStillSignedInSendsTheUsersNameAndId) {
  const Ref<PlatformManager> platform = PlatformManager::Instance();
  StandIn::automaticAnswer = "TesterA";
  const auto signIn = [&] {
    const auto answer = New<std::optional<bool>>();
    platform->LogIn(eSocialType::gg, [answer](bool success) { *answer = success; });
    Step(kAnswerFrames);
    return *answer;
  };
  ASSERT_EQ(signIn(), true);
  // The first sign-in leaves the access id empty. The second, made without logging out, joins the
  // user's display name and id with nothing in between.
  EXPECT_EQ(platform->GetAccessID(), "");
  EXPECT_EQ(OptionManager::State()->LastLoggedInPlatform(), eSocialType::gg);

  ASSERT_EQ(signIn(), true);
  const AuthService::User user = AuthService::Default().CurrentUser().value();
  EXPECT_EQ(platform->GetAccessID(), user.displayName + user.id);
  EXPECT_FALSE(platform->GetAccessToken().empty());
}

TEST_F(PlatformServices, AppleNoncesComeFromTheirAlphabetAndAreHashedInLowerCaseHex) {
  // These 64 characters are 10 digits, 25 capitals (there is no W), 26 small letters and 3 marks.
  // The test checks both directions, so adding or dropping a character on one side alone makes it
  // fail.
  constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
  EXPECT_EQ(IPlatform::GenerateRandomString(32).size(), 32u);
  std::string seen;
  // 100 strings of 32 give 3200 characters, about 50 for each of the 64 if they are drawn evenly,
  // so a missing one is no accident.
  for (int i = 0; i < 100; ++i) seen += IPlatform::GenerateRandomString(32);
  for (const char c : seen) ASSERT_NE(kAlphabet.find(c), std::string_view::npos) << c;
  for (const char c : kAlphabet) EXPECT_NE(seen.find(c), std::string::npos) << c;
  EXPECT_EQ(IPlatform::GenerateSHA256NonceFromRawNonce("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(PlatformServices, APendingDeletionShowsTheHoursAndMinutesLeftInTwoDigits) {
  OptionManager::State()->SetLastLoggedInPlatform(eSocialType::gg);
  PlatformManager::Instance()->UnregisterFlow(125);
  StepFor(1);
  const Ref<Qv::UIPopup> box = Qv::QvUIManager::GetLastUIPopup(false);
  ASSERT_TRUE(box);
  std::string shown;
  // Joins the popup's texts with line breaks. The 125 minutes are 2 hours and 5 minutes, and the
  // break after 02:05 shows that the time ends its text.
  for (const Ref<Text> text : box->Object()->GetComponentsInChildren<Text>()) shown += text->GetText() + "\n";
  EXPECT_THAT(shown, testing::HasSubstr(" Google "));
  EXPECT_THAT(shown, testing::HasSubstr(" 02:05\n"));
}

TEST_F(PlatformServices, AVideoPaysOnceAndNoOutcomeBlocksTheNext) {
  EXPECT_EQ(WatchVideo("Watch", 2), 1);
  EXPECT_EQ(WatchVideo("Skip"), 0);

  // The first network runs dry and falls back to the second, which pays on closing.
  StandIn::Settings().outOfOrder = {Service::FirstAds};
  EXPECT_EQ(WatchVideo("Watch"), 1);
  // Both networks have stopped supplying, yet one more video is shown, and it pays although it is
  // skipped, since the second network pays on closing. The request after it finds nothing and pays
  // nothing.
  StandIn::Settings().outOfOrder = {Service::FirstAds, Service::SecondAds};
  EXPECT_EQ(WatchVideo("Skip"), 1);
  EXPECT_EQ(WatchVideo("Watch"), 0);
  EXPECT_TRUE(Attribution::SentEvents().ends_with("rv_start placement=Stamina value=Ad_Failed_AllCannotView\n"));

  StandIn::Settings().outOfOrder.clear();
  // The result is left unchecked, as this is the first request after supply returns. What counts
  // is that a failed video pays nothing and does not stop the one after it.
  WatchVideo("Watch");
  EXPECT_EQ(WatchVideo("Fail"), 0);
  EXPECT_EQ(WatchVideo("Watch"), 1);
}

TEST_F(PlatformServices, OnlyRefusedStorageStopsTheGame) {
  // The order of the cases matters. On API levels 29 and 33 a denial has no effect, because
  // storage is not asked for. On 28 the player is told why and can refuse; once the fourth case
  // has allowed it, the fifth neither explains nor asks again.
  const struct {
    int apiLevel;
    const char* choice;
    bool explained, granted;
  } cases[] = {{29, "Deny", false, true},
               {33, "Deny", false, true},
               {28, "Deny", true, false},
               {28, "Allow", true, true},
               {28, "Deny", false, true}};
  for (const auto& [apiLevel, choice, explained, granted] : cases) {
    StandIn::Settings().apiLevel = apiLevel;
    StandIn::automaticAnswer = choice;
    const auto answer = New<std::optional<bool>>();
    PermissionManager::Instance()->CheckPermissions([answer](bool value) { *answer = value; });
    StepFor(2);
    EXPECT_EQ(Qv::QvUIManager::IsOpened<UIPopup_PermissionNotice>(), explained) << apiLevel << choice;
    // The notice has to be closed before the check goes on to its answer, so frames are stepped
    // once more. An answer that never comes leaves the optional empty and fails the comparison.
    Qv::QvUIManager::CloseAllPopup();
    StepFor(2);
    EXPECT_EQ(*answer, granted) << apiLevel << choice;
  }
}

TEST_F(PlatformServices, NoticesFollowThePushSettingAndNeverLieInThePast) {
  const auto scheduled = [](ePushOnOffType::e setting) {
    LocalPushManager::Instance()->Refresh(setting);
    return Notifications::Scheduled().size();
  };
  const auto& notices = GameTable_LocalPush::Instance()->GetPushData().Values();
  ASSERT_EQ(notices.size(), 3u);
  // Counting from tomorrow keeps the result independent of the time of day at which the test runs.
  const DateTime tomorrow = Clock::Now().Date().AddDays(1);
  notices[0]->pushTIme = tomorrow.AddHours(20.5).AddDays(-7);
  notices[1]->pushTIme = tomorrow.AddHours(21);
  notices[2]->pushTIme = tomorrow.AddHours(8);
  notices[2]->endDate = notices[2]->pushTIme.AddDays(14);

  // The terms follow the order of the notices. The first began a week early, so one of its four
  // weekly times is past and 3 remain; the second keeps 4; the third ends after 14 days and keeps
  // 2.
  EXPECT_EQ(scheduled(ePushOnOffType::AllTimeAll), 3u + 4 + 2);
  EXPECT_EQ(Notifications::Scheduled().front().id, 1001);
  // The daytime setting drops the 4 notices at 21:00 but keeps those at 20:30 and 8:00.
  EXPECT_EQ(scheduled(ePushOnOffType::DayTimeSystem), 3u + 2);
  EXPECT_EQ(scheduled(ePushOnOffType::AllTimeCondition), 0u);
}

}  // namespace
