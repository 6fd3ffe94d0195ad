#pragma once

#include "base/NotYetBuilt.h"
#include "base/Ptr.h"

/// A saved sign-in.
struct LoginData {
  std::string UniqueID;
};

/// The login records on the device.
struct GameLoginManager {
  static bool ExistAccessTokenFile() {
    NOT_YET_BUILT();
    return false;
  }
  static bool ExistGusetAccessTokenFile() {
    NOT_YET_BUILT();
    return false;
  }
  static Ptr<LoginData> SaveGuestLoginData() {
    NOT_YET_BUILT();
    return nullptr;
  }
};
