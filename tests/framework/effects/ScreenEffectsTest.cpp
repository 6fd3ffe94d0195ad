/*
 * Tests drawing a camera into a smaller picture that is shown over the whole screen, and objects
 * that tilt towards the pointer. The width limit comes from an installed GameHooks object, which
 * the tests change while cameras are running. A change of the limit or the screen is picked up in
 * a following frame, whereas the canvas appears and disappears as soon as samplers are enabled or
 * disabled.
 */
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"
#include "framework/core/GameHooks.h"
#include "framework/presentation/effects/CameraDownSampler.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/popup/UIPopup_MessageBox.h"
#include "support/framework/FrameworkTest.h"

namespace {

using namespace Qv;

class DownSamplerTest : public FrameworkTest {
 protected:
  // The limit is read through this hook, so a test can assign cap and let a frame pass. The
  // initial 5000 is wider than the screens used here.
  struct Options : GameHooks {
    int MaxScreenWidth() override { return cap; }
    int cap = 5000;
  };

  DownSamplerTest() { GameHooks::Install(options); }
  // The hooks are shared by the whole program, so they are removed before this fixture lets go of
  // its options.
  ~DownSamplerTest() override { GameHooks::Install(nullptr); }

  static Ref<Camera> SpawnCamera() {
    return Spawn("<Template><Camera/><CameraDownSampler/></Template>")->GetComponent<Camera>();
  }
  static Ref<SceneObject> ShownCanvas() { return Scene::FindObject("_SceneRenderCanvas_"); }

  Ptr<Options> options = New<Options>();
};

TEST_F(DownSamplerTest, TheTargetFollowsTheScreenAndTheCapAndIsShownOverAllOfIt) {
  const Ref<Camera> camera = SpawnCamera();
  // Each row holds screen width, screen height, cap, and the expected width and height. The height
  // keeps the screen's proportions and is rounded up: 512 * 1080 / 2400 is 230.4 and becomes 231.
  const std::array<int, 5> cases[] = {{1280, 720, 512, 512, 288},
                                      {1280, 720, 1080, 1080, 608},
                                      {2400, 1080, 512, 512, 231},
                                      {2400, 1080, 1080, 1080, 486}};
  for (const auto& [screenWidth, screenHeight, cap, width, height] : cases) {
    Screen::SetDisplaySize(screenWidth, screenHeight);
    options->cap = cap;
    Step();
    const Ptr<RenderTarget> target = camera->target;
    ASSERT_TRUE(target);
    EXPECT_EQ(std::pair(target->Width(), target->Height()), std::pair(width, height));
    // Idle frames must keep the very same target, since the comparison is by pointer and not by
    // size.
    Step(2);
    EXPECT_EQ(camera->target, target) << "it is not rebuilt without a reason";

    const Ref<RawImage> picture = ShownCanvas()->GetComponentInChildren<RawImage>();
    EXPECT_EQ(picture->GetTexture(), target);
    EXPECT_LT(Vector2::Distance(picture->Transform()->ScreenRect().Size(), Screen::Size()), 0.1f);
    // An order of -1 puts the picture behind canvases that have order 0 or more.
    EXPECT_EQ(ShownCanvas()->GetComponent<Canvas>()->SortingOrder(), -1);
  }
}

TEST_F(DownSamplerTest, AScreenNoWiderThanTheCapIsDrawnStraightOnto) {
  const Ref<Camera> camera = SpawnCamera();
  // A width equal to the cap counts as fitting, as in the second row. Its height of 1920 plays no
  // part.
  const std::array<int, 3> cases[] = {{1280, 720, 5000}, {1080, 1920, 1080}, {540, 960, 1080}};
  for (const auto& [screenWidth, screenHeight, cap] : cases) {
    // From a reduced picture, which must then go with its canvas.
    Screen::SetDisplaySize(2400, 1080);
    options->cap = 512;
    Step();
    ASSERT_TRUE(camera->target);

    Screen::SetDisplaySize(screenWidth, screenHeight);
    options->cap = cap;
    Step(2);
    EXPECT_FALSE(camera->target) << screenWidth << " wide, capped at " << cap;
    EXPECT_FALSE(ShownCanvas());
  }
}

TEST_F(DownSamplerTest, TheCanvasShowsWhileAnyDownSamplerIsEnabled) {
  options->cap = 512;
  // Called while no sampler exists, this must not create a canvas. Neither must the sampler below,
  // which disables itself for want of a camera.
  CameraDownSampler::Reactivate();
  EXPECT_FALSE(Spawn("<Template><CameraDownSampler/></Template>")->GetComponent<CameraDownSampler>()->IsEnabled());
  EXPECT_FALSE(ShownCanvas());

  const Ref<Camera> first = SpawnCamera(), second = SpawnCamera();
  // The second sampler is still enabled, so the canvas stays until that one is destroyed too.
  // Enabling the first again brings it back.
  first->Object()->SetActive(false);
  EXPECT_TRUE(ShownCanvas());
  second->Object()->DestroyNow();
  EXPECT_FALSE(ShownCanvas());
  first->Object()->SetActive(true);
  EXPECT_TRUE(ShownCanvas());
}

using ScreenTiltTest = FrameworkTest;

TEST_F(ScreenTiltTest, EasesTowardsThePointerButNotUnderAPopup) {
  const Ref<SceneObject> object =
      Spawn(R"(<Template rotation="0 90 0"><ScreenTiltObject _tiltRange="10 5" _noEventOnPopup="true"/></Template>)");
  // Measures the angle between whole rotations, because a pitch of -5 may be reported as 355.
  const auto turnFrom = [&](float pitch, float yaw) {
    return Quaternion::Angle(object->Rotation(), Quaternion::Euler(pitch, yaw, 0));
  };
  // The pointer lies far outside the screen, so the tilt must stop at its range: 10 degrees of yaw
  // on top of 90, and 5 of pitch. The first frame covers a twelfth of the way, 0.83 degrees.
  Input::Feed::TouchMove(Screen::Size() * 3);
  Step();
  EXPECT_NEAR(object->EulerAngles().y, 90.83f, 0.02f);
  StepFor(2);
  EXPECT_LT(turnFrom(-5, 100), 0.1f);

  QvUIManager::OpenMessageBox(UIPopup_MessageBoxParam{});
  // The centre would mean no tilt, but the open popup holds the object where it is. It eases back
  // after the popup has closed.
  Input::Feed::TouchMove(Screen::Size() / 2);
  StepFor(1);
  EXPECT_LT(turnFrom(-5, 100), 0.1f);
  QvUIManager::CloseAllPopup();
  StepFor(3);
  EXPECT_LT(turnFrom(0, 90), 0.1f);
}

}  // namespace
