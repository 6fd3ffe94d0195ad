#include "tools/drive/Driver.h"

#include <cstring>

#include "base/Files.h"
#include "battle/world/system/InGameGraphicOptionManager.h"
#include "engine/assets/Preferences.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/desktop/SdlAudio.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/text/Fonts.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "support/base/CapturedLog.h"
#include "support/engine/WorldTest.h"
#include "tools/drive/SoundLog.h"

using testing::HasSubstr;

/// What the buttons of the scene below do.
class DriverProbe : public Component {
  COMPONENT(DriverProbe, Component)

  void Describe(Fields& f) override {
    FIELDS(f, _count);
    METHODS(f, Count, Complain, Throw, Waste, Quit, Hum, Chime, Fight, Leave);
  }
  void OnFrame() override {
    if (Input::GetKeyDown(KeyCode::Escape)) ++backs;
    if (_wasteful) _waste = std::make_unique<int64_t>(Time::FrameCount());
  }

  void Count() { _count->SetText("<b>Taps</b> " + std::to_string(++taps)); }
  void Complain() { Log::Error("the lamp is out"); }
  void Throw() { throw std::runtime_error("the lamp burst"); }
  void Waste() { _wasteful = true; }
  /// A clip that holds one value, so that the device's output shows its volume.
  void Hum() { Sound("Hum", kHumLevel, true, 0.5f); }
  void Chime() { Sound("Chime", kHumLevel, false, 1); }
  /// A battle's scene, which the game's own name for it tells from the others.
  void Fight() { Scene::Load("D_InGame"); }
  void Leave() { Scene::Load("Lobby"); }
  void Quit() {
    FrameLoop::RequestQuit();
    tapsAtQuit = taps;
  }

  static inline int taps = 0, tapsAtQuit = -1, backs = 0;
  static constexpr int16_t kHumLevel = 8000;

 private:
  void Sound(std::string name, int16_t level, bool loop, float volume) {
    const Ref<AudioSource> source = Object()->AddComponent<AudioSource>();
    source->clip = New<AudioClip>(std::move(name), std::vector<int16_t>(AudioClip::kSampleRate / 10, level));
    source->loop = loop;
    source->volume = volume;
    source->Play();
  }

  Ref<Text> _count;
  bool _wasteful = false;
  std::unique_ptr<int64_t> _waste;
};
DEFINE_COMPONENT(DriverProbe)

/// Comes over the buttons once a finger is down, as a busy indicator does, and goes after so many frames.
class DriverCover : public Component {
  COMPONENT(DriverCover, Component)

  void Describe(Fields& f) override { FIELDS(f, _lid, _frames); }
  void OnFrame() override {
    _framesDown = Input::Touches().empty() ? 0 : _framesDown + 1;
    _lid->SetActive(_framesDown > 0 && _framesDown <= _frames);
  }

 private:
  Ref<SceneObject> _lid;
  int _frames = 0, _framesDown = 0;
};
DEFINE_COMPONENT(DriverCover)

namespace {

constexpr std::string_view kButtons = R"(
<Scene><Canvas name="Screen"><DriverProbe/>
  <Text name="Count" bind="_count" size="600 100" pos="0 800"/>
  <Text name="Cramped" size="20 20" pos="0 700" text="Far too long for this"/>
  <Button name="Add" size="900 300" pos="0 500" click="Count"><Text text="Add one"/></Button>
  <Button name="Locked" size="200 100" pos="0 200" click="Count" interactable="false"/>
  <Button name="Under" size="200 100" click="Count"/>
  <Panel name="Lid" size="300 200" touch="true"/>
  <Button name="Away" size="200 100" pos="900 0" click="Count"/>
  <Button name="Hidden" size="200 100" pos="0 -200" click="Count" active="false"/>
</Canvas></Scene>)";

constexpr std::string_view kFaults = R"(
<Scene><Canvas><DriverProbe/><Text bind="_count" size="600 100" pos="0 800"/>
  <Button name="Fault" size="200 100" pos="0 200" click="Complain"/>
  <Button name="Fault" size="200 100" click="Throw"/>
  <Button name="Waste" size="200 100" pos="0 -200" click="Waste"/>
