#include "engine/desktop/Window.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <set>

#include "app/GameSession.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/assets/Preferences.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffects.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/presentation/effects/QvRadialBlur.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "startup/DriverPreparation.h"
#include "support/engine/WorldTest.h"
#include "tools/drive/UiProbe.h"

namespace {

using namespace std::chrono_literals;

/// A shell command that runs beside the test, and is asked to stop when the test no longer needs it.
class Process {
 public:
  explicit Process(const std::string& command) {
    const std::string line = "exec " + command;
    const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
    EXPECT_EQ(posix_spawnp(&_id, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
  }
  ~Process() { Stop(); }

  /// Gives its exit status, or -1 when it died of a signal.
  int Wait() {
    int status = 0;
    return waitpid(std::exchange(_id, 0), &status, 0) > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  int Stop() { return _id > 0 && kill(_id, SIGTERM) == 0 ? Wait() : -1; }

 private:
  pid_t _id = 0;
};

bool Eventually(const std::function<bool()>& condition) {
  for (const auto deadline = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < deadline;) {
    if (condition()) return true;
    usleep(2000);
  }
  return false;
}

std::string GameProgram() { return Format("'{0}'", (Resources::DataFolder() / "../bin/nightwarden").string()); }

/// A real window on an X server of the test's own, worked by real mouse and key events.
class WindowTest : public WorldTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Eventually([&] { return Files::ReadText(_displayFile).value_or("").ends_with('\n'); }));
    setenv("DISPLAY", (":" + Strings::Trim(*Files::ReadText(_displayFile))).c_str(), true);
    unsetenv("SDL_VIDEODRIVER");
    // A game that an earlier test ended in this process would make nothing.
    Qv::QvFramework::SetGameClosed(false);
  }
  void TearDown() override {
    FrameLoop::Shutdown();
    window.reset();
    Screen::SetDisplaySize(540, 960);
  }

  /// Runs an xdotool command, in which %1 is the game's window.
  static void Do(const std::string& command) {
    ASSERT_EQ(Process("timeout 60 xdotool search --sync --onlyvisible --name Nightwarden " + command).Wait(), 0)
        << command;
  }

  void Open(int width, int height) {
    window.emplace("Nightwarden", Window::Kind::Visible);
    Do(Format("windowmove %1 0 0 windowsize %1 {0} {1} windowfocus %1", width, height));
    ASSERT_TRUE(RunUntil([&] { return Screen::Height() == height; }));
  }

  bool RunUntil(const std::function<bool()>& condition) {
    return Eventually([&] {
      window->PollEvents();
      FrameLoop::Step(kFrame, [&] { window->ShowFrame(); });
      return condition();
    });
  }

 private:
  const std::string _displayFile = SaveFolder::Path() / "display";
  // Without -noreset the server starts afresh as its last client goes, and turns away a window opened meanwhile.
  Process _server{
      Format("Xvfb -displayfd 1 -screen 0 1280x900x24 -nolisten tcp -noreset >'{0}' 2>/dev/null", _displayFile)};

