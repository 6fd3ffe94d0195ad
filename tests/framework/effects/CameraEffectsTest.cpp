/*
 * Tests the camera's shakes, amplification and moves, the GPU warm-up of models, and the
 * navigation overlay. The camera tests compare the lens with its resting place frame by frame, so
 * they fix the fading factor, the cut-off and the number of frames. The other two look at what
 * reaches the render queue instead of at pixels. Shakes and moves take effect within the call
 * itself and later frames carry them on, so a measurement before the first Step is already valid.
 */
#include "base/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "framework/presentation/effects/QvCamera.h"
#include "framework/presentation/effects/QvGPUPrecacheManager.h"
#include "support/engine/Ground.h"
#include "support/framework/FrameworkTest.h"

namespace {

using namespace Qv;

class QvCameraTest : public FrameworkTest {
 protected:
  /// A value at the start of a shake and after each frame, until it is zero.
  std::vector<float> Watch(const std::function<float()>& measure) {
    std::vector<float> values;
    // The value is recorded before the frame advances, so index 0 is the shake as it was set. The
    // limit of 100 ends the loop if a shake never fades.
    for (; std::abs(measure()) > 1e-4f && values.size() < 100; Step()) values.push_back(measure());
    return values;
  }
  Vector3 Offset() const { return lens->Position() - kRest; }

