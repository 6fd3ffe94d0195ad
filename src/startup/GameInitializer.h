#pragma once

#include "base/NotYetBuilt.h"

/// Drives the title scene from an empty process to the start button.
class GameInitializer {
 public:
  static inline bool AssetBundleInitialized = false;

  static bool IsPlayingIntroMovie() {
    NOT_YET_BUILT();
    return false;
  }
};