</Canvas></Scene>)";

constexpr std::string_view kExit = R"(
<Scene><Canvas><DriverProbe/><Text bind="_count" size="600 100" pos="0 800"/>
  <Button name="Add" size="900 300" pos="0 500" click="Count"/>
  <Button name="Quit" size="200 100" click="Quit"/>
</Canvas></Scene>)";

constexpr std::string_view kCovers = R"(
<Scene><Canvas><DriverProbe/><Text bind="_count" size="600 100" pos="0 800"/>
  <Button name="Brief" size="200 100" pos="0 400" click="Count"/>
  <Panel name="BriefLid" size="300 200" pos="0 400" touch="true" active="false"/>
  <DriverCover _lid="BriefLid" _frames="10"/>
  <Button name="Long" size="200 100" click="Count"/>
  <Panel name="LongLid" size="300 200" touch="true" active="false"/>
  <DriverCover _lid="LongLid" _frames="100000"/>
</Canvas></Scene>)";

constexpr std::string_view kSounds = R"(
<Scene><Canvas><DriverProbe/><Text bind="_count" size="600 100" pos="0 800"/>
  <Button name="Hum" size="200 100" pos="0 200" click="Hum"/>
  <Button name="Chime" size="200 100" click="Chime"/>
</Canvas></Scene>)";

constexpr std::string_view kLobby = R"(
<Scene><Canvas><DriverProbe/><Button name="Fight" size="200 100" click="Fight"/></Canvas></Scene>)";

constexpr std::string_view kBattle = R"(
<Scene><Canvas><DriverProbe/>
  <Button name="Leave" size="200 100" pos="0 200" click="Leave"/>
  <Button name="Again" size="200 100" click="Fight"/>
</Canvas></Scene>)";

/// Two copies of one box before the camera, and a third behind it.
constexpr std::string_view kBoxes = R"(
<Scene><Object position="0 0 -10"><Camera/></Object>
  <Object position="-1 0 0"><MeshRenderer mesh="Box"/></Object><Object position="1 0 0"><MeshRenderer mesh="Box"/></Object>
  <Object position="0 0 -20"><MeshRenderer mesh="Box"/></Object>
</Scene>)";

class DriverTest : public WorldTest {
 protected:
  DriverTest() {
    Resources::Provide("Scenes/Buttons.xml", kButtons);
    Resources::Provide("Scenes/Faults.xml", kFaults);
    Resources::Provide("Scenes/Exit.xml", kExit);
    Resources::Provide("Scenes/Covers.xml", kCovers);
    Resources::Provide("Scenes/Sounds.xml", kSounds);
    Resources::Provide("Scenes/Boxes.xml", kBoxes);
    Resources::Provide("Scenes/Lobby.xml", kLobby);
    Resources::Provide("Scenes/D_InGame.xml", kBattle);
  }

  /// The failure, or nothing.
  std::string Play(const std::string& script, Driver::Options options = {}) {
    DriverProbe::taps = 0;
    Files::WriteText(folder / "test.play", script, Files::Durability::SurvivesKill);
    try {
      Driver(options).Play(ReadPlayScript(folder / "test.play"));
      return "";
    } catch (const std::exception& error) {
      return error.what();
    }
  }

  const std::filesystem::path folder = SaveFolder::Path();
  const CapturedLog log{CapturedLog::kExceptions};
};

TEST_F(DriverTest, TapsByNamePathAndLabel) {
  Files::WriteText(folder / "steps/open.play", "scene Buttons  # a comment\n");
  EXPECT_EQ(Play("include steps/open.play\ntap Add\ntap Screen/Add 0.5\ntap \"text:Add one\"\n"
                 "expect-text Screen Taps 3\nexpect-blocked Under\nexpect-gone Hidden"),
            "");
}

