/*
 * Builds particle emitters from template markup, runs them by frames or seconds, and checks the
 * number, place and drawing of what they emit. The earlier tests compare `Particles()` with counts
 * worked out from delay, duration, burst and rate. The later ones gather a camera's render queue
 * or a canvas's draw list and measure the geometry in it. What a test spawns stays in its world,
 * so a test that draws several emitters in turn takes each away before the next.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "base/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "support/engine/WorldTest.h"

namespace {

class ParticleSystemTest : public WorldTest {
 protected:
  // The settings are pasted in as attributes and the children between the tags, so both must be
  // valid template markup.
  static Ref<ParticleSystem> Emitter(const std::string& settings, const std::string& children = {}) {
    return Spawn("<Template as=\"Particles\" " + settings + ">" + children + "</Template>")
        ->GetComponent<ParticleSystem>();
  }
};

TEST_F(ParticleSystemTest, WaitsEmitsAndIsDoneWithinItsTotalTime) {
  // The run lasts from 0.5 to 1.5 seconds and emits 3 + 10 x 1 = 13 particles. They are counted at
  // 1.55, after the last was emitted and before the first can die at 0.5 + 1.5 = 2.
  const Ref<ParticleSystem> system = Emitter(R"(startDelay=".5" duration="1" burst="3" rate="10" lifetime="1.5 2")");
  StepFor(0.45f);
  EXPECT_TRUE(system->Particles().empty());
  EXPECT_TRUE(system->IsPlaying());
  StepFor(1.1f);
  EXPECT_NEAR(system->Particles().size(), 13, 1);
  EXPECT_FALSE(system->IsEmitting());
  // Ends 0.45 + 1.1 - 1.5 = 0.05 seconds after the total time, which leaves slack for the length
  // of a frame.
  StepFor(system->TotalSeconds() - 1.5f);
  EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, ALongFrameEmitsNoMoreThanTheRunHolds) {
  const Ref<ParticleSystem> system = Emitter(R"(duration=".25" burst="2" rate="16" lifetime="9")");
  // A single step twenty times as long as the run still yields only the run's share, 2 + 16 x 0.25
  // = 6.
  system->Simulate(5);
  EXPECT_EQ(system->Particles().size(), 6u);

  // Five seconds at this rate ask for 5e9 particles, more than 32 bits can count, and the limit
  // still has to hold.
  const Ref<ParticleSystem> flood = Emitter(R"(loop="true" rate="1e9" maxParticles="20")");
  flood->Simulate(5);
  EXPECT_EQ(flood->Particles().size(), 20u);
}

TEST_F(ParticleSystemTest, LoopsUntilStoppedWithItsChildren) {
  const Ref<ParticleSystem> system =
      Emitter(R"(loop="true" duration=".5" burst="1" lifetime="9")", R"(<Particles loop="true" rate="30"/>)");
  const Ref<ParticleSystem> child = system->Object()->Child(0)->GetComponent<ParticleSystem>();
  StepFor(1.2f);
  // The bursts fall at 0, 0.5 and 1 second, and a lifetime of 9 keeps all three alive.
  EXPECT_EQ(system->Particles().size(), 3u);
  system->Stop();
  StepFor(1);
  EXPECT_EQ(system->Particles().size(), 3u) << "living particles finish";
  EXPECT_FALSE(child->IsPlaying());
  // Clearing removes the living particles as well, so the system is done at once, without another
  // step.
  system->Stop(true, ParticleStop::EmittingAndClear);
  EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, OnlyUnscaledOnesRunInAPause) {
  const Ref<ParticleSystem> scaled = Emitter(R"(burst="1")"), unscaled = Emitter(R"(burst="1" unscaledTime="true")");
  Time::SetScale(0);
  Step(2);
  EXPECT_TRUE(scaled->Particles().empty());
  EXPECT_EQ(unscaled->Particles().size(), 1u);
}

TEST_F(ParticleSystemTest, AReusedEffectStartsAfreshWhereItWasMoved) {
  const Ref<ParticleSystem> system =
      Emitter(R"(loop="true" duration="9" burst="1" ratePerDistance="2" worldSpace="true")");
  Step();
  // Two units at 2 particles each add 4 to the one from the burst.
  system->Object()->SetPosition({2, 0, 0});
  Step();
  EXPECT_EQ(system->Particles().size(), 5u);
  EXPECT_EQ(system->Particles()[0].position.x, 0) << "left behind";

  // Switching off and on must drop the old particles and the remembered place too: measured from x
  // = 2, the way to 50 would add 48 x 2 = 96 particles.
  system->Object()->SetActive(false);
  system->Object()->SetActive(true);
  system->Object()->SetPosition({50, 0, 0});
  Step();
  ASSERT_EQ(system->Particles().size(), 1u);
  EXPECT_EQ(system->Particles()[0].position.x, 50);
}

TEST_F(ParticleSystemTest, StartsOnTheSurfaceOfAGivenMesh) {
  const Ref<ParticleSystem> system = Emitter(R"(burst="20" shape="Mesh" worldSpace="true")");
  // Set before the first step, so that the burst already finds the mesh.
  system->shapeRenderer =
      Spawn(R"(<Template position="7 0 0"><MeshRenderer mesh="Ball"/></Template>)")->GetComponent<MeshRenderer>();
  Step();
  ASSERT_EQ(system->Particles().size(), 20u);
  for (const auto& particle : system->Particles())
    EXPECT_NEAR(Vector3::Distance(particle.position, {7, 0, 0}), 0.5f, 1e-3f);
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomNumbersAlone) {
  Random::Seed(7);
  const float expected = Random::Value();
  Random::Seed(7);
  // A burst with a spread of speeds needs random numbers. Had it drawn them from `Random`, the
  // value read below would be a later one of the sequence.
  Emitter(R"(burst="9" speed="1 5")");
  Step();
  EXPECT_EQ(Random::Value(), expected);
}

TEST_F(ParticleSystemTest, ALargeSharpParticleIsDrawnOnlyWithinItsSpritesOutline) {
  const Ref<Camera> camera = Spawn(R"(<Template position="0 0 -10"><Camera/></Template>)")->GetComponent<Camera>();
  // Only the upper half of each picture shows.
  const auto halfShown = [](int side) {
    const Ptr<Texture> texture = New<Texture>(side, side);
    texture->filter = Texture::Filter::Mipmapped;
    for (int y = side / 2; y < side; ++y) {
      for (int x = 0; x < side; ++x) texture->SetPixel(x, y, Color::White());
    }
    return New<Sprite>(texture, PixelRect{0, 0, side, side});
  };
  // Seen from the same distance, size 1.5 packs 4 / 1.5 = 2.7 times as many texels into a pixel as
  // size 4, which is more than one mipmap further.
  const struct {
    const char* particle;
    int side;
    float size;
    bool outlined;
  } kCases[] = {
      {"large", 16, 4, true},
      {"too small to be worth it", 16, 0.3f, false},
      {"fine, and read from a mipmap halved twice", 1024, 4, true},
      {"so fine that a mipmap beyond the outlines is read", 1024, 1.5f, false},
  };
  for (const auto& [name, side, size, outlined] : kCases) {
    const Ref<ParticleSystem> system = Emitter("burst=\"1\" lifetime=\"9\" size=\"" + std::to_string(size) + "\"");
    system->sprite = halfShown(side);
    Step();
    RenderQueue queue;
    camera->Gather(queue, Screen::Size());
    SCOPED_TRACE(name);
    ASSERT_FALSE(queue.streamVertices.empty());
    float lowest = 1;
    for (const RenderQueue::StreamVertex& vertex : queue.streamVertices) lowest = std::min(lowest, vertex.uv.y);
    if (outlined) {
      // The outline lies a little below the middle because filtering reads past the texels that
      // show: with 16 texels, down to about 7.5 / 16 = 0.47.
      EXPECT_NEAR(lowest, 0.5f, 0.1f) << "the lower half is left out";
    } else {
      EXPECT_EQ(lowest, 0);
    }
    // The particle lives for 9 seconds and would otherwise be gathered into the next case's queue.
    system->Object()->SetActive(false);
  }
}

TEST_F(ParticleSystemTest, OnACanvasItIsDrawnInCanvasUnitsAndByNoCamera) {
  const Ref<Camera> camera = Spawn(R"(<Template position="270 480 -50"><Camera/></Template>)")->GetComponent<Camera>();
  Spawn(R"(<Template as="Canvas"><UIParticles burst="1" size="200"/></Template>)");
  Step(2);
  DrawList list;
  list.Begin(Screen::Size());
  Canvas::DrawAll(list);
  ASSERT_EQ(list.Vertices().size(), 4u);
  // Half of the 200 canvas units comes out as 50 pixels, so a unit is half a pixel here.
  EXPECT_FLOAT_EQ(list.Vertices()[0].x, 270 - 50);
  EXPECT_FLOAT_EQ(list.Vertices()[2].y, 480 + 50);

  RenderQueue queue;
  camera->Gather(queue, Screen::Size());
  EXPECT_TRUE(queue.streamDraws.empty());
}

TEST_F(ParticleSystemTest, OnACanvasALargeParticleIsDrawnOnlyWhereItsSpriteShows) {
  // The same flash, turned, as a plain quad and as its star.
  float areas[2] = {};
  for (const bool star : {false, true}) {
    const Ref<SceneObject> canvas =
        Spawn(std::string(R"(<Template as="Canvas"><UIParticles burst="1" size="800" )") + R"(startAngle="25" )" +
              (star ? R"(sprite="effects/Star" )" : "") + "/></Template>");
    Step(2);
    DrawList list;
    list.Begin(Screen::Size());
    Canvas::DrawAll(list);
    for (size_t index = 0; index < list.Indices().size(); index += 3) {
      // Triangles may share vertices, so corners are looked up through the indices.
      const auto corner = [&](size_t step) { return list.Vertices()[list.Indices()[index + step]]; };
      const DrawList::Vertex a = corner(0), b = corner(1), c = corner(2);
      areas[star] += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    // `DrawAll` would otherwise add the plain quad to the star's area.
    canvas->DestroyNow();
  }
  EXPECT_GT(areas[0], 0);
  EXPECT_LT(areas[1], areas[0] * 0.7f);
  // The lower bound catches a star that is hardly drawn or not drawn at all.
  EXPECT_GT(areas[1], areas[0] * 0.1f);
}

}  // namespace
