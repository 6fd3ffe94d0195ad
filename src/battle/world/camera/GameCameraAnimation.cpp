/*
 * Plays a camera clip by turning the fields that the clip animates into a position and rotation
 * around the focus target. `Play` puts the rig into free camera mode and hands the clip to the
 * animator, `OnLateFrame` then places the camera and sets the post effects, and `Stop` gives
 * everything back to the rig. `curAni` marks a move in progress. The simulation switch runs the
 * same path, but holds the clip at a chosen second.
 */
#include "battle/world/camera/GameCameraAnimation.h"

#include "base/Format.h"
#include "base/Random.h"
#include "battle/actors/GameActor.h"
#include "battle/world/camera/GameCamera.h"
#include "battle/world/control/GameController.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffects.h"
#include "engine/scene/Scene.h"
#include "framework/core/debug/QvDebug.h"

DEFINE_COMPONENT(GameCameraAnimation)

namespace {

constexpr float kShakeScale = 0.3f;

// Draws a new random value on each call, so a reach of 1 moves an axis by anything from -0.3 to
// 0.3, with no link to the frame before.
float Jitter(float reach) { return Random::Range(-reach, reach) * kShakeScale; }

}  // namespace

void GameCameraAnimation::Describe(Fields& f) {
  FIELDS(f, _initialVignette, _maxVignette, _initialContrast, _maxContrast, _initialMotionBlur, _maxMotionBlur);
  FIELDS(f, _simulationMode, _simulationSec);
  FIELDS(f, offset, distance, horizontalAngle, verticalAngle, camRotAngle, shakingFrontBack, shakingLeftRight,
         shakingUpDown, Vinetting);
}

void GameCameraAnimation::OnStart() {
  // `animator` is looked up only once `gameCamera` has been found. `Play` and `Stop` therefore
  // test the animator alone before they use both.
  gameCamera = GetComponent<GameCamera>();
  if (!gameCamera) return Qv::QvDebug::PrintLog(Qv::eMessageType::Error, "Can't find gameCamera!");
  animator = GetComponent<Animator>();
  if (!animator) return Qv::QvDebug::PrintLog(Qv::eMessageType::Error, "Can't find animator!");

  animator->SetController(nullptr);
  _volume = Scene::FindComponent<PostVolume>();
  SetVignette(_initialVignette);
  SetColorAdjust(_initialContrast);
  SetDofActive(true);
  // These two are described fields and may come in with stored values, so they are reset, and a
  // scene doesn't start in the middle of a simulation.
  _simulationMode = false;
  _simulationSec = 0;
}

void GameCameraAnimation::Play(Ptr<AnimatorController> pController) {
  if (!animator || !pController) return;
  gameCamera->SetIsFreeCamMode(true);
  curAni = std::move(pController);
  animator->SetController(curAni);
  SetDofActive(false);
}

void GameCameraAnimation::Stop() {
  if (!animator) return;
  gameCamera->SetIsFreeCamMode(false);
  // `PlaceCamera` has moved the camera object away from its parent. Clearing its local position
  // and rotation seats it on the rig again, which moves only the pivots and wouldn't correct it.
  gameCamera->CurCamera()->Object()->SetLocalPosition(Vector3::Zero());
  gameCamera->CurCamera()->Object()->SetLocalRotation(Quaternion::Identity());
  curAni = nullptr;
  SetVignette(_initialVignette);
  SetColorAdjust(_initialContrast);
  SetDofActive(true);
  animator->SetController(nullptr);
}

void GameCameraAnimation::OnLateFrame() {
  if (_isSimulatingNow != _simulationMode) return FollowSimulationSwitch();
  if (!curAni) return;
  // If the animator has lost its controller while a move is in progress, the move is started
  // again, and the camera is placed from the next late frame on.
  if (!animator->Controller()) return Play(curAni);

  const Ref<SceneObject> target = GameController::Sets().FocusTarget();
  // A normalized time of 1 is one full pass, so a looping clip ends after its first round too. A
  // simulated move isn't ended by its time, only by a lost target or by the switch.
  if (!target || (!_isSimulatingNow && animator->CurrentState().normalizedTime >= 1)) return Stop();
  if (_isSimulatingNow) PinAtSimulationTime();
  PlaceCamera(target);
  // At a `Vinetting` of 0.5 the header's defaults give a vignette of 0.6 and a contrast of 25.5.
  // The blend isn't clamped, so a clip that goes past 1 goes past the maximum as well.
  SetVignette(Math::LerpUnclamped(_initialVignette, _maxVignette, Vinetting));
  SetColorAdjust(Math::LerpUnclamped(_initialContrast, _maxContrast, Vinetting));
}

void GameCameraAnimation::FollowSimulationSwitch() {
  // Noted before anything else, so that the switch is acted on once, even when there is no target
  // or actor to play a move from.
  _isSimulatingNow = _simulationMode;
  if (!_isSimulatingNow) return Stop();
  const Ref<SceneObject> target = GameController::Sets().FocusTarget();
  if (const Ref<GameActor> actor = target ? target->GetComponent<GameActor>() : nullptr)
    Play(actor->CameraAnimationController());
}

void GameCameraAnimation::PinAtSimulationTime() {
  const AnimatorStateInfo state = animator->CurrentState();
  // The second is cut to the clip's length and stored back, then turned into a fraction: 1 s of a
  // 4 s clip is 0.25. The update by 0 applies the pose at that point without moving time on, so
  // that `PlaceCamera` reads fields that match it.
  _simulationSec = std::min(_simulationSec, state.length);
  animator->Play(state.nameHash, 0, Math::InverseLerp(0, state.length, _simulationSec));
  animator->Update(0);
}

void GameCameraAnimation::PlaceCamera(Ref<SceneObject> target) {
  // Only the target's yaw counts, so a target that leans or falls doesn't tilt the shot.
  const float yaw = target->EulerAngles().y;
  const Vector3 subject = target->Position() + Quaternion::AngleAxis(yaw, Vector3::Up()) * offset;
  // Points from the subject to the camera. The camera stands `distance` along it and looks back
  // the other way; a horizontal angle of 180 puts it behind the target.
  const Vector3 outward = Quaternion::Euler(-verticalAngle, yaw + horizontalAngle, 0) * Vector3::Forward();
  const float roll = camRotAngle * Math::kDegToRad;
  // The roll is made by leaning the up vector: 0 degrees gives (0, 1, 0) and 90 gives (1, 0, 0).
  const Quaternion look = Quaternion::LookRotation(-outward * distance, {std::sin(roll), std::cos(roll), 0});
  const Vector3 shake{Jitter(shakingLeftRight), Jitter(shakingUpDown), Jitter(shakingFrontBack)};

  const Ref<SceneObject> camera = gameCamera->CurCamera()->Object();
  // The shake is turned into the camera's own axes, so left and right stay so in the picture. It
  // shifts the position only, and the rotation stays steady.
  camera->SetPosition(subject + outward * distance + look * shake);
  camera->SetRotation(look);
}

void GameCameraAnimation::SetMotionBlur(float fValue) {
  if (_volume) _volume->motionBlur = fValue;
}

void GameCameraAnimation::SetVignette(float fValue) {
  if (_volume) _volume->vignette = fValue;
}

void GameCameraAnimation::SetColorAdjust(float fContrast) {
  if (_volume) _volume->contrast = fContrast;
}

void GameCameraAnimation::SetDofActive(bool bActive) {
  if (_volume) _volume->depthOfField = bActive;
}

std::string GameCameraAnimation::v3s(Vector3 v) { return Format("[x:{0}, y:{1}, z:{2}]", v.x, v.y, v.z); }
