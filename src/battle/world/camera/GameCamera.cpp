/*
 * Frames the battle by moving two nested pivots rather than the camera itself. Each fixed step
 * turns the enemies' places on the screen into a change of the zoom distance, and each late frame
 * clamps that distance, places the zoom pivot, turns the root and moves it after the focus target.
 * Static shake events, the shared `GameController::Sets()` and the static values of the camera
 * effects feed in from outside. All of this stops in free camera mode, when `GameCameraAnimation`
 * places the camera.
 */
#include "battle/world/camera/GameCamera.h"

#include "battle/actors/GameActor_ENPC.h"
#include "battle/actors/effects/EffectElement.h"
#include "battle/world/GameLevel.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/camera/GameCameraAnimation.h"
#include "battle/world/control/GameController.h"
#include "battle/world/scenery/GameLevelContainer.h"
#include "battle/world/system/InGameGraphicOptionManager.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/core/extensions/Extension_Camera.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/effects/QvRadialBlur.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "startup/OptionManager.h"

DEFINE_COMPONENT(GameCamera)
DEFINE_COMPONENT(GameCameraActivator)

namespace {

constexpr Vector3 kFocusOffset{0, 1, 0};
constexpr float kFollowSpeed = 50;
constexpr float kLookForwardZoom = 9;
// A mask of two layer bits, which `UpdateBackground` takes out of the camera's culling mask in a
// blackout and puts back otherwise.
constexpr LayerMask kScenery{1u << GameConstants::LAYER_FIELD | 1u << GameConstants::LAYER_VERTICALFOG};

// The camera backs off for an enemy beyond the margin less the slack, and closes in when all are within the margin
// plus the slack. The slack is a share of the width on every side.
constexpr float kScreenMargin = 0.15f;
constexpr float kScreenSlack = 0.05f;

// The slack is taken from the width for both axes, so it is the same number of pixels on every
// side. On a screen of 1000 by 500, a slack of -0.05 gives margins of 100 and 25, and 0.05 gives
// 200 and 125. An enemy between those two frames makes the zoom hold still, which keeps it from
// swinging back and forth at a single border.
Rect ScreenFrame(float slack) {
  const Vector2 size = Screen::Size();
  const Vector2 margin = size * kScreenMargin + Vector2::One() * (size.x * slack);
  return Rect::FromCorners(margin, size - margin);
}

/// -1 to back off, 1 to close in, 0 to stay; nothing when no enemy is alive.
std::optional<float> ZoomDirectionForEnemies() {
  const Ref<ObjectManager> world = ObjectManager::Instanced();
  if (!world) return std::nullopt;
  const Ref<Camera> camera = Qv::QvFramework::LastCamera();
  std::optional<float> direction;
  for (const Ref<GameActor_ENPC> enemy : world->CreatedActor_ENPC()) {
    // Dead enemies don't count, so a battle with only dead ones left gives no direction, and the
    // zoom drifts back to its default.
    if (!enemy || enemy->IsDead()) continue;
    if (!direction) direction = 1;
    if (!camera) continue;
    const Vector2 point = camera->WorldToScreenPoint(enemy->Position()).XY();
    // One enemy outside the wide frame settles the matter at once. One outside the narrow frame
    // only lowers the answer to 0, and the loop goes on, since a later enemy may still ask to back
    // off.
    if (!ScreenFrame(-kScreenSlack).Contains(point)) return -1;
    if (!ScreenFrame(kScreenSlack).Contains(point)) direction = 0;
  }
  return direction;
}

}  // namespace

void GameCamera::Describe(Fields& f) {
  FIELDS(f, _gameCamera_RootPivot, _gameCamera_ZoomPivot, _curCamera);
  OPTIONAL_FIELDS(f, _radialBlur);
}

void GameCamera::OnWake() {
  // The table's values replace the defaults in the header. They have to be read before the
  // `OnFixedStep` call below, which already uses the zoom speed.
  _gameCamera_ZoomDef = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_CAMERA_ZOOM_DEFAULT);
  _gameCamera_ZoomMin = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_CAMERA_ZOOM_MIN);
  _gameCamera_ZoomMax = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_CAMERA_ZOOM_MAX);
  _gameCamera_ZoomSpeed = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_CAMERA_ZOOM_SPEED);
  if (const Ref<PostVolume> volume = Scene::FindComponent<PostVolume>())
    volume->lensDistortion = volume->chromaticAberration = 0;
  OnFixedStep();
}