TEST_F(DriverTest, AFailureNamesItsLineAndCause) {
  const std::pair<std::string, std::string> cases[] = {
      {"tap Locked", "Locked is disabled"},
      {"tap Under", "Under is covered by Screen/Lid"},
      {"tap Away", "Away is off the screen"},
      {"tap Hidden", "Hidden is not there"},
      {"wait-for Lid/Add 1", "Lid/Add is not there"},
      {"wait-gone Add 1", "Add is still there"},
      {"expect-text Add Add", R"(Add shows "Add one", not "Add")"},
      {"expect-blocked Add", "Screen/Add can be tapped"},
      {"expect-texts-fit", "the text does not fit in Screen/Cramped"},
      {"type hello", "no input field has the focus"},
      {"expect-error lamp", "the error \"lamp\" never came"},
      {"wait soon", "\"soon\" is not a number"},
      {"drag Add 1", "expected drag OBJECT DX DY [SECONDS]"},
      {"dance", "unknown command"},
      {"tap \"Add", "a quote is not closed"},
      {"include test.play", "the includes go round in a circle"},
      {"scene Nowhere", "there is no scene"},
  };
  for (const auto& [line, cause] : cases) {
    EXPECT_THAT(Play("scene Buttons\n" + line), HasSubstr("test.play:2: " + cause));
    EXPECT_EQ(DriverProbe::taps, 0) << line;
  }
}

TEST_F(DriverTest, AForbiddenTextFailsTheRunOnceItShows) {
  const std::string played = Play("scene Buttons\nforbid-text Taps 2\ntap Add\nwait 1\ntap Add\nwait 1");
  EXPECT_THAT(played, HasSubstr("test.play:6: Screen/Count shows \"Taps 2\", forbidden since "));
  EXPECT_THAT(played, testing::Not(HasSubstr("test.play:4")));
  EXPECT_EQ(DriverProbe::taps, 2);
}

TEST_F(DriverTest, APressHoldsTheFingerDownUntilItsRelease) {
  EXPECT_EQ(Play("scene Buttons\npress Add\nwait 1\nexpect-text Count \"\"\nrelease\nexpect-text Count \"Taps 1\""),
            "");

  const std::pair<std::string, std::string> misuses[] = {
      {"release", "test.play:2: no finger is pressed"},
      {"press Add\ntap Add", "test.play:3: a finger is still pressed; release it first"},
      {"press Add\ndrag Add 0 10", "test.play:3: a finger is still pressed; release it first"},
      {"press Add\nwait 1", "a press was never released"},
      {"press Locked", "test.play:2: Locked is disabled"},
  };
  for (const auto& [lines, cause] : misuses) {
    EXPECT_THAT(Play("scene Buttons\n" + lines), HasSubstr(cause));
    EXPECT_EQ(DriverProbe::taps, 0) << lines;
  }
}

TEST_F(DriverTest, ATapOutlastsWhatComesBrieflyOverItsControl) {
  EXPECT_EQ(Play("scene Covers\ntap Brief"), "");
  EXPECT_EQ(DriverProbe::taps, 1);
  EXPECT_THAT(Play("scene Covers\ntap Long"),
              HasSubstr("test.play:2: Long was covered by Canvas/LongLid while the finger was down"));
  EXPECT_EQ(DriverProbe::taps, 0);
}

TEST_F(DriverTest, BackFailsWhileTheGameTakesNoBackKey) {
  Qv::QvUIManager::EnableHardwareButton = false;
  EXPECT_THAT(Play("scene Buttons\nback"), HasSubstr("test.play:2: the game takes no back key"));
  Qv::QvUIManager::EnableHardwareButton = true;
  EXPECT_EQ(Play("scene Buttons\nback"), "");
}

