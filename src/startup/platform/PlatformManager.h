#pragma once

#include "framework/core/shell/Singleton.h"
#include "startup/platform/IPlatform.h"

struct ServerResponse_AddAccount;

/// Signs the player in and out, as a guest or with a provider, and links providers to the game account.
class PlatformManager : public Qv::Singleton<PlatformManager> {
 public:
  using LinkCallback = Callback<Ptr<ServerResponse_AddAccount>, eSocialType::e>;

  static constexpr const char* ConnectedToGameServiceKey = "ConnectedToGameServiceKeyValue";

  /// Makes the account of the provider that was used last the active one. Always answers true.
  void Init(Callback<bool> callback);
  /// Null before `Init` and after a log-out.
  const Ptr<Platform_Account>& ActivatedPlatform() const { return _activatedPlatform; }

  void LogIn(eSocialType::e eSocial, Callback<bool> callback);
  /// Unless the server accepts the link, the account, its tokens and the last-used provider stay what they were, and
  /// the new provider is signed out again. `pReturn` gets null when no answer was read.
  void AddAccount(eSocialType::e eSocial, LinkCallback pReturn, Callback<> pfailedLogin);

  // What the login and link requests carry.
  eSocialType::e GetSocialType() const;
  std::string GetAccessID() const;
  std::string GetAccessToken() const;
  std::string GetAppleAuth() const { return {}; }

  void LogOut(Callback<bool> callback);
  /// True from a log-out until the next sign-in.
  bool StartLogOutProc() const { return m_startLogOutProc; }
  void Unregister(Callback<bool> callback);
  /// Offers to cancel the account's pending deletion. Either answer leads back to the title.
  void UnregisterFlow(int unregRemainMin);

  void SignOutAccountFromGameService(Callback<bool> callback);
  void SignOutAccountFromFacebook(Callback<bool> callback);
  void ToggleGameService(Callback<bool> callback);
  bool IsConnectedToGameService() const;
  void SetConnectedToGameService(bool connected);

  bool HasAuthUser() const;
  void SignOutAuthUser();

  /// Until the services' dependencies are available, every provider sign-in fails.
  bool isAuthServiceReady = false;
  bool IsLoginGameService = false;
  bool IsLogOutGameService = false;
  // The latest values that a sign-in stored.
  std::string Server_Oauth_Token_For_GameService;
  std::string AppleIdentityToken;
  std::string AppleAccessId;

 private:
  void ReLoginProcess(eSocialType::e eSocial, Callback<bool> callback);
  void LoginProcess(eSocialType::e eSocial, Callback<bool> callback);
  /// The returned action undoes a sign-in with that provider.
  Callback<> PrepareToUndoLink(eSocialType::e eSocial);
  void SignOutOf(SignInProvider& provider);

  Ptr<Platform_Account> _activatedPlatform;
  bool m_startLogOutProc = false;
};
