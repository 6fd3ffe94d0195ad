/*
 * Drives lightning bolts, blade trails and particle spawners through simulated time and inspects
 * the points, meshes and objects they leave behind. Templates given as strings provide the scenes,
 * and an effect's own template has to be registered before the object that refers to it is
 * spawned. Most checks are placed just before or after a moment computed from the template's
 * durations. The final test reads the real effect templates instead.
 */
#include "base/Text.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "framework/presentation/effects/ParticleSpawners.h"
#include "framework/presentation/effects/QvLightning.h"
#include "framework/presentation/effects/QvLineTailEffect.h"
#include "support/framework/FrameworkTest.h"

namespace {

using namespace Qv;

class LightningTest : public FrameworkTest {
 protected:
  static Ref<SceneObject> SpawnLightning() {
    Resources::Provide("Line.xml", "<Template><LineRenderer/></Template>");
    return Spawn(R"(<Template><QvLightning _instance_LineRenderer="template:Line" _lightingSize=".5"/></Template>)");
  }
  // Looked up on each call, since the line is a child of the lightning object and not part of its
  // template.
  Ref<LineRenderer> Line() const { return lightning->GetComponentInChildren<LineRenderer>(); }

  Ref<QvLightning> lightning = SpawnLightning()->GetComponent<QvLightning>();
  Ref<SceneObject> from = Spawn("<Template/>"), to = Spawn(R"(<Template position="10 0 0"/>)");
};

TEST_F(LightningTest, ABoltJoinsItsEndsThenHoldsAndFades) {
  lightning->Init(from, to, 0.5f, 0.2f);
  const std::vector<Vector3> points = Line()->points;
  // The ends lie 10 apart on the x axis, so y and z measure how far a point strays from the
  // straight line.
  EXPECT_GE(points.size(), 11u);
  EXPECT_EQ(points.front(), from->Position());
  EXPECT_EQ(points.back(), to->Position());
  EXPECT_GT(std::ranges::count_if(points, [](Vector3 point) { return point.y != 0; }), 5);
  for (const Vector3 point : points) EXPECT_LE(std::hypot(point.y, point.z), 0.5f);

  StepFor(0.15f);
  // A bolt without a target is ignored and must not replace the running one. Its times of 9 would
  // keep the line opaque, whereas the first bolt holds for 0.2 s and fades over 0.5 s: at 0.45 s
  // about 1 - 0.25 / 0.5 = 0.5 is left.
  lightning->Init(from, nullptr, 9, 9);
  EXPECT_EQ(Line()->startColor.a, 1);
  StepFor(0.3f);
  EXPECT_NEAR(Line()->endColor.a, 0.45f, 0.1f);
  StepFor(0.4f);
  EXPECT_LE(Line()->startColor.a, 0);
}

TEST_F(LightningTest, ANewBoltReusesTheLine) {
  lightning->Init(from, to, 0.1f, 0);
  // A bolt from a point to itself has no length and leaves an empty line. Full alpha after 0.3 s
  // shows that the first bolt's fade of 0.1 s was dropped as well.
  lightning->Init(from, from, 0, 0);
  StepFor(0.3f);
  EXPECT_EQ(lightning->Object()->ChildCount(), 1);
  EXPECT_TRUE(Line()->points.empty());
  EXPECT_EQ(Line()->startColor.a, 1);
}

class LineTailTest : public FrameworkTest {
 protected:
  const Mesh& Strip() const { return *trail->GetComponent<MeshRenderer>()->mesh; }

