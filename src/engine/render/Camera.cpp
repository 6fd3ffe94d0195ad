/*
 * Chooses which cameras draw and in what order, and turns a camera into a filled `RenderQueue`.
 * `Gather` sets up the view, adds lights and post effects, then lets the renderers submit, all
 * between the queue's `Begin` and `Finish`. The view-projection it leaves behind is the previous
 * one for the next gathering, and `NoteUndrawnViews`, run in the frame's End phase, renews it for
 * cameras that were not gathered. Conversions between screen and world use a separately cached
 * view.
 */
#include "engine/render/Camera.h"

#include <bit>

#include "engine/platform/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RunningList.h"
#include "engine/render/WorldWarmUp.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

DEFINE_COMPONENT(Camera)

namespace {

const FrameSystem kNoteUndrawnViews(FramePhase::End, &Camera::NoteUndrawnViews);

/// Whatever lies over the whole screen now.
std::vector<Handle> screenCovers;

// Takes lights whose layer is in `layers` and whose intensity is above zero. The queue has room
// for one sun, so of several directional lights the last in the list wins. Other lights are left
// out at low quality, or when the sphere of their range is out of view.
void GatherLights(RenderQueue& queue, LayerMask layers) {
  queue.atmosphere = Environment::Current();
  for (const Light* light : RunningList<Light>::All()) {
    if (!layers.Contains(light->Object()->Layer()) || light->intensity <= 0) continue;
    const Color color = light->color * light->intensity;
    if (light->type == LightType::Directional) {
      queue.sun = {light->Object()->Forward(), color, light->shadows};
    } else if (Quality::Level() > Quality::kLow && queue.view.CanSee({light->Object()->Position(), light->range})) {
      queue.pointLights.push_back({light->Object()->Position(), light->range, color});
    }
  }
}

}  // namespace

Ref<Camera> Camera::Main() {
  Camera* firstOnScreen = nullptr;
  for (Camera* camera : RunningList<Camera>::All()) {
    if (camera->Object()->Tag() == "MainCamera") return camera;
    if (!firstOnScreen && !camera->target) firstOnScreen = camera;
  }
  return firstOnScreen;
}

const std::vector<Camera*>& Camera::InDrawingOrder() {
  // Shared by all callers and refilled on each call, so a returned list holds only until the next
  // one.
  static std::vector<Camera*> ordered;
  // False sorts before true: a camera with a target and depth 5 ranks (false, 5), ahead of one on
  // the screen with depth -1, (true, -1).
  const auto rank = [](const Camera* camera) { return std::pair(!camera->target, camera->depth); };
  const bool covered = IsScreenCovered();
  ordered.clear();
  for (Camera* camera : RunningList<Camera>::All()) {
    if (covered && !camera->target) continue;
    // The upper bound puts a camera after those of equal rank, so ties keep the order of the
    // running list.
    ordered.insert(std::ranges::upper_bound(ordered, rank(camera), {}, rank), camera);
  }
  return ordered;
}

void Camera::CoverScreen(const Tracked& cover, bool covers) {
  // Erasing first keeps each cover in the list at most once, so one uncovering undoes any number
  // of coverings.
  std::erase(screenCovers, cover.GetHandle());
  if (covers) screenCovers.push_back(cover.GetHandle());
}

bool Camera::IsScreenCovered() {
  std::erase_if(screenCovers, [](Handle cover) { return !cover.IsAlive(); });
  return !screenCovers.empty();
}

const View& Camera::ViewOfScreen() const {
  const uint32_t pose = Object()->PoseVersion();
  const Vector2 size = Screen::Size();
  // Bits rather than values, so that a zero that changed its sign also builds the view again.
  const auto same = [](float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); };
  const Lens& cached = _screenLens;
  if (!_screenViewBuilt || pose != _screenPose || !same(size.x, _screenSize.x) || !same(size.y, _screenSize.y) ||
      !same(fieldOfView, cached.fieldOfView) || orthographic != cached.orthographic ||
      !same(orthographicSize, cached.orthographicSize) || !same(nearClip, cached.nearClip) ||
      !same(farClip, cached.farClip)) {
    _screenView = View{*this, Object()->Position(), Object()->Rotation(), size};
    // Copies just the `Lens` part of the camera, to compare with on the next call.
    _screenLens = *this;
    _screenSize = size;
    _screenPose = pose;
    _screenViewBuilt = true;
    ++_screenViewBuilds;
  }
  return _screenView;
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
  // The z factor of 1 keeps the distance in front of the camera as it is.
  return WorldToScreenPoint(point) * Vector3{1.0f / Screen::Width(), 1.0f / Screen::Height(), 1};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
  // The ray starts on the near plane, not at the camera, and runs towards the same screen point on
  // the far plane.
  const Vector3 origin = ScreenToWorldPoint(Vector3::From(point, nearClip));
  return {origin, (ScreenToWorldPoint(Vector3::From(point, farClip)) - origin).Normalized()};
}

void Camera::RenderNow() {
  if (!RenderQueue::drawNow) return;
  RenderQueue queue;
  Gather(queue, target ? Vector2{float(target->Width()), float(target->Height())} : Screen::Size());
  WorldWarmUp::Note(queue);
  RenderQueue::drawNow(queue, target.Get());
}

void Camera::Gather(RenderQueue& queue, Vector2 size) {
  queue.Begin({*this, Object()->Position(), Object()->Rotation(), size});
  queue.camera = this;
  queue.clearMode = clearMode;
  queue.backgroundColor = backgroundColor;
  if (!studioLight) GatherLights(queue, cullingMask);

  if (postProcessing && !RunningList<PostVolume>::All().empty()) queue.post = *RunningList<PostVolume>::All().front();
  // Must be read before the next line overwrites it. Without an earlier view the current one
  // stands in, which amounts to no movement.
  queue.previousViewProjection = _previousViewProjection.value_or(queue.view.ViewProjection());
  _previousViewProjection = queue.view.ViewProjection();
  _gatheredSize = size;
  _gatheredFrame = Time::FrameCount();
  if (const Ref<ImageEffect> effect = GetComponent<ImageEffect>(); effect && effect->IsActiveAndEnabled()) {
    queue.imageEffect = effect->PrepareEffect();
  }

  for (Renderer* renderer : RunningList<Renderer>::All()) {
    if (cullingMask.Contains(renderer->Object()->Layer())) renderer->Submit(queue);
  }
  queue.Finish();
}

void Camera::NoteUndrawnViews() {
  for (Camera* camera : RunningList<Camera>::All()) {
    if (camera->_gatheredFrame == Time::FrameCount()) continue;
    // The size shapes the projection, so the one last gathered is used; otherwise a mere change of
    // size would pass for movement.
    const Vector2 size = camera->_gatheredSize.value_or(
        camera->target ? Vector2{float(camera->target->Width()), float(camera->target->Height())} : Screen::Size());
    camera->_previousViewProjection =
        View(*camera, camera->Object()->Position(), camera->Object()->Rotation(), size).ViewProjection();
  }
}

void Camera::Describe(Fields& f) {
  FIELDS(f, fieldOfView, orthographic, orthographicSize, nearClip, farClip);
  FIELDS(f, clearMode, backgroundColor, cullingMask, depth, postProcessing, studioLight);
}

void Camera::OnEnable() {
  RunningList<Camera>::Add(this);
  // Forgets where the camera looked before it was disabled, so that its first picture does not
  // smear from there.
  _previousViewProjection.reset();
}

void Camera::OnDisable() { RunningList<Camera>::Remove(this); }
