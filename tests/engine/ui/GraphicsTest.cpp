/*
 * Checks what the canvas graphics put into a draw list and how that follows changes to the scene.
 * Tests show markup, have the canvases drawn into the fixture's own list, and then measure the
 * triangles or read single vertices, which needs no screen. Others read values straight from the
 * components, or hit-test the scene to see that touch follows the same order as drawing.
 */
#include <numbers>

#include "engine/render/DrawList.h"
#include "engine/ui/events/PointerEvents.h"
#include "support/engine/CanvasTest.h"

namespace {

class Graphics : public CanvasTest {
 protected:
  // Starts the fixture's list afresh and draws into it. The reference returned is to that one
  // list, so the next call overwrites what an earlier result showed.
  const DrawList& Draw() {
    _list.Begin(Screen::Size());
    Canvas::DrawAll(_list);
    return _list;
  }

  // Adds up the triangles, three indices at a time. Spots covered twice count twice, so
  // overlapping pieces show up as too much area, and colour and alpha play no part.
  float PaintedArea() {
    const DrawList& list = Draw();
    float area = 0;
    for (size_t index = 0; index < list.Indices().size(); index += 3) {
      const auto corner = [&](size_t step) { return list.Vertices()[list.Indices()[index + step]]; };
      const DrawList::Vertex a = corner(0), b = corner(1), c = corner(2);
      // Half the cross product of two sides. The absolute value keeps mirrored elements, whose
      // corners run the other way round, from counting as negative.
      area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
  }

 private:
  DrawList _list;
};

TEST_F(Graphics, PaintTheAreaTheyShould) {
  // Clockwise 0.625 is five eighths of the square. The diamond's diagonals are 200 and 100, half
  // of whose product is 10000. The overlapping holes cover 300 by 200 together, so 60000 is
  // missing from the million and not 80000. The round hole takes 31300, a little under the 31416
  // of a true disc, as straight edges inside the curve do.
  const std::pair<const char*, float> kCases[] = {
      {"<Image size='100'/>", 0},
      {"<Image size='100' color='red'/>", 10000},
      {"<Image size='100' color='red' fill='Up' amount='0.25'/>", 2500},
      {"<Image size='100' color='red' fill='Clockwise' amount='0.625'/>", 6250},
      {"<Image size='100' color='red' scale='-2 1 1'/>", 20000},
      {"<Image size='40 20' sprite='ui/Circle' fit='Contain'/>", 400},
      {"<Image size='300 20' sprite='ui/Pill' fill='Right' amount='0.5'/>", 3000},
      {"<Panel alpha='0'><Image color='red'/></Panel>", 0},
      {"<Diamond size='200' values='1 0.5 1 0.5'/>", 10000},
      {"<HoleLayer holes='A'/><Hole name='A' size='200' rotation='0 0 30'/>", 960000},
      {"<HoleLayer holes='A;B'/><Hole name='A' size='200'/><Hole name='B' size='200' pos='100 0' scale='-1 1 1'/>",
       940000},
      {"<HoleLayer holes='A;B'/><Hole name='A' active='false'/><Hole name='B' size='200' sprite='ui/Circle'/>", 968700},
  };
  for (const auto& [elements, area] : kCases) {
    const Ref<SceneObject> canvas = Show(elements);
    EXPECT_NEAR(PaintedArea(), area, 1 + area * 0.0001f) << elements;
    canvas->DestroyNow();
  }
}

TEST_F(Graphics, ALargeRoundPictureIsPaintedLittleBeyondItsDiscAndARingNotInItsHole) {
  // The disc that fits a square of 100, about 7854. The large circle may exceed it by less than
  // half of what the square's corners add, which puts its limit near 8927.
  constexpr float kDisc = 10000 * std::numbers::pi_v<float> / 4;
  const struct {
    const char* elements;
    float least, most;
  } kCases[] = {{"<Image size='200 100' sprite='ui/Circle' fit='Contain'/>", kDisc, (kDisc + 10000) / 2},
                {"<Image size='100' sprite='ui/Ring' rotation='0 0 20'/>", 1000, kDisc}};
  for (const auto& [elements, least, most] : kCases) {
    const Ref<SceneObject> canvas = Show(elements);
    EXPECT_GT(PaintedArea(), least) << elements;
    EXPECT_LT(PaintedArea(), most) << elements;
    canvas->DestroyNow();
  }
}

TEST_F(Graphics, ALiftedCanvasIsDrawnAndTouchedFirstEscapesMasksAndKeepsItsGroupsAlpha) {
  Show(
      R"(<Panel size='10' clip='0' alpha='0.5'><Panel name='Lifted' order='1' size='500' color='red' touch='true'/></Panel>
          <Panel name='Later' color='blue' touch='true'/>)");
  // The list is drawn from back to front, so its last vertices belong to what lies on top. They
  // are red with half of 255 as alpha, taken from the group the panel was lifted out of.
  EXPECT_EQ(Draw().Vertices().back().color[0], 255);
  EXPECT_NEAR(Draw().Vertices().back().color[3], 128, 1);
  // This point is within the lifted panel, which spans 250 to 750, but far outside the 10 pixels
  // that its parent leaves visible.
  EXPECT_EQ(PointerEvents::HitTest({400, 400})->Name(), "Lifted");

  // Back in its parent's order, the panel lies under the later sibling, even at a point that the
  // parent's mask lets through.
  Find<Canvas>("Lifted")->SetOverrideSorting(false);
  EXPECT_EQ(PointerEvents::HitTest({500, 500})->Name(), "Later");
}

TEST_F(Graphics, AmountsAreClampedAsTheyAreWritten) {
  Show("<Image name='It' alpha='1'/>");
  // NaN compares false with both bounds, so an ordinary clamp would pass it on. It has to be read
  // back as 0.
  for (const auto& [written, read] : {std::pair{1.5f, 1.f}, {-0.2f, 0.f}, {NAN, 0.f}}) {
    Find<Image>("It")->SetFillAmount(written);
    Find<CanvasGroup>("It")->SetAlpha(written);
    EXPECT_EQ(Find<Image>("It")->FillAmount(), read);
    EXPECT_EQ(Find<CanvasGroup>("It")->Alpha(), read);
  }
}

TEST_F(Graphics, ABranchIsDrawnWhereItStandsAfterItOrAnAncestorMoves) {
  Show(
      "<Panel name='Outer' size='300' rotation='0 0 20' scale='1.5 1 1'>"
      "<Image name='Inner' size='100' color='red' pos='40 10' rotation='0 0 -35'/></Panel>");
  // A plain object between two rectangles takes part in the pose as well.
  const Ref<SceneObject> plain = SceneObject::Create("Plain", Find<RectTransform>("Inner")->Object());
  plain->SetLocalPose({5, 7, 0}, Quaternion::Euler({0, 0, 15}), {1, 2, 1});
  const Ref<RectTransform> deep = RectTransform::Create("Deep", plain);
  deep->SetSize({20, 30});
  deep->Object()->AddComponent<Image>()->SetColor(Color::Blue());
  Step();

  const auto expectDrawnAt = [&](const char* step) {
    // Draws before WorldCorners is asked, so the vertices cannot profit from anything the corner
    // queries bring up to date.
    const DrawList& list = Draw();
    ASSERT_GE(list.Vertices().size(), 8u) << step;
    // The last eight vertices are two quads: Inner's four, then those of the image on Deep, which
    // is drawn after its ancestor.
    const auto drawn = list.Vertices().end() - 8;
    const std::array<Vector3, 4> inner = Find<RectTransform>("Inner")->WorldCorners(), deepest = deep->WorldCorners();
    for (int corner = 0; corner < 4; ++corner) {
      EXPECT_NEAR(drawn[corner].x, inner[corner].x, 0.01f) << step;
      EXPECT_NEAR(drawn[corner].y, inner[corner].y, 0.01f) << step;
      EXPECT_NEAR(drawn[4 + corner].x, deepest[corner].x, 0.01f) << step;
      EXPECT_NEAR(drawn[4 + corner].y, deepest[corner].y, 0.01f) << step;
    }
  };
  expectDrawnAt("first");
  // Drawn once, then moved and drawn again without anyone asking for the world matrices in between.
  Find<RectTransform>("Outer")->SetAnchoredPosition({-120, 60});
  Step();
  expectDrawnAt("after the outer panel moved");
  // Deep hangs below both of these, so it has to take up the turn of Inner and the shift of the
  // plain object at once.
  Find<RectTransform>("Inner")->Object()->SetLocalEulerAngles({0, 0, 70});
  plain->SetLocalPosition({-9, 3, 0});
  Step();
  expectDrawnAt("after the inner ones turned and moved");
}

TEST_F(Graphics, AKeyFollowsTheLanguageEvenWhileHiddenUntilCodeSetsAText) {
  // Static, because the translator is a lambda without captures and can reach no local variable.
  // It outlives the test, so its value is set anew on each run.
  static std::string language;
  language = "en:";
  const auto gameTranslator =
      std::exchange(Text::translator, [](std::string_view key) { return language + std::string(key); });
  Show(
      "<Row><Text name='Shown' text='@A'/><Text name='Hidden' text='@B' active='false'/><Text name='Set' "
      "text='@C'/></Row>");
  const float widthBefore = BoxOf("Shown").width;
  EXPECT_EQ(Find<Text>("Hidden")->GetText(), "en:B");
  // Setting a text cuts the tie to the key, even though the words equal the current translation.
  Find<Text>("Set")->SetText("en:C");

  language = "korean:";
  Text::RetranslateAll();
  Step();
  EXPECT_GT(BoxOf("Shown").width, widthBefore);
  EXPECT_EQ(Find<Text>("Hidden")->GetText(), "korean:B");
  EXPECT_EQ(Find<Text>("Set")->GetText(), "en:C");
  // The translator is shared by all texts, so the one saved above is put back for the tests that
  // follow.
  Text::translator = gameTranslator;
}

}  // namespace
