/*
 * Fits a camera's picture between black bars on screens that are not 9:16, by enlarging its view
 * and covering the surplus, and sets the engine's fixed step from a rate.
 */
#include "ui/hud/scenery/SceneSettings.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"

DEFINE_COMPONENT(CameraResolution)
DEFINE_COMPONENT(PhysicsUpdateRate)

namespace {

void AddBar(Ref<SceneObject> canvas, Vector2 min, Vector2 max) {
  const Ref<RectTransform> bar = RectTransform::Create("Bar", canvas);
  bar->SetAnchors(min, max);
  bar->Object()->AddComponent<Image>()->SetColor(Color::Black());
}

}  // namespace

// A 1080 x 2400 screen has a wideness of 0.8 and gives {0, 0.1, 1, 0.8}; 1200 x 1600 has 1.33 and
// gives {0.125, 0, 0.75, 1}.
Rect CameraResolution::ViewportFor(Vector2 screenSize) {
  constexpr float kPortrait = 9.0f / 16;
  const float wideness = screenSize.x / screenSize.y / kPortrait;
  if (wideness < 1) return {0, (1 - wideness) / 2, 1, wideness};
  return {(1 - 1 / wideness) / 2, 0, 1 / wideness, 1};
}

void CameraResolution::OnWake() {
  const Ref<Camera> camera = GetComponent<Camera>();
  if (!camera) return;

  // A camera always fills the screen, so it sees more by the height of the bars, and they cover that again.
  const Rect view = ViewportFor(Screen::Size());
  // Visible height grows with the tangent of the half angle, so the tangent is divided, not the
  // angle.
  const float halfHeight = std::tan(camera->fieldOfView / 2 * Math::kDegToRad) / view.height;
  camera->fieldOfView = 2 * std::atan(halfHeight) * Math::kRadToDeg;
  camera->orthographicSize /= view.height;

  const Ref<SceneObject> bars = SceneObject::Create("Letterbox");
  bars->AddComponent<Canvas>();
  // At exactly 9:16 this is false and both bars get zero height.
  const bool atTheSides = view.width < 1;
  AddBar(bars, {0, 0}, atTheSides ? Vector2{view.x, 1} : Vector2{1, view.y});
  AddBar(bars, atTheSides ? Vector2{view.Max().x, 0} : Vector2{0, view.Max().y}, {1, 1});
}

void PhysicsUpdateRate::OnStart() {
  // Zero or less leaves the engine's step as it is; 60 gives 1/60 of a second.
  if (updatesPerSecond > 0) Time::SetFixedDelta(1.0f / static_cast<float>(updatesPerSecond));
}
