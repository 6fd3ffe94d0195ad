/*
 * Copies a target's enabled or active state onto a shadow projector at each fixed step.
 */
#include "battle/world/scenery/ShadowProjectorColorMatcher.h"

#include "engine/render/renderers/Projectors.h"

DEFINE_COMPONENT(ShadowProjectorColorMatcher)

void ShadowProjectorColorMatcher::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _projector, _stateSyncTarget, _renderStateTarget);
}

void ShadowProjectorColorMatcher::OnWake() {
  if (!_projector) _projector = GetComponent<ShadowProjector>();
}

void ShadowProjectorColorMatcher::OnFixedStep() {
  if (!_projector) return;
  // The renderer takes precedence; the object's state counts only when no renderer is set.
  if (_renderStateTarget) return _projector->SetEnabled(_renderStateTarget->IsEnabled());
  if (_stateSyncTarget) _projector->SetEnabled(_stateSyncTarget->IsActiveInHierarchy());
}
