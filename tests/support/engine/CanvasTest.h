/*
 * Lets a test build a canvas from template text, look up its elements by name and touch them with
 * a simulated finger. Show steps one frame after the spawn, before the test asks for boxes. Each
 * touch event is followed by a frame of its own, so the world handles them one by one.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"
#include "support/engine/WorldTest.h"

inline void PrintTo(const Rect& r, std::ostream* out) {
  *out << '(' << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
}

// Both distances share the one tolerance: a corner off by 0.03 and a size off by 0.03 fail
// together.
MATCHER_P4(IsBox, x, y, width, height, "") {
  return Vector2::Distance(arg.Min(), Vector2(x, y)) + Vector2::Distance(arg.Size(), Vector2(width, height)) < 0.05f;
}

/// A test with elements on a canvas of 1000 x 1000 units, each of them a pixel.
class CanvasTest : public WorldTest {
 protected:
  CanvasTest() { Screen::SetDisplaySize(1000, 1000); }

  static Ref<SceneObject> Show(const std::string& elements) {
    const Ref<SceneObject> canvas = Spawn("<Template as='Canvas' reference='1000'>" + elements + "</Template>");
    Step();
    return canvas;
  }

  template <class T>
  static Ref<T> Find(std::string_view name) {
    return Scene::FindObject(name, true)->GetComponent<T>();
  }
  static Rect BoxOf(std::string_view name) { return Find<RectTransform>(name)->ScreenRect(); }

  static void Tap(Vector2 point) { Drag(point, point, 0); }
  static void Tap(std::string_view name) { Tap(BoxOf(name).Center()); }
  /// Rests before it lets go, unless it is to fling.
  static void Drag(Vector2 from, Vector2 to, int restingFrames = 40) {
    constexpr float kMoves = 5;
    Input::Feed::TouchDown(from);
    Step();
    // kMoves is a float, so the division keeps its fraction: the moves land at 0.2, 0.4, 0.6, 0.8
    // and 1 of the way, the last on `to` itself.
    for (int move = 1; move <= kMoves; ++move) {
      Input::Feed::TouchMove(Math::Lerp(from, to, move / kMoves));
      Step();
    }
    Step(restingFrames);
    Input::Feed::TouchUp(to);
    Step();
  }
};
