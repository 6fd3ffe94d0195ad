#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/Vector.h"
#include "engine/input/KeyCode.h"

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen. The left mouse button is finger 0.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position{0, 0};
  /// The movement since the last frame.
  Vector2 delta{0, 0};
  /// The presses in quick succession at about this place that this one completes: 2 for the second click of a double
  /// click, as the window system counts a mouse's clicks, or for the second tap of a double tap, as a phone counts a
  /// finger's taps.
  int tapCount = 1;
};

/// One step of editing a text: either typed characters or a key such as Backspace, with its repeats.
struct TextEdit {
  std::string typed;
  KeyCode key = KeyCode::None;
  bool control = false;
};

/// What the player is doing in this frame. Positions are screen pixels with y up.
/// However short a press is, it shows as held for one frame and as released in a later one.
namespace Input {

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool AnyKeyDown();
/// The named buttons are "Cancel", "Submit", "Jump" and "Fire1", and the two ends of each axis.
bool GetButton(std::string_view name);
/// "Horizontal" and "Vertical" (arrows or WASD) give -1, 0 or 1; any other name gives 0.
float GetAxis(std::string_view name);
std::span<const std::string> JoystickNames();

/// Off, only the first finger down counts until it is lifted. On at start.
void SetMultiTouchEnabled(bool enabled);
bool IsMultiTouchEnabled();

/// A lifted finger is listed once more, as Ended.
std::span<const Touch> Touches();
/// The mouse, or the finger that moved last.
Vector2 PointerPosition();
/// Wheel notches in this frame; positive y is away from the player.
Vector2 ScrollDelta();

/// While an input field has the focus: turns on the input method, with its window beside `fieldArea`.
void BeginTextEntry(Rect fieldArea);
void EndTextEntry();
bool IsEnteringText();
Rect TextEntryArea();
/// This frame's edits, in order.
std::span<const TextEdit> TextEdits();
/// The syllable being composed, which is not yet part of the text.
const std::string& Composition();

/// Where the window, the driver and tests report events. They take effect at the next BeginFrame.
namespace Feed {
void Key(KeyCode key, bool down);
/// A held key repeats; only text editing sees it.
void KeyRepeat(KeyCode key);
/// A finger other than the mouse's has its taps counted here.
void TouchDown(Vector2 position, int fingerId = 0);
/// `tapCount` is 2 for the second click of a double click.
void TouchDown(Vector2 position, int fingerId, int tapCount);
/// Moves the finger if it is down, and the pointer in any case.
void TouchMove(Vector2 position, int fingerId = 0);
void TouchUp(Vector2 position, int fingerId = 0);
void Scroll(Vector2 notches);
void Text(std::string_view typed);
void Composition(std::string_view text);
}  // namespace Feed

/// The frame loop calls it before each frame's updates.
void BeginFrame();

}  // namespace Input
