/*
 * Plays the account calls through the client's own methods and checks both the reply and the
 * client's state afterwards. A guest is already logged in when a test body starts, and a later
 * login replaces the account behind Me(), so values needed for comparison are copied first.
 * SendRaw carries requests built by hand, which lets a test choose the sign-in type and token
 * itself. Tests that change the account end by comparing the client with a fresh login.
 */
#include "net/calls/AccountCalls.h"

#include "base/Clock.h"
#include "net/NetworkManager.h"
#include "services/standin/StandIn.h"
#include "support/game/ServerTest.h"

namespace {

using AccountCalls = ServerTest;
using R = eServerResult;

TEST_F(AccountCalls, ANewGuestGetsTheStarterAccountAndFindsItAgain) {
  ASSERT_EQ(Me()->CharacterList().size(), 1u);
  const auto ivan = Me()->CharacterList().front();
  EXPECT_EQ(Me()->HeadCharacter(), ivan);
  // Compares pointers: the squad slot must hold the very object from the character list, not an
  // equal copy.
  EXPECT_EQ(Me()->CurrentSquardState()->actors[0], ivan);
  EXPECT_GT(Me()->CurrentSquardState()->GetAttackPower(Me().Get()), 0);
  EXPECT_EQ(Me()->GetFood(), Me()->LastUserData()->GetFoodMaxCount());
  EXPECT_GT(Me()->GetMoney(eMoneyType::DEFAULT), 0);
  const std::string firstID = Me()->UniqueID();
  ExpectSameAsFreshLogin();

  EXPECT_EQ(LogIn("second guest"), R::OK_Success);
  EXPECT_NE(Me()->UniqueID(), firstID);
  // Character IDs differ between accounts too, even for the same starter character.
  EXPECT_NE(Me()->HeadCharacter()->uniqueID, ivan->uniqueID);
}

TEST_F(AccountCalls, OnlySettingANicknameChangesIt) {
  const Tracked screen;
  int changes = 0;
  Me()->onUserNicknameChanged.Add(&screen, [&] { ++changes; });
  const std::string first = Me()->UserNickName();
  // Checking a name only asks whether it could be taken; it neither changes the name nor raises
  // the event.
  EXPECT_TRUE(Call(&FullUserData::RequestCheckNickname, "등대지기")->IsSuccess());
  EXPECT_EQ(Me()->UserNickName(), first);
  EXPECT_EQ(changes, 0);

  EXPECT_EQ(Me()->Property()->GetValue("tutorial_progress_NicknameChange"), "");
  EXPECT_TRUE(Call(&FullUserData::RequestSetNickname, "Keeper")->IsSuccess());
  EXPECT_EQ(Me()->UserNickName(), "Keeper");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Me()->Property()->GetValue("tutorial_progress_NicknameChange"), "true")
      << "the lesson that asks for the name ends with it";
  // Reads the name from the profile the server sends back, not from the client's own field.
  EXPECT_EQ(Call(&FullUserData::RequestGetChannel)->channelList.at(0)->profile->nickname, "Keeper");
  ExpectSameAsFreshLogin();
  // The player's own name is theirs to give again.
  EXPECT_TRUE(Call(&FullUserData::RequestCheckNickname, "Keeper")->IsSuccess());
  EXPECT_TRUE(Call(&FullUserData::RequestSetNickname, "Keeper")->IsSuccess());
  EXPECT_EQ(Me()->UserNickName(), "Keeper");

  LogIn("second guest");
  // Names are compared without regard to case, so "keeper" collides with the first guest's
  // "Keeper".
  EXPECT_EQ(Call(&FullUserData::RequestSetNickname, "keeper")->Code(), R::GameErr_NameAlready_Exist);
  // One letter, a space, markup, an embedded "Admin" and 19 letters are refused with the same
  // code.
  for (const char* name : {"a", "two words", "<b>bold</b>", "TheAdmin", "muchtoolongforaname"}) {
    EXPECT_EQ(Call(&FullUserData::RequestCheckNickname, name)->Code(), R::GameErr_NameNotSuitable) << name;
  }
  ExpectSameAsFreshLogin();
}

TEST_F(AccountCalls, PropertiesAreStoredOneByOne) {
  Call(&FullUserData::RequestChangeProperty, "a", "1");
  Call(&FullUserData::RequestChangeProperty, "b", "2");
  // Writes "a" a second time to show that a key is overwritten while its neighbour "b" stays.
  Call(&FullUserData::RequestChangeProperty, "a", "3");
  EXPECT_EQ(Me()->Property()->GetValue("a"), "3");
  EXPECT_EQ(Me()->Property()->GetValue("b"), "2");
  ExpectSameAsFreshLogin();
}

