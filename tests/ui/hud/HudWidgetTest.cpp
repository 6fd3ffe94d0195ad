/*
 * Builds small pieces of HUD from markup, gives them values, touches or clock time, and reads back
 * sprites, texts, positions and colours. The combat number tests go from the digits of one number
 * to how a crowd of numbers makes room on the screen. The last two tests need no canvas and check
 * plain results of the boss gauge and the icon feed. The clock and the time scale are shared by
 * the whole process, so the tests that change them put them back.
 */
#include "base/Clock.h"
#include "battle/actors/AppliedAbilParamList.h"
#include "battle/world/GameLevelGVar.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "game/definitions/presentation/GameTable_BuffIcon.h"
#include "support/engine/CanvasTest.h"
#include "ui/hud/AbilityIconFeed.h"
#include "ui/hud/UIElement_CombatText.h"
#include "ui/hud/buttons/UIElement_SimpleTooltip.h"
#include "ui/hud/panels/UIFeature_BossInfo.h"
#include "ui/hud/panels/UIFeature_InGameMissionDest.h"
#include "ui/hud/scenery/SceneSettings.h"

namespace {

class HudWidgetTest : public CanvasTest {};

TEST_F(HudWidgetTest, ANumberIsCentredInItsSlotsAndNeverLeavesThem) {
  Show(R"(<Panel name="Number"><QvWorldPosUI/>
            <UIElement_CombatText _root="Number" _worldPosUI="Number" _imageFont_Numbers="badges/Digit_0; badges/Digit_1;
                badges/Digit_2; badges/Digit_3; badges/Digit_4; badges/Digit_5; badges/Digit_6; badges/Digit_7; badges/Digit_8; badges/Digit_9"/>
            <Repeat count="5"><Image bind="_imageDest"/></Repeat>
          </Panel>)");
  const auto number = Find<UIElement_CombatText>("Number");
  // Spare slots are split between both sides, and an odd one goes to the right: 40 leaves three,
  // one before and two after. A value with more than five digits shows as all nines.
  for (const auto& [value, slots] :
       {std::pair{12345, "12345"}, {7, "__7__"}, {250, "_250_"}, {40, "_40__"}, {1234567, "99999"}}) {
    // The same object takes each value in turn, so going from 12345 to 7 also checks that old
    // digits are cleared.
    number->Init({}, value);
    std::string shown;
    for (const auto slot : number->Object()->GetComponentsInChildren<Image>())
      shown += slot->GetSprite() ? slot->GetSprite()->name.back() : '_';
    EXPECT_EQ(shown, slots);
  }
}

constexpr const char* kDigits =
    "badges/Digit_0; badges/Digit_1; badges/Digit_2; badges/Digit_3; badges/Digit_4; badges/Digit_5; badges/Digit_6; "
    "badges/Digit_7; badges/Digit_8; badges/Digit_9";

std::string SlotsOf(Ref<SceneObject> number) {
  std::string shown;
  for (const auto slot : number->GetComponentsInChildren<Image>()) {
    const auto& sprite = slot->GetSprite();
    // The coin is looked for first, because the last letter of its sprite's name would otherwise
    // be taken for a digit.
    shown += !sprite ? '_' : sprite->name.find("Currency") != std::string::npos ? '$' : sprite->name.back();
  }
  return shown;
}

TEST_F(HudWidgetTest, CoinsStandInFrontOfTheDigits) {
  Show(std::string(
           R"(<Panel name="Coins"><QvWorldPosUI/><Image bind="m_goldImage" sprite="icons/currency/Currency_Silver"/>
            <UIElement_CombatText _root="Coins" _worldPosUI="Coins" _imageFont_Numbers=")") +
       kDigits + R"("/>
            <Repeat count="6"><Image bind="_imageDest"/></Repeat>
          </Panel>)");
  const auto coins = Find<UIElement_CombatText>("Coins");
  // The first sign is the separate coin image, the other six are the slots. A coin in the slots is
  // centred together with the digits: 250 takes four of six and leaves one free on each side,
  // while 12345 fills all six.
  for (const auto& [value, slots] : {std::pair{250, "$_$250_"}, {7, "$__$7__"}, {12345, "$$12345"}}) {
    coins->Init({}, value);
    EXPECT_EQ(SlotsOf(coins->Object()), slots) << value;
  }
}

/// Numbers of three digit slots, 42 wide, 58 high and 30 apart as in the game, seen by a camera 10 units before the
/// origin on a screen of 1000 pixels: one unit there covers about 87 pixels. Each hit takes the next number, as from a
/// pool.
class CombatTextCrowdTest : public HudWidgetTest {
 protected:
  // Must equal the repeat count in the markup below, since Hit builds the names of the panels from
  // it.
  static constexpr int kNumbers = 8;

