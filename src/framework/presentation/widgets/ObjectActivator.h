/*
 * Declares a component that shows a single flag through the active states of two object groups.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace Qv {

/// Swaps two groups of objects with one button.
class ObjectActivator : public Component {
  COMPONENT(ObjectActivator, Component)

  void UpdateAllState();
  void OnButtonClicked();

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  bool _firstState = true;
  Ref<Button> _activateButton;
  // Active while the state is true; the negative ones are active while it is false.
  std::vector<Ref<SceneObject>> _positiveObjects;
  std::vector<Ref<SceneObject>> _negativeObjects;
  // Overwritten by _firstState on waking.
  bool _currentState = false;
};

}  // namespace Qv
