/*
 * Keeps the picture's size, insets and wake flag as shared state, from which the safe area and
 * density are worked out on request.
 */
#include "engine/platform/Screen.h"

namespace {

constexpr int kMaxSide = 8192;
constexpr float kPhoneWidthInches = 2.7f;

bool keepsAwake = false;
int screenWidth = 540, screenHeight = 960;
/// As fractions of the height, so that they outlast a change of render size.
float topInset = 0, bottomInset = 0;

}  // namespace

namespace Screen {

int Width() { return screenWidth; }
int Height() { return screenHeight; }
Vector2 Size() { return {float(screenWidth), float(screenHeight)}; }

// The shorter side counts as the phone's width, whichever way the picture lies: 540 / 2.7 gives
// 200.
float Dpi() { return std::min(Size().x, Size().y) / kPhoneWidthInches; }

void SetKeepAwake(bool keepAwake) { keepsAwake = keepAwake; }
bool KeepsAwake() { return keepsAwake; }

Rect SafeArea() {
  return {0, bottomInset * screenHeight, float(screenWidth), (1 - topInset - bottomInset) * screenHeight};
}

void SetResolution(int width, int height) {
  // A refused size leaves the old one, so the height that SetSafeInsets divides by stays above
  // zero.
  if (width <= 0 || height <= 0) return;
  screenWidth = std::min(width, kMaxSide);
  screenHeight = std::min(height, kMaxSide);
}

void SetDisplaySize(int width, int height) { SetResolution(width, height); }

void SetSafeInsets(float top, float bottom) {
  // Divides by the height at this moment, so the size must be set first: 48 of 960 is kept as 0.05
  // and becomes 96 at 1920.
  topInset = top / screenHeight;
  bottomInset = bottom / screenHeight;
}

}  // namespace Screen