  static constexpr Vector3 kRest{1, 2, 3};
  // These members depend on one another in this order. The lens has to be fetched before QvCamera
  // is added, because that puts a pivot between it and the rig.
  Ref<SceneObject> rig = Spawn(R"(<Template><Object position="1 2 3" rotation="30 40 0"/></Template>)");
  Ref<SceneObject> lens = rig->Child(0);
  Ref<QvCamera> camera = lens->AddComponent<QvCamera>();
};

TEST_F(QvCameraTest, SlipsAPivotBetweenTheCameraAndItsCarrier) {
  EXPECT_EQ(lens->Parent(), rig->FindChild("QvGameCamera_Pivot"));
  EXPECT_EQ(lens->LocalPosition(), Vector3::Zero());
  EXPECT_LT(Offset().Magnitude(), 1e-5f);
  EXPECT_LT(Quaternion::Angle(lens->Rotation(), Quaternion::Euler(30, 40, 0)), 0.1f);
}

TEST_F(QvCameraTest, AShakeFadesFrameByFrameAndARestartLeavesNoOffset) {
  // The length shrinks by 0.7 per frame and the shake ends below 0.01. From 1, frame 13 still has
  // 0.7^12 = 0.0138, and the next would have 0.0097. A strength of 0.005 is under the limit from
  // the start but still shows for one frame.
  for (const auto& [strength, frames] : {std::pair{1.0f, 13u}, {0.5f, 11u}, {0.1f, 7u}, {0.005f, 1u}}) {
    // The strong shake is interrupted at once. If its offset remained, the lengths measured below
    // would be far too large.
    camera->SetShake(9);
    camera->SetShake(strength);
    EXPECT_NEAR(Offset().z, 0, 1e-4f);
    const std::vector<float> lengths = Watch([&] { return Offset().Magnitude(); });
    ASSERT_EQ(lengths.size(), frames);
    EXPECT_NEAR(lengths.back(), strength * std::pow(0.7f, frames - 1), 1e-4f);
  }
}

TEST_F(QvCameraTest, DirectionalAndRadialShakesAlternate) {
  // The direction has length 5, yet the first swing measures 1, so just its heading counts. The
  // swing starts against it and changes sign every frame.
  camera->SetShakeDirection(1, {0, 0, 5});
  const std::vector<float> swings = Watch([&] { return Offset().z; });
  EXPECT_NEAR(swings.at(0), -1, 1e-4f);
  EXPECT_NEAR(swings.at(1), 0.7f, 1e-4f);

  Random::Seed(3);
  camera->SetShakeRadial(5);
  // DeltaAngle turns an angle such as 357 into -3. Without it the sign test below would mean
  // nothing.
  const std::vector<float> rolls = Watch([&] { return Math::DeltaAngle(0, lens->EulerAngles().z); });
  ASSERT_GT(rolls.size(), 10u);
  for (size_t i = 0; i < rolls.size(); ++i) {
    EXPECT_EQ(rolls[i] > 0, i % 2 == 0);
    EXPECT_LE(std::abs(rolls[i]), 5 * std::pow(0.7f, i) + 1e-3f);
  }
}

TEST_F(QvCameraTest, TheLargerAmplificationHoldsUntilItRunsOut) {
  camera->AmplifyCamMove(2, 4.5f);
  // The weaker factor lasts longer but does not replace the stronger one. It is not kept for later
  // either: after 2.1 seconds a shake of 1 measures 1 again.
  camera->AmplifyCamMove(5, 2);
  camera->SetShake(1);
  EXPECT_NEAR(Offset().Magnitude(), 4.5f, 1e-4f);
  StepFor(2.1f);
  camera->SetShake(1);
  EXPECT_NEAR(Offset().Magnitude(), 1, 1e-4f);
}

TEST_F(QvCameraTest, ANewMoveStartsWhereTheLastOneWas) {
  camera->MoveTo(kRest + Vector3{10, 0, 0}, 1);
  Step(29);
  EXPECT_NEAR(Offset().x, 5, 0.2f);
  // The camera is about halfway, near 5, when it is sent back. Half of that distance leaves 2.5,
  // while a start from the old target would leave 5.
  camera->MoveTo(kRest, 1);
  Step(29);
  EXPECT_NEAR(Offset().x, 2.5f, 0.2f);
  // A duration of 0 arrives within the call, with no frame in between.
  camera->MoveTo({7, 7, 7}, 0);
  EXPECT_LT(Vector3::Distance(lens->Position(), {7, 7, 7}), 1e-4f);
}

using CameraEffectsTest = FrameworkTest;

TEST_F(CameraEffectsTest, AWarmUpDrawsTheModelOnceAndLeavesNothingBehind) {
  std::vector<size_t> meshesDrawn;
  // This hook stands in for the real drawing and notes how many meshes each queue holds.
  RenderQueue::drawNow = [&](const RenderQueue& queue, RenderTarget*) { meshesDrawn.push_back(queue.meshes.size()); };
  EXPECT_FALSE(QvGPUPrecacheManager::Instanced());
  const Ref<QvGPUPrecacheManager> manager = QvGPUPrecacheManager::Instance();
  // Counted after Instance has created the manager, so that its own object is not taken for a
  // leftover.
  const size_t roots = Scene::AllRoots().size();

  int completed = 0;
  // The empty entry in the middle must still report completion without drawing: three callbacks,
  // two draws. No frame passes, so the work is finished when the call returns.
  for (const Ref<SceneObject> model :
       {Templates::Load("Figures/PC_001_Ivan"), {}, Templates::Load("Models/Object/Crate")}) {
    manager->GPUPrecacheStart(model, [&] { ++completed; });
  }
  // The hook refers to a local vector, so it must not outlive this test.
  RenderQueue::drawNow = nullptr;
  EXPECT_EQ(completed, 3);
  EXPECT_THAT(meshesDrawn, testing::ElementsAre(1, 1));
  EXPECT_EQ(Scene::AllRoots().size(), roots);
  EXPECT_TRUE(Camera::InDrawingOrder().empty());
}

TEST_F(CameraEffectsTest, TheNavigationOverlayShowsTheGroundToItsOwnCamera) {
  const auto spawnCamera = [](const char* xml) { return Spawn(xml)->GetComponent<Camera>(); };
  const Ref<Camera> own = spawnCamera(R"(<Template><Camera/><NavimeshRenderer _walkableColor="#0f0"/></Template>)");
  const Ref<Camera> other = spawnCamera("<Template><Camera/></Template>");
  RenderQueue queue;
  own->Gather(queue, {9, 16});
  EXPECT_TRUE(queue.streamDraws.empty());

  SpawnGround(R"(<Floor size="10 10"/>)");
  // The other camera goes first because both share the queue, and triangles from the first one
  // would hide a mistake here.
  other->Gather(queue, {9, 16});
  EXPECT_TRUE(queue.streamDraws.empty());
  own->Gather(queue, {9, 16});
  float area = 0;
  for (size_t i = 0; i < queue.streamVertices.size(); i += 3) {
    const RenderQueue::StreamVertex* corner = &queue.streamVertices[i];
    // Half the length of the cross product is the area of a triangle. The floor covers 100, and
    // the overlay may stop short of its edges but not reach beyond them.
    area +=
        Vector3::Cross(corner[1].position - corner[0].position, corner[2].position - corner[0].position).Magnitude() /
        2;
    EXPECT_THAT(corner->color, testing::ElementsAre(0, 255, 0, 255));
  }
  EXPECT_THAT(area, testing::AllOf(testing::Gt(60), testing::Le(100)));
}

}  // namespace