TEST_F(DriverTest, ScriptsHearWhatTheGameLetsSound) {
  EXPECT_EQ(Play("scene Sounds\nexpect-music none\nexpect-sound none\ntap Hum\nexpect-music Hum\ntap "
                 "Chime\nexpect-sound Chime"),
            "");
  const std::pair<std::string, std::string> cases[] = {
      {"tap Hum\nexpect-music none", "test.play:3: the music is Hum, not none"},
      {"tap Chime\nexpect-music Chime", "test.play:3: the music is nothing, not Chime"},
      {"tap Chime\nexpect-sound Hum", "test.play:3: Hum was not heard, but Chime"},
      {"tap Chime\nexpect-sound none", "test.play:3: Chime was heard"},
      // Each clip is heard once: the check takes what came before it.
      {"tap Chime\nexpect-sound Chime\nexpect-sound Chime", "test.play:4: Chime was not heard, but nothing"},
  };
  for (const auto& [lines, cause] : cases) EXPECT_THAT(Play("scene Sounds\n" + lines), HasSubstr(cause));
}

TEST_F(DriverTest, TheSoundFileHoldsTheMixAtItsVolume) {
  const std::string file = folder / "sound.raw";
  ASSERT_EQ(Play("scene Sounds\ntap Hum\nwait 0.5", {.soundFile = file}), "");
  const Bytes written = Files::Read(file).value_or(Bytes());
  std::vector<int16_t> samples(written.size() / sizeof(int16_t));
  std::memcpy(samples.data(), written.data(), std::span(samples).size_bytes());
  // The device keeps up with the game, which the file shows by its length.
  EXPECT_GT(samples.size(), AudioClip::kSampleRate / 4);
  // At half its volume, raised as the player hears it.
  const auto hum = int16_t(std::lround(DriverProbe::kHumLevel / 2 * SdlAudio::kHeadroom * SdlAudio::kMakeUpGain));
  EXPECT_EQ(std::ranges::count(samples, hum), std::ssize(samples) - std::ranges::count(samples, 0));
  EXPECT_GT(std::ranges::count(samples, hum), AudioClip::kSampleRate / 10);
}

TEST_F(DriverTest, OnlyAnnouncedErrorsAndExceptionsPass) {
  EXPECT_THAT(Play("scene Faults\ntap Fault[0]"), HasSubstr(":2: the game logged an error: the lamp is out"));
  EXPECT_THAT(Play("scene Faults\nexpect-error is out\ntap Fault[0]\ntap Fault[1]"),
              HasSubstr(":4: the game caught an exception"));
  EXPECT_EQ(Play("scene Faults\nexpect-error the lamp\ntap Fault[0]\ntap Fault[1]"), "");
}

TEST_F(DriverTest, TheMonkeyRepeatsItselfForASeed) {
  const auto tapsAndFrames = [&](int seed) {
    const int64_t start = Time::FrameCount();
    EXPECT_EQ(Play("scene Buttons\nmonkey 200", {.seed = seed}), "");
    return std::pair(DriverProbe::taps, Time::FrameCount() - start);
  };
  const auto once = tapsAndFrames(7);
  EXPECT_GT(once.first, 100);
  EXPECT_EQ(tapsAndFrames(7), once);
  EXPECT_NE(tapsAndFrames(8), once);
}

TEST_F(DriverTest, TheMonkeyLeavesTheBackKeyAloneWhileNothingIsOpenThatItWouldClose) {
  DriverProbe::backs = 0;
  ASSERT_EQ(Play("scene Buttons\nmonkey 300"), "");
  EXPECT_EQ(DriverProbe::backs, 0);
  ASSERT_EQ(Play("scene Buttons\nback"), "");
  EXPECT_EQ(DriverProbe::backs, 1);
}

// Played here without a file to start the game again from, the monkey whose game quits early fails, where the
// program would go on in a new process; it does not pass for moves it never made.
TEST_F(DriverTest, TheMonkeyStartsTheGameAgainWhenItQuitsAndFailsWhereNothingItDoesLeadsAnywhere) {
  EXPECT_THAT(Play("scene Exit\nmonkey 5000\nwait 1\ntap Add"),
              HasSubstr("test.play:2: a game played without its script file cannot start again"));
  EXPECT_EQ(DriverProbe::taps, DriverProbe::tapsAtQuit);
  EXPECT_THAT(Play("scene Exit\ntap Quit\nmonkey 10"),
              HasSubstr("test.play:3: the game quit before the monkey's first move"));

  EXPECT_THAT(Play("scene Buttons\nmonkey 5000"), HasSubstr("test.play:2: a dead end: 1000 moves changed nothing in "));
}

