// Goes on to another level within the same battle.

#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/modes/RuleManager.h"
#include "battle/scripting/ScriptWorld.h"
#include "battle/scripting/actions/Action.h"
#include "battle/world/GameLevel.h"
#include "battle/world/GameManager.h"
#include "battle/world/ObjectManager.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "ui/lobby/loading/UIPopup_LoadingScreen.h"

namespace {

/// Starts something that reports back through a callback, and waits for that.
Routine Await(std::function<void(Callback<>)> start) {
  // The flag lives on the heap because the callback may outlive or outrun this routine. If the
  // callback fires inside start, the loop is skipped without waiting a frame; if it never fires,
  // the wait never ends.
  const Ptr<bool> isDone = New<bool>(false);
  start([isDone] { *isDone = true; });
  while (!*isDone) co_await EndOfFrame();
}

Routine ReturnToLobby() {
  return Await([](Callback<> done) {
    GameManager::Instance()->GameModeChange_Lobby(New<GameRuleParameter_Lobby>(), [done](const auto&) { done(); });
  });
}

// Only a DataError becomes an empty result, after its text has been logged; any other exception
// passes through to the caller.
std::optional<Json> LoadLevel(const std::string& name) {
  try {
    return Qv::ResourceUtils::LoadJsonFromResource("Scenario/" + name);
  } catch (const DataError& damage) {
    ScriptWorld::LogError(damage.what());
    return std::nullopt;
  }
}

void PlaceAtStart(Ref<GameActor_PC> character, const GameLevel& level) {
  if (!character) return;
  // Placed before it wakes, since the ground that it stood on is gone.
  character->Object()->SetPosition(level.StartPoint_Pos());
  character->Object()->SetActive(true);
  character->StopExternalMoveByTrigger(false);
  // Set again through the actor now that it is awake; the earlier call moved only its scene
  // object.
  character->SetPosition(level.StartPoint_Pos());
  character->SetRotation({0, level.StartPoint_Rot(), 0});
  ScriptWorld::SnapCamera();
}

// The document is taken by value, so it lives in this routine's frame and survives the waits
// before it is used.
Routine ChangeLevel(Json document, int levelOffset) {
  const auto loading = Qv::QvUIManager::OpenPopup<UIPopup_LoadingScreen>();
  if (loading) {
    // The old level stays untouched until the screen reports that it has faded in. Without a popup
    // the change goes ahead at once.
    co_await Await([loading](Callback<> fadedIn) {
      loading->Init(false, fadedIn);
      loading->SetFadeIn(false);
    });
  }

  const Ref<GameActor_PC> character = ScriptWorld::ControlTarget();
  Qv::Utils::SafeActive(character, false);
  co_await Await([&](Callback<> built) {
    // Level and element are read from the old level before the new one replaces it. An offset of 2
    // on scene level 30 builds level 32; with no old level it builds level 2.
    const Ptr<GameLevel> old = ScriptWorld::Level();
    const auto showProgress = [loading](float progress) {
      if (loading) loading->SetProgress(progress);
    };
    ObjectManager::Instance()->BuildGameLevel(std::move(document), levelOffset + (old ? old->SceneLevel() : 0),
                                              old ? old->SceneElement() : eActorElementType::Max, showProgress, built);
  });

  Qv::QvGlobalUI::Instance()->HideIndicator(false);
  // Building takes many frames, in which the popup may have been closed, so it is tested again.
  if (loading && loading->IsActiveAndEnabled()) loading->SetComplete(false);
  // A failed build leaves no level to stand in. The character then stays hidden and the battle
  // ends in the lobby.
  if (!ScriptWorld::Level()) {
    co_await ReturnToLobby();
    co_return;
  }
  // The character stands at its start before onGameStart tells the listeners that the level has
  // begun.
  PlaceAtStart(character, *ScriptWorld::Level());
  EventManager::RuleTrigger.onGameStart();
  RuleManager::Instance()->AssignEquipDropBox();
}

class TriggerAction_Game_SceneChange : public Action<eTriggerAction::GAME_SCENECHANGE> {
  Param _level = InitParam(SCENE, "level");
  Param _levelOffset = InitParam(INT, "levelOffset");

  Routine Set() override {
    if (RuleManager::IsNetworkPlay())
      ScriptWorld::LogError("#로그 [TriggerAction] Game_SCENECHANGE - Don't Use Scene Change in NetworkPlay.");

    // Read before anything is taken down, so a damaged document leads to the lobby without a
    // loading screen or a half-built level.
    std::optional<Json> document = LoadLevel(_level->GetString());
    if (!document) {
      ScriptWorld::LogError(Format("[TriggerAction] Level {0} node is null!", _level->GetString()));
      co_await ReturnToLobby();
      co_return;
    }
    // The change unloads this script, so the world has to carry it out.
    co_await ObjectManager::Instance()->StartRoutine(ChangeLevel(std::move(*document), _levelOffset->GetInt()));
  }
};

const ActionCatalogue::Family<TriggerAction_Game_SceneChange> kFamily;

}  // namespace
