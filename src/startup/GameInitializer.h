#pragma once

#include "base/NotYetBuilt.h"
#include "base/Ref.h"
#include "startup/eStoreType.h"

/// Drives the title scene from an empty process to the start button.
class GameInitializer : public Tracked {
 public:
  static inline bool AssetBundleInitialized = false;

  static bool IsPlayingIntroMovie() {
    NOT_YET_BUILT();
    return false;
  }

  /// Empty outside the title scene.
  static Ref<GameInitializer> Instanced() {
    NOT_YET_BUILT();
    return nullptr;
  }
  /// The store that the game was installed from, as the gateway step reports it.
  eStoreType::e GetStoreType() const {
    NOT_YET_BUILT();
    return eStoreType::None;
  }
  void GameLoginCheckProcess() { NOT_YET_BUILT(); }
};
