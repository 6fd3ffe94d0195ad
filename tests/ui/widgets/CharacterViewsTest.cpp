/*
 * Checks two ways of showing a character: the model viewer, which shares one element among all who
 * ask for the same model and sets the elements out in a row, and the info panel, with its tap
 * greeting and its scale by screen shape. The viewer instance and the display size outlive a test,
 * so the fixture's destructor drops the one and the aspect test resets the other.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/UI.h"
#include "framework/core/util/ObjectUtils.h"
#include "game/definitions/GameDefine.h"
#include "support/game/ServerTest.h"
#include "ui/widgets/GameModelViewer.h"
#include "ui/widgets/character/UIFeature_ActorInfo.h"

namespace {

class CharacterViews : public ServerTest {
 public:
  CharacterViews() {
    Qv::Utils::Instantiate(GameDefine::kTemplateAddress, false)->GetComponent<GameDefine>()->ActivateThisDefine();
  }
  // An instance left behind would carry its elements and their places into the next test.
  ~CharacterViews() override { GameModelViewer::DestroyInstance(); }
};

TEST_F(CharacterViews, ModelsAreSharedByTheirShowersAndTheRestCloseUpWhenOneGoes) {
  Qv::Utils::Instantiate("Squad/ModelViewer", false);
  const Ref<GameModelViewer> viewer = GameModelViewer::Instance();
  // Looks the element up on each call, so it gives the present place; the model must still be
  // referenced, as the result is dereferenced.
  const auto x = [&](const char* tid) { return viewer->FindReference(eActorType::PC, tid)->Object()->Position().x; };

  const auto ivan = viewer->AddReference(eActorType::PC, "PC_001_Ivan");
  // A second request returns the same model and counts as a second reference, which is why two
  // removals are needed below.
  EXPECT_EQ(viewer->AddReference(eActorType::PC, "PC_001_Ivan"), ivan);
  const auto seora = viewer->AddReference(eActorType::PC, "PC_002_Seora");
  ASSERT_TRUE(ivan && seora);
  EXPECT_NE(seora, ivan);
  // Places are 1000 apart and start at 1000.
  EXPECT_FLOAT_EQ(x("PC_001_Ivan"), 1000);
  EXPECT_FLOAT_EQ(x("PC_002_Seora"), 2000);

  const Ref<GameModelViewer_Element> first = viewer->FindReference(eActorType::PC, "PC_001_Ivan");
  // Takes the count from two to one, so the element must stay.
  viewer->RemoveReference(eActorType::PC, "PC_001_Ivan");
  EXPECT_EQ(viewer->FindReference(eActorType::PC, "PC_001_Ivan"), first);
  // The last reference goes: the element is switched off and Seora moves up from 2000 to 1000.
  viewer->RemoveReference(eActorType::PC, "PC_001_Ivan");
  EXPECT_FALSE(viewer->FindReference(eActorType::PC, "PC_001_Ivan"));
  EXPECT_FALSE(first->Object()->IsActiveSelf());
  EXPECT_FLOAT_EQ(x("PC_002_Seora"), 1000);

  // The element that was let go shows the next model.
  viewer->AddReference(eActorType::PC, "PC_003_Bram");
  EXPECT_EQ(viewer->FindReference(eActorType::PC, "PC_003_Bram"), first);
  // The reused element joins the end of the row, behind Seora at 1000, and does not return to its
  // old place.
  EXPECT_FLOAT_EQ(x("PC_003_Bram"), 2000);
}

TEST_F(CharacterViews, ATapGreetsOnceUntilTheBubbleHasGone) {
  const Ref<SceneObject> root = Spawn(R"(<Template as="Canvas">
      <UIFeature_ActorInfo _btn="Tap" _speechBubble="Bubble" _speechTime="1" _levelFormat="{0} / {1}"/>
      <Button name="Tap"/><Object name="Bubble" active="false"/></Template>)");
  const Ref<UIFeature_ActorInfo> panel = root->GetComponent<UIFeature_ActorInfo>();
  const Ref<SceneObject> bubble = root->FindDescendant("Bubble");
  const auto tap = [&] { root->FindDescendant("Tap")->GetComponent<Button>()->Press(); };
  panel->Set(Me()->HeadCharacter(), {}, {}, Vector2::One());

  tap();
  EXPECT_TRUE(bubble->IsActiveSelf());
  // The taps come at 0 and 0.6 seconds and the check at 1.2. A bubble from the first tap ends at
  // 1.0; one restarted by the second would last until 1.6 and still be showing.
  StepFor(0.6f);
  tap();
  StepFor(0.6f);
  // Hidden a second after the first tap: the second did not start another.
  EXPECT_FALSE(bubble->IsActiveSelf());
  tap();
  EXPECT_TRUE(bubble->IsActiveSelf());
}

TEST_F(CharacterViews, TheAnimatedCharacterGrowsAsTheScreenNarrowsBelowTheLeastAspect) {
  const Ref<SceneObject> root = Spawn(R"(<Template as="Canvas">
      <UIFeature_ActorInfo m_charSpineRoot="Stage" m_scaleMin="0.8" m_scaleMax="1.2" m_minWidthRatio="9"
                           m_minHeightRatio="16" _speechTime="1" _levelFormat="{0} / {1}"/>
      <Panel name="Stage" size="400 1000"/></Template>)");
  const Ref<SceneObject> stage = root->FindDescendant("Stage");
  // The stage is 0.4 as wide as it is high, and the least aspect is 0.5625.
  const std::tuple<int, int, float> screens[] = {{540, 960, 0.8f},
                                                 {1000, 1000, 0.8f},
                                                 {400, 1000, 1.2f},
                                                 {300, 1000, 1.2f},
                                                 {480, 1000, 0.8f + 0.4f * 0.0825f / 0.1625f}};
  // The scale is 0.8 from the least aspect up, 1.2 from the stage's own aspect down, and linear in
  // between. For 480 x 1000 the aspect is 0.48, which is 0.0825 below 0.5625 out of a span of
  // 0.1625, so the scale is about 1.003.
  for (const auto& [width, height, scale] : screens) {
    Screen::SetDisplaySize(width, height);
    // The panel takes up the new display size as the frame runs, not at the moment it is set.
    Step();
    EXPECT_NEAR(stage->LocalScale().x, scale, 1e-4) << width << " x " << height;
    EXPECT_NEAR(stage->LocalScale().y, scale, 1e-4) << width << " x " << height;
  }
  Screen::SetDisplaySize(540, 960);
}

}  // namespace