 protected:
  std::optional<Window> window;
};

TEST_F(WindowTest, TheMouseFindsItsPlaceBetweenBlackBarsAndAtAnyRenderSize) {
  Open(1000, 800);
  EXPECT_EQ(Screen::Size(), (Vector2{600, 800}));
  Do("mousemove 260 200 mousedown 1");
  ASSERT_TRUE(RunUntil([] { return !Input::Touches().empty(); }));
  EXPECT_LT(Vector2::Distance(Input::Touches()[0].position, {60, 600}), 1);

  Screen::SetResolution(1080, 1920);
  Do("mousemove 725 400 mouseup 1");
  ASSERT_TRUE(RunUntil([] { return Input::Touches().empty(); }));
  EXPECT_LT(Vector2::Distance(Input::PointerPosition(), {1080, 960}), 1);
  EXPECT_EQ(window->ReadFrame()->Height(), 800);
}

// Nothing tells the window of a pointer that stays still while the window moves or changes its size under it, as a
// desktop without a window manager does it: a press must still land on what is drawn under the pointer.
TEST_F(WindowTest, APressLandsUnderAStillPointerAfterTheWindowMovesOrChangesSize) {
  Open(450, 800);
  Do("mousemove 300 500");
  ASSERT_TRUE(RunUntil([] { return Vector2::Distance(Input::PointerPosition(), {300, 300}) < 1; }));
  const auto touch = [](TouchPhase phase) {
    return [phase] { return !Input::Touches().empty() && Input::Touches()[0].phase == phase; };
  };
  for (const auto& [change, size, place] : {
           std::tuple{"windowmove %1 100 60", Vector2{450, 800}, Vector2{200, 360}},
           {"windowmove %1 0 0", {450, 800}, {300, 300}},
           {"windowsize %1 540 900", {540, 900}, {300, 400}},
           {"windowsize %1 400 700", {400, 700}, {300, 200}},
           {"windowmove %1 50 100 windowsize %1 500 820 windowsize %1 480 760", {480, 760}, {250, 360}},
           // Between black bars, 60 to each side.
           {"windowsize %1 690 760", {570, 760}, {190, 360}},
       }) {
    SCOPED_TRACE(change);
    Do(change);
    const double settled = Time::UnscaledNow() + 0.2;
    ASSERT_TRUE(RunUntil([&, size = size] { return Screen::Size() == size && Time::UnscaledNow() > settled; }));
    Do("mousedown 1");
    ASSERT_TRUE(RunUntil(touch(TouchPhase::Began)));
    EXPECT_LT(Vector2::Distance(Input::Touches()[0].position, place), 1)
        << Input::Touches()[0].position.x << " " << Input::Touches()[0].position.y;
    Do("mouseup 1");
    ASSERT_TRUE(RunUntil(touch(TouchPhase::Ended)));
    EXPECT_LT(Vector2::Distance(Input::Touches()[0].position, place), 1)
        << Input::Touches()[0].position.x << " " << Input::Touches()[0].position.y;
  }

  // A finger held while the window changes goes with the point under it, and is lifted there.
  Do("mousedown 1");
  ASSERT_TRUE(RunUntil(touch(TouchPhase::Began)));
  Do("windowsize %1 480 900");
  ASSERT_TRUE(RunUntil([] { return Vector2::Distance(Input::PointerPosition(), {250, 500}) < 1; }));
  Do("windowmove %1 0 0");
  ASSERT_TRUE(RunUntil([] { return Vector2::Distance(Input::PointerPosition(), {300, 400}) < 1; }));
  Do("mouseup 1");
  ASSERT_TRUE(RunUntil(touch(TouchPhase::Ended)));
  EXPECT_LT(Vector2::Distance(Input::Touches()[0].position, {300, 400}), 1)
      << Input::Touches()[0].position.x << " " << Input::Touches()[0].position.y;
}

TEST_F(WindowTest, TheSystemTellsTheSecondClickOfADoubleClick) {
  Open(450, 800);
  std::vector<int> tapCounts;
  const auto presses = [&] {
    for (const Touch& touch : Input::Touches()) {
      if (touch.phase == TouchPhase::Began) tapCounts.push_back(touch.tapCount);
    }
    return tapCounts.size();
  };
  Do("mousemove 225 400 click --repeat 2 --delay 80 1");
  ASSERT_TRUE(RunUntil([&] { return presses() == 2; }));
  // Well beyond any system's double-click time.
  const auto later = std::chrono::steady_clock::now() + 1500ms;
  ASSERT_TRUE(RunUntil([&] { return presses() == 2 && std::chrono::steady_clock::now() > later; }));
  Do("click 1");
  ASSERT_TRUE(RunUntil([&] { return presses() == 3; }));
  EXPECT_THAT(tapCounts, testing::ElementsAre(1, 2, 1));
}

TEST_F(WindowTest, KeysArriveUnderTheirNames) {
  Open(450, 800);
  for (const auto& [name, code] : {std::pair{"Escape", KeyCode::Escape},
                                   {"w", KeyCode::W},
                                   {"7", KeyCode::Alpha7},
                                   {"F11", KeyCode::F11},
                                   {"Left", KeyCode::LeftArrow},
                                   {"Shift_L", KeyCode::LeftShift}}) {
    Do(Format("key --window 0 {0}", name));
    EXPECT_TRUE(RunUntil([code = code] { return Input::GetKeyDown(code); })) << name;
  }
}

TEST_F(WindowTest, AFieldTakesTypingEditingKeysAndTheClipboard) {
  Open(450, 800);
  const Ref<InputField> field =
      Spawn(R"(<Template><Canvas><Input size="800 200"><Text bind="label"/></Input></Canvas></Template>)")
          ->GetComponentInChildren<InputField>();
  Do("mousemove 225 400 click 1");
  ASSERT_TRUE(RunUntil(Input::IsEnteringText));
  window->PollEvents();

  Platform::Get().SetClipboardText("파수꾼");
  Do("key --window 0 N o a x BackSpace ctrl+v");
  EXPECT_TRUE(RunUntil([&] { return field->GetText() == "Noa파수꾼"; })) << field->GetText();
}

/// A world under each effect that the frame's post pass draws, with the canvases over it, one frame after another.
class EffectsTest : public WindowTest {
 protected:
  struct Frame {
    const char* name;
    bool depthOfField;
    float motionBlur, radius, lensDistortion;
    Color color;
  };
  static constexpr Frame kFrames[] = {
      {"grading alone", false, 0, 0, 0, Color::Red()},
      {"the blur out of focus", true, 0, 0, 0, Color::Green()},
      {"with the camera's smear and the radial blur", true, 1, 1, 0, Color::Blue()},
      {"the smear alone", false, 1, 0, 0, Color::Red()},
      {"under the lens, with the blur", true, 0, 0, 0.3f, Color::Green()},
      {"the radial blur alone", false, 0, 1, 0, Color::Blue()},
  };

