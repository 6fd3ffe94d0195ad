#pragma once

#include <string>
#include <string_view>

#include "framework/presentation/popup/QvUIManager.h"
#include "support/game/WealthyPlayerTest.h"

/// Screens opened from their templates, in English, for a player with plenty of everything against the real server
/// and tables.
class WealthyScreenTest : public WealthyPlayerTest {
 protected:
  WealthyScreenTest();

  /// The screen alone, on a settled stack of popups.
  template <class Screen>
  Ref<Screen> Open() {
    Qv::QvUIManager::CloseAllPopup();
    Step(2);
    return Qv::QvUIManager::OpenPopup<Screen>();
  }
  static Ref<SceneObject> Part(Ref<Component> screen, std::string_view name);
  static bool Shows(Ref<Component> screen, std::string_view name);
  /// Shown, and its button takes taps.
  static bool Usable(Ref<Component> screen, std::string_view name);
  static std::string TextOf(Ref<Component> screen, std::string_view name);
};
