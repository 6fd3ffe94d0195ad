#pragma once

#include "base/Callback.h"
#include "base/NotYetBuilt.h"
#include "framework/core/shell/Singleton.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "startup/OptionManager.h"

class Platform_Account {
 public:
  eSocialType::e GetSocialType() const { return eSocialType::ge; }
  void AllLogOut() { NOT_YET_BUILT(); }
  void LoginGameService(Callback<bool> callback) { NOT_YET_BUILT(); }
};

/// Signs the player in, as a guest or with a provider.
class PlatformManager : public Qv::Singleton<PlatformManager> {
 public:
  eSocialType::e GetSocialType() const {
    NOT_YET_BUILT();
    return eSocialType::ge;
  }
  std::string GetAccessID() const {
    NOT_YET_BUILT();
    return {};
  }
  std::string GetAccessToken() const {
    NOT_YET_BUILT();
    return OptionManager::State()->UserAccessToken();
  }
  Ptr<Platform_Account> ActivatedPlatform() const { return _activatedPlatform; }
  void Init(Callback<bool> callback) {
    NOT_YET_BUILT();
    _activatedPlatform = New<Platform_Account>();
    callback(true);
  }
  void LogIn(eSocialType::e eSocial, Callback<bool> callback) {
    NOT_YET_BUILT();
    callback(false);
  }
  bool IsConnectedToGameService() const { return false; }
  std::string GetAppleAuth() const { return {}; }
  Ptr<Platform_Account> _activatedPlatform;

  void LogOut(Callback<bool> callback) {
    NOT_YET_BUILT();
    callback(true);
  }
  /// Offers to cancel a pending deletion.
  void UnregisterFlow(int nRemainMinutes) { NOT_YET_BUILT(); }
};
