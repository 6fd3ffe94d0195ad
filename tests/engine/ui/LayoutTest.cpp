/*
 * Checks where the layout puts elements, how it reacts to changes and when it leaves things alone.
 * Most tests show markup, change something, let a frame run where the change needs one, and
 * compare boxes with numbers worked out by hand. Markup sizes are canvas units while boxes and
 * world positions are pixels, which are equal on the usual 1000 by 1000 screen and differ once a
 * test sets another display size. A path component is checked here too.
 */
#include "engine/ui/layout/BezierPath.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/ScaleToFit.h"
#include "support/engine/CanvasTest.h"

namespace {

using Layout = CanvasTest;

// Boxes are x, y, width and height, with y counted up from the bottom. Margins go left, top,
// right, bottom: '10 20 30 40' leaves 1000 - 10 - 30 = 960 across and 1000 - 20 - 40 = 940 up,
// starting at 10 and 40.
TEST_F(Layout, PlacesAnElementAsItsAttributesSay) {
  // Fixed sizes and held fills come off first and the rest is split by weight: after a fill held
  // at 100, the 900 left go 3 to 1 to `fill*3` and the Space, giving 675. With minimums of 450 and
  // 450, the fill that may take 200 gets only 100. A grid with two columns and a gap of 20 has
  // cells 490 wide. With `rows` set, cells run down before across, so the third starts a new
  // column. With `width='fit'`, two children in five columns take up only two of them.
  const std::pair<const char*, Rect> kCases[] = {
      {"<Panel name='It' margin='10 20 30 40'/>", {10, 40, 960, 940}},
      {"<Panel name='It' size='200 100' pos='10 -20'/>", {410, 430, 200, 100}},
      {"<Panel name='It' anchor='top' height='100' margin='10'/>", {10, 890, 980, 100}},
      {"<Panel name='It' margin='10' size='50' anchor='bottom-right'/>", {940, 10, 50, 50}},
      {"<Panel name='It' pivot='top' anchor='center' size='100'/>", {450, 400, 100, 100}},
      {"<Panel name='It' size='200 100' rotation='0 0 90'/>", {450, 400, 100, 200}},
      {"<Object><Panel name='It' margin='5'/></Object>", {5, 5, 990, 990}},
      {"<Panel name='It' anchor='center'><Panel size='80 40' margin='10'/><Panel size='500' float='true'/></Panel>",
       {450, 470, 100, 60}},
      {"<Column padding='10' gap='5'><Panel height='100'/><Panel name='It' height='50'/></Column>", {10, 835, 980, 50}},
      {"<Column><Panel height='100' active='false'/><Panel name='It' size='100'/></Column>", {450, 900, 100, 100}},
      {"<Column align='bottom-left'><Panel name='It' size='100' margin='10'/></Column>", {10, 10, 100, 100}},
      {"<Column><Panel height='100'/><Space/><Panel name='It' height='fill*2'/></Column>", {0, 0, 1000, 600}},
      // What a fill held at its most or its least leaves goes to the others.
      {"<Column><Panel height='fill' maxHeight='100'/><Panel name='It' height='fill'/></Column>", {0, 0, 1000, 900}},
      {"<Column><Panel name='It' height='fill' maxHeight='300'/><Space/><Panel height='fill' "
       "maxHeight='100'/></Column>",
       {0, 700, 1000, 300}},
      {"<Column><Panel height='fill' minHeight='800'/><Panel name='It' height='fill'/></Column>", {0, 0, 1000, 200}},
      {"<Row><Panel width='fill' maxWidth='100'/><Panel name='It' width='fill*3'/><Space/></Row>", {100, 0, 675, 1000}},
      // One held at its least takes room from one held at its most, rather than pushing past the end.
      {"<Row><Panel name='It' width='fill' maxWidth='400'/><Panel width='fill' minWidth='700'/></Row>",
       {0, 0, 300, 1000}},
      {"<Row><Panel width='fill' maxWidth='400'/><Panel name='It' width='fill' minWidth='700'/></Row>",
       {300, 0, 700, 1000}},
      {"<Row><Panel width='fill' maxWidth='200'/><Panel name='It' width='fill' minWidth='450'/><Panel width='fill' "
       "minWidth='450'/></Row>",
       {100, 0, 450, 1000}},
      // One held at its most gives room to one held at its least that comes before it.
      {"<Column><Panel name='It' height='fill' minHeight='550'/><Panel height='fill' maxHeight='400'/></Column>",
       {0, 400, 1000, 600}},
      {"<Column name='It' anchor='top' maxHeight='150'><Panel height='100'/><Panel height='100'/></Column>",
       {0, 850, 1000, 150}},
      {"<Row gap='-20'><Panel size='100'/><Panel name='It' size='100'/></Row>", {80, 450, 100, 100}},
      {"<Row><Space/><Panel name='It' width='100'/></Row>", {900, 0, 100, 1000}},
      {"<Row name='It' anchor='center' gap='10' padding='5'><Panel size='40'/><Panel size='60'/></Row>",
       {440, 465, 120, 70}},
      {"<Row><Panel width='700'/><Row name='It' height='10'><Panel width='900'/></Row></Row>", {700, 495, 300, 10}},
      {"<Grid columns='2' gap='20' cell='0 100'><Panel/><Panel/><Panel/><Panel name='It'/></Grid>",
       {510, 780, 490, 100}},
      {"<Grid align='top-left'><Panel size='400'/><Panel size='400'/><Panel name='It'/></Grid>", {0, 200, 400, 400}},
      {"<Grid rows='2' cell='100' align='top-left'><Panel/><Panel/><Panel name='It'/></Grid>", {100, 900, 100, 100}},
      {"<Grid columns='5' gap='20' width='fit' anchor='center'><Panel size='100'/><Panel name='It' size='100'/></Grid>",
       {510, 450, 100, 100}},
  };
  for (const auto& [elements, box] : kCases) {
    const Ref<SceneObject> canvas = Show(elements);
    EXPECT_THAT(BoxOf("It"), IsBox(box.x, box.y, box.width, box.height)) << elements;
    canvas->DestroyNow();
  }
}

// The screen is half as wide as the canvas's 1000 units, so a unit is half a pixel and the corner
// of 100 becomes 50. The insets are in pixels and not scaled: 40 off the top and 10 off the bottom
// leave 750 of the 800.
TEST_F(Layout, FollowsTheScreenAndItsSafeArea) {
  Show("<Panel name='Safe' safe='true'><Panel name='Corner' anchor='top-right' size='100'/></Panel>");
  Screen::SetDisplaySize(500, 800);
  Screen::SetSafeInsets(40, 10);
  Step();
  EXPECT_THAT(BoxOf("Safe"), IsBox(0, 10, 500, 750));
  EXPECT_THAT(BoxOf("Corner"), IsBox(450, 710, 50, 50));
}

TEST_F(Layout, ScalesAFixedDrawingUpToTheRoomAroundIt) {
  // A room of 600 by 900 allows 600 / 400 = 1.5 across and more upwards, so the drawing grows to
  // 600. `most` stops it at 1.2, which gives 480. The room of 300 would need 0.75, but nothing is
  // scaled below 1. All boxes stay centred on 500.
  const std::pair<const char*, Rect> kCases[] = {
      // The narrower side of the room decides.
      {"<Panel size='600 900'><Panel name='It' size='400'><ScaleToFit/></Panel></Panel>", {200, 200, 600, 600}},
      {"<Panel size='600 900'><Panel name='It' size='400'><ScaleToFit most='1.2'/></Panel></Panel>",
       {260, 260, 480, 480}},
      // A room smaller than the drawing leaves it at its own size.
      {"<Panel size='300'><Panel name='It' size='400'><ScaleToFit/></Panel></Panel>", {300, 300, 400, 400}},
  };
  for (const auto& [elements, box] : kCases) {
    const Ref<SceneObject> canvas = Show(elements);
    Step();
    EXPECT_THAT(BoxOf("It"), IsBox(box.x, box.y, box.width, box.height)) << elements;
    canvas->DestroyNow();
  }
}

TEST_F(Layout, LongerTextGrowsEveryBoxThatFitsIt) {
  Show(R"(<Panel name='Dialog' anchor='top' width='300'><Column padding='10'>
            <Row><Panel size='100 10'/><Text name='Words' width='fill' text='one'/></Row>
            <Panel name='Below' height='50'/></Column></Panel>)");
  const float oneLine = BoxOf("Words").height;

  Find<Text>("Words")->SetText("several words that wrap");
  // The padding and the panel of 100 leave 180 of the 300 for the words, so the longer text has to
  // wrap onto at least a second line.
  EXPECT_GT(Find<Text>("Words")->PreferredHeight(), oneLine * 1.9f);
  // The 70 are the padding above and below plus the 50 of the lower panel. The row, the column and
  // the dialog each have to pass the new height on for this to hold.
  EXPECT_FLOAT_EQ(BoxOf("Dialog").height, BoxOf("Words").height + 70);
  EXPECT_NEAR(BoxOf("Below").Max().y, BoxOf("Words").y, 0.01f);
  EXPECT_FALSE(Find<Text>("Words")->Overflows());
}

TEST_F(Layout, FollowsChangesToTheChildren) {
  Show("<Column name='List' anchor='top'><Panel name='A' height='100'/><Panel name='B' height='50'/></Column>");
  const Ref<SceneObject> a = Scene::FindObject("A"), b = Scene::FindObject("B");
  // Steps before measuring, so that the change just made has been laid out.
  const auto afterLayout = [](std::string_view name) { return Step(), BoxOf(name); };

  // The stack hangs from the top at 1000. With B's 50 above it, A's 100 start at 850, and once B
  // is 200 high they start at 700.
  b->SetAsFirstSibling();
  EXPECT_EQ(afterLayout("A").y, 850);
  Find<RectTransform>("B")->SetHeight(200);
  EXPECT_EQ(afterLayout("A").y, 700);
  // A hidden child takes no room, so the list shrinks to A alone. The clone adds 100, and
  // destroying the original leaves the clone holding the list at 100.
  b->SetActive(false);
  EXPECT_EQ(afterLayout("List").height, 100);
  a->Clone(a->Parent());
  EXPECT_EQ(afterLayout("List").height, 200);
  a->DestroyNow();
  EXPECT_EQ(afterLayout("List").height, 100);
}

TEST_F(Layout, AnUnchangedScreenIsNotLaidOutAgain) {
  Show(R"(<Column><Text name='Words' text='same'/><Scroll><Column><Panel height='2000'/></Column></Scroll>
          <List count='50'><Row><Text text='row'/></Row></List></Column>)");
  // Read after Show, so the layout of the new screen is not counted.
  const int64_t before = RectTransform::LayoutCount();
  for (int frame = 0; frame < 5; ++frame) {
    // Setting the text it already has must not mark anything as changed. A single new layout in
    // the five frames would raise the count.
    Find<Text>("Words")->SetText("same");
    Step();
  }
  EXPECT_EQ(RectTransform::LayoutCount(), before);
}

TEST_F(Layout, WorldPositionsArePixelsAndSurviveAMoveWithinTheCanvas) {
  Screen::SetDisplaySize(500, 500);
  Show("<Panel name='It' anchor='top-left' size='100'/><Panel name='Other' size='200' pos='70 0'/>");
  const Ref<SceneObject> it = Scene::FindObject("It");

  // The screen has half a pixel to a unit. From the top-left anchor at pixel (0, 500) this is 100
  // right and 100 down, so 200 and -200 in units.
  it->SetPosition({100, 400, 0});
  EXPECT_EQ(Find<RectTransform>("It")->AnchoredPosition(), (Vector2{200, -200}));
  // The new parent has another place and size, so the anchored position has to change for the box
  // to stay where it was.
  it->SetParent(Scene::FindObject("Other"));
  EXPECT_THAT(BoxOf("It"), IsBox(100, 350, 50, 50));
}

// Taken from outside onto a canvas, an object is placed by its attributes and does not keep its
// world pose. In pixels the size is 50 and the margin 10, so it starts at 500 - 10 - 50 = 440.
TEST_F(Layout, AnObjectFromAPoolKeepsItsPlaceAndScaleOnAScaledCanvas) {
  Screen::SetDisplaySize(500, 500);
  const Ref<SceneObject> canvas = Show("");
  // The second round gives the object a sorting order of its own, which must not change its scale
  // or place.
  for (const char* extra : {"", "order='5'"}) {
    const Ref<SceneObject> it =
        Spawn(std::string("<Template as='Panel' name='It' anchor='top-right' size='100' margin='20' ") + extra + "/>");
    // The second use shows whether leaving the canvas left anything behind: a scale kept from the
    // first would halve the box or double it.
    for (int use = 0; use < 2; ++use) {
      it->SetParent(canvas);
      EXPECT_THAT(BoxOf("It"), IsBox(440, 440, 50, 50)) << extra << use;
      it->SetParent(nullptr);
    }
    it->DestroyNow();
  }
}

TEST_F(Layout, APathIsMeasuredByLengthOrBySegmentsAndEndsOnItsLastAnchor) {
  const Ref<BezierPath> path = Spawn(R"(<Template><BezierPath>
    <_anchors position='0'/><_anchors position='10 0 0'/><_anchors position='40 0 0'/></BezierPath></Template>)")
                                   ->GetComponent<BezierPath>();
  // Without measuring by length each of the two segments gets half the range, so 0.5 is the middle
  // anchor at 10 although the second segment is three times as long.
  EXPECT_NEAR(path->LocalPointAt(0.5f, false).x, 10, 0.01f);
  // By length, a quarter of the whole 40 is also 10.
  EXPECT_NEAR(path->LocalPointAt(0.25f, true).x, 10, 0.01f);
  // 1 is the end of the path and does not wrap round to its start.
  EXPECT_NEAR(path->LocalPointAt(1, true).x, 40, 0.01f);
  // A negative value is not held at the start: -0.5 gives the same point as 0.5.
  EXPECT_NEAR(path->LocalPointAt(-0.5f, false).x, 10, 0.01f);
}

}  // namespace
