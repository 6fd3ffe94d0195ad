/*
 * Checks timed camera, screen and time effects together with the markers, projectiles, models and
 * pooled particles seen in a fight. The camera tests register effects with the shared
 * EffectManager, step by chosen frame lengths and read the value that comes out, often in static
 * fields or controller settings. The other tests spawn an object from a short template and follow
 * it until it is released, hidden or returned to its pool. Frame lengths are picked so that a step
 * never ends exactly on a delay or lifetime where that would make the result doubtful.
 */
#include "battle/actors/effects/ActorSoundEffectTable.h"
#include "battle/actors/effects/DynEntity_LevelModel.h"
#include "battle/actors/effects/DynEntity_Projectile.h"
#include "battle/actors/effects/DynEntity_SkillRange.h"
#include "battle/actors/effects/EffectElement.h"
#include "battle/actors/effects/EffectManager.h"
#include "battle/actors/effects/MathFastTable.h"
#include "battle/world/camera/GameCamera.h"
#include "battle/world/control/GameController.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/Projectors.h"
#include "engine/scene/Time.h"
#include "framework/core/util/ObjectPool.h"
#include "game/definitions/skills/GameTable_Projectile.h"
#include "startup/OptionManager.h"
#include "support/engine/Ground.h"
#include "support/framework/FrameworkTest.h"

