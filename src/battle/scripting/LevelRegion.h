#pragma once

#include <memory>
#include <string>

#include "base/Event.h"
#include "base/Json.h"
#include "base/Ptr.h"
#include "base/Vector.h"

class BoxCollider;
class DynEntity_LevelModel;
class NavObstacle;
class SceneObject;
class TriggerContainer;

/// An invisible box in a level. It reports what enters and leaves it, or bars the way, and may carry a model and a
/// script. Make one with `New<LevelRegion>()`; its scene object lasts until `Release`.
class LevelRegion : public Tracked, public std::enable_shared_from_this<LevelRegion> {
 public:
  LevelRegion();

  /// A physical region reports no entries.
  Event<Ref<SceneObject>> onEnter, onExit;

  /// Starts the script, if there is one.
  void Init();
  void Release();

  int Ruid() const { return _ruid; }
  void SetRUID(int ruid) { _ruid = ruid; }
  const std::string& GetName() const { return _name; }
  void SetName(std::string name);

  /// The object that carries the box, the obstacle and the container.
  Ref<SceneObject> Object() const;
  Ref<BoxCollider> RegionCollider() const { return _regionCollider; }
  Ref<NavObstacle> RegionObstacle() const { return _regionObstacle; }
  Ref<DynEntity_LevelModel> ModelRenderer() const { return _modelRenderer; }

  /// Gives a region without a script an empty one. Empty only after `Release`.
  Ref<TriggerContainer> GetTriggerContainer();
  void SetTriggerContainer(Ref<TriggerContainer> container) { _triggerContainer = container; }
  bool HasTriggerContainer() const { return static_cast<bool>(_triggerContainer); }

  Vector3 GetPosition() const;
  void SetPosition(Vector3 position);
  Vector3 GetSize() const;
  void SetSize(Vector3 size);
  /// Degrees about the vertical axis.
  float GetRotation() const;
  void SetRotation(float degrees);
  /// Whether the point lies over the box, or within `margin` of its sides.
  bool Covers(Vector3 point, float margin) const;

  /// A physical region is solid, and is carved out of the walkable ground.
  bool GetIsPhysic() const { return _isPhysics; }
  void SetIsPhysic(bool isPhysics);
  /// Disabling ends a running script and dissolves the model.
  bool GetIsEnabled() const { return _isEnabled; }
  void SetIsEnabled(bool isEnabled);
  /// Automatic play may walk here, until the script has fired.
  bool IsAutoPlayTarget() const { return _isAutoPlayTarget; }
  void SetIsAutoPlayTarget(bool isTarget) { _isAutoPlayTarget = isTarget; }
  void SetShowGraphic(bool show);
  void SetRegionObstacleEnable(bool enable);

  bool ParseJSON(const Json& node);
  Json ToJSON() const;

 private:
  void CreateModel();
  void OnEnter(Ref<SceneObject> other);
  void OnExit(Ref<SceneObject> other);

  int _ruid = -1;
  std::string _name;
  bool _isPhysics = false;
  bool _isEnabled = true;
  bool _isAutoPlayTarget = false;
  std::string _modelAddr;
  Ref<DynEntity_LevelModel> _modelRenderer;
  Ref<BoxCollider> _regionCollider;
  Ref<NavObstacle> _regionObstacle;
  Ref<TriggerContainer> _triggerContainer;
};
