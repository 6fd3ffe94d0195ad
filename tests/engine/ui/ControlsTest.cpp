/*
 * Drives on-screen controls with fed touches, keys and text, and checks what they report. Tests
 * build their elements from markup, hook handlers to control events, feed input and then compare
 * the log, the boxes or the scroll positions. Record adds one entry to `events` per firing, so a
 * single list shows both which events came and in what order. Within a test, later input builds on
 * the state that earlier input left. Numbers are pixels on a 1000 by 1000 screen with y counted
 * upwards, except where a canvas with another reference size is built.
 */
#include "base/Format.h"
#include "engine/scene/Time.h"
#include "engine/ui/events/PointerEvents.h"
#include "support/engine/CanvasTest.h"

using testing::ElementsAre;

namespace {

class Controls : public CanvasTest, public Tracked {
 protected:
  // Subscribes a handler that logs `name` followed by the text of each value the event carries. An
  // event without values logs the bare name, while a slider recorded under "" that moves to 3 logs
  // "3".
  template <class... Args>
  void Record(Event<Args...>& event, std::string name) {
    // `name` is captured by copy because the handler runs long after this call has returned. The
    // fold starts from `name`, so it also holds for an empty pack.
    event.Add(this, [this, name](Args&... values) { events.push_back((name + ... + ToText(values))); });
  }