void GameCamera::OnEnable() {
  // Until the activator has set the flag, enabling the object only switches it off again, before
  // anything is subscribed.
  if (!_enabledByCamActivator) return Object()->SetActive(false);
  _gameCamAni = GetComponent<GameCameraAnimation>();
  onCamShake.AddUnique(this, &GameCamera::OnCamShake);
  onCamShake_Radial.AddUnique(this, &GameCamera::OnCamShake_Radial);
  onCamShake_Direction.AddUnique(this, &GameCamera::OnCamShake_Direction);
  UpdateRadialBlur();
}

void GameCamera::OnDisable() {
  // The shake events are static and outlive this component, so a handler left on them could be
  // called for a camera that is gone.
  onCamShake.RemoveAll(this);
  onCamShake_Radial.RemoveAll(this);
  onCamShake_Direction.RemoveAll(this);
}

void GameCamera::SetCameraEnabledByActivator() {
  // The flag comes before the activation, because `OnEnable` tests it and would switch the object
  // off again.
  _enabledByCamActivator = true;
  Object()->SetActive(true);
}

// Sets the root in one go, without the speed limit of `OnLateFrame`. The zoom pivot gets its own
// place in the next late frame.
void GameCamera::SetCameraPositionToTarget() {
  if (const Ref<SceneObject> focus = GameController::Sets().FocusTarget())
    _gameCamera_RootPivot->SetPosition(focus->Position() + kFocusOffset);
}

void GameCamera::SetCameraHighterTemporary(bool bHigher) {
  // Both poses are absolute, so repeated calls don't add up, and `false` sets the fixed lower pose
  // rather than whatever was there before. `PlaceZoomPivot` writes only the pivot's position, so
  // the tilt set here stays and also decides the direction in which the camera backs off.
  _gameCamera_ZoomPivot->SetLocalEulerAngles(bHigher ? Vector3{42, 5.5f, 0} : Vector3{35, 0, 0});
  _gameCamera_ZoomPivot->Child(0)->SetLocalPosition(bHigher ? Vector3{-1.27f, -12.04f, 11} : Vector3{0, -1, 4});
}

void GameCamera::PlayGameCameraAnimation(Ptr<AnimatorController> pController) {
  if (_gameCamAni) _gameCamAni->Play(std::move(pController));
}

void GameCamera::MotionBlurMax() {
  if (_gameCamAni) _gameCamAni->SetMotionBlur(_gameCamAni->MaxMotionBlur());
}

void GameCamera::MotionBlurMin() {
  if (_gameCamAni) _gameCamAni->SetMotionBlur(_gameCamAni->InitialMotionBlur());
}

// In free camera mode the three shake handlers drop their event, since `GameCameraAnimation` then
// places the camera each late frame with a shake of its own.
void GameCamera::OnCamShake(float strength) {
  if (!_isFreeCamMode) Qv::Extension_Camera::SetShake(_curCamera, strength);
}

void GameCamera::OnCamShake_Radial(float strength) {
  if (!_isFreeCamMode) Qv::Extension_Camera::SetShakeRadial(_curCamera, strength);
}

void GameCamera::OnCamShake_Direction(float strength, Vector3 direction) {
  if (!_isFreeCamMode) Qv::Extension_Camera::SetShakeDirection(_curCamera, strength, direction);
}

void GameCamera::OnFixedStep() {
  if (_isFreeCamMode) return;
  // At a zoom speed of 3 and a fixed step of 0.02 s, the distance changes by 0.06 a step. The
  // limits aren't applied here but in `PlaceZoomPivot`, before the value is used.
  const float step = Qv::TimeUtils::FixedTime() * _gameCamera_ZoomSpeed;
  if (const std::optional<float> direction = ZoomDirectionForEnemies()) {
    _gameCamera_ZoomDistance += step * *direction;
  } else {
    // With no living enemy the zoom eases back to 0, which stands for the default distance.
    _gameCamera_ZoomDistance = Math::MoveTowards(_gameCamera_ZoomDistance, 0, step);
  }
}

void GameCamera::OnLateFrame() {
  if (_isFreeCamMode) return;
  // The zoom pivot is worked out from the root as the last frame left it. The root turns and moves
  // only afterwards, and carries the pivot below it along.
  PlaceZoomPivot();
  TurnRootPivot();
  UpdateRadialBlur();

  const Ref<SceneObject> focus = GameController::Sets().FocusTarget();
  if (!focus) return;
  // Follows at no more than 50 units a second, about 0.83 in a frame of 1/60 s, so a target that
  // leaps further is caught up with over several frames.
  _gameCamera_RootPivot->SetPosition(Vector3::MoveTowards(
      _gameCamera_RootPivot->Position(), focus->Position() + kFocusOffset, kFollowSpeed * Qv::TimeUtils::GameTime()));
  UpdateBackground();
}

