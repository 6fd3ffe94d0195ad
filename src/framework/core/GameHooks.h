#pragma once

#include <optional>
#include <string_view>

#include "base/Event.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "engine/platform/SystemLanguage.h"

class SceneObject;

namespace Qv {

class QvEntity;
class UIPopup;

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
  virtual bool IsRoomMaster() { return true; }
  /// Keeps a new clone in step with the other players' copies, if there are any.
  virtual void AddNetworkObject(Ref<SceneObject> clone, std::string_view templateName, std::optional<bool> isMine) {}
  /// Tells the other players that an entity which this client processes has died.
  virtual void SendDeathEvent(Ref<QvEntity> entity) {}
  /// An entity has woken: the idle screen saver, if the scene has one, must learn of its renderers.
  virtual void ProtectFromScreenSaver(Ref<SceneObject> entityObject) {}
  /// Has the live room make an object for every player.
  virtual Ref<SceneObject> InstantiateInRoom(std::string_view address) { return nullptr; }

  /// A scene has been loaded and is fading in: the moment to fill the object pools for it.
  virtual void PrecacheForScene(std::string_view sceneName) {}
  /// Whether resources may be looked for in the downloaded bundles yet.
  virtual bool AreAssetBundlesReady() { return false; }

  /// The language that is shown until the player picks another.
  virtual SystemLanguage GetMainLanguage() { return SystemLanguage::Korean; }

  /// Which of music and effects the game's own sound option lets through.
  enum class SoundOption { All, BGM, SE, None };
  virtual SoundOption ChosenSoundOption() { return SoundOption::All; }
  /// Whether the screen saver is on and keeps the game silent. The game raises the event when that changes.
  virtual bool IsSoundProtected() { return false; }
  static inline Event<> onProtectRefresh;

  virtual void StopMusic() {}
  /// Plays a row of the game's sound table.
  virtual void PlaySound(std::string_view /*tid*/) {}
  /// The engine's quality level has just been set.
  virtual void OnGraphicOptionChanged() {}
  /// The widest picture, in pixels, that the 3D scene may be drawn at.
  virtual int MaxScreenWidth() { return 5000; }

  virtual bool IsScreenSaverHidingUI() { return false; }
  /// While a tutorial sequence runs, the back key is ignored.
  virtual bool IsTutorialRunning() { return false; }
  /// The tutorial follows these three: a button is about to open a popup, or to enter or leave the challenge screen.
  virtual void OnPopupRequested(std::string_view address) {}
  virtual void OnChallengeEntered() {}
  virtual void OnChallengeLeft() {}
  /// A popup's own close button was pressed, and the popup is about to close.
  virtual void OnPopupCloseButton(const UIPopup& popup) {}
};

}  // namespace Qv