  // Shared by every handler of a test, in firing order. Tests that loop over cases or have several
  // phases clear it in between.
  std::vector<std::string> events;
};

TEST_F(Controls, ATapReachesAButtonUnlessSomethingStandsInTheWay) {
  // Each tap lands on the centre of the canvas. The hole at 45 puts that point about 64 from the
  // hole's centre, outside the circle's radius of 50 though still inside its square, so the shape
  // of the sprite decides. In the last case the button spans 150 to 1050 but its clipping parent
  // only 575 to 625, so the tap meets a part that is cut off.
  const std::pair<const char*, bool> kCases[] = {
      {"<Button name='It'><Text text='label'/></Button><Image color='red'/>", true},
      {"<Button name='It' scale='-1 1 0'/>", true},
      {"<Button name='It'><Slider readOnly='true'/></Button>", true},
      {"<Button name='It'/><Panel alpha='1' blocksTouches='false'><Button/></Panel>", true},
      {"<Button name='It'/><HoleLayer openHole='A'/><Hole name='A' size='100' sprite='ui/Circle'/>", true},
      {"<Button name='It'/><HoleLayer openHole='A'/><Hole name='A' size='100' pos='45' sprite='ui/Circle'/>", false},
      {"<Button name='It'/><HoleLayer holes='A'/><Hole name='A' size='100'/>", false},
      {"<Button name='It'/><Panel touch='true'/>", false},
      {"<Button name='It'/><Button interactable='false'/>", false},
      {"<Button name='It' scale='0'/>", false},
      {"<Panel alpha='1' interactable='false'><Button name='It'/></Panel>", false},
      {"<Panel size='50' pos='100' clip='0'><Button name='It' size='900'/></Panel>", false},
  };
  // With the time scale at zero, a click that waited for scaled time to pass would never come.
  Time::SetScale(0);
  for (const auto& [elements, clicks] : kCases) {
    const Ref<SceneObject> canvas = Show(elements);
    events.clear();
    Record(Find<Button>("It")->onClick, "click");
    Tap({500, 500});
    // The bool converts to 0 or 1, so `true` demands exactly one click and a doubled one fails as
    // well.
    EXPECT_EQ(events.size(), clicks) << elements;
    // The case's canvas has to go before the next is shown, or Find could return the old "It" and
    // the old elements could stand in the way of the tap.
    canvas->DestroyNow();
  }
}

// `Free` is a strip from 900 to 1000 across the top, and the list covers 250 to 750 in the middle
// with a row far taller than its view.
TEST_F(Controls, AButtonIsNotClickedByAFingerThatLeavesItOrScrolls) {
  Show("<Button name='Free' anchor='top' height='100'/><Scroll size='500'><Button name='Row' height='2000'/></Scroll>");
  Record(Find<Button>("Free")->onClick, "free");
  Record(Find<Button>("Row")->onClick, "row");

  // The first drag leaves the strip at 900. The second stays on the row but pulls the list by 200
  // pixels, which takes the press away from the row.
  Drag({500, 950}, {500, 800});
  Drag({500, 400}, {500, 600});
  EXPECT_THAT(events, ElementsAre());
  // Losing the press to the list must also end the pressed look, not just withhold the click.
  EXPECT_NE(Find<Button>("Row")->State(), SelectionState::Pressed);

  // Travel within a button that stands in no list does not matter, so 700 pixels along the strip
  // still click. In the list, 5 pixels are too few to count as scrolling.
  Drag({100, 950}, {800, 950});
  Drag({500, 400}, {500, 405});
  EXPECT_THAT(events, ElementsAre("free", "row"));

  // A press that began off the button is no click on it, wherever it ends.
  events.clear();
  Drag({500, 100}, {500, 950});
  EXPECT_THAT(events, ElementsAre());
}

// Half a touch target is 48 units, so slips of 40 click and slips of 60 do not, but only along an
// axis on which the list can scroll. Across that axis, or where the content fits, the list has no
// claim on the press.
TEST_F(Controls, AFingerThatSlipsAcrossAListStillClicksItsRow) {
  struct Case {
    const char* elements;
    Vector2 slip;
    bool clicks;
  };
  constexpr const char* kStrip =
      "<Scroll size='600' horizontal='true'><Row width='2000' height='600'>"
      "<Button name='It' width='600' height='600'/></Row></Scroll>";
  constexpr const char* kFitting = "<Scroll size='600'><Column><Button name='It' height='200'/></Column></Scroll>";
  constexpr const char* kLong =
      "<Scroll size='600'><Column><Button name='It' height='200'/><Panel height='2000'/></Column></Scroll>";
  // Even the slip of 60 ends on the button, which reaches at least 100 from its centre in the
  // direction of each slip. A missing click therefore means that the list took the press, not that
  // the finger left the button.
  const Case kCases[] = {
      {kFitting, {40, 0}, true},
      // Rows that fit have nowhere to be pulled, so even a slip along the list is part of the click.
      {kFitting, {0, -14}, true},
      {"<Scroll size='600' horizontal='true'><Row><Button name='It' width='300'/></Row></Scroll>", {12, 3}, true},
      {kStrip, {0, -40}, true},
      // Along a list that scrolls, a slip is part of the click while it stays within half a touch target.
      {kStrip, {-40, 0}, true},
      {kStrip, {-60, 0}, false},
      {kLong, {0, -6}, true},
      {kLong, {0, -40}, true},
      {kLong, {0, -60}, false},
  };
  for (const auto& [elements, slip, clicks] : kCases) {
    const Ref<SceneObject> canvas = Show(elements);
    events.clear();
    Record(Find<Button>("It")->onClick, "click");
    // Taken before the drag, since the list may carry the button along with the finger.
    const Vector2 centre = BoxOf("It").Center();
    Drag(centre, centre + slip);
    EXPECT_EQ(events.size(), clicks) << elements << " " << slip.x << "," << slip.y;
    canvas->DestroyNow();
  }
}

/// A list with a row in its middle, or empty space above it, that a finger presses and pulls up by `step` pixels a
/// frame for `frames` frames, each frame telling how far the row moved in it.
class ListPull : public Controls {
 protected:
  // The content is 3500 high in a view of 1000, so it can go 2500 and no pull here reaches its
  // end. The row starts between 500 and 700, with its centre at 600.
  ListPull() {
    Show(
        "<Scroll name='List'><Column><Panel height='300'/><Button name='Row' height='200'/><Panel height='3000'/>"
        "</Column></Scroll>");
    Record(Find<Button>("Row")->onClick, "click");
  }

