/*
 * Signs an account in with Google, Facebook or Apple and trades the provider's token for a session
 * at the authentication service. LogIn answers at once if the provider is still signed in;
 * otherwise OnLogIn picks the provider by social type. A provider's success leads to Authenticate,
 * which sets the access ID, and on to RefreshIdToken, which stores the service's token in
 * PlatformManager. Apple adds a last step that derives its own token and ID from that result. The
 * caller's callback is passed along the whole chain and learns only whether it succeeded.
 */
#include "startup/platform/IPlatform.h"

#include "base/Crypto.h"
#include "services/standin/StandIn.h"
#include "startup/OptionManager.h"
#include "startup/StartupDialogs.h"
#include "startup/login/GameLoginManager.h"
#include "startup/platform/PlatformManager.h"

using Startup::Print;
using Startup::PrintError;

static constexpr int kNonceLength = 32;

// Asks the provider, not the authentication service. Types other than fb and gg give false, so
// LogIn takes an Apple account through OnLogIn each time.
bool IPlatform::IsLoggedIn() const {
  if (GetSocialType() == eSocialType::fb) return SignInProvider::Facebook().IsSignedIn();
  return GetSocialType() == eSocialType::gg && SignInProvider::GameService().IsSignedIn();
}

void IPlatform::LogIn(Callback<bool> callback) { IsLoggedIn() ? callback(true) : OnLogIn(callback); }

void IPlatform::OnLogIn(Callback<bool> callback) {
  switch (GetSocialType()) {
    case eSocialType::fb: return OnLoginFacebook(callback);
    case eSocialType::gg: return OnLogInGoogle(callback);
    case eSocialType::ai: return OnLoginApple(callback);
    // Nothing is started for the remaining types, and the callback is not called.
    default: return;
  }
}

void IPlatform::LogOut(Callback<bool> callback) {
  AllLogOut();
  GameLoginManager::Instance()->LogOut();
  callback(true);
}

// Both services are signed out whatever the account's own type, since LoginGameService can connect
// the game service beside another provider.
void IPlatform::AllLogOut() {
  const Ref<PlatformManager> manager = PlatformManager::Instance();
  manager->SignOutAccountFromGameService(
      [](bool) { Print("[PlatformMan] AllLogOut - SignOutAccountFromGameService Successed"); });
  manager->SignOutAccountFromFacebook(
      [](bool) { Print("[PlatformMan] AllLogOut - SignOutAccountFromFacebook Successed"); });
}

// Google

void IPlatform::LoginGameService(Callback<bool> callback) {
  LoginGoogle_Android(callback);
  PlatformManager::Instance()->IsLoginGameService = true;
}

void IPlatform::OnLogInGoogle(Callback<bool> callback) {
  // LogIn does not get here with a signed-in account, but a direct call of OnLogIn does. The old
  // session is ended first so that the sign-in starts afresh.
  if (SignInProvider::GameService().IsSignedIn()) {
    PrintError("[PlatformManager] OnLogInGameService - Is already authenticated user");
    PlatformManager::Instance()->SignOutAccountFromGameService(nullptr);
  }
  Print("[PlatformManager] OnLogInGameService - trying to authenticate");
  LoginGoogle_Android(callback);
}

void IPlatform::LoginGoogle_Android(Callback<bool> callback) {
  const auto onSignedIn = [this, callback](bool success) {
    SignInProvider& google = SignInProvider::GameService();
    if (success) {
      Print("#로그 [PlatformManager] Login with Google done");
      return Authenticate({.providerId = "google", .token = google.Token()}, callback);
    }
    // A session left behind by a failed attempt would make IsLoggedIn true, and the next LogIn
    // would report success without authenticating.
    if (google.IsSignedIn()) google.SignOut();
    PrintError("#로그 [PlatformManager] Unsuccessful login");
    callback(false);
  };
  SignInProvider::GameService().SignIn({.clientId = StandIn::Settings().webClientId}, {this, onSignedIn});
}

// Facebook

void IPlatform::OnLoginFacebook(Callback<bool> callback) {
  Print("[PlatformManager] OnLogInFacebook");
  Print(SignInProvider::Facebook().IsSignedIn() ? "[PlatformManager] OnReLogInFB" : "[PlatformManager] OnLogInFB");
  const auto onSignedIn = [this, callback](bool success) {
    if (!success) {
      Print("[PlatformManager] User cancelled login - Login Failed");
      return callback(false);
    }
    Print("[PlatformManager] OnLogInFacebook - Login Success");
    // The provider's approval is only half the way; the callback gets its answer from
    // Authenticate.
    Authenticate({.providerId = "facebook", .token = SignInProvider::Facebook().Token()}, callback);
  };
  SignInProvider::Facebook().SignIn({.permissions = {"public_profile", "gaming_profile"}}, {this, onSignedIn});
}

// Apple