  void Open() {
    WindowTest::Open(450, 800);
    // A second window of the test's starts where the first left off.
    camera->Object()->SetPosition({0, 0, -10});
    FrameLoop::Step(kFrame, [&] { window->ShowFrame(); });
  }

  /// Shows each frame of the table, the camera moving between them, checks that the window showed it as it was drawn,
  /// and gives its pixels.
  std::vector<std::vector<uint8_t>> ShowFrames() {
    std::vector<std::vector<uint8_t>> drawn;
    for (int index = 0; const Frame& frame : kFrames) {
      SCOPED_TRACE(frame.name);
      volume->depthOfField = frame.depthOfField;
      volume->motionBlur = frame.motionBlur;
      volume->lensDistortion = frame.lensDistortion;
      volume->chromaticAberration = frame.lensDistortion;
      radial->SetBlurRadius(frame.radius);
      image->SetColor(frame.color);
      camera->Object()->SetPosition({0.3f * float(++index % 2), 0.2f * float(index % 3), -10});
      FrameLoop::Step(kFrame, [&] { window->ShowFrame(); });
      // Reading the frame waits until it is shown.
      const Ptr<Texture> picture = window->ReadFrame();
      drawn.emplace_back(picture->Pixels().begin(), picture->Pixels().end());
      EXPECT_EQ(DifferingFromShown(*picture), 0);
    }
    return drawn;
  }

