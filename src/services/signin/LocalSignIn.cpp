// The stand-ins offer two made-up people for each provider. A person's tokens never change, since the local server
// finds an account by them. Each is signed with the proof key, which the local server checks as a real one checks a
// provider's signature.
#include "base/Crypto.h"
#include "engine/assets/Preferences.h"
#include "services/signin/SignIn.h"
#include "services/standin/StandIn.h"

namespace {

std::string Digest(const std::string& text) { return Crypto::ToHex(Crypto::Sha256(AsBytes(text))); }

void Remember(const std::string& key, const std::string& value) {
  // An unchanged value is not written again, so signing in once more as the same person causes no
  // save.
  if (Preferences::GetString(key) == value) return;
  Preferences::SetString(key, value);
  Preferences::Save();
}

class LocalProvider : public SignInProvider {
 public:
  LocalProvider(std::string name, bool remembersLogin) : _name(std::move(name)), _remembersLogin(remembersLogin) {}

  void SignIn(const Request&, Callback<bool> onDone) override {
    _cancelled = false;
    // The flag was cleared just before, so a service that is out of order fails without counting
    // as a cancel.
    if (!StandIn::Works(StandIn::Service::SignIn)) return StandIn::AnswerLater([onDone] { onDone(false); });

    // Both ways of signing in end here. The flag and the person are set before onDone runs, so the
    // callback can already ask for WasCancelled() and Token(). Capturing this is possible because
    // the providers live as long as the program.
    const auto signInAs = [this, onDone](const std::string& person) {
      _cancelled = person == StandIn::kCancel.name;
      if (_cancelled) return onDone(false);
      _person = person;
      if (_remembersLogin) Remember(Key(), person);
      onDone(true);
    };
    const std::string remembered = Preferences::GetString(Key());
    // A remembered person is signed in with no question. A provider built with remembersLogin
    // false never stores a name, so it asks each time.
    if (!remembered.empty()) return StandIn::AnswerLater([signInAs, remembered] { signInAs(remembered); });
    StandIn::Ask({.title = "StandIn_SignIn_Title",
                  .subject = _name,
                  .text = "StandIn_SignIn_Text",
                  .choices = {{"TesterA", "StandIn_SignIn_A"}, {"TesterB", "StandIn_SignIn_B"}, StandIn::kCancel}},
                 signInAs);
  }

  void SignOut() override {
    _person.clear();
    // Forgetting the stored name as well makes the next SignIn ask again, rather than bring the
    // same person back.
    Remember(Key(), "");
  }

  // The provider's name is part of the digest, so TesterA has one token with Google and another
  // with Facebook, and each stays the same from run to run while the proof key does.
  std::string Token() const override { return _person.empty() ? "" : StandIn::Signed(Digest(_name + "/" + _person)); }
  bool WasCancelled() const override { return _cancelled; }

 private:
  std::string Key() const { return "StandIn.SignIn." + _name; }

  std::string _name;
  bool _remembersLogin;
  std::string _person;
  bool _cancelled = false;
};

class LocalAuthService : public AuthService {
 public:
  std::optional<User> CurrentUser() const override {
    const std::string id = Preferences::GetString(kUserKey);
    if (id.empty()) return std::nullopt;
    return User{id, "Tester"};
  }

  void SignIn(const Credential& credential, Callback<bool> onDone) override {
    const std::optional<std::string> person = StandIn::SignedSubject(credential.token);
    const bool accepted = StandIn::Works(StandIn::Service::Authentication) && person.has_value();
    // The id is the first 28 of the 64 hex digits of the digest. It covers the provider's id too,
    // so one subject under two providers gives two users. It is stored before the answer goes out,
    // and a refused credential leaves the earlier user in place.
    if (accepted) Remember(kUserKey, Digest(credential.providerId + *person).substr(0, kIdLength));
    StandIn::AnswerLater([onDone, accepted] { onDone(accepted); });
  }

  void SignOut() override { Remember(kUserKey, ""); }

  void RequestIdToken(Callback<std::optional<std::string>> onToken) override {
    std::optional<std::string> token;
    const std::optional<User> user = CurrentUser();
    if (user && StandIn::Works(StandIn::Service::Authentication)) token = "test|" + StandIn::Signed(Digest(user->id));
    // The token is captured by value, since the callback runs after this method has returned.
    StandIn::AnswerLater([onToken, token] { onToken(token); });
  }

 private:
  static constexpr const char* kUserKey = "StandIn.SignIn.User";
  static constexpr size_t kIdLength = 28;
};

LocalProvider gameService("Google", true);
LocalProvider facebook("Facebook", true);
LocalProvider apple("Apple", false);
LocalAuthService authService;

}  // namespace

SignInProvider& SignInProvider::GameService() { return gameService; }
SignInProvider& SignInProvider::Facebook() { return facebook; }
SignInProvider& SignInProvider::Apple() { return apple; }
AuthService& AuthService::Default() { return authService; }
