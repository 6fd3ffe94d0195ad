#pragma once

#include "base/Callback.h"
#include "base/NotYetBuilt.h"
#include "framework/core/shell/Singleton.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "startup/OptionManager.h"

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
  void LogOut(Callback<bool> callback) {
    NOT_YET_BUILT();
    callback(true);
  }
  /// Offers to cancel a pending deletion.
  void UnregisterFlow(int nRemainMinutes) { NOT_YET_BUILT(); }
};