  Ref<Camera> camera =
      Spawn(R"(<Template position="0 0 -10"><Camera postProcessing="true"/></Template>)")->GetComponent<Camera>();
  Ref<PostVolume> volume =
      Spawn(R"(<Template><PostVolume focusDistance="5" focusRange="1" vignette=".4" contrast="20"/></Template>)")
          ->GetComponent<PostVolume>();
  Ref<Qv::QvRadialBlur> radial = camera->Object()->AddComponent<Qv::QvRadialBlur>();
  Ref<SceneObject> near =
      Spawn(R"(<Template position="1 0 4"><MeshRenderer mesh="Box" material="Unlit _Color=#c96"/></Template>)");
  Ref<SceneObject> far = Spawn(
      R"(<Template position="-2 1 30" scale="6"><MeshRenderer mesh="Ball" material="Unlit _Color=#39f"/></Template>)");
  Ref<SceneObject> haze = Spawn(
      R"(<Template position="-1 -2 3"><MeshRenderer mesh="Quad" material="Distortion _DistortionStrength=2"/></Template>)");
  Ref<Image> image = Spawn(R"(<Template><Canvas><Image name="It" size="300 200" pos="200 300"/></Canvas></Template>)")
                         ->FindDescendant("It")
                         ->GetComponent<Image>();

 private:
  /// The pixels of the window that differ from the picture.
  int DifferingFromShown(Texture& picture) {
    const std::string shot = SaveFolder::Path() / "shown.rgb";
    if (Process(Format("import -window root -crop 450x800+0+0 -depth 8 rgb:'{0}'", shot)).Wait() != 0) return -1;
    const std::string shown = Files::ReadText(shot).value_or("");
    if (shown.size() != size_t(450 * 800 * 3)) return -1;
    const std::span<const uint8_t> pixels = picture.Pixels();
    int differing = 0;
    // The window's rows go down the screen, and the frame's up.
    for (size_t y = 0; y < 800; ++y) {
      for (size_t x = 0; x < 450; ++x) {
        const auto* pixel = reinterpret_cast<const uint8_t*>(&shown[((799 - y) * 450 + x) * 3]);
        differing += !std::equal(pixel, pixel + 3, &pixels[(y * 450 + x) * 4]);
      }
    }
    return differing;
  }
};

/// How the window reaches the display.
enum class Way { Egl, WithoutEgl };

std::string NameOf(const testing::TestParamInfo<Way>& way) { return way.param == Way::Egl ? "Egl" : "WithoutEgl"; }

/// On a display that has EGL, or one that has none, where the window opens through GLX and draws on one thread.
template <class Test>
class ByWay : public Test, public testing::WithParamInterface<Way> {
 protected:
  void SetUp() override {
    // The graphics library then finds no driver for EGL.
    if (GetParam() == Way::WithoutEgl) setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent.json", true);
    Test::SetUp();
  }
};
using WindowWayTest = ByWay<EffectsTest>;
using GalleryWayTest = ByWay<WindowTest>;

// Where a second context finishes the frames and shows them while this thread begins the next, the window must still
// show each frame whole, as the game drew it; and on a display without EGL, the window opens through GLX and shows the
// frames that this thread draws alone.
TEST_P(WindowWayTest, TheWindowShowsEachFrameAsItWasDrawn) {
  Open();
  EXPECT_EQ(window->DrawsApart(), GetParam() == Way::Egl);
  const std::vector<std::vector<uint8_t>> frames = ShowFrames();
  EXPECT_EQ(std::set(frames.begin(), frames.end()).size(), frames.size()) << "each frame differs from the others";
}

INSTANTIATE_TEST_SUITE_P(Displays, WindowWayTest, testing::Values(Way::Egl, Way::WithoutEgl), NameOf);

// Where the second context shows the frames, each reaches the display after this thread handed it over, and after the
// one before it: the time between two of them is what the player waits.
TEST_F(EffectsTest, TheWindowSaysWhenEachFrameReachedTheDisplay) {
  Open();
  ASSERT_TRUE(window->ShowsApart());
  window->AwaitShown();
  const uint64_t before = window->TimesShown();
  std::vector<std::chrono::steady_clock::time_point> handed;
  for (int frame = 0; frame < 5; ++frame) {
    handed.push_back(std::chrono::steady_clock::now());
    FrameLoop::Step(kFrame, [&] { window->ShowFrame(); });
  }
  window->AwaitShown();
  ASSERT_EQ(window->TimesShown(), before + handed.size());
  for (size_t frame = 0; frame < handed.size(); ++frame) {
    EXPECT_GT(window->ShownAt(before + frame), handed[frame]) << frame;
    if (frame > 0) EXPECT_GT(window->ShownAt(before + frame), window->ShownAt(before + frame - 1)) << frame;
  }
}

// A window through GLX draws everything on this thread, which must come to the same pixels as two threads do.
TEST_F(EffectsTest, EveryEffectLooksTheSameDrawnOnOneThreadAsOnTwo) {
  Open();
  ASSERT_TRUE(window->DrawsApart());
  const std::vector<std::vector<uint8_t>> apart = ShowFrames();
  window.reset();
  setenv("SDL_VIDEO_X11_FORCE_EGL", "0", true);
  Open();
  ASSERT_FALSE(window->DrawsApart());
  const std::vector<std::vector<uint8_t>> together = ShowFrames();
  ASSERT_EQ(apart.size(), together.size());
  for (size_t index = 0; index < apart.size(); ++index) EXPECT_TRUE(apart[index] == together[index]) << index;
}

TEST_P(GalleryWayTest, TheGalleryAnswersTheMouseAndTheBackKey) {
  Open(450, 800);
  EXPECT_EQ(window->DrawsApart(), GetParam() == Way::Egl);
  GameSession session;
  session.StartFrom("Gallery");
  const auto click = [&](const char* name) {
    const auto target = [name] { return Scene::FindObject(name); };
    const double settled = Time::UnscaledNow() + 1;
    ASSERT_TRUE(
        RunUntil([&] { return Time::UnscaledNow() > settled && target() && UiProbe::Obstacle(target()).empty(); }));
    const Vector2 point = UiProbe::Center(target());
    Do(Format("mousemove {0} {1} click 1", int(point.x), Screen::Height() - int(point.y)));
  };

  click("Start");
  EXPECT_TRUE(RunUntil([] { return UiProbe::OwnText(Scene::FindObject("report")) == "Start"; }));
  click("Rewards");
  ASSERT_TRUE(
      RunUntil([] { return Scene::FindObject("Accept") && UiProbe::Obstacle(Scene::FindObject("Accept")).empty(); }));
  StepFor(1);
  Do("key --window 0 Escape");
  EXPECT_TRUE(RunUntil([] { return !Scene::FindObject("Accept"); }));
}

INSTANTIATE_TEST_SUITE_P(Displays, GalleryWayTest, testing::Values(Way::Egl, Way::WithoutEgl), NameOf);

TEST_F(WindowTest, TheProgramOpensAWindowAndEndsCleanlyWhenAsked) {
  const std::filesystem::path saves = SaveFolder::Path() / "saves";
  Process game(Format("env SDL_AUDIODRIVER=dummy {0} --scene Gallery --data-dir '{1}'", GameProgram(), saves.string()));
  Do("windowsize %1 600 700");
  EXPECT_EQ(game.Stop(), EXIT_SUCCESS);
  EXPECT_TRUE(std::filesystem::is_directory(saves));
}

TEST_F(WindowTest, TheGalleryAnswersTheMouseAndTheKeyboard) {
  Open(450, 800);
  Resources::MountPackedBundles();
  Qv::QvLocaleTable::Initialize();
  Scene::LoadNow("Gallery");
  const auto click = [&](std::string_view name) {
    ASSERT_TRUE(
        RunUntil([&] { return Scene::FindObject(name) && UiProbe::Obstacle(Scene::FindObject(name)).empty(); }));
    const Vector2 center = UiProbe::Center(Scene::FindObject(name));
    Do(Format("mousemove {0:F0} {1:F0} click 1", center.x, Screen::Height() - center.y));
  };

  click("Rewards");
  ASSERT_TRUE(RunUntil([] { return Qv::QvUIManager::OpenedPopupCount() == 2; }));
  StepFor(0.5f);
  Do("key --window 0 Escape");
  ASSERT_TRUE(RunUntil([] { return Qv::QvUIManager::OpenedPopupCount() == 1; }));

  click("Tab2");
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scene::FindComponent<RecyclingScrollView>()); }));
  Do("mousemove 225 400 click --repeat 3 5");
  EXPECT_TRUE(RunUntil([] { return Scene::FindComponent<RecyclingScrollView>()->VerticalPosition() < 1; }));
}

