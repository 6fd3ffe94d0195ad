/*
 * Hides or brings back the object it sits on. OnWake gathers the mesh renderers below it, and the
 * other methods work on that list. A hide runs as a routine over the frames and first saves pose
 * and renderer states in _beforeDissolve; the next SetDissolve stops that routine and restores
 * them, even if the hide had run to its end.
 */
#include "battle/actors/effects/DynEntity_LevelModel.h"

#include "engine/render/renderers/MeshRenderer.h"
#include "framework/core/time/TimeUtils.h"

DEFINE_COMPONENT(DynEntity_LevelModel)

namespace {

constexpr float kDissolveSeconds = 2;
constexpr float kBlinks = 8;
/// It blinks this much faster in the second half.
constexpr float kLateHaste = 1.6f;

}  // namespace

void DynEntity_LevelModel::OnWake() {
  SetAllInstantiateMaterials<MeshRenderer>();
  SetAllInstantiateMaterials<SkinnedMeshRenderer>();
}

template <class Kind>
void DynEntity_LevelModel::SetAllInstantiateMaterials() {
  for (const Ref<Kind> renderer : Object()->GetComponentsInChildren<Kind>()) _renderers.push_back(renderer);
}

void DynEntity_LevelModel::Show(bool bShow) {
  for (const Ref<Renderer> renderer : _renderers) renderer->SetEnabled(bShow);
  if (_beforeDissolve) _beforeDissolve->enabled.assign(_renderers.size(), bShow);
}

void DynEntity_LevelModel::SetDissolve(bool bActive) {
  _dissolveProc.Stop();
  if (_beforeDissolve) {
    Object()->SetLocalPose(_beforeDissolve->position, Object()->LocalRotation(), _beforeDissolve->scale);
    // Must come before the reset, because Blink reads the saved states.
    Blink(true);
    _beforeDissolve.reset();
  }
  if (bActive) return Object()->SetActive(true);
  if (Object()->IsActiveInHierarchy()) _dissolveProc = StartRoutine(Dissolve());
}

Routine DynEntity_LevelModel::Dissolve() {
  _beforeDissolve = Appearance{Object()->LocalPosition(), Object()->LocalScale()};
  for (const Ref<Renderer> renderer : _renderers) _beforeDissolve->enabled.push_back(renderer->IsEnabled());

  // With 0.5 s left, progress is 0.75: the scale is down to a quarter, the object is 0.75 lower,
  // and sin(1.6 * 0.75 * 16 pi) is negative, so it is visible in this frame.
  for (float left = kDissolveSeconds; left > 0;) {
    left -= Qv::TimeUtils::GameTime();
    const float progress = Math::Clamp01(1 - left / kDissolveSeconds);
    const float haste = left > kDissolveSeconds / 2 ? 1 : kLateHaste;
    Blink(std::sin(haste * progress * 2 * Math::kPi * kBlinks) < 0);
    Object()->SetLocalScale(_beforeDissolve->scale * (1 - progress));
    Object()->SetLocalPosition(_beforeDissolve->position - Vector3::Up() * progress);
    co_await EndOfFrame();
  }
  Blink(false);
  Object()->SetActive(false);
}

void DynEntity_LevelModel::Blink(bool shown) {
  for (size_t i = 0; i < _renderers.size(); ++i) _renderers[i]->SetEnabled(shown && _beforeDissolve->enabled[i]);
}