namespace {

constexpr float kTenth = 0.1f, kClose = 1e-3f;

class EffectsTest : public FrameworkTest {
 protected:
  Ref<EffectManager> effects = EffectManager::Instance();
};

TEST_F(EffectsTest, AShakeFiresOnceAfterItsDelayUnlessTheOptionIsOff) {
  std::vector<float> shakes;
  GameCamera::onCamShake.Add(effects.Get(), [&](float strength) { shakes.push_back(strength); });
  effects->RegistEffect_CamShake(2, 0.25f, false);
  // 0.2 seconds, just short of the delay of 0.25.
  Step(2, kTenth);
  EXPECT_TRUE(shakes.empty());
  Step(5, kTenth);
  // The reported strength is scaled by the player's option, so the expected value reads the option
  // too.
  EXPECT_THAT(shakes, testing::ElementsAre(2 * OptionManager::State()->UseCameraShake()));

  OptionManager::State()->useCameraShakeLevel = 0;
  effects->RegistEffect_CamShake(2, 0, false);
  Step();
  EXPECT_EQ(shakes.size(), 1u);
}

TEST_F(EffectsTest, ARampTakesOverFromRunningOnesAndSparesWaitingOnes) {
  // The numbers are value, delay, life, rise time and fade time; the life includes both ramps.
  effects->RegistEffect_CamRot(40, 0, 1.05f, 1, 0, false);
  effects->RegistEffect_CamDown(10, 0, 5, 0, 0, false);
  effects->RegistEffect_CamDown(7, 0.95f, 1, 0, 0, false);
  Step(1, kTenth);
  EXPECT_EQ(EffectElement_CamDown::camDownValue, 10);

  // Replaces the running 10, which would otherwise last 5 seconds, but leaves the 7 that is still
  // waiting for its delay.
  effects->RegistEffect_CamDown(20, 0, 0.6f, 0.2f, 0.4f, false);
  Step(1, kTenth);
  EXPECT_NEAR(EffectElement_CamDown::camDownValue, 10, kClose) << "half of the new ramp";
  // 40 x 0.2 / 1 = 8. Ending the old ramp must neither skip an update of the other effects nor
  // give them an extra one.
  EXPECT_NEAR(EffectElement_CamRotation::camRotationValue, 8, kClose) << "its neighbour has had two steps, no more";
  Step(4, kTenth);
  // At 0.5 of 0.6 seconds, 0.1 of the 0.4 second fade is left: 20 x 0.25 = 5.
  EXPECT_NEAR(EffectElement_CamDown::camDownValue, 5, kClose);
  Step(2, kTenth);
  EXPECT_EQ(EffectElement_CamDown::camDownValue, 0);
  Step(3, kTenth);
  // 1.1 seconds have passed since the start, beyond the delay of 0.95.
  EXPECT_EQ(EffectElement_CamDown::camDownValue, 7);
}

TEST_F(EffectsTest, ABlurGivesWayOnlyToOneStrongerThanWhatIsLeftOfIt) {
  effects->RegistEffect_RadialBlur(2, 0.3f, 0, 0, 1, false);
  Step(2, 0.25f);
  // After half of its 1 second fade the first blur is down from 2 to 1. An equal 1 is not
  // stronger, so size and weight stay with the old one.
  effects->RegistEffect_RadialBlur(1, 0.9f, 0, 0, 1, false);
  // A step of no length updates the effects without letting the blur fade further.
  Step(1, 0);
  EXPECT_NEAR(GameController::Sets().ExtraRadialBlurSize, 1, kClose);
  EXPECT_EQ(GameController::Sets().ExtraRadialBlurWeight, 0.3f);

  effects->RegistEffect_RadialBlur(1.1f, 0.9f, 0, 0.5f, 0, false);
  Step(1, 0.25f);
  // Halfway through a rise of 0.5 seconds: 1.1 x 0.5.
  EXPECT_NEAR(GameController::Sets().ExtraRadialBlurSize, 0.55f, kClose);
  Step(2, 0.25f);
  EXPECT_EQ(GameController::Sets().ExtraRadialBlurSize, 0);
}

TEST_F(EffectsTest, SlowMotionCountsRealTimeAndAResetGivesEverythingBack) {
  effects->RegistEffect_TimeScale(0.2f, 0, 0.95f);
  Step(9, kTenth);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
  // 1.1 real seconds are past the 0.95. Counted in slowed time they would be only 0.22, and the
  // effect would still hold.
  Step(2, kTenth);
  EXPECT_EQ(Time::Scale(), 1);

  effects->RegistEffect_TimeScale(0.2f, 0, 9);
  effects->RegistEffect_CamHeight(3, 0, 9, 0, 0, true);
  effects->RegistEffect_BlackOut(0, 0, 9, true);
  effects->RegistEffect_CamZoom(32, 0, 9, 0.2f, 0, true, true);
  Step(1, kTenth);
  EXPECT_NEAR(GameController::Sets().ExtraCameraZoom, 1, kClose) << "32 times a half to the fifth";
  EXPECT_TRUE(EffectElement_BlackOut::blackOutEnabled);
  // Each of these effects has almost 9 seconds left, so only the reset can end them.
  effects->ResetAllEffects();
  Step();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(EffectElement_CamHeight::camHeightValue, 0);
  EXPECT_FALSE(EffectElement_BlackOut::blackOutEnabled);
}

TEST_F(EffectsTest, AMarkerReddensAndVanishesItsFadeTimeEarly) {
  const Ref<SceneObject> object = Spawn(R"(<Template extends="Battle/Markers/Circle" _fadeTime=".5"/>)");
  const auto marker = object->GetComponent<DynEntity_SkillRange>();
  const auto timing = object->FindChild("Timing")->GetComponent<DecalProjector>();
  int releases = 0;
  marker->onRelease = [&] { ++releases; };
  marker->SetLifeTime(2.5f);

  Step(4, 0.25f);
  // Green starts at 235 / 255 and falls with the cube of the progress, so the marker reddens
  // slowly at first.
  EXPECT_NEAR(timing->color.g, 235 / 255.0f * (1 - 0.166375f), kClose) << "0.55 cubed";
  // Asking for release at 1 second does not remove it at once. It still goes at 2 seconds, its
  // life of 2.5 less the fade of 0.5.
  marker->ReadyToRelease(false, true);
  Step(3, 0.25f);
  EXPECT_EQ(releases, 0);
  Step(1, 0.25f);
  EXPECT_FALSE(marker);
  EXPECT_EQ(releases, 1);
}

TEST_F(EffectsTest, AProjectileArcsToTheWallAndReportsOnce) {
  SpawnGround(R"(<Floor size="20 20"/>)");
  const auto data = New<ProjectileTableData>("Lob");
  data->velocity = 10;
  data->lifeTime = 5;
  data->isParabola = true;
  data->parabolaHeight = 3;
  std::vector<Vector3> ends;
  const auto projectile = Spawn(R"(<Template extends="Battle/Projectile"/>)")->GetComponent<DynEntity_Projectile>();
  projectile->Init(data, nullptr, {}, Vector3::Forward(),
                   [&](Ref<SceneObject> at, Ptr<GameActorSkillInfo>) { ends.push_back(at->Position()); });
  const float flight = projectile->LeastTime();
  // At speed 10 this is about 9.5 units. The lifetime of 5 would allow 50, so the obstacle sets
  // the length of the flight.
  EXPECT_NEAR(flight, 0.95f, 0.06f);

  // Two quarters of the flight bring it to the top of the arc, at the full parabolaHeight.
  Step(2, flight / 4);
  EXPECT_NEAR(projectile->Object()->Position().y, 3, kClose);
  StepFor(1);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NEAR(ends[0].z, flight * 10, 0.01f);
  EXPECT_NEAR(ends[0].y, 0, 0.2f);
  EXPECT_FALSE(projectile);
}

TEST_F(EffectsTest, AHiddenLevelModelComesBackAsItWas) {
  const Ref<SceneObject> gate =
      Spawn(R"(<Template position="1 2 3" scale="2"><MeshRenderer mesh="Box"/><DynEntity_LevelModel/></Template>)");
  const auto model = gate->GetComponent<DynEntity_LevelModel>();
  // After 0.7 seconds the model is still shrinking and active; after 2.5 it is switched off. Both
  // must return to the starting position and scale, not to the values found halfway through.
  for (const float hiddenFor : {0.7f, 2.5f}) {
    model->Set(false);
    StepFor(hiddenFor);
    EXPECT_LT(gate->LocalScale().x, 1.5f);
    EXPECT_EQ(gate->IsActiveSelf(), hiddenFor < 2);

    model->Set(true);
    Step(5);
    EXPECT_TRUE(gate->GetComponent<MeshRenderer>()->IsActiveAndEnabled());
    EXPECT_EQ(gate->LocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(gate->LocalScale(), (Vector3{2, 2, 2}));
  }
}

TEST_F(EffectsTest, ACounterCutsOffItsOwnPooledEffectButNotTheNextUseOfIt) {
  const Ref<SceneObject> original = SceneObject::Create("Spark")->AddComponent<ParticleSystem>()->Object();
  const auto play = [&](ActorSoundEffectTable& cast) {
    const auto effect = Qv::ObjectPool::InstantiateObject<ParticleSystem>(original, nullptr, false, false);
    cast.AddPooled(effect);
    return effect->Object();
  };
  ActorSoundEffectTable earlier(true), later(true);
  const Ref<SceneObject> spark = play(earlier);
  Qv::ObjectPool::ReturnToPool(spark);
  // The rest proves something only if the pool hands out the same object again, so the test stops
  // here otherwise.
  ASSERT_EQ(play(later), spark);

  // The spark now belongs to the later cast, and the earlier table must notice that its own use of
  // it is over.
  earlier.DestroyAll();
  EXPECT_TRUE(spark->IsActiveSelf());
  later.DestroyAll();
  EXPECT_FALSE(spark->IsActiveSelf());
}

TEST(MathFastTableTest, RoundsTiesToEvenAndFollowsTheCircle) {
  const MathFastTable& table = *MathFastTable::Instance();
  // The index is x times 1000, held between 0 and 1000. 0.5 rounds to 0 and 1.5 to 2, the nearest
  // even number.
  for (const auto& [x, index] : {std::pair{0.0005f, 0}, {0.0015f, 2}, {-0.1f, 0}, {1.2f, 1000}})
    EXPECT_EQ(table.GetIndex(x), index) << x;
  // A unit circle around (1, 0): y = sqrt(1 - 0.6 x 0.6) = 0.8, and the slope there is 0.6 / 0.8 =
  // 0.75.
  EXPECT_NEAR(table.GetY(0.4f), 0.8f, 1e-5f);
  EXPECT_NEAR(table.GetSlope(0.4f), 0.75f, 0.01f);
}

}  // namespace
