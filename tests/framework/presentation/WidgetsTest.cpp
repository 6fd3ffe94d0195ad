/*
 * Drives on-screen widgets through fed touches, slider changes and stepped frames, then checks
 * what the user would see or what the callbacks receive. The shared fixture fixes the display size
 * and spawns elements under a canvas, so expected positions can be written in pixels. Touch tests
 * feed a down, moves and an up with frames between them, since the widgets work as frames pass.
 * Layout, slider, sprite and world marker tests compare positions, values and images instead.
 */
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/pointer/DragEventers.h"
#include "framework/presentation/pointer/PressEventers.h"
#include "framework/presentation/tooltip/UIToolTip.h"
#include "framework/presentation/widgets/QvRadialLayout.h"
#include "framework/presentation/widgets/ScreenPositionedUI.h"
#include "framework/presentation/widgets/SpriteAnimator.h"
#include "support/framework/FrameworkTest.h"

using namespace Qv;
using testing::ElementsAre;

namespace {

constexpr int kPauseLayer = 11;

// Looks at x and y alone, so it serves both Vector2 and Vector3.
MATCHER_P2(IsAt, x, y, "") { return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f; }

/// On a screen where a canvas unit is a pixel.
class Widgets : public FrameworkTest {
 protected:
  // Set before a test spawns its canvas. The middle of this screen is (540, 960).
  Widgets() { Screen::SetDisplaySize(1080, 1920); }

  template <class T>
  static Ref<T> Show(const std::string& elements) {
    // The frame after spawning lets the elements start and lay themselves out before a test
    // touches them.
    const Ref<SceneObject> canvas = Spawn("<Template as='Canvas'>" + elements + "</Template>");
    Step();
    return canvas->GetComponentInChildren<T>();
  }

  static void Touch(void (*feed)(Vector2, int), Vector2 position, int frames = 1) {
    // The same index goes with each event, so a down, its moves and its up belong to one finger.
    feed(position, 0);
    Step(frames);
  }
};

TEST_F(Widgets, AHeldPressCountsRealTimeAndEndsWhenItsHandlerIsDisabled) {
  const auto handler = Show<UIEventer_ClickHandler>("<Panel><UIEventer_ClickHandler/></Panel>");
  int presses = 0, holds = 0;
  std::vector<float> releases;
  handler->Init([&] { ++presses; }, [&](float seconds) { releases.push_back(seconds); }, [&](float) { ++holds; });
  TimeUtils::SetTimeScale(0, kPauseLayer);

  // 120 frames make the two seconds expected below, so a default frame is 1/60 second. The time
  // scale is 0, so scaled time would give a hold of 0.
  Touch(Input::Feed::TouchDown, {100, 100}, 120);
  // Disabling the handler must report the release itself. The real touch up that follows must not
  // add a second one, hence a single entry in the list.
  handler->SetEnabled(false);
  Touch(Input::Feed::TouchUp, {100, 100});

  EXPECT_EQ(presses, 1);
  EXPECT_EQ(holds, 120);
  EXPECT_THAT(releases, ElementsAre(testing::FloatNear(2, 0.01f)));
}

class DragPad : public Widgets {
 protected:
  DragPad() {
    pad->Init([this](Vector2 direction) { directions.push_back(direction); }, [this] { ++completions; },
              [this](Vector2 direction) { flicks.push_back(direction); });
  }

