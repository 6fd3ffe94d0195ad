#pragma once

#include "base/Enum.h"
#include "base/NotYetBuilt.h"
#include "engine/platform/LaunchOptions.h"

/// Reads the build's configuration.
struct DefineSymbolsManager {
  ENUM(ServerURLType, LOCAL, DEV_ADMIN, DEV, QA, REVIEW, LIVE, INVALID);

  /// The address that the game was started with comes before the configured one.
  static std::string GetServerURL(ServerURLType eType) {
    if (!LaunchOptions::Get().serverUrl.empty()) return LaunchOptions::Get().serverUrl + "game/";
    NOT_YET_BUILT();
    return {};
  }
};
