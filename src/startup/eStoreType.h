#pragma once

#include "base/Enum.h"

/// The app store that the game was installed from.
struct eStoreType {
  PLAIN_ENUM(e, None = -1, GooglePlayStore, OneStore, GalaxyStore, AppStore, Max);
};