  void Pull(float step, int frames, const std::function<void(float fingerMoved, float rowMoved)>& onFrame) {
    Pull(BoxOf("Row").Center(), step, frames, onFrame);
  }
  // Presses at `centre`, then moves the finger to a position counted from there each frame, so
  // rounding does not add up. The press gets a frame of its own before the first move. The release
  // is fed without a Step after it, so a caller that wants to see what follows has to step by
  // itself.
  void Pull(Vector2 centre, float step, int frames, const std::function<void(float, float)>& onFrame) {
    float rowAt = BoxOf("Row").y;
    Input::Feed::TouchDown(centre);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
      Input::Feed::TouchMove(centre + Vector2{0, step * float(frame)});
      Step();
      // The exchange yields the row's place in the previous frame and stores the current one for
      // the next, so the difference is this frame's movement alone.
      onFrame(step, BoxOf("Row").y - std::exchange(rowAt, BoxOf("Row").y));
    }
    Input::Feed::TouchUp(centre + Vector2{0, step * float(frames)});
  }
};

TEST_F(ListPull, AListThatTakesARowsPressFollowsTheFingerFromWhereTheDragBegan) {
  const float rowAt = BoxOf("Row").y;
  // The limit holds for each frame, not just for the total: a list that caught up with the finger
  // on taking over would jump by the 48 pixels it had held back.
  Pull(6, 20, [](float fingerMoved, float rowMoved) { EXPECT_LE(rowMoved, fingerMoved + 0.01f); });
  // The finger went 120 pixels; the list took it over after half a touch target and has moved the rest.
  EXPECT_NEAR(BoxOf("Row").y - rowAt, 120 - 48, 0.5f);
  EXPECT_THAT(events, ElementsAre());
}

// The press lands at 800, on the panel that spans 700 to 1000 above the row. No button holds the
// press there, so the list need not wait for 48 pixels and moves the full 20 times 6.
TEST_F(ListPull, AListPressedOnItsEmptySpaceKeepsToTheFingerFromWhereItWentDown) {
  const float rowAt = BoxOf("Row").y;
  Pull(BoxOf("Row").Center() + Vector2{0, 200}, 6, 20, [](float, float) {});
  EXPECT_NEAR(BoxOf("Row").y - rowAt, 120, 0.5f);
}

TEST_F(ListPull, AFlickFromARowGlidesNoFasterThanTheFingerWent) {
  // Half a touch target in six frames, then two more before the finger lets go.
  Pull(8, 8, [](float, float) {});
  // Lets a frame run after the release, so that the next one measures the glide and not the last
  // of the drag.
  Step();
  const float glide = BoxOf("Row").y;
  Step();
  EXPECT_GT(BoxOf("Row").y - glide, 0) << "a flick glides";
  // The finger went 8 pixels a frame. A speed that counted the 48 held-back pixels as movement of
  // the last two frames would come out far higher.
  EXPECT_LE(BoxOf("Row").y - glide, 8);
}

TEST_F(Controls, AClickSlipIsMeasuredInTheUnitsOfItsCanvas) {
  // Two units to a pixel: 40 pixels are 80 units, beyond half a touch target.
  const Ref<SceneObject> canvas = Spawn(
      "<Template as='Canvas' reference='2000'><Scroll name='List' size='1200'><Column><Button name='It' height='400'/>"
      "<Panel height='4000'/></Column></Scroll></Template>");
  Step();
  Record(Find<Button>("It")->onClick, "click");
  const Vector2 centre = BoxOf("It").Center();
  // These 20 pixels are 40 units, within the 48 that a click allows.
  Drag(centre, centre + Vector2{0, 20});
  EXPECT_THAT(events, ElementsAre("click"));
  // Measured in pixels, 40 would still be below 48 and log a second click. The unchanged log and
  // the list having left its top position of 1 show that units count.
  Drag(centre, centre + Vector2{0, 40});
  EXPECT_THAT(events, ElementsAre("click"));
  EXPECT_LT(Find<ScrollView>("List")->VerticalPosition(), 1);
  canvas->DestroyNow();
}

