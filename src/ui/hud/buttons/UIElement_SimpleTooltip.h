#pragma once

#include "engine/scene/Component.h"

/// Shows an object for as long as a finger is held down.
class UIElement_SimpleTooltip : public Component {
  COMPONENT(UIElement_SimpleTooltip, Component)

  void Activate() { _activate = true; }
  void HideAndDeactivate();

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFrame() override;

 private:
  Ref<SceneObject> _toolTip;
  /// Takes the presses in place of this object.
  Ref<SceneObject> m_rankInfoObj;

  bool _isDown = false;
  float _downTime = 0;
  bool _activate = false;
};
