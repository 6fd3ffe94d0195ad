/*
 * Keeps two groups of objects in opposite active states: waking sets one flag, a click flips it,
 * and both then apply it to the groups.
 */
#include "framework/presentation/widgets/ObjectActivator.h"

#include "engine/ui/controls/Button.h"
#include "framework/core/util/ObjectUtils.h"

namespace Qv {

DEFINE_COMPONENT(ObjectActivator)

void ObjectActivator::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _firstState, _activateButton, _positiveObjects, _negativeObjects);
  METHODS(f, OnButtonClicked);
}

void ObjectActivator::OnWake() {
  _currentState = _firstState;
  // The button is optional; without it the state changes when OnButtonClicked is called from
  // elsewhere.
  if (_activateButton) _activateButton->onClick.Add(this, &ObjectActivator::OnButtonClicked);
  UpdateAllState();
}

void ObjectActivator::OnButtonClicked() {
  _currentState = !_currentState;
  UpdateAllState();
}

void ObjectActivator::UpdateAllState() {
  Utils::SafeActive(_positiveObjects, _currentState);
  Utils::SafeActive(_negativeObjects, !_currentState);
}

}  // namespace Qv