// Opener and Popup both fill the canvas, so their centres are the same point and only the popup's
// being active decides which of them is hit. The tap count comes with the fed touch here, while
// the next test leaves it out.
TEST_F(Controls, TheSecondClickOfADoubleClickPressesOnlyWhatTheFirstPressed) {
  Show(
      "<Button name='Opener'/><Button name='Stepper' size='100' anchor='top-left'/><Button name='Popup' "
      "active='false'/>");
  const auto click = [](std::string_view name, int tapCount) {
    const Vector2 point = BoxOf(name).Center();
    Input::Feed::TouchDown(point, 0, tapCount);
    Step();
    Input::Feed::TouchUp(point);
    Step();
  };
  // The popup starts inactive, and the `true` lets the search find it all the same.
  const Ref<SceneObject> popup = Scene::FindObject("Popup", true);
  Record(Find<Button>("Stepper")->onClick, "step");
  Find<Button>("Opener")->onClick.Add(this, [this, popup] {
    events.push_back("open");
    popup->SetActive(true);
  });
  Find<Button>("Popup")->onClick.Add(this, [this, popup] {
    events.push_back("close");
    popup->SetActive(false);
  });

  // The first click opens a popup under the pointer, which the rest of the run reaches but does not press; the next
  // single click closes it.
  click("Opener", 1);
  click("Popup", 2);
  click("Popup", 3);
  click("Popup", 1);
  // A control that stays under the pointer takes every click.
  click("Stepper", 1);
  click("Stepper", 2);
  EXPECT_THAT(events, ElementsAre("open", "close", "step", "step"));

  // A first click that went unheard leaves the second to make the press.
  events.clear();
  PointerEvents::enabled = false;
  click("Stepper", 1);
  // The flag is static, so it has to be set back for the second click here and for whatever runs
  // after this test.
  PointerEvents::enabled = true;
  click("Stepper", 2);
  EXPECT_THAT(events, ElementsAre("step"));
}

// No tap count is fed here, so a run has to be recognised from the time and place of the touches.
// The finger's number cannot serve either, as it changes with each touch.
TEST_F(Controls, TheSecondTapOfADoubleTapPressesOnlyWhatTheFirstPressed) {
  Show(
      "<Button name='Opener'/><Button name='Stepper' size='100' anchor='top-left'/><Button name='Beside' size='100' "
      "anchor='top-left' pos='110 0'/><Button name='Far' size='100' anchor='bottom-right'/><Button name='Popup' "
      "active='false'/>");
  // Each touch has a finger of its own, as a screen may number them.
  int finger = 100;
  // Down, move and up are handled in frames of their own. The middle frame runs even when nothing
  // moves, so a tap and a slide take the same number of steps before `secondsAfter` is waited out.
  const auto touch = [&finger](Vector2 from, Vector2 to, float secondsAfter) {
    Input::Feed::TouchDown(from, ++finger);
    Step();
    if (to != from) Input::Feed::TouchMove(to, finger);
    Step();
    Input::Feed::TouchUp(to, finger);
    Step();
    StepFor(secondsAfter);
  };
  const auto tap = [&touch](std::string_view name, float secondsAfter = 0) {
    touch(BoxOf(name).Center(), BoxOf(name).Center(), secondsAfter);
  };
  const Ref<SceneObject> popup = Scene::FindObject("Popup", true);
  Record(Find<Button>("Stepper")->onClick, "step");
  Record(Find<Button>("Far")->onClick, "far");
  Record(Find<Button>("Beside")->onClick, "beside");
  Find<Button>("Opener")->onClick.Add(this, [this, popup] {
    events.push_back("open");
    popup->SetActive(true);
  });
  Find<Button>("Popup")->onClick.Add(this, [this, popup] {
    events.push_back("close");
    popup->SetActive(false);
  });

  // The first tap opens a popup under the finger, which quick taps after it reach but do not press; a tap after a
  // pause closes it.
  tap("Opener");
  tap("Popup");
  tap("Popup", 0.5f);
  tap("Popup", 0.5f);
  // A control that stays under the finger takes every tap, and so does one beside it while the first stays there; a
  // quick tap elsewhere is a tap of its own.
  tap("Stepper");
  tap("Stepper");
  tap("Beside");
  tap("Stepper");
  tap("Far", 0.5f);
  EXPECT_THAT(events, ElementsAre("open", "close", "step", "step", "beside", "step", "far"));

  // A touch that wandered off what it pressed was no tap, so a quick tap where it ended is the first of its own.
  events.clear();
  // Goes down on Stepper and up on Opener, which clicks neither. Had it counted as the first tap
  // of a run, the quick tap on Opener would be swallowed and the log would stay empty.
  touch(BoxOf("Stepper").Center(), BoxOf("Opener").Center(), 0);
  tap("Opener", 0.5f);
  EXPECT_THAT(events, ElementsAre("open"));
}

