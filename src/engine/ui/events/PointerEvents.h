#pragma once

#include "engine/ui/events/PointerHandler.h"

/// Turns touches into the calls of `PointerHandler`, once a frame and at any time scale, and keeps the selection.
namespace PointerEvents {

/// How many pixels a finger travels before its press becomes a drag.
inline float dragThreshold = 10;
/// While false, touches are ignored.
inline bool enabled = true;

/// The frontmost object that catches a touch at this point.
Ref<SceneObject> HitTest(Vector2 screenPoint);
/// The nearest object, from this one upwards, with an enabled handler that has one of the interests.
Ref<SceneObject> FindHandler(Ref<SceneObject> object, int interests);
bool IsPointerOverUI();

/// The control that was pressed last, until something else is.
Ref<SceneObject> Selected();
void Select(Ref<SceneObject> object);

}  // namespace PointerEvents