  // The hilt is 1 and the tip 2 away from the pivot, so a turn of the blade sweeps a ring between
  // those radii.
  Ref<SceneObject> blade = Spawn(R"(<Template>
    <QvLineTailEffectInstaller _linePivot="." _linePivot_Start="Hilt" _linePivot_End="Tip" _smoothnessCount="3"
                               _lifeTime=".5" _lastTailTime=".25" _vertColor_ByLifeTime="#ffff #fff0"/>
    <Object name="Hilt" position="0 0 1"/><Object name="Tip" position="0 0 2"/></Template>)");
  Ref<QvLineTailEffect> trail = blade->GetComponent<QvLineTailEffectInstaller>()->Trail();
};

TEST_F(LineTailTest, AFastSwingIsSweptAroundThePivot) {
  Step();
  // A single recorded edge makes no surface yet.
  EXPECT_TRUE(Strip().indices.empty());
  blade->SetEulerAngles({0, 90, 0});
  Step();
  // The quarter turn is cut into three steps of 30 degrees: four edges of two vertices, and three
  // quads of six indices. Vertex 2 is the hilt after the first step, at (sin 30, cos 30) = (0.5,
  // 0.866); a straight cut between the two poses would miss it.
  ASSERT_EQ(Strip().vertices.size(), 8u);
  EXPECT_EQ(Strip().indices.size(), 18u);
  EXPECT_LT(Vector3::Distance(Strip().vertices[2].position, {0.5f, 0, 0.866f}), 1e-3f);

  StepFor(0.25f);
  // Both values fit an edge with about 0.43 of its 0.5 s left: the tip has drawn in to 1 + 0.43,
  // and the alpha is near 255 * 0.43 = 110.
  EXPECT_NEAR(Strip().vertices[1].position.z, 1.43f, 0.05f) << "the oldest edge narrows";
  EXPECT_NEAR(Strip().vertices[1].color[3], 110, 12) << "and fades";
}

TEST_F(LineTailTest, TimedCreationRampsOutAndCanStartAgain) {
  // The float overload limits the creation time, while the bool overload further down switches it
  // on without a limit. The blade stands still here, so edges must be recorded by time and not by
  // movement.
  trail->SetCreateEnable(1.0f);
  StepFor(1.2f);
  EXPECT_FALSE(Strip().indices.empty());
  // 1.8 s in total lies past 1.0 + 0.25 + 0.5, the creation time plus both tail times.
  StepFor(0.6f);
  EXPECT_TRUE(Strip().vertices.empty());
  trail->SetCreateEnable(true);
  StepFor(0.2f);
  EXPECT_FALSE(Strip().indices.empty());
}

TEST_F(LineTailTest, TheTrailsObjectComesAndGoesWithItsInstaller) {
  EXPECT_EQ(trail->ObjectName(), blade->Name() + "_LineTailEffect");
  // The trail has no parent, so it does not follow the blade's state by itself; the installer has
  // to pass on deactivation and destruction.
  EXPECT_FALSE(trail->Object()->Parent());
  blade->SetActive(false);
  EXPECT_FALSE(trail->Object()->IsActiveSelf());
  blade->DestroyNow();
  Step();
  EXPECT_FALSE(trail);
}

class ParticleSpawnersTest : public FrameworkTest {
 protected:
  ParticleSpawnersTest() {
    // One particle is born at the start and lives 1 s; with the 0.2 s of emission the system
    // counts as running for 1.2 s.
    Resources::Provide("Puff.xml", R"(<Template as="Particles" burst="1" duration=".2" lifetime="1"/>)");
  }
};

TEST_F(ParticleSpawnersTest, TheBurstPoolReplaysACloneOnceItHasEmitted) {
  const Ref<SceneObject> object =
      Spawn(R"(<Template><QvBurstParticlePool _particleInstance="template:Puff"/></Template>)");
  const Ref<QvBurstParticlePool> pool = object->GetComponent<QvBurstParticlePool>();
  pool->CreateParticle({1, 0, 0}, {});
  pool->CreateParticle({2, 0, 0}, {});
  StepFor(0.5f);
  // After 0.5 s the first clone has stopped emitting, though its particle still lives, and that is
  // enough for it to be moved and replayed. Its new run lasts until 1.7 s, while the second clone
  // ended at 1.2 s; the check at 1.4 s falls between them.
  pool->CreateParticle({3, 0, 0}, {});
  ASSERT_EQ(object->ChildCount(), 2);
  EXPECT_EQ(object->Child(0)->Position().x, 3);
  StepFor(0.9f);
  EXPECT_TRUE(object->Child(0)->IsActiveSelf());
  EXPECT_FALSE(object->Child(1)->IsActiveSelf());
}

TEST_F(ParticleSpawnersTest, ACreatorSpawnsAtItsPlaceUntilItIsDeactivated) {
  // A creator without particles must add nothing to the three systems counted below.
  Spawn(R"(<Template><ParticleCreator _randomCreate="true"/></Template>)");
  const Ref<SceneObject> creator =
      Spawn(R"(<Template position="4 0 0"><ParticleCreator _particles="template:Puff"/></Template>)");
  StepFor(0.38f);
  const auto spawned = Scene::FindComponents<ParticleSystem>();
  ASSERT_EQ(spawned.size(), 3u);
  EXPECT_EQ(spawned[2]->Object()->Position().x, 4);
  creator->SetActive(false);
  // Activating the creator again does not resume it: after 1.5 s the earlier puffs have run out
  // their 1.2 s and no new ones have followed.
  creator->SetActive(true);
  StepFor(1.5f);
  EXPECT_TRUE(Scene::FindComponents<ParticleSystem>().empty());
}

TEST_F(ParticleSpawnersTest, AnAutoDestroyerWaitsForTheLastParticle) {
  const Ref<SceneObject> puff = Spawn(R"(<Template extends="Puff"><ParticleAutoDestoyer _particle="."/></Template>)");
  StepFor(1.1f);
  EXPECT_TRUE(puff);
  StepFor(0.2f);
  EXPECT_FALSE(puff);
}

// The game takes an effect back after its first system's total time.
TEST_F(ParticleSpawnersTest, NoPartOfAnEffectOutlastsItsRoot) {
  std::vector<std::string> addresses = Resources::List("Effects", ".xml");
  std::ranges::copy(Resources::List("Models/Effect/Common", ".xml"), std::back_inserter(addresses));
  // Guards against an empty listing, with which the loop would pass without checking anything.
  ASSERT_GT(addresses.size(), 40u);
  for (const std::string& address : addresses) {
    // The cut-in is a screen with components of the game, which these tests do not link.
    if (Strings::EqualsIgnoreCase(address, "Effects/FX_CutIn")) continue;
    const auto systems = Templates::Load(address)->GetComponentsInChildren<ParticleSystem>(true);
    if (systems.at(0)->loop) continue;
    for (const Ref<ParticleSystem> part : systems) {
      // A part without a rate emits at its start only, so its duration adds nothing. The upper
      // bound of the lifetime is used because the longest-lived particle decides the end.
      const float emitting = part->rate > 0 ? part->duration : 0;
      EXPECT_LE(part->startDelay + emitting + part->lifetime.y, systems[0]->TotalSeconds() + 1e-3f) << address;
    }
  }
}

}  // namespace