TEST_F(Controls, AHandlerMayDestroyTheScreenThatItIsOn) {
  const Ref<SceneObject> canvas = Show("<Scroll><Button name='It' height='1000'/></Scroll>");
  Find<Button>("It")->onClick.Add(this, [canvas] { canvas->DestroyNow(); });
  Tap("It");
  // Taps where the button was, which would go wrong if the pointer code still held on to something
  // from the destroyed canvas.
  Tap({500, 500});
  // The test's own Ref turns false once its object is destroyed, even though the handler captured
  // another one.
  EXPECT_FALSE(canvas);
  EXPECT_FALSE(PointerEvents::Selected());
}

TEST_F(Controls, AGroupKeepsOneToggleOnAndTellsTheOldOneFirst) {
  Show(
      "<Row><ToggleGroup/><Toggle name='A' width='fill' on='true'/><Toggle name='B' width='fill' onLook='Lit'><Panel "
      "name='Lit'/></Toggle></Row>");
  Record(Find<Toggle>("A")->onValueChanged, "A ");
  Record(Find<Toggle>("B")->onValueChanged, "B ");
  EXPECT_FALSE(Scene::FindObject("Lit"));

  // The first tap turns A off and then B on. The second would turn B off and leave the group
  // empty, so it changes nothing, and SetOn(true) on a toggle that is on already is no change
  // either.
  Tap("B");
  Tap("B");
  Find<Toggle>("B")->SetOn(true);
  EXPECT_TRUE(Scene::FindObject("Lit"));
  // The silent call still makes the group turn B off, but neither toggle reports it, so the log
  // keeps its two entries.
  Find<Toggle>("A")->SetOnSilently(true);

  EXPECT_THAT(events, ElementsAre("A " + ToText(false), "B " + ToText(true)));
  EXPECT_FALSE(Find<Toggle>("B")->IsOn());
}

// B is on when the screen is hidden. When it is shown again, the group has to keep the choice of A
// made meanwhile and not go back to B.
TEST_F(Controls, AChoiceMadeWhileTheScreenIsHiddenHolds) {
  const Ref<SceneObject> canvas = Show("<ToggleGroup/><Toggle name='A'/><Toggle name='B' on='true'/>");
  canvas->SetActive(false);
  Find<Toggle>("A")->SetOn(true);
  canvas->SetActive(true);
  EXPECT_TRUE(Find<Toggle>("A")->IsOn());
  EXPECT_FALSE(Find<Toggle>("B")->IsOn());
}

TEST_F(Controls, ASliderFollowsTheFingerInWholeStepsWithinItsRange) {
  Show(
      "<Slider name='It' max='10' wholeNumbers='true' bar='Bar' handle='Knob'><Image name='Bar'/><Panel name='Knob' "
      "size='10'/></Slider>");
  const Ref<Slider> slider = Find<Slider>("It");
  Record(slider->onValueChanged, "");

  // The slider is 1000 wide with a range of 10, so 310 and 340 stand for 3.1 and 3.4. Both round
  // to 3, which is reported once, and bar and knob show the rounded value rather than the finger's
  // place.
  Drag({310, 500}, {340, 500});
  EXPECT_FLOAT_EQ(Find<Image>("Bar")->FillAmount(), 0.3f);
  EXPECT_NEAR(BoxOf("Knob").Center().x, 300, 0.01f);
  // 99 is held to the maximum of 10. Lowering the maximum to 4 then pulls the value down with it,
  // and both changes are reported.
  slider->SetValue(99);
  slider->SetMaxValue(4);
  EXPECT_THAT(events, ElementsAre("3", "10", "4"));
}

