#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

class RenderQueue;

/// What a camera puts behind the scene. `DepthOnly` keeps the picture of the cameras before it.
ENUM(ClearMode, Skybox, SolidColor, DepthOnly);

/// Draws the world along its object's forward direction, onto the screen or into a target, in every frame while it
/// is enabled. Screen points are pixels of `Screen` with y up, also when the picture goes through a smaller target;
/// their z is the distance in front of the camera.
class Camera : public Component, public Lens {
  COMPONENT(Camera, Component)
  static constexpr bool kWakesFirst = true;

  /// The enabled camera whose object has the tag "MainCamera", or else the first one that draws onto the screen.
  static Ref<Camera> Main();
  /// The enabled cameras in the order they draw: those with a target first, then by `depth`. Those that draw onto the
  /// screen are left out while something covers it.
  static const std::vector<Camera*>& InDrawingOrder();
  /// While `cover` lies opaque over the whole screen, as a loading screen does, nothing of the cameras that draw onto
  /// the screen would show. Drawing them costs a software renderer as much as ever, and the first picture of a level
  /// much more, as the driver prepares each shader that it meets there. A cover counts until it uncovers the screen
  /// or is gone.
  static void CoverScreen(const Tracked& cover, bool covers);
  static bool IsScreenCovered();

  Vector3 WorldToScreenPoint(Vector3 point) const { return ViewOfScreen().WorldToScreen(point); }
  Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewOfScreen().ScreenToWorld(point); }
  /// With x and y from 0 to 1 across the picture.
  Vector3 WorldToViewportPoint(Vector3 point) const;
  Ray ScreenPointToRay(Vector2 point) const;

  /// Draws one picture before it returns, enabled or not.
  void RenderNow();
  /// Fills the queue with what the camera sees in a picture of that size.
  void Gather(RenderQueue& queue, Vector2 size);
  /// At each frame's end: where an enabled camera was not gathered in the frame, notes where it looked all the same,
  /// so that the next picture smears one frame's movement however long ago the last was drawn.
  static void NoteUndrawnViews();

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { target = nullptr; }

  ClearMode clearMode = ClearMode::Skybox;
  Color backgroundColor = Color::Black();
  LayerMask cullingMask = LayerMask::All();
  float depth = 0;
  /// Applies the scene's `PostVolume`, which brings its own depth texture.
  bool postProcessing = false;
  /// Ignores the scene's lights and fog, and lights things from the front: for showing a model.
  bool studioLight = false;
  Ptr<RenderTarget> target;

  /// What the camera sees on the screen, built again only when its object's pose, the lens or the screen's size has
  /// changed since the last call.
  const View& ViewOfScreen() const;
  /// Changes whenever `ViewOfScreen` is built again, so that a point placed by it need not be placed again until then.
  uint32_t ScreenViewBuilds() const { return _screenViewBuilds; }

 private:
  mutable View _screenView;
  mutable Lens _screenLens;
  mutable Vector2 _screenSize;
  mutable uint32_t _screenPose = 0;
  mutable bool _screenViewBuilt = false;
  mutable uint32_t _screenViewBuilds = 0;

  /// For motion blur: where the camera looked when last gathered or at the end of the last frame, in a picture of the
  /// size last gathered, and the frame of its last gathering.
  std::optional<Matrix4> _previousViewProjection;
  std::optional<Vector2> _gatheredSize;
  int64_t _gatheredFrame = -1;
};
