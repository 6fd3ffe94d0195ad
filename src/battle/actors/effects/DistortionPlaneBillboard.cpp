/*
 * Turns a plane towards the camera and animates its distortion material over a set time. Create
 * builds the plane with its renderer off, and Play sets a preset and a duration once Init has
 * succeeded. OnFrame then moves the clock with Advance and passes the progress, from 0 to 1, to
 * Pose, or calls Stop when the run is over. Init succeeds only at high graphics quality, and
 * OnFrame does nothing until it has succeeded once.
 */
#include "battle/actors/effects/DistortionPlaneBillboard.h"

#include "battle/world/camera/GameCamera.h"
#include "battle/world/system/InGameGraphicOptionManager.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/definitions/GameDefine.h"

DEFINE_COMPONENT(DistortionPlaneBillboard)

namespace {

/// The presets count in planes of this many units across.
constexpr float kPlaneSize = 10;
constexpr float kPlaneAspect = 1.5f;
constexpr float kMovingAnchorHeight = 3;

/// Rises for most of the time and drops to nothing at the end.
float BaseStrength(float progress) {
  // Climbs from 0.02 to 0.1 at progress 0.8, then falls five times as steeply, to 0 at 1.
  return progress < 0.8f ? 0.1f * progress + 0.02f : 0.1f - 0.5f * (progress - 0.8f);
}

struct Ripple {
  float size, strength, scaleWithDistance;
};

Ripple RippleOf(DistortionAniType type, float progress) {
  switch (type) {
    // Halfway through, this gives size 0.165 and strength 0.07 * 1.7 = 0.119.
    case DistortionAniType::counter: return {0.27f * progress + 0.03f, BaseStrength(progress) * 1.7f, 1};
    case DistortionAniType::spawn: return {0.035f * progress + 0.025f, BaseStrength(progress) * 0.15f * 7, 1};
    default: return {0.5f * progress, (1 - progress) * 0.1f, 0};
  }
}

}  // namespace

Ref<DistortionPlaneBillboard> DistortionPlaneBillboard::Create(Ref<SceneObject> target) {
  const Ref<SceneObject> plane = SceneObject::Create("DistortionPlane", target);
  const Ref<MeshRenderer> renderer = plane->AddComponent<MeshRenderer>();
  renderer->mesh = Mesh::Load("Plane");
  renderer->SetEnabled(false);
  return plane->AddComponent<DistortionPlaneBillboard>();
}

void DistortionPlaneBillboard::Describe(Fields& f) {
  FIELDS(f, distanceRatio, type, time);
  OPTIONAL_FIELDS(f, target, distortionPlane, camera);
}

bool DistortionPlaneBillboard::Init() {
  if (InGameGraphicOptionManager::Quality() != eQualityType::High) return false;
  // The quality test comes first, so a refused call leaves the flag unset and a later one can
  // still initialize.
  if (std::exchange(initialized, true)) return true;

  if (!target) target = Object()->Parent();
  if (!distortionPlane) distortionPlane = GetComponent<MeshRenderer>();
  distortionPlane->SetEnabled(false);
  distortionPlane->material = GameDefine::PC_distortion_glow_material();
  if (const Ref<GameCamera> rig = Scene::FindComponent<GameCamera>(); rig && !camera) camera = rig->CurCamera();
  // The continuous preset starts by itself; the others wait for Play.
  play = type == DistortionAniType::movingContinuously;
  return true;
}

void DistortionPlaneBillboard::Play(DistortionAniType preset, float seconds) {
  if (!Init()) return;
  type = preset;
  time = seconds;
  // The character's own effects may have swapped the materials below it.
  distortionPlane->material = GameDefine::PC_distortion_glow_material();
  play = true;
}

void DistortionPlaneBillboard::Stop() {
  // Stop may come before Init has found the renderer.
  if (distortionPlane) distortionPlane->SetEnabled(false);
  curPlayTime = kIdle;
  play = false;
}

void DistortionPlaneBillboard::OnFrame() {
  if (!initialized) return;
  // Advance stands last, so the clock moves only when there is something to draw.
  if (!play || !camera || !distortionPlane->material || !Advance()) return Stop();
  distortionPlane->SetEnabled(true);
  Pose(curPlayTime / time);
}

bool DistortionPlaneBillboard::Advance() {
  // A negative clock means that no run has begun, so the first frame is posed at exactly 0.
  curPlayTime = curPlayTime < 0 ? 0 : curPlayTime + Time::Delta();
  if (curPlayTime <= time) return true;
  // The overshoot carries into the next round: with a time of 2, a clock of 2.1 goes on from 0.1.
  // Presets that don't loop end here.
  curPlayTime -= time;
  return type == DistortionAniType::movingContinuously;
}

void DistortionPlaneBillboard::Pose(float progress) {
  const bool isMoving = type == DistortionAniType::movingFadeOut || type == DistortionAniType::movingContinuously;
  const Vector3 anchor = target->Position() + Vector3::Up() * (isMoving ? kMovingAnchorHeight : 0);
  const Vector3 toCamera = camera->Object()->Position() - anchor;
  // The extra quarter turn about X brings the plane's local up axis onto the line to the camera.
  Object()->SetRotation(Quaternion::LookRotation(toCamera.Normalized()) * Quaternion::Euler(90, 0, 0));
  // The ratio is a distance for moving presets and a share of the way for the others. At 0.25 with
  // the camera 8 units off, the plane sits 0.25 or 2 units from the anchor.
  Object()->SetPosition(anchor + (isMoving ? toCamera.Normalized() : toCamera) * distanceRatio);

  Material& material = *distortionPlane->material;
  // Moving presets only scroll the map, from 1 down to 0, and leave scale and strength untouched.
  if (isMoving) return material.SetTextureOffset("_DistortionMap", {0, 1 - progress});
  const Ripple ripple = RippleOf(type, progress);
  Object()->SetLocalScale({kPlaneAspect * kPlaneSize * ripple.size, 1, kPlaneSize * ripple.size});
  material.SetFloat("_DistortionStrength", ripple.strength);
  material.SetFloat("_ScaleWithDistanceFactor", ripple.scaleWithDistance);
}
