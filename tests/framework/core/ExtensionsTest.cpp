/*
 * Small helpers around arrays, particles, clips, cameras, screenshots and cached values are run
 * here against a live scene. Most tests spawn objects from markup, advance the frames by hand and
 * look at the state just before and just after the moment when something should change.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/particles/ParticleSystem.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/core/extensions/Extension_Array.h"
#include "framework/core/extensions/Extension_Camera.h"
#include "framework/core/extensions/SceneExtensions.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/QvCachedData.h"
#include "support/framework/FrameworkTest.h"

namespace Qv {
namespace {

using testing::ElementsAre;

TEST(Extension_Array, KeepsWhatItIsNotAskedToChange) {
  using namespace Extension_Array;
  EXPECT_THAT(Remove(std::vector{1, 2, 3}, 2), ElementsAre(1, 3));
  EXPECT_THAT(Remove(std::vector{1, 2, 3}, 5), ElementsAre(1, 2, 3));
  // The result is one element shorter than the input however many match. Both twos go, and the
  // place left over holds 0.
  EXPECT_THAT(Remove(std::vector{2, 1, 2}, 2), ElementsAre(1, 0));
  EXPECT_EQ(LastFilled(std::vector{1u, 0u, 2u, 0u}), 2u);

  std::vector longer = {1, 2, 3, 4};
  // Copies as many elements as the shorter side has and leaves the rest of the target as it was.
  CopySafeLength({7, 8}, longer);
  EXPECT_THAT(longer, ElementsAre(7, 8, 3, 4));
}

using Extensions = FrameworkTest;

TEST_F(Extensions, AnEffectGoesAwayWhenItsParticlesHaveDied) {
  // Delay, duration and lifetime add up to 0.2 + 0.3 + 0.5 = 1 second, so the effect must still be
  // there at 0.9 and be gone at 1.1.
  const auto original =
      Spawn(R"(<Template><ParticleSystem startDelay="0.2" duration="0.3" lifetime="0.5"/></Template>)")
          ->GetComponent<ParticleSystem>();
  const auto hand = Spawn(R"(<Template position="1 2 3"/>)");
  const auto plain = Extension_ParticleSystem::CreateInstance(original, hand, true, false, false, true);
  const auto pooled = Extension_ParticleSystem::CreateInstanceFromPool(original, {4, 5, 6}, {});
  EXPECT_EQ(plain->Object()->Parent(), hand);
  EXPECT_EQ(pooled->Object()->Position(), (Vector3{4, 5, 6}));

  StepFor(0.9f);
  EXPECT_TRUE(plain && pooled->Object()->IsActiveSelf());
  StepFor(0.2f);
  // The plain instance is destroyed, which empties the reference to it. The pooled one is only
  // switched off, so its object can still be asked.
  EXPECT_FALSE(plain);
  EXPECT_FALSE(pooled->Object()->IsActiveSelf());
  EXPECT_FALSE(Extension_ParticleSystem::CreateInstanceFromPool(nullptr, {}, {}));
}

TEST_F(Extensions, AClipPlaysInRealTimeWhileTheGameStandsStill) {
  const auto player = Spawn("<Template><ClipPlayer/></Template>")->GetComponent<ClipPlayer>();
  player->clip = New<AnimationClip>();
  // A clip without channels moves nothing and leaves only its length of one second to wait for.
  player->clip->channels = New<std::vector<AnimationChannel>>();
  player->clip->length = 1;
  // With the scale at 0 game time no longer advances, so a routine that waited on it would never
  // complete.
  TimeUtils::SetTimeScale(0, 3);
  bool completed = false;
  player->StartRoutine(Extension_Animation::PlayOnRealtime(player, [&] { completed = true; }));
  StepFor(0.9f);
  EXPECT_FALSE(completed);
  StepFor(0.2f);
  EXPECT_TRUE(completed);
}

TEST_F(Extensions, APointBehindTheCameraIsUnseenButKeepsItsSide) {
  const auto camera = Spawn("<Template><Camera/></Template>")->GetComponent<Camera>();
  // The camera stands at the origin and looks along positive z. The third point lies in front of
  // it but far outside to the right.
  EXPECT_TRUE(Extension_Camera::IsInCamera(camera, Vector3{0, 0, 5}));
  EXPECT_FALSE(Extension_Camera::IsInCamera(camera, Vector3{0, 0, -5}));
  EXPECT_FALSE(Extension_Camera::IsInCamera(camera, Vector3{50, 0, 5}));
  // Dividing by a negative depth would mirror the point to the left edge's side. It is one unit to
  // the right, so it must come out beyond the right edge.
  EXPECT_GT(Extension_Camera::WorldToScreenPointProjected(camera, {1, 0, -5}).x, Screen::Width());
}

TEST_F(Extensions, AScreenShotCutsItsAreaOutOfTheFrame) {
  struct OneRedPixel : Platform {
    Ptr<Texture> ReadFrame() override {
      const auto frame = New<Texture>(Screen::Width(), Screen::Height());
      // The area starts at (10, 20), so this pixel lands at (11 - 10, 22 - 20) = (1, 2), in the
      // last of the three rows.
      frame->SetPixel(11, 22, {1, 0, 0, 1});
      return frame;
    }
  } platform;
  Platform::Install(&platform);
  Ptr<Texture> shot;
  ResourceUtils::CreateScreenShot([&](Ptr<Texture> taken) { shot = taken; }, 0, {10, 20, 4, 3});
  Step();
  // The platform is a local object, so it has to be uninstalled before the test returns.
  Platform::Install(nullptr);
  EXPECT_EQ(shot->Height(), 3);
  EXPECT_EQ(shot->GetPixel(1, 2), (Color{1, 0, 0, 1}));
}

TEST_F(Extensions, CachedDataIsComputedOnceAFrame) {
  int runs = 0;
  QvCachedData<int> cached([&] { return ++runs; });
  Step();
  // Two reads in one frame give 1 + 1. Computing twice would give 1 + 2 = 3. The step before the
  // first read shows that a frame alone computes nothing.
  EXPECT_EQ(cached.Data() + cached.Data(), 2);
  Step();
  EXPECT_EQ(cached.Data(), 2);
}

}  // namespace
}  // namespace Qv
