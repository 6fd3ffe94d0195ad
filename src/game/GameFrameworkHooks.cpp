/*
 * Connects the framework to the game: framework code calls the Qv::GameHooks interface, and the
 * overrides here pass each call on to the battle, room, sound, option or tutorial code that can
 * answer it. SpriteAnimator, for one, asks in this way whether the screen saver hides the
 * interface. The object keeps no state of its own, so the answers are those of the moment of the
 * call. Installing it comes before any use of the hooks that relies on the game.
 */
#include "game/GameFrameworkHooks.h"

#include "battle/actors/GameActor.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/ScenePrecache.h"
#include "battle/world/rooms/PhotonObjectManager.h"
#include "battle/world/system/GameSystem_ScreenProtector.h"
#include "battle/world/system/InGameGraphicOptionManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameHooks.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/UIPopup_MessageBox.h"
#include "game/definitions/presentation/GameTable_BGM.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "net/NetworkManager.h"
#include "services/rooms/RoomClient.h"
#include "startup/DefineSymbolsManager.h"
#include "startup/GameInitializer.h"
#include "startup/OptionManager.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/lobby/menu/PopupButtons.h"

namespace {

class GameFrameworkHooks : public Qv::GameHooks {
  using Category = TutorialManager::eTutorialConditionCategory;

 public:
  // Start-up
  bool IsReviewServer() override { return NetworkManager::Instanced() && NetworkManager::Instanced()->_bReviewServer; }
  // Read anew at each call, so the answer changes as soon as the initialiser sets its flag.
  bool AreAssetBundlesReady() override { return GameInitializer::AssetBundleInitialized; }
  SystemLanguage GetMainLanguage() override { return DefineSymbolsManager::GetMainLanguage(); }
  void PrecacheForScene(std::string_view sceneName) override { ScenePrecache::Fill(sceneName); }

  // Live rooms
  bool IsNetworkPlay() override { return RuleManager::IsNetworkPlay(); }
  bool IsRoomMaster() override { return RoomClient::Current().IsMasterClient(); }
  void AddNetworkObject(Ref<SceneObject> clone, std::string_view templateName, std::optional<bool> isMine) override {
    // Outside network play the clone stays unregistered, so callers may report clones without
    // asking for the mode first. isMine is handed on as it came, empty included.
    if (IsNetworkPlay()) PhotonObjectManager::Instance()->AddGameObject(clone, std::string(templateName), true, isMine);
  }
  void SendDeathEvent(Ref<Qv::QvEntity> entity) override {
    // An entity that is not a GameActor is passed over without an event.
    if (const auto actor = entity.As<GameActor>()) PhotonObjectManager::Instance()->CallDeathEvent(actor);
  }
  /// Every client builds the stage for itself, and the room then pairs up the clones that were registered.
  Ref<SceneObject> InstantiateInRoom(std::string_view address) override {
    return Qv::Utils::Instantiate(address, true);
  }

  // Sound
  SoundOption ChosenSoundOption() override {
    switch (OptionManager::State()->soundOnOffType) {
      case eSoundOnOffType::BGM: return SoundOption::BGM;
      case eSoundOnOffType::SE: return SoundOption::SE;
      case eSoundOnOffType::None: return SoundOption::None;
      // A value without a case of its own counts as All.
      default: return SoundOption::All;
    }
  }
  void StopMusic() override {
    // Music can be stopped at a time when there is no music table, and then nothing happens.
    if (const auto music = GameTable_BGM::Instanced()) music->StopMusic();
  }
  void PlaySound(std::string_view tid) override { GameTable_SFX::PlaySound(tid); }

  // The picture
  void OnGraphicOptionChanged() override { InGameGraphicOptionManager::OnOptionChanged(); }
  int MaxScreenWidth() override { return InGameGraphicOptionManager::MaxScreenWidth(); }

  // The idle screen saver
  bool IsSoundProtected() override { return GameSystem_ScreenProtector::Hides(ProtectType::sound); }
  // The interface and the sound are asked about separately, so one can be hidden while the other
  // is not.
  bool IsScreenSaverHidingUI() override { return GameSystem_ScreenProtector::Hides(ProtectType::UI); }
  void ProtectFromScreenSaver(Ref<SceneObject> entityObject) override {
    const auto screenSaver = GameSystem_ScreenProtector::Instanced();
    // The object is dereferenced, so callers must pass a live one. Without a screen saver the call
    // has no effect.
    if (screenSaver) screenSaver->ProtectRenderersOf(*entityObject);
  }

  // The tutorial
  bool IsTutorialRunning() override {
    // No manager means that no tutorial is running. The test comes first because the second call
    // goes through the instance.
    return TutorialManager::Instanced() && TutorialManager::Instanced()->IsProgressingSequence();
  }
  void OnPopupRequested(std::string_view address) override {
    // The tutorial hears of the popup by its address when it is requested. The view is copied into
    // a string for the call.
    TutorialManager::ChangePopupState(std::string(address), true, Category::All);
  }
  void OnChallengeEntered() override {
    // Entering and leaving are reported as two separate conditions, both in the Lobby category.
    TutorialManager::AddCondition(eTutorialCondition::Enter_Challenge, Category::Lobby);
  }
  // The casts also match classes derived from the two dialogs, so a specialised notice or message
  // box is left out as well.
  void OnPopupCloseButton(const Qv::UIPopup& popup) override {
    // Answering a question is no way out of a screen.
    if (dynamic_cast<const UIPopup_Notice*>(&popup) || dynamic_cast<const Qv::UIPopup_MessageBox*>(&popup)) return;
    // Goes through the close button's own report, so that both ways of closing tell the tutorial
    // the same.
    UIButton_PopupClose::ReportToTutorial(&popup);
  }
  void OnChallengeLeft() override {
    TutorialManager::AddCondition(eTutorialCondition::Exit_Challenge, Category::Lobby);
  }
};

}  // namespace

// The hooks are handed over to GameHooks, and nothing here keeps a reference to them.
void InstallGameFrameworkHooks() { Qv::GameHooks::Install(New<GameFrameworkHooks>()); }
