/*
 * Checks the battle camera, the graphic options and some small scenery: coins, decals, the
 * automatic clicker and the drop box. The camera fixture spawns a rig that follows a bare object,
 * lets it settle, and reads positions and camera settings after a known number of steps. Camera
 * effects are requested through EffectManager and show on the rig in later steps. The graphic
 * options are static and outlive a test, so their state has to be ended explicitly. The quality
 * suggestion and the drop box index are plain calculations and need no scene.
 */
#include "battle/actors/effects/EffectManager.h"
#include "battle/world/camera/GameCamera.h"
#include "battle/world/control/GameController.h"
#include "battle/world/pickups/InGameDropBox.h"
#include "battle/world/pickups/InGameGold.h"
#include "battle/world/system/InGameGraphicOptionManager.h"
#include "battle/world/system/IngameDebug.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/Projectors.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/UI.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "startup/OptionManager.h"
#include "support/framework/FrameworkTest.h"

namespace {

class BattleCameraTest : public FrameworkTest {
 protected:
  BattleCameraTest() {
    // The graphic options outlive the world, as they do in the game, where a battle ends in another scene; a test
    // before may have ended in the middle of one, and left them counting its actors.
    InGameGraphicOptionManager::InGameFinished();
    GameTable_EnvVars::CreateInstance();
    rig = Spawn(R"(<Template extends="Battle/CameraRig"/>)")->GetComponent<GameCamera>();
    GameController::Sets().SetFocusTarget(hero);
    // Lets the camera come to rest on the hero, so that the tests measure from a settled position.
    Step(10);
  }
  // The gap between the two pivots shows the zoom alone, since following the hero moves the root.
  float Distance() const { return Vector3::Distance(rig->ZoomPivot()->Position(), rig->RootPivot()->Position()); }

  Ref<SceneObject> hero = SceneObject::Create("Hero");
  Ref<GameCamera> rig;
};

TEST_F(BattleCameraTest, FollowsAtFiftyUnitsASecondAndZoomsOnRequest) {
  hero->SetPosition({0, 0, 20});
  Step(1, 0.1f);
  // One step of 0.1 seconds at 50 units a second covers 5 of the 20 units.
  EXPECT_NEAR(rig->RootPivot()->Position().z, 5, 1e-3f);

  const float usual = Distance();
  EffectManager::Instance()->RegistEffect_CamZoom(-2, 0, 1, 0, 0, false, false);
  Step(2);
  // A negative request moves the camera away, here from the usual distance to 2 more.
  EXPECT_NEAR(Distance(), usual + 2, 1e-3f);
  EffectManager::Instance()->RegistEffect_CamZoom(1.5f, 0, 1, 0, 0, false, false);
  Step(2);
  // The second request replaces the first: nothing of the +2 remains. A positive request moves
  // closer by its own 1.5 and by the maximum zoom from the variable table.
  EXPECT_NEAR(Distance(), usual - 1.5f - GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_CAMERA_ZOOM_MAX), 1e-3f);
  StepFor(3);
  EXPECT_NEAR(Distance(), usual, 1e-3f);
}

TEST_F(BattleCameraTest, TheSkyAndTheLevelReturnAfterABlackout) {
  EffectManager::Instance()->RegistEffect_BlackOut(1, 0, 0.5f, false);
  Step(2);
  EXPECT_EQ(rig->CurCamera()->clearMode, ClearMode::SolidColor);
  // The level disappears because its layer leaves the culling mask, not because its objects are
  // switched off.
  EXPECT_FALSE(rig->CurCamera()->cullingMask.Contains(GameConstants::LAYER_FIELD));
  StepFor(1);
  EXPECT_EQ(rig->CurCamera()->clearMode, ClearMode::Skybox);
  EXPECT_TRUE(rig->CurCamera()->cullingMask.Contains(GameConstants::LAYER_FIELD));
}

TEST_F(BattleCameraTest, AnAnimatedMoveBorrowsTheCameraAndGivesItBack) {
  // The lens is held from the start, so the last check shows that this same object comes back to
  // its place.
  const Ref<SceneObject> lens = rig->CurCamera()->Object();
  const Vector3 usual = lens->Position();
  rig->PlayGameCameraAnimation(AnimatorController::Load("Animations/Camera/Ultimate"));
  StepFor(0.5f);
  EXPECT_TRUE(rig->IsFreeCamMode());
  EXPECT_GT(lens->Position().z, 1) << "in front of the hero";
  // The end of free camera mode marks that the animation has given the camera back. The position
  // is compared only after that.
  EXPECT_TRUE(StepUntil([&] { return !rig->IsFreeCamMode(); }, 3));
  EXPECT_NEAR(Vector3::Distance(lens->Position(), usual), 0, 1e-3f);
}

