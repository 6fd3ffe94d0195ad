#pragma once

#include <array>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class Camera;

namespace Qv {

/// Gives the canvas beside it the project's reference resolution.
class QvCanvasMatcher : public Component {
  COMPONENT(QvCanvasMatcher, Component)

  void OnWake() override;
};

/// An element that places itself when it is enabled and in every frame.
class QvDynamicUI : public Component {
  COMPONENT(QvDynamicUI, Component)

  /// After each placing.
  Event<> onDynamicUIUpdate;

  void OnEnable() override { OnLateFrame(); }
  // Late, so that it sees where the camera and the actors have ended up in this frame.
  void OnLateFrame() override;

 protected:
  virtual void OnRefreshPosition() {}
};

/// Stays over a position or an object of the world. When the object goes, it stays where it was.
class QvWorldPosUI : public QvDynamicUI {
  COMPONENT(QvWorldPosUI, QvDynamicUI)

  /// `pElementRoot`, if any, is activated once the element has been placed.
  void Init(Vector3 vWorldPos, Ref<SceneObject> pElementRoot);
  void Init(Ref<SceneObject> pTarget, Ref<SceneObject> pElementRoot);

 protected:
  void OnRefreshPosition() override;

 private:
  void Follow(Ref<SceneObject> target, bool usingObject, Ref<SceneObject> elementRoot);

  bool _initialized = false;
  Vector3 _worldPos;
  Ref<SceneObject> _elementRoot;
  Ref<SceneObject> _targetObj;
  bool _usingObjectPos = false;
  /// Where it was placed last, and its pose then: while neither changes, placing it again would change nothing.
  std::optional<std::pair<Vector3, uint32_t>> _placed;
  /// The camera, the build of its view and the point of the world, bit for bit, that the last screen point came from.
  struct Projection {
    Ref<Camera> camera;
    uint32_t viewBuilds = 0;
    std::array<uint32_t, 3> world{};
    bool operator==(const Projection&) const = default;
  };
  std::optional<std::pair<Projection, Vector2>> _projected;
};

/// Follows the pointer, and can end with the press.
class QvMouseFollowUI : public QvDynamicUI {
  COMPONENT(QvMouseFollowUI, QvDynamicUI)

  bool AutoDestroyWhenNoClick() const { return _autoDestroyWhenNoClick; }
  void SetAutoDestroyWhenNoClick(bool destroy) { _autoDestroyWhenNoClick = destroy; }

  Callback<> onDestroy;

  void Describe(Fields& f) override { FIELDS(f, _autoDestroyWhenNoClick, _offset); }
  void OnWake() override;

 protected:
  void OnRefreshPosition() override;

 private:
  bool _autoDestroyWhenNoClick = false;
  Vector2 _offset;
};

/// Pushes its rectangle back inside the screen.
class QvScreenRectUI : public Component {
  COMPONENT(QvScreenRectUI, Component)

  void UpdatePosition();

  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  Ref<RectTransform> _rectTransform;
  Ref<QvDynamicUI> _dynamicUI;
};

}  // namespace Qv