  CombatTextCrowdTest() {
    Spawn("<Template position='0 0 -10'><Camera/></Template>");
    // The slots are centred at -30, 0 and 30. Being 42 wide they overlap by 12, and the whole
    // number is 102 wide.
    Show(std::string(R"(<Repeat count="8"><Panel name="Hit${i}"><QvWorldPosUI/><Panel name="Body"/>
            <UIElement_CombatText _root="Body" _worldPosUI="." _imageFont_Numbers=")") +
         kDigits + R"("/>
            <Repeat count="3" var="slot"><Image bind="_imageDest" size="42 58" pos="${slot*30-30} 0"/></Repeat>
          </Panel></Repeat>)");
  }

  /// A hit of 100 at that point of the world.
  Ref<UIElement_CombatText> Hit(Vector3 where) {
    // Takes the panels in turn, so the ninth hit gets the panel of the first again.
    const auto number = Find<UIElement_CombatText>("Hit" + std::to_string(_next++ % kNumbers));
    number->Init(where, 100);
    return number;
  }

  // The outer panel follows the target and the body moves within it, so zero means that the number
  // has not been lifted.
  static Vector2 Offset(Ref<UIElement_CombatText> number) {
    return number->Object()->FindDescendant("Body")->GetComponent<RectTransform>()->AnchoredPosition();
  }