void GameCamera::PlaceZoomPivot() {
  // A positive extra zoom overrides the enemies and passes the maximum: with a maximum of 2 and an
  // extra of 3 the stored distance becomes 5, and the clamp brings it back to 2 once the extra is
  // gone. A negative extra leaves the stored distance alone and is added only to this frame's
  // zoom, which may then fall below the minimum.
  const float extra = GameController::Sets().ExtraCameraZoom;
  _gameCamera_ZoomDistance = extra > 0
                                 ? std::max(_gameCamera_ZoomMax + extra, _gameCamera_ZoomMin)
                                 : Math::Clamp(_gameCamera_ZoomDistance, _gameCamera_ZoomMin, _gameCamera_ZoomMax);
  const float zoom = _lookActorFoward ? kLookForwardZoom : _gameCamera_ZoomDistance + std::min(extra, 0.0f);
  // A larger zoom means a shorter distance. With the header's default of 10.5 and no offset from
  // the options, a zoom of 2 leaves 8.5, a zoom of -5 gives 15.5, and looking at the actor's
  // front, at 9, leaves 1.5.
  const float distance = _gameCamera_ZoomDef + OptionManager::State()->CameraDistanceOffset() - zoom;
  const float lead = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_CAMERA_OFFSET_VALUE);

  _gameCamera_ZoomPivot->SetPosition(_gameCamera_RootPivot->Position() - _gameCamera_ZoomPivot->Forward() * distance +
                                     _gameCamera_RootPivot->Forward() * lead +
                                     Vector3::Up() * EffectElement_CamHeight::camHeightValue);
}

void GameCamera::TurnRootPivot() {
  if (_lookActorFoward) {
    const Ref<SceneObject> focus = GameController::Sets().FocusTarget();
    if (!focus) return;
    // Half a turn about the vertical makes the root face against the target's own direction, so
    // the camera sees its front. The turn is limited by `_lookActorFowardSpeed`, and at that
    // field's initial 0 the root doesn't turn at all.
    const Quaternion facingIt = Quaternion::AngleAxis(180, Vector3::Up()) * focus->Rotation();
    return _gameCamera_RootPivot->SetRotation(Quaternion::RotateTowards(
        _gameCamera_RootPivot->Rotation(), facingIt, _lookActorFowardSpeed * Qv::TimeUtils::GameTime()));
  }

  const Ref<ObjectManager> world = ObjectManager::Instanced();
  if (!world || !world->CreatedLevel()) return;
  // The effect's turn, the level's own angle and the override add up. The result is set outright,
  // so the root snaps back to it in one frame when looking at the actor's front ends.
  const float yaw = EffectElement_CamRotation::camRotationValue + world->CreatedLevel()->SceneRotate() +
                    world->SceneRotationOverrided();
  _gameCamera_RootPivot->SetEulerAngles({-EffectElement_CamDown::camDownValue, yaw, 0});
}

void GameCamera::UpdateRadialBlur() {
  if (!_radialBlur) return;
  const eQualityType::e quality = InGameGraphicOptionManager::Quality();
  // The radius and weight are written even while the blur is switched off, so they are current
  // when a change of quality switches it on.
  _radialBlur->SetEnabled(quality == eQualityType::Middle || quality == eQualityType::High);
  _radialBlur->SetBlurRadius(GameController::Sets().ExtraRadialBlurSize);
  _radialBlur->SetWeight(GameController::Sets().ExtraRadialBlurWeight);
}

void GameCamera::UpdateBackground() {
  // Everything is derived anew from the flags on each call, so nothing has to be restored when a
  // blackout ends. A blackout wins over the plain sky of low quality: the scenery goes and the
  // colour is black. The level's sky colour is used only at low quality, without a blackout and
  // with a level present.
  const bool isBlackedOut = EffectElement_BlackOut::blackOutEnabled;
  const bool hasPlainSky = InGameGraphicOptionManager::Quality() == eQualityType::Low;
  const Ref<GameLevelContainer> level = GameLevelContainer::Instanced();
  Camera& camera = *_curCamera;
  camera.cullingMask = isBlackedOut ? camera.cullingMask.Without(kScenery) : camera.cullingMask | kScenery;
  camera.clearMode = isBlackedOut || hasPlainSky ? ClearMode::SolidColor : ClearMode::Skybox;
  camera.backgroundColor = hasPlainSky && !isBlackedOut && level ? level->SkySolidColor() : Color::Black();
}