TEST_F(BattleCameraTest, TheQualityDecidesFrameRateAndPostEffects) {
  using Options = InGameGraphicOptionManager;
  // Outside a battle no slots are given. InGameStarted below opens the count.
  EXPECT_EQ(Options::AddActor(eActorType::PC, hero), Options::kNoSlot);
  OptionManager::State()->qualityType = eQualityType::High;
  Options::InGameStarted();
  Options::RemoveActor(Options::AddActor(eActorType::PC, hero));
  EXPECT_EQ(Options::AddActor(eActorType::PC, hero), 1);
  EXPECT_TRUE(rig->CurCamera()->postProcessing);
  EXPECT_EQ(FrameLoop::targetFrameRate, 60);
  // The limit is seven eighths of a frame: 1/60 × 7/8 is 7/480, about 14.6 ms. At 45 frames a
  // second it becomes 7/360, about 19.4 ms.
  EXPECT_FLOAT_EQ(Options::GetInGameLimitTime(), 7.0f / 480);

  OptionManager::State()->qualityType = eQualityType::Middle;
  // Writing the quality type changes nothing by itself. This call applies it to the camera and the
  // frame rate.
  Options::OnOptionChanged();
  EXPECT_FALSE(rig->CurCamera()->postProcessing);
  EXPECT_EQ(FrameLoop::targetFrameRate, 45);
  EXPECT_FLOAT_EQ(Options::GetInGameLimitTime(), 7.0f / 360);
  // Ends the count of actors and brings the frame rate back to 30, whatever the quality was.
  Options::InGameFinished();
  EXPECT_EQ(FrameLoop::targetFrameRate, 30);
}

// By memory, as the first start chooses; and no higher than Middle, or Low, where a software renderer rasterises on
// fewer threads than High, or Middle, needs for its frame rate on the screen's pixels. A device that draws in hardware
// has none.
TEST(QualitySuggestion, WeighsMemoryAndWhatTheRendererCanDo) {
  // The large screen has four times the pixels of the phone's, and the large tall one five times.
  constexpr int64_t kPhone = 540 * 960, kTall = 540 * 1200, kLarge = 1080 * 1920, kLargeTall = 1080 * 2400;
  // A row without a fourth value means the phone's screen. Zero raster threads stand for a device
  // that draws in hardware, so only memory counts there.
  struct Case {
    int memory, rasterThreads;
    eQualityType::e suggested;
    int64_t pixels = kPhone;
  };
  // The lower of two limits wins. Memory allows Middle from 3300 and High from 7000. On the
  // phone's screen Middle needs 4 threads and High 8, so {8192, 7} falls from High to Middle,
  // while {2900, 15} stays Low because threads never raise the result. The large screen needs 11
  // and 22 threads, fewer than four times as many.
  const Case cases[] = {
      {3299, 0, eQualityType::Low},
      {3300, 0, eQualityType::Middle},
      {6999, 0, eQualityType::Middle},
      {7000, 0, eQualityType::High},
      {2900, 15, eQualityType::Low},
      {8192, 4, eQualityType::Middle},
      {8192, 7, eQualityType::Middle},
      {8192, 8, eQualityType::High},
      {23000, 15, eQualityType::High},
      {6000, 15, eQualityType::Middle},
      {8192, 1, eQualityType::Low},
      {8192, 2, eQualityType::Low},
      {8192, 3, eQualityType::Low},
      {4000, 3, eQualityType::Low},
      {4000, 4, eQualityType::Middle},
      // The threads' share of a larger screen.
      {23000, 4, eQualityType::Middle, kTall},
      {23000, 8, eQualityType::High, kTall},
      {23000, 4, eQualityType::Low, kLarge},
      {23000, 10, eQualityType::Low, kLarge},
      {23000, 11, eQualityType::Middle, kLarge},
      {23000, 15, eQualityType::Middle, kLarge},
      {23000, 22, eQualityType::High, kLarge},
      {23000, 11, eQualityType::Low, kLargeTall},
      {6000, 15, eQualityType::Middle, kLargeTall},
      {23000, 0, eQualityType::High, kLargeTall},
      {2900, 0, eQualityType::Low, kLargeTall},
  };
  for (const Case& device : cases) {
    EXPECT_EQ(InGameGraphicOptionManager::SuggestQuality(device.memory, device.rasterThreads, device.pixels),
              device.suggested)
        << device.memory << " MB, " << device.rasterThreads << " threads, " << device.pixels << " pixels";
  }
}

