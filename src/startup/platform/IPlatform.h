#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ptr.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "services/signin/SignIn.h"

/// An account, and the steps that sign it in with its provider. Every road ends in the authentication service, and
/// answers exactly once.
class IPlatform : public Tracked {
 public:
  virtual eSocialType::e GetSocialType() const = 0;
  virtual bool IsLoggedIn() const;
  virtual std::string GetAccessID() const = 0;
  virtual std::string GetAccessToken() const = 0;
  /// Starts nothing for a type that has no provider.
  virtual void OnLogIn(Callback<bool> callback);

  void LogIn(Callback<bool> callback);
  /// Connects the game service beside the account's own provider.
  void LoginGameService(Callback<bool> callback);
  /// Also deletes the login record.
  void LogOut(Callback<bool> callback);
  void AllLogOut();

  static std::string GenerateRandomString(int length);
  static std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);

 protected:
  virtual void SetAccessID(std::string accessID) = 0;

 private:
  void OnLogInGoogle(Callback<bool> callback);
  void LoginGoogle_Android(Callback<bool> callback);
  void OnLoginFacebook(Callback<bool> callback);
  void OnLoginApple(Callback<bool> callback);
  void AppleRegularLogin(Callback<bool> callback);
  void CompleteAppleLogin(Callback<bool> callback);

  void Authenticate(const AuthService::Credential& credential, Callback<bool> callback);
  void RefreshIdToken(Callback<bool> callback);
};

/// The account of a guest or of one provider.
class Platform_Account final : public IPlatform {
 public:
  explicit Platform_Account(eSocialType::e socialType) : _socialType(socialType) {}

  eSocialType::e GetSocialType() const override { return _socialType; }
  void SetSocialType(eSocialType::e socialType) { _socialType = socialType; }
  std::string GetAccessID() const override { return _accessID; }
  void SetAccessID(std::string accessID) override { _accessID = std::move(accessID); }
  std::string GetAccessToken() const override;

 private:
  eSocialType::e _socialType;
  std::string _accessID;
};
