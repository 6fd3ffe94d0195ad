#pragma once

#include <string_view>

#include "base/Ptr.h"
#include "engine/platform/SystemLanguage.h"

namespace Qv {

/// Everything the framework needs from the game that runs on it. The defaults suit a process without a game; the game
/// installs its own answers once, at start.
class GameHooks {
 public:
  virtual ~GameHooks() = default;

  static GameHooks& Get();
  /// Null brings the defaults back.
  static void Install(Ptr<GameHooks> hooks);

  /// Whether the game talks to the review server, where every log line is wanted. May be asked from any thread.
  virtual bool IsReviewServer() { return false; }
  /// Whether the running battle is shared with other players in a live room.
  virtual bool IsNetworkPlay() { return false; }
  /// Whether resources may be looked for in the downloaded bundles yet.
  virtual bool AreAssetBundlesReady() { return false; }

  /// The language that is shown until the player picks another.
  virtual SystemLanguage GetMainLanguage() { return SystemLanguage::Korean; }

  virtual void StopMusic() {}
  /// Plays a row of the game's sound table.
  virtual void PlaySound(std::string_view /*tid*/) {}
  /// The engine's quality level has just been set.
  virtual void OnGraphicOptionChanged() {}

  /// While a tutorial sequence runs, the back key is ignored.
  virtual bool IsTutorialRunning() { return false; }
};

}  // namespace Qv
