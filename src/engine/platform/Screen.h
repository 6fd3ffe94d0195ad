#pragma once

#include "base/Vector.h"

/// The surface that the game is laid out on, in pixels with y up. It is 540 x 960 without a window.
namespace Screen {

int Width();
int Height();
Vector2 Size();
/// The part that no notch or system bar covers.
Rect SafeArea();

/// Pixels to the inch, taking the picture for a phone's screen.
float Dpi();

/// Whether the display is kept from dimming while the game runs.
void SetKeepAwake(bool keepAwake);
bool KeepsAwake();

/// Asks for a render size. The window stays as it is and shows the picture scaled to fit, until
/// the player resizes it.
void SetResolution(int width, int height);

/// For the window, the driver and tests: the display's size, and the strips that it cannot use.
void SetDisplaySize(int width, int height);
void SetSafeInsets(float top, float bottom);

}  // namespace Screen
