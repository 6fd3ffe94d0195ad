#pragma once

#include <optional>

#include "engine/scene/Component.h"

class Renderer;

/// A piece of scenery that a level region shows at once, and hides by letting it blink, shrink and sink.
class DynEntity_LevelModel : public Component {
  COMPONENT(DynEntity_LevelModel, Component)

  void Set(bool bActive) { SetDissolve(bActive); }
  /// Switches the renderers alone.
  void Show(bool bShow);

  void OnWake() override;

 private:
  /// What a dissolve changes, as it was before.
  struct Appearance {
    Vector3 position, scale;
    std::vector<bool> enabled;
  };

  template <class Kind>
  void SetAllInstantiateMaterials();
  void SetDissolve(bool bActive);
  Routine Dissolve();
  void Blink(bool shown);

  std::vector<Ref<Renderer>> _renderers;
  RoutineHandle _dissolveProc;
  std::optional<Appearance> _beforeDissolve;
};