 private:
  int _next = 0;
};

TEST_F(CombatTextCrowdTest, ANewNumberStandsAtItsTargetAndLiftsTheOlderOnesThatItWouldCover) {
  const Vector3 here{0, 0, 0}, far{5, 0, 0};
  std::vector<Ref<UIElement_CombatText>> column;
  // No frame runs between the hits or before the checks, so the lifting has to happen as each
  // number is set.
  for (int i = 0; i < 4; ++i) column.push_back(Hit(here));
  const auto away = Hit(far);
  EXPECT_EQ(Offset(away), Vector2(0, 0));
  EXPECT_EQ(Offset(column.back()), Vector2(0, 0)) << "a number far off neither lifts nor is lifted";
  for (size_t i = 0; i + 1 < column.size(); ++i) {
    const Rect older = column[i]->ScreenBox().first, newer = column[i + 1]->ScreenBox().first;
    EXPECT_FALSE(older.Overlaps(newer)) << i;
    EXPECT_GT(older.y, newer.y) << "the older number of a pair stands above it";
    EXPECT_EQ(Offset(column[i]).x, 0) << "straight up, over its own target";
  }
  EXPECT_FALSE(column.front()->ScreenBox().first.Overlaps(away->ScreenBox().first));
}

TEST_F(CombatTextCrowdTest, NumbersThatStandApartOnTheScreenStayWhereTheyAre) {
  struct Case {
    const char* where;
    Vector3 first, second;
    bool apart;
  };
  // What counts is the distance on the screen. Two units at a depth of 100 cover about 17 pixels
  // and collide, while 0.8 units at a depth of 2 cover about 350. At the origin 1.27 units are
  // about 110 pixels, just over a number's width of 102 and still too close, and 1.9 units are
  // about 165.
  const Case cases[] = {
      {"two metres apart far down the street", {0, 0, 90}, {2, 0, 90}, false},
      {"side by side just before the camera", {0, 0, -8}, {0.8f, 0, -8}, true},
      {"one a metre above the other", {0, 0, 0}, {0, 1, 0}, true},
      {"one behind the other", {0, 0, 0}, {0.3f, 0, 8}, false},
      {"side by side with their digits all but touching", {0, 0, 0}, {1.27f, 0, 0}, false},
      {"side by side with a digit's width between them", {0, 0, 0}, {1.9f, 0, 0}, true},
  };
  for (const Case& c : cases) {
    // Lets the numbers of the previous case fade out, as they would otherwise be lifted or get in
    // the way.
    Step(60);
    const auto first = Hit(c.first), second = Hit(c.second);
    EXPECT_EQ(Offset(second), Vector2(0, 0)) << c.where;
    // The older number is the one that gives way, so its offset tells whether the pair was held to
    // collide.
    EXPECT_EQ(Offset(first) == Vector2(0, 0), c.apart) << c.where;
    EXPECT_FALSE(first->ScreenBox().first.Overlaps(second->ScreenBox().first)) << c.where;
  }
}

TEST_F(CombatTextCrowdTest, NumbersThatHaveGoneMakeNoRoomAndTheOldestOfATallColumnGoesEarly) {
  const Vector3 here{0, 0, 0};
  const auto gone = Hit(here);
  Step(60);
  EXPECT_EQ(Offset(Hit(here)), Vector2(0, 0));
  EXPECT_EQ(Offset(gone), Vector2(0, 0)) << "a number that has faded out is not lifted";

  Step(60);
  std::vector<Ref<UIElement_CombatText>> column;
  // Each new hit lifts the earlier ones by a row, so the first of seven ends six rows up and is
  // dropped, while the second, at five, stays. Eight panels are enough for the seven to have one
  // each.
  for (int i = 0; i < 7; ++i) column.push_back(Hit(here));
  EXPECT_FALSE(column[0]->Object()->IsActiveInHierarchy()) << "lifted six rows from its target";
  for (size_t i = 1; i < column.size(); ++i) EXPECT_TRUE(column[i]->Object()->IsActiveInHierarchy()) << i;
}

TEST_F(HudWidgetTest, AMissionFollowsItsValuesUntilALaterOneTakesOver) {
  Clock::Set(DateTime(2026, 1, 1));
  Show(
      R"(<Row name="Mission"><UIFeature_InGameMissionDest/><Image name="Mark" bind="m_mark"/><Text name="Dest" bind="_dest"/></Row>)");
  const auto mission = Find<UIFeature_InGameMissionDest>("Mission");
  const auto shown = [] { return std::pair{Find<Text>("Dest")->GetText(), Find<Image>("Mark")->IsEnabled()}; };
  const auto killed = GameLevelGVar::CreateByType(eLevelGVarType::INT),
             goal = GameLevelGVar::CreateByType(eLevelGVarType::INT);
  goal->SetInt(10);
  EXPECT_EQ(shown(), std::pair(std::string(), false));

  // The text is set before the count changes, so the 4 expected below shows that the mission
  // follows its variables after it was given them.
  mission->SetInGameMissionDesc("Defeat {0} of {1}", killed, goal);
  killed->SetInt(4);
  EXPECT_EQ(shown(), std::pair(std::string("Defeat 4 of 10"), true));

  Clock::Advance(TimeSpan::FromMilliseconds(600));
  mission->SetInGameMissionDesc("Hold the gate", nullptr, nullptr);
  // The count belongs to the replaced mission, so changing it must not bring the old text back.
  killed->SetInt(5);
  EXPECT_EQ(shown(), std::pair(std::string("Hold the gate"), true));
  mission->ClearInGameMissionDesc();
  EXPECT_EQ(shown(), std::pair(std::string(), false));
  Clock::Reset();
}

TEST_F(HudWidgetTest, AGuideShowsWhileItsPlateIsHeldAndTheGameRuns) {
  Show(
      R"(<Panel name="Rank" size="200"><UIElement_SimpleTooltip _toolTip="Guide"/><Panel name="Guide" active="false"/></Panel>)");
  // Holds the plate for three frames and reports whether the guide was seen. Each call also checks
  // that letting go hides it, so the calls do not affect one another.
  const auto guideShownWhileHeld = [] {
    Input::Feed::TouchDown(BoxOf("Rank").Center());
    Step(3);
    const bool shown = Scene::FindObject("Guide", true)->IsActiveSelf();
    Input::Feed::TouchUp(BoxOf("Rank").Center());
    Step(2);
    EXPECT_FALSE(Scene::FindObject("Guide", true)->IsActiveSelf()) << "let go";
    return shown;
  };
  EXPECT_TRUE(guideShownWhileHeld());
  Time::SetScale(0);
  EXPECT_FALSE(guideShownWhileHeld()) << "paused";
  Time::SetScale(1);
  Find<UIElement_SimpleTooltip>("Rank")->HideAndDeactivate();
  EXPECT_FALSE(guideShownWhileHeld()) << "switched off";
}

TEST_F(HudWidgetTest, ALongDragIsNoClick) {
  Show(R"(<Panel name="Wide"><DragRangeLimitedButton/></Panel>)");
  int clicks = 0;
  Find<Button>("Wide")->onClick.Add([&clicks] { ++clicks; });
  // A drag of exactly 50 is still a click, and one of 51 is not.
  Drag({100, 100}, {150, 100});
  EXPECT_EQ(clicks, 1);
  Drag({100, 100}, {151, 100});
  EXPECT_EQ(clicks, 1);
  // The limit holds on each axis alone.
  Drag({100, 100}, {140, 60});
  // Moving 40 along both axes covers about 57 in a straight line, more than 50, and still clicks
  // because neither axis exceeds the limit.
  EXPECT_EQ(clicks, 2);
  Drag({100, 100}, {100, 49});
  EXPECT_EQ(clicks, 2);
}

TEST_F(HudWidgetTest, ASliderTakesTheFirstColourThatFits) {
  Show(R"(<Slider name="Health"><Image name="Bar"/>
            <QvColoredSlider _sliderImage="Bar"><_elements ratio="0.3" color="#f00"/><_elements ratio="0.7" color="#ff0"/></QvColoredSlider>
          </Slider>)");
  // A ratio includes its own value, so 0.3 is still red. 0.5 falls to the next entry, and 0.8 lies
  // above both and leaves the bar white.
  for (const auto& [value, color] : {std::pair{0.3f, Color{1, 0, 0}}, {0.5f, Color{1, 1, 0}}, {0.8f, Color::White()}}) {
    Find<Slider>("Health")->SetValue(value);
    EXPECT_EQ(Find<Image>("Bar")->GetColor(), color) << value;
  }
}

TEST_F(HudWidgetTest, ALetterboxCoversWhatIsNotNineToSixteen) {
  Screen::SetDisplaySize(900, 2000);
  Spawn("<Template><Camera/><CameraResolution/></Template>");
  Step();
  const auto bars = Scene::FindObject("Letterbox")->Children();
  // At nine to sixteen a width of 900 allows a height of 1600. The other 400 of the 2000 are split
  // into two bars of 200.
  EXPECT_THAT(bars.at(0)->GetComponent<RectTransform>()->ScreenRect(), IsBox(0, 0, 900, 200));
  EXPECT_THAT(bars.at(1)->GetComponent<RectTransform>()->ScreenRect(), IsBox(0, 1800, 900, 200));
}

TEST(BossGauge, TheTrailFollowsAcrossBars) {
  struct Case {
    float target, trailing;
    BossGauge gauge;
  };
  // With 200 points a bar, 700 fills half of bar 4, and a trail at 850 fills that bar and runs 50
  // / 200 = 0.25 past it. When the trail is several bars ahead, the bar below the trail's own is
  // on top: for 100 and 900 that is bar 4 with no fill, and the overflow counts from the end of
  // the target's bar, (900 - 200) / 200 = 3.5.
  const Case cases[] = {
      {999.9f, 1000, {5, false, 1, 1, 0}},    {900, 950, {5, false, 0.5f, 0.75f, 0}},
      {700, 850, {4, false, 0.5f, 1, 0.25f}}, {100, 900, {4, false, 0, 1, 3.5f}},
      {50, 100, {1, true, 0.25f, 0.5f, 0}},
  };
  for (const auto& [target, trailing, expected] : cases) {
    SCOPED_TRACE(target);
    const BossGauge gauge = BossGauge::Of(target, trailing, 200);
    EXPECT_EQ(gauge.topBar, expected.topBar);
    EXPECT_EQ(gauge.isLastBar, expected.isLastBar);
    EXPECT_NEAR(gauge.fill, expected.fill, 0.001f);
    EXPECT_NEAR(gauge.trailFill, expected.trailFill, 0.001f);
    EXPECT_NEAR(gauge.overflowFill, expected.overflowFill, 0.001f);
  }
}

TEST(AbilityIconFeed, HandsOutOnlyWhatChanged) {
  const auto applied = New<AppliedAbilParamsWithIcon>();
  applied->abilParams = {New<AppliedAbilParam>("Might")};
  applied->newIndex = 7;
  std::vector buffs{New<BuffIconInfo>("a"), New<BuffIconInfo>("b")};
  const std::vector debuffs{New<BuffIconInfo>("c")};

  AbilityIconFeed feed;
  // Empties the feed as it reads, so each call reports what the latest update added. An icon holds
  // either an ability or a limit, and the ids are joined in the order of handing out.
  const auto undrawn = [&] {
    std::string ids;
    while (feed.HasUndrawn()) {
      const auto& icon = feed.At(feed.TakeNext());
      ids += icon.ability ? icon.ability->TId() : icon.limit->TId();
    }
    return ids;
  };
  feed.Update(applied, buffs, debuffs);
  // The ability comes first, then buffs and debuffs take turns: a, c, b.
  EXPECT_EQ(undrawn(), "Mightacb");
  EXPECT_EQ(feed.Ticket(), 7);
  // With no new abilities and the same lists nothing is handed out again.
  feed.Update(nullptr, buffs, debuffs);
  EXPECT_EQ(undrawn(), "");
  buffs.erase(buffs.begin());
  feed.Update(nullptr, buffs, debuffs);
  // Removing the first buff hands out both icons that are left, c included although its own list
  // did not change. The ability is not repeated.
  EXPECT_EQ(undrawn(), "bc");
}

}  // namespace