TEST_F(DriverTest, StatisticsCoverTheFramesAfterMeasure) {
  const std::string file = folder / "stats.json";
  ASSERT_EQ(Play("scene Faults\ntap Waste\nwait 1\nmeasure\nwait 0.5", {.statsFile = file}), "");
  const Json stats = Json::Parse(*Files::ReadText(file));
  EXPECT_EQ(stats["frames"].AsInt(), 30);
  EXPECT_GT(stats["peak_memory_mb"].AsInt(), 0);
  EXPECT_GT(stats["resident_mb"].AsInt(), 0);
  EXPECT_LE(stats["resident_mb"].AsInt(), stats["peak_memory_mb"].AsInt()) << "what it holds at the end, not its peak";
  EXPECT_GT(stats["update_ms"]["worst"].AsFloat(), 0);
#if !__has_feature(address_sanitizer)
  EXPECT_EQ(stats["allocations"]["median"].AsInt(), 1);
  EXPECT_THAT(Play("scene Faults\nmeasure\ntap Waste\nexpect-at-most allocations worst 0"), HasSubstr(":4: the worst"));
#endif
}

// The quality that a first start suggests follows the processors, and so would every picture of a battle. Once the
// run ends, what plays after it in the process asks the machine again.
TEST_F(DriverTest, ARunSuggestsTheSameQualityOnAnyMachineUnlessToldToAskTheMachine) {
  const int threads = std::exchange(Device::softwareRasterThreads, 1);
  for (const bool machine : {false, true}) {
    SCOPED_TRACE(machine ? "the machine's" : "pinned");
    {
      Driver driver({.machineQuality = machine});
      EXPECT_EQ(InGameGraphicOptionManager::SuggestQuality(), machine ? eQualityType::Low : eQualityType::High);
      // One started inside it pins its own, and gives back the first run's as it ends.
      { Driver inner({.machineQuality = !machine}); }
      EXPECT_EQ(InGameGraphicOptionManager::SuggestQuality(), machine ? eQualityType::Low : eQualityType::High);
    }
    EXPECT_EQ(InGameGraphicOptionManager::SuggestQuality(), eQualityType::Low);
  }
  Device::softwareRasterThreads = threads;
}

// The memory as each battle ends shows what a long session keeps from one battle to the next.
TEST_F(DriverTest, StatisticsNoteTheMemoryAsEachBattleEnds) {
  const std::string file = folder / "stats.json";
  // Another driver that takes statistics notes the battles for itself.
  const Driver beside({.statsFile = folder / "beside.json"});
  ASSERT_EQ(Play("scene Lobby\ntap Fight\nwait-for Again\ntap Again\nwait 0.5\ntap Leave\nwait-for Fight\n"
                 "tap Fight\nwait-for Leave\nmeasure\nwait 0.1",
                 {.statsFile = file}),
            "");
  const Json stats = Json::Parse(*Files::ReadText(file));
  // One battle left for the next and one for the lobby; the third is still on.
  ASSERT_EQ(stats["battles"].Items().size(), 2u);
  for (const Json& battle : stats["battles"].Items()) {
#if !__has_feature(address_sanitizer)
    // The address sanitizer's allocator keeps a heap of its own, which the C library's figures do not see.
    EXPECT_GT(battle["heap_mb"].AsInt(), 0);
#endif
    EXPECT_GT(battle["peak_memory_mb"].AsInt(), 0);
  }
  EXPECT_LE(stats["battles"][1]["peak_memory_mb"].AsInt(), stats["peak_memory_mb"].AsInt());

  ASSERT_EQ(Play("scene Lobby\nmeasure\nwait 0.1", {.statsFile = file}), "");
  EXPECT_FALSE(Json::Parse(*Files::ReadText(file)).Contains("battles"));
}

