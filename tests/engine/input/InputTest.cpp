/*
 * Feeds raw key, touch and text events into the input module and checks what each following
 * BeginFrame makes visible. Events queue up between frames, and a frame takes only as many as can
 * be shown without hiding one. The module's state is global, so the tests lift their fingers, end
 * text entry and restore the multi-touch setting before they finish.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace {

using namespace Input;

TEST(Input, PressesWithinOneFrameAreShownOneAfterAnother) {
  for (int press = 0; press < 2; ++press) {
    Feed::Key(KeyCode::Escape, true);
    Feed::Key(KeyCode::Escape, false);
  }
  // Four changes were fed at once, and they come out one per frame: down, up, down, up.
  for (const bool held : {true, false, true, false}) {
    BeginFrame();
    EXPECT_EQ(GetButton("Cancel"), held);
    EXPECT_EQ(GetKeyDown(KeyCode::Escape), held);
    EXPECT_EQ(GetKeyUp(KeyCode::Escape), !held);
  }
}

TEST(Input, AQuickSwipeBeginsWhereTheFingerLanded) {
  Feed::TouchDown({10, 10});
  Feed::TouchMove({20, 10});
  Feed::TouchMove({50, 10});
  Feed::TouchUp({50, 10});

  // The two moves merge into one frame with a delta of 50 - 10 = 40, but they are not merged into
  // the landing, which keeps its own position.
  const Touch expected[] = {
      {0, TouchPhase::Began, {10, 10}}, {0, TouchPhase::Moved, {50, 10}, {40, 0}}, {0, TouchPhase::Ended, {50, 10}}};
  for (const Touch& touch : expected) {
    BeginFrame();
    ASSERT_EQ(Touches().size(), 1u);
    EXPECT_EQ(Touches()[0].phase, touch.phase);
    EXPECT_EQ(Touches()[0].position, touch.position);
    EXPECT_EQ(Touches()[0].delta, touch.delta);
  }
  BeginFrame();
  EXPECT_TRUE(Touches().empty());
}

TEST(Input, WithoutMultiTouchASecondFingerIsNotSeen) {
  SetMultiTouchEnabled(false);
  Feed::TouchDown({10, 10}, 0);
  Feed::TouchDown({90, 90}, 1);
  Feed::TouchMove({95, 90}, 1);
  BeginFrame();
  ASSERT_EQ(Touches().size(), 1u);
  EXPECT_EQ(Touches()[0].fingerId, 0);
  EXPECT_EQ(PointerPosition(), Vector2(10, 10));

  // Once the first is lifted, the next finger down counts.
  Feed::TouchUp({10, 10}, 0);
  Feed::TouchUp({95, 90}, 1);
  // One frame shows the lifted finger as ended, the next drops it.
  BeginFrame();
  BeginFrame();
  Feed::TouchDown({40, 40}, 1);
  BeginFrame();
  ASSERT_EQ(Touches().size(), 1u);
  EXPECT_EQ(Touches()[0].fingerId, 1);

  SetMultiTouchEnabled(true);
  Feed::TouchDown({60, 60}, 2);
  BeginFrame();
  EXPECT_EQ(Touches().size(), 2u);
  Feed::TouchUp({40, 40}, 1);
  Feed::TouchUp({60, 60}, 2);
  BeginFrame();
  BeginFrame();
  EXPECT_TRUE(Touches().empty());
}

TEST(Input, TextArrivesInOrderAndOnlyDuringEntry) {
  // Text fed outside an entry is discarded, not saved up: the two edits counted below do not
  // include it.
  Feed::Text("lost");
  BeginFrame();
  EXPECT_TRUE(TextEdits().empty());

  BeginTextEntry({});
  Feed::Composition("바");
  BeginFrame();
  EXPECT_EQ(Composition(), "바");

  Feed::Text("밤");
  // The key must follow the typed text in the same list, or it would erase the wrong character.
  Feed::KeyRepeat(KeyCode::Backspace);
  BeginFrame();
  EXPECT_EQ(Composition(), "");
  ASSERT_EQ(TextEdits().size(), 2u);
  EXPECT_EQ(TextEdits()[0].typed, "밤");
  EXPECT_EQ(TextEdits()[1].key, KeyCode::Backspace);
  EndTextEntry();
}

}  // namespace