  // Spawned after the base constructor has set the display size. The callbacks are attached later,
  // in the constructor's body, when the vectors they fill exist.
  const Ref<UIEventer_MovableDragHandler> pad = Show<UIEventer_MovableDragHandler>(R"(<Panel>
    <UIEventer_MovableDragHandler _fastDrag_Enable="true"/>
    <Panel bind="_dragPadRoot" size="100"><Panel name="Knob" bind="_dragPadImg" size="20"/></Panel>
  </Panel>)");
  std::vector<Vector2> directions, flicks;
  int completions = 0;
};

TEST_F(DragPad, ReportsTheDirectionWhileTheFingerRestsAndKeepsTheKnobNear) {
  const Ref<SceneObject> knob = pad->Object()->FindDescendant("Knob");
  Touch(Input::Feed::TouchDown, {50, 100});
  Touch(Input::Feed::TouchMove, {100, 100});
  Touch(Input::Feed::TouchMove, {200, 100});
  // Drops what the down and the moves reported, so the three entries below come from three frames
  // without any touch event.
  directions.clear();
  Step(3);

  EXPECT_THAT(directions, ElementsAre(IsAt(1, 0), IsAt(1, 0), IsAt(1, 0)));
  // The finger is at 200, but the knob stops at 125, 75 from where the finger went down.
  EXPECT_THAT(knob->Position(), IsAt(125, 100));
  // Three more frames after the release must add no direction.
  Touch(Input::Feed::TouchUp, {200, 100}, 3);
  EXPECT_EQ(directions.size(), 3u);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(knob->IsActiveSelf());
}

TEST_F(DragPad, AFlickIsFastFarAndUnbroken) {
  struct Case {
    float stride;
    int framesPerMove, framesBeforeRelease;
    size_t flicks;
  };
  // The first case covers 480 pixels in eight frames and is a flick. The others each break one
  // condition: a stride of 20 covers just 160, 30 frames for a move is too slow, and six frames of
  // rest before the release break the movement.
  for (const Case& c : {Case{60, 1, 0, 1}, Case{20, 1, 0, 0}, Case{60, 30, 0, 0}, Case{60, 1, 6, 0}}) {
    flicks.clear();
    Touch(Input::Feed::TouchDown, {500, 100});
    // The last move gets a single frame in each case, so the rest before the release depends on
    // framesBeforeRelease alone.
    for (int move = 1; move <= 8; ++move)
      Touch(Input::Feed::TouchMove, {500, 100 + c.stride * move}, move < 8 ? c.framesPerMove : 1);
    Step(c.framesBeforeRelease);
    Touch(Input::Feed::TouchUp, {500, 100 + c.stride * 8});
    EXPECT_EQ(flicks.size(), c.flicks) << c.stride << " " << c.framesPerMove << " " << c.framesBeforeRelease;
    // Holds for an empty list too, so the count above is what catches a missing flick.
    EXPECT_THAT(flicks, testing::Each(IsAt(0, 1)));
  }
}

TEST_F(Widgets, ATooltipShowsAfterHalfASecondOfHoldingAndGoesWithTheFinger) {
  Show<Component>(R"(<Panel><QvToolTipRegister_Simple _tooltipText="Hint" _isLocalstring="false">
    <_container toolTipEventType="OnClickHold" toolTipWidthFlexible="true"/>
  </QvToolTipRegister_Simple></Panel>)");

  // 24 frames are 0.4 seconds, too short. The ten that follow bring the hold to about 0.57.
  Touch(Input::Feed::TouchDown, {100, 100}, 24);
  EXPECT_FALSE(Scene::FindComponent<UIToolTip>());
  Step(10);
  const Ref<UIToolTip> panel = Scene::FindComponent<UIToolTip>();
  ASSERT_TRUE(panel);
  const Ref<Text> text = panel->GetComponentInChildren<Text>();
  EXPECT_EQ(text->ShownText(), "Hint");
  EXPECT_FLOAT_EQ(panel->GetComponent<RectTransform>()->Width(), text->PreferredWidth() + 5 + 30);

  Touch(Input::Feed::TouchUp, {100, 100});
  EXPECT_FALSE(panel->IsActiveAndEnabled());
}

TEST_F(Widgets, ARadialLayoutGoesClockwiseFromTheTopPastInactiveChildren) {
  const auto layout = Show<QvRadialLayout>(R"(<Panel><QvRadialLayout _distance="100"/>
    <Repeat count="2"><Panel active="false"/></Repeat>
    <Repeat count="4"><Panel size="10"/></Repeat>
  </Panel>)");
  std::vector<Vector3> places;
  // Children 0 and 1 are inactive and must take no place. Four places are 90 degrees apart;
  // counting all six children would put them at 60.
  for (int i = 2; i < 6; ++i) places.push_back(layout->Object()->Child(i)->LocalPosition());
  EXPECT_THAT(places, ElementsAre(IsAt(0, 100), IsAt(100, 0), IsAt(0, -100), IsAt(-100, 0)));
}

TEST_F(Widgets, ATwinSliderPausesBeforeAFallAndFollowsARiseAtOnce) {
  const auto gauge = Show<Slider>(R"(<Slider name="Gauge" value="1"/>
    <Slider name="Trail"><QvTwinSlider _targetSlider="Gauge" _minimumLerpRate="0.01"/></Slider>)");
  const auto trail = Scene::FindObject("Trail")->GetComponent<Slider>();

  gauge->SetValue(0.4f);
  StepFor(0.2f);
  EXPECT_EQ(trail->Value(), 1);
  // 0.75 seconds after the fall the trail is on its way from 1 to 0.4.
  StepFor(0.55f);
  EXPECT_NEAR(trail->Value(), 0.62f, 0.02f);
  gauge->SetValue(0.9f);
  // No frame is run in between: a target above the trail must move it within SetValue itself.
  EXPECT_EQ(trail->Value(), 0.9f);
}

TEST_F(Widgets, ASpriteAnimatorPlaysThereAndBackAtItsRate) {
  const auto image = Show<Image>(R"(<Image>
    <SpriteAnimator _frames="ui/Left; ui/Down; ui/Right" _framePerSec="10" _aniType="PingPong" _playType="PlayOnEnable"/>
  </Image>)");
  // The last sprite is shown once before the way back, so the turn does not hold it for a second
  // tenth.
  for (const char* address : {"ui/Left", "ui/Down", "ui/Right", "ui/Down", "ui/Left"}) {
    EXPECT_EQ(image->GetSprite(), Sprite::Load(address)) << address;
    StepFor(0.1f);
  }
}

TEST_F(Widgets, AWorldElementFollowsItsObjectInsideTheScreenAndStaysWhenThatGoes) {
  Spawn("<Template position='0 0 -10'><Camera/></Template>");
  const Ref<SceneObject> actor = SceneObject::Create("Actor");
  const auto marker = Show<QvWorldPosUI>("<Panel size='100'><QvWorldPosUI/><QvScreenRectUI/></Panel>");

  marker->Init(actor, nullptr);
  // Init places the marker itself; no frame has passed since.
  EXPECT_THAT(marker->Object()->Position(), IsAt(540, 960));
  actor->SetPosition({100, 0, 0});
  Step();
  // The actor is far beyond the right edge, so the marker of size 100 stops half its width inside:
  // 1080 - 50 = 1030.
  EXPECT_THAT(marker->Object()->Position(), IsAt(1030, 960));
  // The point on the screen stays the same, but what holds the marker, and then the marker itself, are moved.
  const Ref<SceneObject> holder = marker->Object()->Parent();
  holder->SetPosition(holder->Position() + Vector3{70, -30, 0});
  Step();
  EXPECT_THAT(marker->Object()->Position(), IsAt(1030, 960));
  marker->Object()->SetPosition({});
  Step();
  EXPECT_THAT(marker->Object()->Position(), IsAt(1030, 960));
  // With its object gone the marker has nothing to follow and must keep its last place.
  actor->DestroyNow();
  Step();
  EXPECT_THAT(marker->Object()->Position(), IsAt(1030, 960));
}

}  // namespace