TEST_F(AccountCalls, ALinkedSignInReachesTheSameAccountAndNoOther) {
  const std::string firstID = Me()->UniqueID();
  const std::string secret = StandIn::Signed("secret");
  EXPECT_TRUE(Call(&FullUserData::RequestAddAccount, eSocialType::gg, "id", secret)->IsSuccess());
  EXPECT_THAT(NetworkManager::Instance()->AttachedAccounts(), testing::ElementsAre(eSocialType::ge, eSocialType::gg));
  // An account holds one sign-in of a type, so a second one is refused even with a properly signed
  // token. Further down, the same sign-in is refused to a second account with a different code.
  EXPECT_EQ(Call(&FullUserData::RequestAddAccount, eSocialType::gg, "id", StandIn::Signed("other"))->Code(),
            R::Unauthorized_SNS_Account_Already_Added);

  LogIn("second guest");
  EXPECT_EQ(Call(&FullUserData::RequestAddAccount, eSocialType::gg, "id", secret)->Code(),
            R::Unauthorized_SNS_Account_Already_Used);

  const auto login = New<ServerRequest_Login>();
  login->socialType = eSocialType::gg;
  login->accessToken = secret;
  // The second guest is the one logged in here, yet the token leads to the first account.
  EXPECT_EQ(SendRaw(login)->userData->uniqueID, firstID);
  // A request with neither type nor token filled in is refused rather than given a new account.
  EXPECT_EQ(SendRaw(New<ServerRequest_Login>())->Code(), R::Unauthorized_SNS_Unauthorized);
}

// A provider's token is what its signature proves, and nobody can sign for it without the key.
TEST_F(AccountCalls, AProviderTokenMustBearTheProvidersSignature) {
  const std::string signature = StandIn::Signature("secret");
  // In order: no signature, an empty one, one of the right length but all zeros, one made for
  // another subject, an issuer without a signature, and a valid one with a character added.
  const std::string kForged[] = {"secret",
                                 "secret.",
                                 "secret." + std::string(signature.size(), '0'),
                                 "other." + signature,
                                 "test|secret",
                                 StandIn::Signed("secret") + "0"};
  for (const eSocialType::e type : {eSocialType::gg, eSocialType::fb, eSocialType::ai}) {
    for (const std::string& token : kForged) {
      const auto login = New<ServerRequest_Login>();
      login->socialType = type;
      login->accessToken = token;
      EXPECT_EQ(SendRaw(login)->Code(), R::Unauthorized_SNS_Unauthorized) << token;
      // Linking checks the token just as logging in does. The code is that of a bad sign-in, not
      // of a missing session, so the refused logins have not ended the guest's session.
      EXPECT_EQ(Call(&FullUserData::RequestAddAccount, type, "id", token)->Code(), R::Unauthorized_SNS_Unauthorized);
    }
  }
  EXPECT_THAT(NetworkManager::Instance()->AttachedAccounts(), testing::ElementsAre(eSocialType::ge));

  // An ID token names its issuer before a bar; the account is that of the signed subject.
  const auto login = New<ServerRequest_Login>();
  login->socialType = eSocialType::gg;
  login->accessToken = "test|" + StandIn::Signed("secret");
  // No account is linked to this token yet, so the first login opens one and the second must find
  // it again.
  const auto first = SendRaw(login);
  ASSERT_TRUE(first->IsSuccess());
  EXPECT_EQ(SendRaw(login)->userData->uniqueID, first->userData->uniqueID);
}

TEST_F(AccountCalls, LoggingOutEndsTheSession) {
  // A call that succeeds first shows that the later refusal comes from the logout.
  EXPECT_FALSE(Call(&FullUserData::RequestGetNotification)->notificationList.empty());
  EXPECT_TRUE(Call(&FullUserData::RequestSetLogout)->IsSuccess());
  EXPECT_EQ(Call(&FullUserData::RequestGetChannel)->Code(), R::Unauth_Unauthorized);
}

TEST_F(AccountCalls, DeletionCanBeCancelledUntilItIsDue) {
  const std::string firstID = Me()->UniqueID();
  EXPECT_EQ(Call(&FullUserData::RequestCancelUnregister)->Code(), R::GameErr_Cancel_Unreg_Fail_Never_Requested);
  Call(&FullUserData::RequestSetUnregister, "");
  Clock::Advance(TimeSpan::FromDays(6));
  EXPECT_EQ(LogInAgain(), R::OK_UnregRequest);
  EXPECT_TRUE(Call(&FullUserData::RequestCancelUnregister)->IsSuccess());
  // Twelve days have now passed since the request, beyond the seven it would have taken, so the
  // cancellation must have removed it.
  Clock::Advance(TimeSpan::FromDays(6));
  EXPECT_EQ(LogInAgain(), R::OK_Success);
  EXPECT_EQ(Me()->UniqueID(), firstID);

  Call(&FullUserData::RequestSetUnregister, "");
  Clock::Advance(TimeSpan::FromDays(7));
  // On the seventh day exactly the login succeeds as an ordinary one, but the same guest receives
  // a new account.
  EXPECT_EQ(LogInAgain(), R::OK_Success);
  EXPECT_NE(Me()->UniqueID(), firstID);
}

}  // namespace