TEST_F(Controls, ADropdownPicksFromItsListAndItsBlockerClosesIt) {
  Show(
      "<Use template='Theme/Dropdown' name='It' anchor='bottom' options='a;b;c'/><Button name='Other' anchor='top' "
      "height='99'/>");
  const Ref<Dropdown> dropdown = Find<Dropdown>("It");
  Record(dropdown->onValueChanged, "");
  Record(Find<Button>("Other")->onClick, "other");

  Tap("It");
  // The field stands at the bottom edge, so its list has to open upwards from its top.
  EXPECT_GE(BoxOf("Dropdown List").y, BoxOf("It").Max().y) << "no room below";
  // The blocker takes this tap. It closes the list, and "other" never reaches the log.
  Tap("Other");
  EXPECT_FALSE(Scene::FindObject("Dropdown List") || Scene::FindObject("Blocker"));

  // Item0 is the option already chosen, so picking it closes the list without an event. Only Item2
  // is a change and logs "2".
  for (const char* item : {"Item0", "Item2"}) {
    Tap("It");
    Tap(item);
    EXPECT_FALSE(dropdown->IsOpen());
  }
  EXPECT_THAT(events, ElementsAre("2"));
  EXPECT_EQ(dropdown->Caption()->GetText(), "c");

  // Hiding the dropdown with its list open must take the blocker away too, or it would go on
  // catching taps meant for the rest of the screen.
  Tap("It");
  dropdown->Object()->SetActive(false);
  EXPECT_FALSE(Scene::FindObject("Blocker"));
}

TEST_F(Controls, AnInputEditsWholeCharactersUpToItsLimitAndKeepsAnUnfinishedSyllable) {
  Show("<Input name='It' height='100' limit='4' label='Label'><Text name='Label'/></Input>");
  const Ref<InputField> field = Find<InputField>("It");
  Record(field->onEndEdit, "end ");
  const auto press = [](KeyCode key) {
    Input::Feed::Key(key, true);
    Input::Feed::Key(key, false);
    Step(2);
  };

  Tap("It");
  // The line break is dropped and the limit of 4 counts characters, not UTF-8 bytes, which leaves
  // "파수꾼들". The arrow puts the caret before the last one, so the backspace removes the third.
  Input::Feed::Text("파수\n꾼들이다");
  press(KeyCode::LeftArrow);
  press(KeyCode::Backspace);
  EXPECT_EQ(field->GetText(), "파수들");

  // A syllable still being composed shows in the label at the caret but is not yet part of the
  // text. Leaving the field takes it in, so the end event carries all four characters.
  Input::Feed::Composition("꾸");
  Step();
  EXPECT_EQ(field->Label()->GetText(), "파수꾸들");
  EXPECT_EQ(field->GetText(), "파수들");
  Tap({500, 900});
  EXPECT_THAT(events, ElementsAre("end 파수꾸들"));
  EXPECT_FALSE(Input::IsEnteringText());
}

TEST_F(Controls, AnEmptyFieldGivesUpItsHintToTheCaretWhileItTakesTyping) {
  Show(
      "<Input name='It' height='100' label='Label' placeholder='Hint'><Text name='Hint' text='Your name'/>"
      "<Text name='Label'/></Input>");
  const Ref<Text> hint = Find<Text>("Hint");
  EXPECT_TRUE(hint->IsEnabled());
  Tap("It");
  EXPECT_FALSE(hint->IsEnabled()) << "the caret would stand in the middle of the hint's words";
  Tap({500, 900});
  EXPECT_TRUE(hint->IsEnabled());

  // Once the field holds text, the hint stays away even after the field is left.
  Tap("It");
  Input::Feed::Text("Ann");
  Step();
  Tap({500, 900});
  EXPECT_FALSE(hint->IsEnabled());
}

