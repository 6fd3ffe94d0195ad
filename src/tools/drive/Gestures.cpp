#include "tools/drive/Gestures.h"

#include "engine/input/Input.h"
#include "tools/drive/Driver.h"

namespace {

constexpr float kTravelSeconds = 0.25f;

/// A second touch would be another finger, which no script means.
void ExpectNoFingerHeld(Driver& driver) {
  if (driver.HeldFinger()) throw std::runtime_error("a finger is still pressed; release it first");
}

}  // namespace

void Gestures::Press(Driver& driver, Vector2 point, float seconds, const std::function<void()>& beforeLift) {
  ExpectNoFingerHeld(driver);
  Input::Feed::TouchDown(point);
  driver.Step();
  driver.Wait(seconds);
  try {
    if (beforeLift) beforeLift();
  } catch (...) {
    Input::Feed::TouchUp(point);
    throw;
  }
  Input::Feed::TouchUp(point);
  driver.Step();
}

void Gestures::Drag(Driver& driver, Vector2 from, Vector2 to, float seconds) {
  ExpectNoFingerHeld(driver);
  Input::Feed::TouchDown(from);
  driver.Step();
  const int frames = std::max(Math::RoundToInt(std::min(seconds, kTravelSeconds) / Driver::kFrameSeconds), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    Input::Feed::TouchMove(Math::Lerp(from, to, float(frame) / frames));
    driver.Step();
  }
  driver.Wait(seconds - kTravelSeconds);
  Input::Feed::TouchUp(to);
  driver.Step();
}

void Gestures::Click(Driver& driver, Vector2 from, Vector2 to, int tapCount) {
  // About the twentieth of a second that a click lasts, in which the mouse reports a few movements.
  constexpr int kSlipFrames = 3;
  ExpectNoFingerHeld(driver);
  Input::Feed::TouchMove(from);
  driver.Step();
  Input::Feed::TouchDown(from, 0, tapCount);
  driver.Step();
  for (int frame = 1; frame <= kSlipFrames && to != from; ++frame) {
    Input::Feed::TouchMove(Math::Lerp(from, to, float(frame) / kSlipFrames));
    driver.Step();
  }
  Input::Feed::TouchUp(to);
  driver.Step();
}

void Gestures::DoubleClick(Driver& driver, Vector2 from, Vector2 to) {
  constexpr float kPauseSeconds = 0.1f;
  Click(driver, from, to);
  driver.Wait(kPauseSeconds);
  Click(driver, to, to, 2);
}

void Gestures::DoubleTap(Driver& driver, Vector2 point, float pauseSeconds) {
  // Not the mouse's finger 0, whose clicks the window system counts.
  constexpr int kFinger = 1;
  ExpectNoFingerHeld(driver);
  if (pauseSeconds <= 0) {
    // All four at once, as a slow frame gets them: the input takes one of a finger's changes a frame.
    for (int tap = 0; tap < 2; ++tap) {
      Input::Feed::TouchDown(point, kFinger);
      Input::Feed::TouchUp(point, kFinger);
    }
    for (int frame = 0; frame < 4; ++frame) driver.Step();
    return;
  }
  for (int tap = 0; tap < 2; ++tap) {
    if (tap > 0) driver.Wait(pauseSeconds);
    Input::Feed::TouchDown(point, kFinger);
    driver.Step();
    Input::Feed::TouchUp(point, kFinger);
    driver.Step();
  }
}

void Gestures::PressKey(Driver& driver, KeyCode key, float seconds) {
  Input::Feed::Key(key, true);
  driver.Step();
  driver.Wait(seconds);
  Input::Feed::Key(key, false);
  driver.Step();
}

void Gestures::PutDown(Driver& driver, Vector2 point) {
  ExpectNoFingerHeld(driver);
  Input::Feed::TouchDown(point);
  driver.HeldFinger() = point;
  driver.Step();
}

void Gestures::Lift(Driver& driver) {
  const std::optional<Vector2> point = std::exchange(driver.HeldFinger(), std::nullopt);
  if (!point) throw std::runtime_error("no finger is pressed");
  Input::Feed::TouchUp(*point);
  driver.Step();
}