using SceneryTest = FrameworkTest;

TEST_F(SceneryTest, ACoinBouncesAndThenReachesThePlayer) {
  const Ref<SceneObject> enemy = Spawn(R"(<Template position="5 0 0"/>)"), player = SceneObject::Create("Player");
  // The curve lists time and height. Its last key gives the animation time of 1 and the final
  // height of 0.5 above the player.
  const Ref<SceneObject> coin = Spawn(R"(<Template><InGameGold m_curve="0:0 .3:2 .6:1 1:.5"/></Template>)");
  coin->GetComponent<InGameGold>()->Init(enemy, player);
  EXPECT_EQ(coin->GetComponent<InGameGold>()->GetAnimationTime(), 1);
  Step(9);
  // During the bounce the coin stays over the enemy and only its height changes.
  EXPECT_EQ(coin->Position().x, 5);
  // The height is read on the straight rise from 0 to 2 during the first 0.3 seconds, at 0.2
  // seconds.
  EXPECT_NEAR(coin->Position().y, 2 * 0.2f / 0.3f, 1e-3f);
  ASSERT_TRUE(StepUntil([&] { return !coin; }, 1.2f));
  EXPECT_NEAR(Vector3::Distance(coin->Position(), {0, 0.5f, 0}), 0, 1e-3f);
}

TEST_F(SceneryTest, ADecalFadesOutAndGoes) {
  const auto decal = Spawn("<Template><DecalProjector/><DecalAnimator/></Template>")->GetComponent<DecalProjector>();
  EXPECT_EQ(decal->fade, 1);
  Step(3, 0.25f);
  // The fade follows a smooth curve over one second: at t = 0.75 it is 1 - (3t² - 2t³) = 0.15625,
  // where a linear one would leave 0.25.
  EXPECT_NEAR(decal->fade, 0.15625f, 1e-3f);
  Step(3, 0.25f);
  // After 1.5 seconds in all the fade is complete and the projector no longer exists.
  EXPECT_FALSE(decal);
}

TEST_F(SceneryTest, TheClickerPressesOneTimeFewerThanItsCount) {
  const auto debug = Spawn(R"(<Template><IngameDebug AutobuttonCnt="4"/></Template>)")->GetComponent<IngameDebug>();
  const auto button = Spawn(R"(<Template as="Canvas"><Button/></Template>)")->GetComponentInChildren<Button>();
  int presses = 0;
  button->onClick.Add(debug.Get(), [&] { ++presses; });
  // The unarmed round comes first and must leave the count at 0, so the 3 presses belong to the
  // armed round alone.
  for (const bool armed : {false, true}) {
    debug->Autobutton = armed;
    debug->SetButton(button);
    StepFor(2);
    EXPECT_EQ(presses, armed ? 3 : 0);
  }
  // The clicker disarms itself when it is done.
  EXPECT_FALSE(debug->Autobutton);
}

TEST(DropBoxTest, TheShownElementIsAlwaysOneOfTheBox) {
  // The number is first reduced by the total, then divided by each element's share: 1234567 % 100
  // is 67, and 67 / (100 / 4) is 2.
  EXPECT_EQ(InGameDropBox::ShownElementIndex(1234567, 100, 4), 2);
  EXPECT_EQ(InGameDropBox::ShownElementIndex(99, 100, 3), 2) << "99 / 33 is past the end";
  // The share 2 / 5 would be 0 in whole numbers, so it counts as 1, and 1 / 1 gives index 1.
  EXPECT_EQ(InGameDropBox::ShownElementIndex(1, 2, 5), 1) << "2 / 5 is no divisor";
  // A negative number keeps its sign through the remainder, and the index below zero is raised to
  // 0.
  EXPECT_EQ(InGameDropBox::ShownElementIndex(-70, 100, 4), 0);
  // A total or a count of zero leaves nothing to choose from, so there is no index.
  EXPECT_EQ(InGameDropBox::ShownElementIndex(5, 0, 4), std::nullopt);
  EXPECT_EQ(InGameDropBox::ShownElementIndex(5, 10, 0), std::nullopt);
}

}  // namespace
