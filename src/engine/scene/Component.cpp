/*
 * Changes a component's own flags and hands on to `Lifecycle` and `Routines` what must follow from
 * them.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"

const ComponentType& Component::StaticType() {
  static const ComponentType type("Component", {});
  return type;
}

void Component::SetEnabled(bool enabled) {
  if (enabled == _enabled) return;
  _enabled = enabled;
  // Before waking, the flag alone is enough: `RefreshRunning` could wake the component ahead of
  // its turn, and reads the flag anyway when that turn comes.
  if (_awake) Lifecycle::RefreshRunning(*this);
}

void Component::SetIdle(bool idle) {
  if (std::exchange(_idle, idle) != idle) Lifecycle::RefreshIdle(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_object->IsActiveInHierarchy() || _dying) return {};
  // Set first, because the routine runs to its first wait inside `Start` and may call
  // `StopAllRoutines` there.
  _hasRoutines = true;
  return Routines::Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(_hasRoutines, false)) Routines::StopAll(this);
}

void Component::DestroyComponent() { Lifecycle::DestroyLater(GetHandle(), 0); }

void Component::DestroyComponentNow() { Lifecycle::Destroy(*this); }