// Started by the game beside itself while its title waits, with no display of its own.
TEST_F(WorldTest, TheProgramPreparesTheDriverWithoutAWindowAndSaysSo) {
  const std::filesystem::path saves = SaveFolder::Path() / "saves";
  std::filesystem::create_directories(saves);
  const std::string command = Format("env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy {0} {1} --data-dir '{2}'",
                                     GameProgram(), DriverPreparation::kOption, saves.string());
  EXPECT_EQ(Process(command).Wait(), EXIT_SUCCESS);
  EXPECT_EQ(Files::ReadText(saves / "driver-prepared"), Device::ApplicationVersion());
}

TEST_F(WorldTest, TheProgramExplainsABadStartInOneLine) {
  const std::filesystem::path messages = SaveFolder::Path() / "messages";
  for (const auto& [arguments, cause] :
       {std::pair{"", "no display"}, {"--lang fr", "--lang"}, {"--server x", "http"}}) {
    const std::string command = Format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {0} {1} 2>'{2}'",
                                       GameProgram(), arguments, messages.string());
    EXPECT_EQ(Process(command).Wait(), EXIT_FAILURE);
    const std::string said = *Files::ReadText(messages);
    EXPECT_THAT(said, testing::HasSubstr(cause));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  }
}

}  // namespace