TEST_F(Controls, ANumberFieldDropsLettersAndMayBeCorrectedFromItsOwnEvent) {
  Show("<Input name='It' kind='Integer' label='Label'><Text name='Label'/></Input>");
  const Ref<InputField> field = Find<InputField>("It");
  Record(field->onValueChanged, "");
  // Added after the recorder, so "123" is logged before this handler replaces it with "99" from
  // inside the event. The nested call runs the handler again, but setting the same text is no
  // change, which ends the recursion.
  field->onValueChanged.Add(this, [field](const std::string& text) { field->SetText(text.size() > 2 ? "99" : text); });

  field->SetText("1a2-3");
  field->SetText("99");
  EXPECT_THAT(events, ElementsAre("123", "99"));
}

TEST_F(Controls, AScrollViewFollowsTheFingerGlidesAndSpringsBack) {
  Show(
      "<Scroll name='It' verticalBar='Bar'><Panel name='Content' height='3000'/><ScrollBar name='Bar' float='true' "
      "anchor='right' width='20'/></Scroll>");
  const Ref<ScrollView> view = Find<ScrollView>("It");

  // A press on the view's own space: the content keeps to the finger from where it went down, 500 of the 2000 it may
  // go.
  Drag({500, 200}, {500, 700});
  EXPECT_NEAR(view->VerticalPosition(), 0.75f, 0.001f);
  EXPECT_NEAR(Find<ScrollBar>("Bar")->Value(), 0.75f, 0.001f);

  // The finger alone would take the position from 0.75 to 0.65, so anything below 0.55 has to come
  // from the glide.
  Drag({500, 200}, {500, 400}, 0);
  StepFor(3);
  EXPECT_LT(view->VerticalPosition(), 0.55f);

  Find<ScrollBar>("Bar")->SetValue(1);
  // Pulls the content 400 pixels past its top end. Following the finger freely would put its top
  // edge at 600, so a place between 750 and 950 shows that the list resists, and a second later it
  // is back at 1000.
  Drag({500, 700}, {500, 300});
  EXPECT_THAT(BoxOf("Content").Max().y, testing::AllOf(testing::Lt(950), testing::Gt(750)));
  StepFor(1);
  EXPECT_EQ(BoxOf("Content").Max().y, 1000);

  // At the bottom the content is shifted by 2000, but at a height of 1200 it may shift by only
  // 200. Without a correction it would lie wholly above the view.
  view->SetVerticalPosition(0);
  Find<RectTransform>("Content")->SetHeight(1200);
  Step();
  EXPECT_EQ(BoxOf("Content").y, 0) << "content that shrinks leaves no gap";
}

TEST_F(Controls, AScrollViewThatFillsItsViewSharesItAmongRowsOfFillAndScrollsWhatIsLonger) {
  struct Case {
    const char* view;
    int rows;
    const char* limits;
    float rowHeight, contentHeight;
  };
  // Three rows share 1000 as 333.3 each. At a limit of 300 they stop at 900 in all, while the
  // column still fills the view. Eight would get 125 each, so their minimum of 200 wins and the
  // 1600 scroll. Without fillView the rows stay at their minimum.
  const Case kCases[] = {
      {"fillView='true'", 3, "minHeight='200' maxHeight='500'", 1000.f / 3, 1000},
      {"fillView='true'", 3, "minHeight='200' maxHeight='300'", 300, 1000},
      {"fillView='true'", 8, "minHeight='200' maxHeight='300'", 200, 1600},
      {"", 3, "minHeight='200' maxHeight='500'", 200, 600},
  };
  for (const Case& test : kCases) {
    std::string rows;
    for (int i = 0; i < test.rows; ++i) rows += Format("<Panel name='Row{0}' height='fill' {1}/>", i, test.limits);
    const std::string elements =
        Format("<Scroll name='It' size='1000' {0}><Column name='List'>{1}</Column></Scroll>", test.view, rows);
    const Ref<SceneObject> canvas = Show(elements);
    Step();
    EXPECT_NEAR(BoxOf("Row0").height, test.rowHeight, 0.5f) << elements;
    EXPECT_NEAR(BoxOf("List").height, test.contentHeight, 0.5f) << elements;
    canvas->DestroyNow();
  }
}

