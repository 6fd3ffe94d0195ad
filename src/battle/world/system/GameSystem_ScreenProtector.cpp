/*
 * Covers the screen and hides registered things once an idle battle has gone untouched for long
 * enough. Other code registers objects and behaviours under a kind, and ProtectObject applies the
 * current state to the lists. OnFrame counts the untouched time and turns the saver on;
 * RestartButton turns it off. Registration works in any mode, but ProtectObject switches nothing
 * outside idle mode.
 */
#include "battle/world/system/GameSystem_ScreenProtector.h"

#include <algorithm>

#include "battle/actors/effects/CombatTextPoolManager.h"
#include "battle/world/GameManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/core/util/ObjectUtils.h"

DEFINE_COMPONENT(GameSystem_ScreenProtector)

namespace {

bool IsIdleMode() {
  const Ref<GameManager> game = GameManager::Instanced();
  return game && game->RuleType() == eGameRuleType::IdleMode;
}

// Counts only the frame on which a press starts, and only the first touch, so a finger held still
// does not stop the timer from running out.
bool HasPressBegun() {
  const auto touches = Input::Touches();
  return (!touches.empty() && touches.front().phase == TouchPhase::Began) ||
         std::ranges::any_of(std::array{KeyCode::Mouse0, KeyCode::Mouse1, KeyCode::Mouse2}, Input::GetKeyDown);
}

template <class T>
void Append(std::vector<Ref<T>>& list, const std::vector<Ref<T>>& more) {
  // An idle battle registers enemies for hours.
  std::erase(list, nullptr);
  list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

void GameSystem_ScreenProtector::Describe(Fields& f) {
  FIELDS(f, _protectCanvas, _restartBtn, _protectDelay);
  f.Add("_gameObjectProtect", KindOf(ProtectType::obj).isHidden);
  f.Add("_cameraProtect", KindOf(ProtectType::camera).isHidden);
  f.Add("_UIProtect", KindOf(ProtectType::UI).isHidden);
  f.Add("_effectProtect", KindOf(ProtectType::effect).isHidden);
  f.Add("_soundProtect", KindOf(ProtectType::sound).isHidden);
}

void GameSystem_ScreenProtector::OnAwake() {
  if (_restartBtn) _restartBtn->onClick.Add(this, &GameSystem_ScreenProtector::RestartButton);
}

// The combat texts and the music outlive the scene, and must not stay hidden in the next one.
void GameSystem_ScreenProtector::OnRelease() {
  if (!_isScreenProtect) return;
  Qv::Utils::SafeActive(CombatTextPoolManager::Instanced(), true);
  ProtectRefresh();
}

void GameSystem_ScreenProtector::Init(bool protectMode, bool isStartProtect, float startDelay) {
  _protectMode = protectMode;
  _isScreenProtect = isStartProtect;
  // The timer can start part of the way along: with the default delay of 10, a startDelay of 4
  // leaves about 6 seconds.
  _prevDelay = startDelay;
  if (const auto texts = CombatTextPoolManager::Instanced()) KindOf(ProtectType::UI).objects.push_back(texts->Object());
  if (const Ref<Camera> camera = Camera::Main()) KindOf(ProtectType::camera).behaviours.push_back(camera);
  ProtectObject(_isScreenProtect);
}

void GameSystem_ScreenProtector::ProtectObject(bool isScreenProtect) {
  if (!IsIdleMode()) return;
  // Set before the steps below, because IsProtect reads it, both here and for refresh listeners
  // that ask through Hides.
  _isScreenProtect = isScreenProtect;
  Qv::Utils::SafeActive(_protectCanvas, isScreenProtect);
  Qv::Utils::SafeActive(_objMeshRenderer, !IsProtect(ProtectType::obj));
  for (const Kind& kind : _kinds) {
    ProtectRefresh();
    // A kind whose flag is off stays shown even while the saver is on.
    const bool isShown = !(isScreenProtect && kind.isHidden);
    Qv::Utils::SafeActive(kind.objects, isShown);
    Qv::Utils::SafeEnable(kind.behaviours, isShown);
  }
}

// The comparison has to come before the lookup, as `max` has no entry in _kinds and at() would
// throw for it.
bool GameSystem_ScreenProtector::IsProtect(ProtectType protectType) const {
  return _isScreenProtect && protectType < ProtectType::max && _kinds.at(static_cast<size_t>(protectType)).isHidden;
}

bool GameSystem_ScreenProtector::ProtectSet(Ref<SceneObject> object, ProtectType protectType) {
  return ProtectSet(std::vector{object}, protectType);
}

bool GameSystem_ScreenProtector::ProtectSet(Ref<Component> behaviour, ProtectType protectType) {
  return ProtectSet(std::vector{behaviour}, protectType);
}

// Reapplies the state to everything registered, so in idle mode an object of a hidden kind
// disappears at once if the saver is on.
bool GameSystem_ScreenProtector::ProtectSet(const std::vector<Ref<SceneObject>>& objects, ProtectType protectType) {
  Append(KindOf(protectType).objects, objects);
  ProtectObject(_isScreenProtect);
  return true;
}

bool GameSystem_ScreenProtector::ProtectSet(const std::vector<Ref<Component>>& behaviours, ProtectType protectType) {
  Append(KindOf(protectType).behaviours, behaviours);
  ProtectObject(_isScreenProtect);
  return true;
}

void GameSystem_ScreenProtector::ProtectRenderersOf(const SceneObject& figure) {
  std::erase(_objMeshRenderer, nullptr);
  // Taken after the erase, or the index would be off: with five entries of which two are gone, it
  // is 3, and only the renderers added from there on are switched.
  const size_t first = _objMeshRenderer.size();
  // Visited without a list of them, as an enemy does this as it appears in the middle of a fight.
  figure.ForEachComponentInChildren<Renderer>(false,
                                              [this](Renderer& renderer) { _objMeshRenderer.push_back(&renderer); });
  const bool isShown = !IsProtect(ProtectType::obj);
  for (size_t index = first; index < _objMeshRenderer.size(); ++index)
    Qv::Utils::SafeActive(_objMeshRenderer[index], isShown);
}

// The owner's parts keep their present state until the next ProtectObject call.
bool GameSystem_ScreenProtector::ProtectSet(const IProtectObject& owner, ProtectType protectType) {
  Append(KindOf(protectType).objects, owner.ProtectObjectList());
  Append(KindOf(protectType).behaviours, owner.ProtectBehaviourList());
  return !owner.ProtectObjectList().empty() || !owner.ProtectBehaviourList().empty();
}

void GameSystem_ScreenProtector::OnFrame() {
  if (_isScreenProtect) return;
  if (HasPressBegun()) _prevDelay = 0;
  // With a delay of 10, a timer at 9.99 grows by a 0.02 frame to 10.01 and still returns here; the
  // next frame without a press turns the saver on.
  if (_protectMode && _prevDelay < _protectDelay) {
    _prevDelay += Time::Delta();
    return;
  }
  if (_protectMode) ProtectObject(true);
  _prevDelay = 0;
}
