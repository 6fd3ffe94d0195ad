#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"

/// An identity provider's sign-in on this device.
class SignInProvider {
 public:
  struct Request {
    std::string clientId;
    std::vector<std::string> permissions;
    std::string hashedNonce;
  };

  static SignInProvider& GameService();
  static SignInProvider& Facebook();
  static SignInProvider& Apple();

  virtual ~SignInProvider() = default;

  /// Shows the provider's screen unless the device remembers a login, whose token is then refreshed.
  virtual void SignIn(const Request& request, Callback<bool> onDone) = 0;
  virtual void SignOut() = 0;
  /// Empty while nobody has signed in during this run.
  virtual std::string Token() const = 0;

  bool IsSignedIn() const { return !Token().empty(); }
  /// Whether the last sign-in failed because the person chose not to sign in.
  virtual bool WasCancelled() const = 0;
};

/// The federated service in which every provider's sign-in ends. It issues the ID token for the game server.
class AuthService {
 public:
  struct Credential {
    std::string providerId, token, rawNonce;
  };
  struct User {
    std::string id, displayName;
  };

  static AuthService& Default();

  virtual ~AuthService() = default;

  virtual std::optional<User> CurrentUser() const = 0;
  virtual void SignIn(const Credential& credential, Callback<bool> onDone) = 0;
  virtual void SignOut() = 0;
  /// A fresh token of the current user; none on failure.
  virtual void RequestIdToken(Callback<std::optional<std::string>> onToken) = 0;
};
