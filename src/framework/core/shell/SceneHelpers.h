#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace Qv {

/// Remembers which scene the application started in.
class QvStartSceneHelper : public Component {
  COMPONENT(QvStartSceneHelper, Component)

  static void RecordFirstSceneName();
  static const std::optional<std::string>& FirstSceneName() { return _firstSceneName; }

  void OnWake() override { Object()->SetActive(false); }

 private:
  static inline std::optional<std::string> _firstSceneName;
};

/// Names the control of its scene that a joystick starts on.
class QvSceneInitializer : public Component {
  COMPONENT(QvSceneInitializer, Component)

  void Describe(Fields& f) override { OPTIONAL_FIELDS(f, _firstSelectObject); }
  void OnWake() override;

 private:
  Ref<SceneObject> _firstSelectObject;
};

/// Moves on to another scene after a while.
class SceneAutoSwapper : public Component {
  COMPONENT(SceneAutoSwapper, Component)

  void Describe(Fields& f) override { FIELDS(f, _sceneSwapReadyTime, _nextSceneName, _useRealTime); }
  void OnStart() override { StartRoutine(Swap()); }

 private:
  Routine Swap();

  float _sceneSwapReadyTime = 1;
  std::string _nextSceneName;
  bool _useRealTime = false;
};

/// Gives an object a component that does nothing, for scene data that needs one.
class QvEmptyScript : public Component {
  COMPONENT(QvEmptyScript, Component)
};

}  // namespace Qv
