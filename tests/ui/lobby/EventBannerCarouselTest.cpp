/*
 * Runs the lobby's banner carousel on a layout written out here and follows it by scroll position
 * and by the number of active banners. The fixture turns the bingo banner into a notice, spawns
 * the layout and steps two frames so that the carousel can fill itself. Tests then let whole turns
 * pass or end a banner in the event table and look again. Banner returns the table's own objects,
 * so what a test writes to one reaches the carousel.
 */
#include "engine/ui/UI.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/events/GameTable_Event.h"
#include "support/game/WidgetTest.h"

namespace {

/// The lobby's banner row as the lobby lays it out: the carousel, its marks and the dungeon's own slot.
constexpr std::string_view kBanners = R"(<Template>
  <Row name="Banners" gap="24" align="top">
    <UIPopup_EventBannerManager m_scrollAutoTerm="4" m_scrollSensitivity="8" m_interval="12"
                                m_scrollRect="Carousel/Strip" m_content="Carousel/Strip/Content"
                                m_indexLayoutGroup="Carousel/Marks" m_banerIndexObj="Carousel/Marks"
                                m_eventBanner="Carousel/Strip/Content/Banner" m_bannerIndexImg="Carousel/Marks/Mark"
                                m_bannerDungeonBanner="DungeonBanner" m_background="Carousel/Strip"
                                m_nowBannerImdexColor="#ffffff" m_bannerIndexColor="#ffffff50"/>
    <Column name="Carousel" gap="10" width="fit">
      <Scroll name="Strip" horizontal="true" size="360 120" sprite="ui/Well" clip="20" elastic="false" inertia="false">
        <Row name="Content" width="fit" height="120">
          <Use template="Widgets/EventBanner" name="Banner" size="360 120"/>
        </Row>
      </Scroll>
      <Row name="Marks" gap="12" height="10">
        <Image name="Mark" sprite="ui/Pill" size="40 10"/>
      </Row>
    </Column>
    <Use template="Widgets/EventBanner" name="DungeonBanner" size="360 120" active="false"/>
  </Row>
</Template>)";

/// The seconds between two turns of the carousel, with room for the slide that follows a turn.
constexpr float kTurn = 4;
// Added to each turn so that positions are read after the slide has come to rest.
constexpr float kSlide = 1.5f;

class EventBannerCarousel : public WidgetTest {
 protected:
  /// The starter content has the pass and the pick-up in the carousel; the bingo's banner joins them as a notice.
  EventBannerCarousel() {
    // The type is changed before the layout is spawned, so the carousel counts three banners from
    // its first frame.
    Banner("Banner_Bingo")->eventType = eGameEventType::NOTICE;
    _root = Spawn(kBanners, Qv::QvUIManager::UiHelperCanvas()->Object());
    Step(2);
  }

  static Ptr<EventBanner> Banner(std::string_view tid) {
    for (const Ptr<EventBanner>& banner : GameTable_Event::Instance()->EventBanners()) {
      if (banner->TId() == tid) return banner;
    }
    ADD_FAILURE() << "no banner " << tid;
    // The failure is already recorded; a fresh banner is returned so that callers can go on
    // without a null check.
    return New<EventBanner>(std::string(tid));
  }

  // The position runs from 0 at the first banner to 1 at the last.
  float Position() const { return _root->FindDescendant("Strip")->GetComponent<ScrollView>()->HorizontalPosition(); }

  int Shown() const {
    int shown = 0;
    for (const Ref<SceneObject>& banner : _root->FindDescendant("Content")->Children()) shown += banner->IsActiveSelf();
    return shown;
  }

  Ref<SceneObject> _root;
};

TEST_F(EventBannerCarousel, ThreeBannersTakeTurnsFromTheFirstToTheLastAndBack) {
  ASSERT_EQ(Shown(), 3);
  // The dungeon banner starts inactive in the layout, so the carousel must have switched it on in
  // its own slot, outside the three counted.
  EXPECT_TRUE(_root->FindDescendant("DungeonBanner")->IsActiveSelf());
  EXPECT_FLOAT_EQ(Position(), 0);
  // Three banners lie at 0, 0.5 and 1, so the turns go to the second, then the third, then back to
  // the first.
  for (const float place : {0.5f, 1.0f, 0.0f}) {
    StepFor(kTurn + kSlide);
    EXPECT_NEAR(Position(), place, 1e-3f);
  }
}

TEST_F(EventBannerCarousel, ABannerThatEndsGoesAndTheCarouselStartsAgainAtTheFirst) {
  // Two turns lead to the last banner, where losing one would matter most for the position.
  StepFor(2 * (kTurn + kSlide));
  ASSERT_NEAR(Position(), 1, 1e-3f);
  const Ptr<EventBanner> bingo = Banner("Banner_Bingo");
  // An end equal to the start leaves no time in which the banner is valid. It stays in the table
  // and only disappears from the strip.
  bingo->validEndDate = bingo->validStartDate;
  Step(2);
  EXPECT_EQ(Shown(), 2);
  EXPECT_FLOAT_EQ(Position(), 0);
}

}  // namespace
