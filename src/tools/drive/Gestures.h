#pragma once

#include <functional>

#include "base/Vector.h"
#include "engine/input/KeyCode.h"

class Driver;

/// What a player's hands do, as the events that a window would report. Each steps the game until it is over.
namespace Gestures {

/// `beforeLift` runs with the finger still down, once the time is up.
void Press(Driver& driver, Vector2 point, float seconds = 0, const std::function<void()>& beforeLift = nullptr);
/// Moves there within a quarter of a second and stays until the time is up, as a thumb does on a pad. A drag no longer
/// than that ends in motion, and so is a flick.
void Drag(Driver& driver, Vector2 from, Vector2 to, float seconds);
/// A mouse's click: the pointer comes over the point, the button goes down, the hand slips to `to` in a few frames and
/// the button comes up there. `tapCount` is 2 for the second click of a double click.
void Click(Driver& driver, Vector2 from, Vector2 to, int tapCount = 1);
/// Two clicks a tenth of a second apart, which the window system takes as a double click: the second comes down where
/// the first came up.
void DoubleClick(Driver& driver, Vector2 from, Vector2 to);
/// Two taps of a finger a tenth of a second apart, which the game takes as a double tap; with no pause, both come
/// before the next frame, as a slow frame gets them.
void DoubleTap(Driver& driver, Vector2 point, float pauseSeconds = 0.1f);
void PressKey(Driver& driver, KeyCode key, float seconds = 0);

/// Puts a finger down and leaves it there, so that other commands run while it is held.
void PutDown(Driver& driver, Vector2 point);
/// Lifts the finger that `PutDown` left.
void Lift(Driver& driver);

}  // namespace Gestures