TEST_F(Controls, ADragGoesToTheScrollViewThatRunsItsWay) {
  Show(
      "<Scroll name='Outer'><Panel height='2000'><Scroll name='Inner' horizontal='true'><Panel "
      "width='2000'/></Scroll></Panel></Scroll>");
  // Both drags start on the inner view, and the longer axis of the movement decides who gets them.
  // Each view has 1000 to go, so 500 gives 0.5 and 250 gives 0.25. The 20 pixels on the other axis
  // must not leak through, as they would shift a position by 0.02.
  Drag({500, 200}, {520, 700});
  Drag({700, 500}, {450, 520});
  EXPECT_NEAR(Find<ScrollView>("Outer")->VerticalPosition(), 0.5f, 0.001f);
  EXPECT_NEAR(Find<ScrollView>("Inner")->HorizontalPosition(), 0.25f, 0.001f);
}

class RecyclingList : public Controls {
 protected:
  // The handler names each row after the index it is bound to, which lets the tests find rows by
  // index although the objects are used again.
  RecyclingList() {
    list->onBindRow.Add(this, [this](Ref<SceneObject> row, int index) {
      row->SetName(Format("Row{0}", index));
      ++bindings;
    });
  }

  void Fill(int count) {
    list->SetTotalCount(count);
    list->Refresh();
  }

  // Initialised before the constructor's body runs, which already uses it to add the handler.
  const Ref<RecyclingScrollView> list =
      Show("<List gap='10' padding='20'><Panel height='90'/></List>")->GetComponentInChildren<RecyclingScrollView>();
  int bindings = 0;
};

TEST_F(RecyclingList, HoldsOnlyTheRowsInViewAndBindsOnlyThoseThatEnterIt) {
  Fill(10000);
  // Rows repeat every 100 pixels, so ten fit the view of 1000 and one more covers a row cut at
  // either edge.
  EXPECT_EQ(list->Content()->Object()->ChildCount(), 11);
  EXPECT_THAT(BoxOf("Row1"), IsBox(20, 790, 960, 90));

  bindings = 0;
  // After 250 pixels rows 0 and 1 are above the view and rows 11 and 12 are needed, so just two
  // are bound.
  Drag({500, 200}, {500, 450});
  EXPECT_EQ(bindings, 2);
  EXPECT_EQ(list->LiveRows().front()->Name(), "Row2");

  list->SetVerticalPosition(0);
  EXPECT_THAT(BoxOf("Row9999"), IsBox(20, 20, 960, 90));
  // Row 5000 comes to stand where row 0 stands at the top, with the padding of 20 above it.
  list->ScrollTo(5000);
  EXPECT_THAT(BoxOf("Row5000"), IsBox(20, 890, 960, 90));
  EXPECT_EQ(list->Content()->Object()->ChildCount(), 11);
}

TEST_F(RecyclingList, ShowsWhatIsLeftWhenItShrinksBehindTheView) {
  Fill(100);
  list->SetVerticalPosition(0);
  // Two rows need only 230 of the 1000, so the view has to return from the far end to the top and
  // the surplus rows have to go.
  Fill(2);
  EXPECT_EQ(list->LiveRowCount(), 2);
  EXPECT_EQ(list->Content()->Children().size(), 2u);
  EXPECT_THAT(BoxOf("Row0"), IsBox(20, 890, 960, 90));

  Fill(0);
  EXPECT_TRUE(list->LiveRows().empty());
  EXPECT_TRUE(list->Content()->Children().empty());
}

}  // namespace
