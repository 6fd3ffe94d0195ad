/*
 * Owns the current level, its scene and the lists of actors, and drives them once per frame.
 * BuildGameLevel runs a routine that clears the old level, loads the new scene, reads the level's
 * JSON, precaches and then announces the level. The routine is held in _build, so a new build or
 * an unload can stop it half-way. Actors and scripts may start an unload from inside their own
 * update, so the code holds local references and puts off the scene's removal by a frame.
 */
#include "battle/world/ObjectManager.h"

#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_ENPC.h"
#include "battle/actors/GameActor_NPC.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/actors/effects/CombatTextPoolManager.h"
#include "battle/actors/limit/LimitAbilityProcessor.h"
#include "battle/world/GameLevel.h"
#include "battle/world/GameManager.h"
#include "battle/world/rooms/PhotonObjectManager.h"
#include "battle/world/system/InGameGraphicOptionManager.h"
#include "engine/platform/Memory.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/widgets/ScreenPositionedUI.h"
#include "game/definitions/GameConstants.h"

using namespace Qv;

DEFINE_COMPONENT(ObjectManager)

namespace {

/// Unloading the old level, loading the scene and the precache each fill this much of a build's progress.
constexpr float kStepShare = 0.33f;

// Maps a step's own 0 to 1 onto the whole build: step 1 at 0.5 gives 1.5 * 0.33 = 0.495. The last
// step ends at 0.99, so onComplete and not a full 1 marks the end.
Callback<float> ProgressOfStep(int step, Callback<float> onProgress) {
  return [step, onProgress](float ratio) { onProgress((step + ratio) * kStepShare); };
}

/// Actors come and go while we walk, so re-read the size on every pass.
template <class Actor, class Visit>
void Walk(const std::vector<Ref<Actor>>& actors, Visit visit) {
  for (size_t index = 0; index < actors.size(); ++index) {
    // Copies the reference out of the list, since an actor added during the visit may move the
    // list's storage. Empty entries are skipped.
    if (const Ref<Actor> actor = actors[index]) visit(*actor);
  }
}

// The list is emptied before the first actor goes, so code that runs during destruction finds no
// half-destroyed entries in it. The loop goes from newest to oldest: three actors are taken as 2,
// 1, 0, and an empty list ends at the first test.
template <class Actor>
void DestroyAll(std::vector<Ref<Actor>>& actors) {
  const std::vector<Ref<Actor>> doomed = std::exchange(actors, {});
  for (size_t index = doomed.size(); index-- > 0;) Utils::SafeDestroy(doomed[index]);
}

}  // namespace

// An actor that a visit appends to the current list or a later one is still reached in the same
// pass; one appended to an earlier list waits for the next.
template <class Visit>
void ObjectManager::ForEachActor(Visit visit) {
  Walk(_createdActor_PC, visit);
  Walk(_createdActor_NPC, visit);
  Walk(_createdActor_ENPC, visit);
  Walk(_createdActor_OBJ, visit);
}

void ObjectManager::OnWake() {
  EventManager::GlobalTrigger.onChangedActorAIState.Add(this, &ObjectManager::OnActorAIStateChanged);
  // The tables also wake the world in programs that have no shell, and nothing to draw on.
  if (QvFramework::Instanced()) CreateCanvas();
}

void ObjectManager::CreateCanvas() {
  _objectCanvas = Utils::Instantiate(QvFramework::Instance()->DefaultCanvas());
  if (!_objectCanvas) return;
  const Ref<SceneObject> canvas = _objectCanvas->Object();
  // The canvas lives as long as this manager needs it, across the scene changes that come with
  // each level.
  Scene::KeepAcrossScenes(canvas);
  canvas->SetName(GameConstants::OBJMAN_DYNCANVAS_NAME);
  // Just in front of the canvas that shows a down-sampled scene.
  _objectCanvas->SetSortingOrder(0);
  // The canvas lies over the scene, so it must let touches through to what is beneath.
  canvas->AddComponent<CanvasGroup>()->SetBlocksTouches(false);
  canvas->AddComponent<QvCanvasMatcher>();

  m_combatTextPoolRoot = SceneObject::Create(GameConstants::COMBAT_TEXT_POOL_ROOT, canvas);
  m_combatTextPoolRoot->AddComponent<CombatTextPoolManager>();
}