void IPlatform::OnLoginApple(Callback<bool> callback) {
  Print("[PlatformManager] OnLoginApple start...");
  // A user already known to the authentication service needs only a fresh ID token, which spares
  // the player Apple's own sign-in. If the refresh fails, the regular login is the fallback.
  if (!PlatformManager::Instance()->HasAuthUser()) {
    Print("[PlatformManager] User is Null, calling  regular login...");
    return AppleRegularLogin(callback);
  }
  Print("[PlatformManager] User auth existed");
  RefreshIdToken(
      {this, [this, callback](bool success) { success ? CompleteAppleLogin(callback) : AppleRegularLogin(callback); }});
}

void IPlatform::AppleRegularLogin(Callback<bool> callback) {
  Print("[PlatformManager] Apple Trying regular login...");
  // Apple receives only the hash and puts it into its token; the authentication service receives
  // the raw text and can check that the two match. Both must therefore come from this one value,
  // which the callback keeps until Apple answers.
  const std::string rawNonce = GenerateRandomString(kNonceLength);
  const auto onSignedIn = [this, callback, rawNonce](bool success) {
    if (!success) {
      Print("[PlatformManager] warning! apple regular login failed");
      return callback(false);
    }
    Print("[PlatformManager] apple regular login success callback");
    // CompleteAppleLogin reads the token that RefreshIdToken stores, so it has to wait until the
    // whole authentication has succeeded.
    Authenticate(
        {StandIn::Settings().appleProviderId, SignInProvider::Apple().Token(), rawNonce},
        {this, [this, callback](bool accepted) { accepted ? CompleteAppleLogin(callback) : callback(false); }});
  };
  SignInProvider::Apple().SignIn({.hashedNonce = GenerateSHA256NonceFromRawNonce(rawNonce)}, {this, onSignedIn});
}

// Needs a signed-in user and a freshly stored service token.
void IPlatform::CompleteAppleLogin(Callback<bool> callback) {
  const Ref<PlatformManager> manager = PlatformManager::Instance();
  const std::string& token = manager->Server_Oauth_Token_For_GameService;
  const size_t bar = token.find('|');
  // Keeps what follows the first bar: "a|b" gives "b", "a|b|c" gives "b|c", and a token without a
  // bar is taken whole.
  manager->AppleIdentityToken = bar == std::string::npos ? token : token.substr(bar + 1);
  manager->AppleAccessId = AuthService::Default().CurrentUser().value().id;
  // Replaces the name and ID joined by Authenticate with the ID alone.
  SetAccessID(manager->AppleAccessId);
  callback(true);
}

std::string IPlatform::GenerateRandomString(int length) {
  constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
  constexpr size_t kBatch = 16;
  std::string text;
  // A length of zero or less gives an empty text.
  while (std::ssize(text) < length) {
    // The alphabet has 64 characters, so byte values from 64 up are thrown away and each character
    // stays equally likely. About a quarter of the bytes are used, some 4 of each 16, so 32
    // characters take about eight batches.
    for (const size_t index : Crypto::SecureRandomBytes(kBatch)) {
      if (index < kAlphabet.size() && std::ssize(text) < length) text += kAlphabet[index];
    }
  }
  return text;
}

std::string IPlatform::GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
  // The digest has 32 bytes, which makes 64 hexadecimal digits.
  return Crypto::ToHex(Crypto::Sha256(AsBytes(rawNonce)));
}

// The authentication service

void IPlatform::Authenticate(const AuthService::Credential& credential, Callback<bool> callback) {
  const auto onSignedIn = [this, callback](bool success) {
    if (!success) {
      PrintError("#로그 [PlatformManager] The sign-in with the provider's credential failed");
      return callback(false);
    }
    const AuthService::User user = AuthService::Default().CurrentUser().value();
    Print("#로그 [PlatformManager] User signed in successfully : " + user.displayName + " " + user.id);
    // A user named "Ann" with the ID "42" gets the access ID "Ann42".
    SetAccessID(user.displayName + user.id);
    // Success is reported only once the ID token is stored, so a failed token request fails the
    // whole sign-in.
    RefreshIdToken(callback);
  };
  // APIManager sets this flag after its dependency check. Until then the attempt takes the
  // ordinary failure path, so the caller still gets its answer.
  if (!PlatformManager::Instance()->isAuthServiceReady) return onSignedIn(false);
  AuthService::Default().SignIn(credential, {this, onSignedIn});
}

// The token is stored before the callback runs, because the callback may read it. A failed request
// leaves the earlier token in place.
void IPlatform::RefreshIdToken(Callback<bool> callback) {
  AuthService::Default().RequestIdToken([callback](const std::optional<std::string>& token) {
    if (token) {
      PlatformManager::Instance()->Server_Oauth_Token_For_GameService = *token;
    } else {
      PrintError("#로그 [PlatformManager] The request for an ID token failed");
    }
    callback(token.has_value());
  });
}

// The kind of token differs by type: Facebook's own, the authentication service's for gg, the part
// cut out by CompleteAppleLogin for ai, and the saved one for the rest.
std::string Platform_Account::GetAccessToken() const {
  switch (_socialType) {
    case eSocialType::fb: return SignInProvider::Facebook().Token();
    case eSocialType::gg: return PlatformManager::Instance()->Server_Oauth_Token_For_GameService;
    case eSocialType::ai: return PlatformManager::Instance()->AppleIdentityToken;
    default: return OptionManager::State()->UserAccessToken();
  }
}