TEST_F(DriverTest, DrawnFramesCountWhatTheySendAndAreWeighedAgainstTheReferenceFrame) {
  const std::string file = folder / "stats.json";
  ASSERT_EQ(Play("scene Buttons\nmeasure\nwait 0.5", {.offscreen = true, .statsFile = file}), "");
  const Json stats = Json::Parse(*Files::ReadText(file));
  EXPECT_GT(stats["draw_calls"]["median"].AsInt(), 0);
  // A still interface's vertices, program and uniforms stay where they are: nothing goes to the driver again.
  EXPECT_EQ(stats["upload_bytes"]["median"].AsInt(), 0);
  EXPECT_EQ(stats["program_changes"]["median"].AsInt(), 0);
  EXPECT_EQ(stats["uniform_uploads"]["median"].AsInt(), 0);
  EXPECT_EQ(stats["mesh_vertices"]["median"].AsInt(), 0);
  EXPECT_GT(stats["render_ms"]["median"].AsFloat(), 0);
  // The main thread works for no longer than the frame takes, whatever it waits for.
  EXPECT_GT(stats["render_cpu_ms"]["median"].AsFloat(), 0);
  EXPECT_LE(stats["render_cpu_ms"]["worst"].AsFloat(), stats["render_ms"]["worst"].AsFloat() + 0.05f);
  // The software renderer's own threads are weighed apart from whatever else shares the processors.
  ASSERT_TRUE(stats.Contains("raster_threads_ms"));
  EXPECT_GE(stats["raster_threads_ms"].AsFloat(), 0);

  const float reference = stats["reference_ms"]["median"].AsFloat();
  EXPECT_GT(reference, 0);
  EXPECT_FLOAT_EQ(stats["render_ratio"].AsFloat(), stats["render_ms"]["median"].AsFloat() / reference);
  // Each copy of a mesh in view counts, whether it goes to the driver alone or with the others.
  ASSERT_EQ(Play("scene Boxes\nmeasure\nwait 0.5", {.offscreen = true, .statsFile = file}), "");
  const Json boxes = Json::Parse(*Files::ReadText(file));
  const Ptr<Mesh> box = Mesh::Load("Box");
  EXPECT_EQ(boxes["mesh_vertices"]["median"].AsInt(), 2 * box->vertices.size());
  EXPECT_EQ(boxes["mesh_triangles"]["worst"].AsInt(), 2 * box->indices.size() / 3);

  // Without drawing there is nothing to weigh.
  ASSERT_EQ(Play("scene Buttons\nmeasure\nwait 0.5", {.statsFile = file}), "");
  EXPECT_FALSE(Json::Parse(*Files::ReadText(file)).Contains("render_ratio"));
}

// Each glyph takes the room that its page has when it is first drawn, and a glyph read at another place comes out a few
// levels apart at its edges, so a shot after frames not drawn must find the glyphs made as a run that draws every frame
// would have made them: in the frames in which their texts first showed.
TEST_F(DriverTest, FramesNotDrawnMakeTheGlyphsOfTheTextsThatTheyShow) {
  Resources::Provide("Scenes/Rare.xml", "<Scene><Canvas><Text size='600 100' text='\u00DE'/></Canvas></Scene>");
  const Glyph& glyph = Fonts::Find(U'\u00DE', false);
  ASSERT_FALSE(glyph.rasterized);
  ASSERT_EQ(Play("scene Rare\nwait 0.1\n"), "");
  EXPECT_FALSE(glyph.rasterized) << "made with nothing to draw on";
  ASSERT_EQ(Play("scene Rare\nwait 0.1\n", {.offscreen = true}), "");
  EXPECT_TRUE(glyph.rasterized);
  EXPECT_NE(glyph.texture, nullptr);
}

TEST(SoundLogTest, NotesTheClipsStartedOnlyWhileAsked) {
  SoundLog log;
  const Ptr<AudioClip> clip = New<AudioClip>("Level", std::vector<int16_t>(100, 1));
  log.Play(0, clip, false, 1);
  ASSERT_EQ(log.TakeStarts().size(), 1u);
  log.NoteStarts(false);
  log.Play(1, clip, false, 1);
  log.SetVolume(1, 0.5f);
  EXPECT_TRUE(log.TakeStarts().empty());
}

}  // namespace