void ObjectManager::OnFrame() {
  const float delta = TimeUtils::GameTime();
  // Limit abilities tick before the actors, which therefore see this frame's result, and they rest
  // in the lobby.
  if (EventManager::LimitAbilityProcessor && GameManager::Instance()->RuleType() != eGameRuleType::Lobby) {
    EventManager::LimitAbilityProcessor->Tick(delta);
  }
  ForEachActor([delta](GameActor& actor) { actor.Frame(delta); });
  // The local pointer keeps the level alive through Update, even if a script in it causes
  // _createdLevel to be cleared or replaced.
  if (const Ptr<GameLevel> level = _createdLevel) level->Update(delta);
  if (_sceneRotationSpeed > 0) {
    // Moves by at most delta * speed and stops at the end value: speed 30 and a frame of 0.02 s
    // turn it by 0.6.
    _sceneRotationOverrided =
        Math::MoveTowards(_sceneRotationOverrided, _sceneRotationEnd, delta * _sceneRotationSpeed);
  }
  InGameGraphicOptionManager::CheckInGameFpsOver();
}

void ObjectManager::OnActorAIStateChanged(bool bIsOn) {
  ForEachActor([](GameActor& actor) { actor.SetNavAgentIsStop(true); });
}

// Only sets the goal; OnFrame does the turning. A speed of 0 or less freezes the rotation where it
// is instead of jumping to fRotation.
void ObjectManager::SetSceneRotationOverride(float fRotation, float fSpeed) {
  _sceneRotationEnd = fRotation;
  _sceneRotationSpeed = fSpeed;
}

void ObjectManager::SetIndicatorTarget(Ptr<LevelRegion> pRegion, eGameIndicatorType::e eType) {
  if (eType == eGameIndicatorType::RegionRect) {
    // Stored before the event is raised, so a listener that reads the field finds the new region.
    // Null clears the target.
    _indicator_Target_Region = pRegion;
    EventManager::GlobalTrigger.onChangedIndicator(pRegion);
  } else {
    _indicator_Target_Arrow = pRegion;
    EventManager::GlobalTrigger.onChangedIndicatorArrow(pRegion);
  }
}

// Building and unloading

void ObjectManager::BuildGameLevel(Json pLevelNode, int nSceneLevel, eActorElementType::e eElement,
                                   Callback<float> onProgress, Callback<> onComplete) {
  // A build that is replaced ends where it stands, without reaching its own onComplete.
  _build.Stop();
  _build = StartRoutine(BuildLevel(std::move(pLevelNode), nSceneLevel, eElement, onProgress, onComplete));
}

Routine ObjectManager::BuildLevel(Json node, int sceneLevel, eActorElementType::e element, Callback<float> onProgress,
                                  Callback<> onComplete) {
  // Awaits the unload routine directly. UnloadLevel would stop _build, which is this very routine.
  co_await UnloadLevelScene(ProgressOfStep(0, onProgress), nullptr);
  PhotonObjectManager::Instance()->Init();

  const Ptr<GameLevel> level = _createdLevel = New<GameLevel>();
  // The scene's name is read ahead of the rest, because the scene has to be loaded before the
  // document's objects are made.
  level->ParseSceneNameFromJSON(node);
  co_await LoadLevelScene(level->SceneName(), ProgressOfStep(1, onProgress));
  // Covers a scene that is missing or failed to load as well as a malformed document. What was
  // built is unloaded and onComplete still runs, so the caller cannot take it as proof of a level;
  // onSceneChanged is not raised.
  if (!_levelScene || !StartLevel(node, sceneLevel, element)) {
    co_await UnloadLevelScene(nullptr, onComplete);
    co_return;
  }
  co_await level->Precache(ProgressOfStep(2, onProgress));
  // Scripts without conditions have fired, and what they spawn is part of the built level.
  co_await EndOfFrame();

  ForEachActor([](GameActor& actor) { actor.SetAnimState(GameActor::ANIMSTATE_SPEED, 0.0f, false); });
  // Every frame of the fight reads the level and its actors, which are all made by now.
  Memory::GatherIntoLargePages();
  EventManager::RuleTrigger.onSceneChanged();
  onComplete();
}

Routine ObjectManager::LoadLevelScene(std::string name, Callback<float> onProgress) {
  if (!Scene::Exists(name)) {
    QvDebug::PrintLog(eMessageType::Error, Format("[ObjMan] The level's scene \"{0}\" does not exist!", name));
    co_return;
  }
  const Ptr<SceneLoad> load = Scene::LoadInBackground(name, SceneLoadMode::Additive);
  while (!load->IsDone()) {
    onProgress(load->Progress());
    co_await EndOfFrame();
  }
  if (load->HasFailed()) co_return;

  // Relies on the scene just loaded being the last in the list. On the two earlier exits
  // _levelScene stays null, which is how BuildLevel learns of the failure.
  _levelScene = Scene::Loaded().back();
  Scene::SetActive(_levelScene);
  QvDebug::PrintLog(eMessageType::None, "[ObjectManager] Activated Scene Name : " + _levelScene->Name());
  co_await EndOfFrame();
}

// Turns exceptions from reading or starting the level into false, so that BuildLevel can clean up
// and still answer its caller.
bool ObjectManager::StartLevel(const Json& node, int sceneLevel, eActorElementType::e element) {
  const Ptr<GameLevel> level = _createdLevel;
  try {
    // Trigger groups start while the document is read, and their spawns ask for the stage's level.
    level->SetStage(sceneLevel, element);
    level->ParseJSON(node);
    level->Init(sceneLevel, element);
    return true;
  } catch (const std::exception& error) {
    QvDebug::PrintLog(eMessageType::Error,
                      Format("[ObjMan] The level \"{0}\" is malformed: {1}", level->LevelName(), error.what()));
    return false;
  }
}

void ObjectManager::UnloadLevel(Callback<float> onProgress, Callback<> onComplete) {
  // Without this, a running build would go on filling a level that is being released. The unload
  // itself is not kept in _build, so a build started next does not cancel it.
  _build.Stop();
  StartRoutine(UnloadLevelScene(std::move(onProgress), std::move(onComplete)));
}

Routine ObjectManager::UnloadLevelScene(Callback<float> onProgress, Callback<> onComplete) {
  _sceneRotationEnd = _sceneRotationOverrided = _sceneRotationSpeed = 0;
  SetIndicatorTarget(nullptr, eGameIndicatorType::RegionRect);
  SetIndicatorTarget(nullptr, eGameIndicatorType::Arrow);

  if (const Ptr<GameLevel> level = _createdLevel) {
    // Taken out of the field before the wait, so a second unload or a new build in that frame
    // cannot get hold of the same scene.
    const Ref<Scene> scene = std::exchange(_levelScene, nullptr);
    level->Release();
    QvDebug::PrintLog(eMessageType::None, "[ObjectManager] Unload Scene Name : " + level->SceneName());
    // The caller may be one of the level's own scripts or actors.
    co_await EndOfFrame();
    if (scene) scene->Unload();
    onProgress(0.5f);
    // A new build may have put its own level here during the wait; that one must stay.
    if (_createdLevel == level) _createdLevel = nullptr;
  }
  // Also reached when there was no level, so waiting callers are released either way.
  onComplete();
}

void ObjectManager::ClearAllObjects(Callback<> onComplete) {
  DestroyAll(_createdActor_PC);
  DestroyAll(_createdActor_ENPC);
  DestroyAll(_createdActor_OBJ);
  // The actors above go at once, while onComplete waits for the level's unload.
  UnloadLevel(nullptr, std::move(onComplete));
}
