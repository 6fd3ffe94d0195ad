#include "tools/drive/Driver.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Text.h"
#include "battle/world/system/InGameGraphicOptionManager.h"
#include "engine/desktop/GlDevice.h"
#include "engine/desktop/ReferenceFrame.h"
#include "engine/desktop/SdlAudio.h"
#include "engine/desktop/SecondContext.h"
#include "engine/desktop/Window.h"
#include "engine/http/HttpRequest.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Screen.h"
#include "engine/render/PictureFile.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "services/rooms/RoomClient.h"
#include "startup/OptionManager.h"
#include "tools/drive/Allocations.h"
#include "tools/drive/ObjectQuery.h"
#include "tools/drive/PlayCommand.h"
#include "tools/drive/UiProbe.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kRequestPatience = 120s;
/// Keeps the dice of each seed's resumed monkeys apart, for runs of fewer moves than this.
constexpr int64_t kMonkeySeedStride = 1'000'003;
/// A message stays up for seconds, so a look every tenth of a second sees it without reading every text each frame.
constexpr int64_t kForbiddenTextFrames = 6;

/// Where a run's clock starts unless the script sets it: an afternoon far from the daily resets.
const DateTime kDefaultStart(2026, 12, 26, 12, 0, 0);

/// The reference frame is timed in runs of this many, each after a few drawings untimed: the first ones after other
/// work take longer, as the driver's threads and the caches turn to it, where the frames weighed against it are each
/// drawn after one like it.
constexpr size_t kReferenceRun = 10;
constexpr int kReferenceWarmUp = 2;
/// Offscreen, a run of them is timed after each of this many measured frames as well as at both ends, so that the
/// reference sees the load and the clock speed of the whole measured time rather than of its first and last moments.
/// The frame after such a run begins with nothing of the one before to wait for, one frame in so many.
constexpr size_t kFramesPerReferenceRun = 300;
/// At least this many reference times weigh a run: what a short run lacks is timed at its end.
constexpr size_t kReferenceFrames = 60;

bool SharesARoom() {
  if (!RoomClient::IsCurrentConnected()) return false;
  const Ptr<Room> room = RoomClient::Current().CurrentRoom();
  return room && room->players.size() > 1;
}

float MillisecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<float, std::milli>(SteadyClock::now() - start).count();
}

/// The processor time of the calling thread, which work on other threads does not lengthen.
float ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return float(now.tv_sec) * 1000 + float(now.tv_nsec) / 1e6f;
}

/// The pages that the calling thread has touched for the first time, or again after they were given back.
long ThreadPageFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

/// The processor time that the threads of this process that the software renderer rasterises on have taken, which
/// tells its work on the frames apart from what else runs on the same cores; nothing under another driver.
std::optional<float> RasterThreadsMilliseconds() {
  if (Device::softwareRasterThreads == 0) return std::nullopt;
  constexpr std::string_view kRasterThread = "llvmpipe-";
  const float millisecondsPerTick = 1000.0f / float(sysconf(_SC_CLK_TCK));
  std::error_code failure;
  uint64_t ticks = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", failure)) {
    // A file of the system's that tells no size, so read as a stream.
    std::ifstream file(task.path() / "stat");
    std::string stat;
    std::getline(file, stat);
    // The name stands in brackets, and may hold spaces; the times spent in the program and in the system follow it
    // as the twelfth and thirteenth fields.
    const size_t open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) continue;
    if (!std::string_view(stat).substr(open + 1, close - open - 1).starts_with(kRasterThread)) continue;
    std::istringstream fields(stat.substr(close + 1));
    std::string skipped;
    for (int field = 0; field < 11; ++field) fields >> skipped;
    uint64_t user = 0, system = 0;
    if (fields >> user >> system) ticks += user + system;
  }
  return float(ticks) * millisecondsPerTick;
}

/// Runs `work` and puts the line's place before whatever it throws.
void At(const PlayLine& line, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    throw std::runtime_error(line.place + ": " + error.what());
  }
}

}  // namespace

Driver::Driver(Options options)
    : _options(std::move(options)),
      _dice(_options.seed),
      _serverUrl(LaunchOptions::Get().serverUrl),
      _displayHeight(Screen::Height()),
      _resumedMonkey(_options.monkeyMovesMade > 0) {
  Random::Seed(_options.seed);
  // What a first start suggests follows the machine, and a seeded run must draw alike on any.
  _suggestionBefore = std::exchange(InGameGraphicOptionManager::pinnedSuggestion,
                                    _options.machineQuality ? std::nullopt : std::optional(eQualityType::High));
  // A monkey that goes on after a restart takes other fingers than it took from the start.
  if (_options.monkeyMovesMade > 0) _dice.Seed(_options.seed * kMonkeySeedStride + _options.monkeyMovesMade);
  // Not the system's time, so that a run repeats exactly whenever and on whatever machine it plays; but a server of
  // its own keeps the system's, and a party's games start from it.
  const std::string& start = LaunchOptions::Get().clock;
  const DateTime unset = _serverUrl.empty() ? kDefaultStart : Clock::UtcNow();
  Clock::Set(start.empty() ? unset : DateTime::Parse(start).value_or(unset));
  // What the frame's second context allocates counts in the frame that waits for it, as it would on this thread.
  SecondContext::allocationCount = AllocationCount;
  SecondContext::countAllocations = CountAllocations;
  if (_options.offscreen) _window = std::make_unique<Window>("Nightwarden", Window::Kind::Offscreen);
  if (_options.window) {
    _window = std::make_unique<Window>("Nightwarden", Window::Kind::Visible);
    _displayHeight = Screen::Height();
  }
  if (!_options.soundFile.empty()) OpenSoundFile();
  _sounds.emplace();
  // Goes with the driver.
  if (!_options.statsFile.empty()) Scene::onLoaded.Add(this, &Driver::OnSceneLoaded);
}

Driver::~Driver() {
  // A finger that a failed script left down would still be down for whatever plays next in this process.
  if (_heldFinger) Input::Feed::TouchUp(*_heldFinger);
  // Whatever plays next in this process suggests its quality as it would have without this run.
  InGameGraphicOptionManager::pinnedSuggestion = _suggestionBefore;
}

void Driver::OpenSoundFile() {
  setenv("SDL_AUDIODRIVER", "disk", true);
  setenv("SDL_DISKAUDIOFILE", _options.soundFile.c_str(), true);
  _soundDevice = std::make_unique<SdlAudio>();
  if (&AudioOutput::Get() != _soundDevice.get()) throw std::runtime_error("the sound file could not be opened");
  _realFrameEnd = SteadyClock::now();
}

void Driver::Play(const std::vector<PlayLine>& script) {
  for (const PlayLine& line : script) At(line, [&] { PlayCommand::For(line); });
  _measuring = !_options.statsFile.empty() && std::ranges::count(script, "measure", &PlayLine::command) == 0;
  if (_measuring) _rasterStartMs = RasterThreadsMilliseconds();
  // Only a script that asks what was heard needs the clips noted, which a long run would otherwise keep by thousands.
  _sounds->NoteStarts(std::ranges::count(script, "expect-sound", &PlayLine::command) > 0);

  _session.emplace();
  for (_nextLine = _options.firstLine; _nextLine < script.size() && !_handedOver;) {
    const PlayLine& line = script[_nextLine++];
    At(line, [&] { Run(line); });
  }
  _session.reset();
  if (_heldFinger) throw std::runtime_error("a press was never released");
  _errors.ThrowIfUnannounced();
  _errors.ThrowIfAnnouncedInVain();
  // The restarted game measured the rest, and wrote the statistics.
  if (_handedOver || _options.statsFile.empty()) return;
  const std::optional<float> rasterEndMs = RasterThreadsMilliseconds();
  const float referenceRasterMs = _referenceRasterMs;
  if (_measuring && _window && _options.window) {
    // The last frames reach the display meanwhile.
    _window->AwaitShown();
    TakeShownTimes();
  }
  if (_measuring) TimeReferenceFrames(std::max(_referenceMs.size() + kReferenceRun, kReferenceFrames));
  Json report = Summarize(_frames, _referenceMs);
  if (_rasterStartMs && rasterEndMs && !_frames.empty())
    report.Set("raster_threads_ms", (*rasterEndMs - *_rasterStartMs - referenceRasterMs) / float(_frames.size()));
  if (_options.window) AddFramesShown(report, _frames, _targetFrameRate, _targetQuality);
  if (!_memoryAfterBattles.empty()) report.Set("battles", Json::Array(std::move(_memoryAfterBattles)));
  Files::WriteText(_options.statsFile, report.Dump(2) + "\n");
}

void Driver::OnSceneLoaded(Ref<Scene> scene, SceneLoadMode mode) {
  // A battle's level comes in beside it; the scene loaded in its place, the lobby or the next battle, ends it.
  if (!scene || mode != SceneLoadMode::Single) return;
  if (std::exchange(_inBattle, Strings::ToLower(scene->Name()).starts_with("d_ingame")))
    _memoryAfterBattles.push_back(MemoryNow());
}

void Driver::Run(const PlayLine& line) {
  const PlayCommand& command = PlayCommand::For(line);
  try {
    if (command.needsGame && !std::exchange(_started, true)) _session->Start();
    command.run(*this, line);
    _errors.ThrowIfUnannounced();
  } catch (const std::exception&) {
    if (_window && _started) {
      _window->DrawFrame(_displayHeight);
      Files::WriteText("failure.png", EncodePng(*_window->ReadFrame()));
    }
    throw;
  }
}

// Drawing without a graphics card is slow, so frames that nobody looks at or measures are left out.
void Driver::Step() { Step(_options.window || (_measuring && !_options.statsFile.empty())); }

void Driver::Step(bool draw) {
  // As a window closes once its game has asked to quit, nothing happens in a game after that.
  if (FrameLoop::IsQuitRequested()) return;
  AwaitRequests();
  // In whole milliseconds that add up to the exact time.
  const auto millisecondsAt = [](int64_t frame) { return std::llround(frame * double(kFrameSeconds) * 1000); };
  Clock::Advance(TimeSpan::FromMilliseconds(millisecondsAt(_frameCount + 1) - millisecondsAt(_frameCount)));
  ++_frameCount;

  FrameCost cost;
  float drawingProcessorMs = 0;
  const std::function<void()> drawFrame = [&] {
    if (!_window) return;
    if (!draw) {
      // Gathering the canvases makes the glyphs of the texts that they show, each where the page has room at that
      // moment, and a glyph read at another place in its page comes out a level or a few apart at its edges: a frame
      // not drawn gathers them all the same, so that a picture after it is the one drawn after every frame. Not while
      // statistics are taken, which weigh the game's own memory: gathering in a battle's frames before it is measured
      // raised its peak by some 30 MB.
      if (!_options.statsFile.empty()) return;
      _undrawnCanvases.Begin(Screen::Size());
      Canvas::DrawAll(_undrawnCanvases);
      return;
    }
    const auto start = SteadyClock::now();
    const float processorStart = ThreadMilliseconds();
    if (_options.window) {
      ShowFrame(cost);
    } else {
      _window->DrawFrame(_displayHeight);
      _window->EndFrame();
    }
    cost.renderMs = MillisecondsSince(start);
    drawingProcessorMs = ThreadMilliseconds() - processorStart;
    cost.renderCpuMs = drawingProcessorMs;
    const DeviceTraffic& traffic = _window->Device().Traffic();
    cost.drawCalls = float(traffic.drawCalls);
    cost.programChanges = float(traffic.programChanges);
    cost.uniformUploads = float(traffic.uniformUploads);
    cost.uploadBytes = float(traffic.uploadBytes);
    cost.meshVertices = float(traffic.meshVertices);
    cost.meshTriangles = float(traffic.meshTriangles);
  };

  // The world lays out what stands still a draw at a time, once it has been seen still, so a picture after frames not
  // drawn would show less of it laid out than one drawn after every frame; the two ways differ by a few levels.
  if (_window) _window->LayOutAllStill(!_drewFrameBefore);
  _drewFrameBefore = draw && _window;
  const auto start = SteadyClock::now();
  const float processorStart = ThreadMilliseconds();
  const uint64_t before = AllocationCount();
  const long faultsBefore = ThreadPageFaults();
  const DeviceObjects objectsBefore = GlDevice::Objects();
  FrameLoop::Step(kFrameSeconds, drawFrame);
  cost.allocations = AllocationCount() - before;
  cost.pageFaults = float(ThreadPageFaults() - faultsBefore);
  cost.programsMade = std::max(0, GlDevice::Objects().programs - objectsBefore.programs);
  cost.texturesMade = std::max(0, GlDevice::Objects().textures - objectsBefore.textures);
  cost.updateMs = ThreadMilliseconds() - processorStart - drawingProcessorMs;
  if (_measuring) {
    _frames.push_back(cost);
    _targetFrameRate = FrameLoop::targetFrameRate;
    if (OptionManager::State()) _targetQuality = InGameGraphicOptionManager::Quality();
    // A window's frames are paced, and reference frames drawn between them would stand in the gaps that the player
    // sees.
    if (draw && !_options.window && _frames.size() % kFramesPerReferenceRun == 0)
      TimeReferenceFrames(_referenceMs.size() + kReferenceRun);
  }
  // The device takes its samples in real time, so each frame lasts at least its own length. A frame that ran late
  // (a scene loading) is not made up for by racing through the next ones, which the device would never hear.
  // So does a frame while another game shares the room, as it keeps real time. Alone in a room, a game that runs
  // ahead of real time only talks to the room host the more often, so it need not wait.
  if (_options.window) {
    // As the game's own window does.
    std::this_thread::sleep_until(
        _pacer.Next(SteadyClock::now(), std::chrono::duration_cast<SteadyClock::duration>(
                                            std::chrono::duration<double>(1.0 / FrameLoop::targetFrameRate))));
  } else if (_soundDevice || _options.realTime || SharesARoom()) {
    _realFrameEnd = std::max(_realFrameEnd, start) +
                    std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(kFrameSeconds));
    std::this_thread::sleep_until(_realFrameEnd);
  }
  _errors.ThrowIfUnannounced();
  if (_frameCount % kForbiddenTextFrames == 0) ThrowIfForbiddenTextShown();
}

void Driver::ShowFrame(FrameCost& cost) {
  // The frames that reached the display before this one is handed over are all measured already.
  TakeShownTimes();
  // The window hears of the desktop's doings, though the script alone plays.
  _window->PollEvents();
  _window->ShowFrame();
  // This frame is shown later, once the other thread has drawn the rest of it and copied it to the display.
  if (_window->ShowsApart()) return;
  const auto now = SteadyClock::now();
  if (_lastPresent) cost.presentMs = std::chrono::duration<float, std::milli>(now - *_lastPresent).count();
  _lastPresent = now;
}

void Driver::TakeShownTimes() {
  if (!_window || !_window->ShowsApart()) return;
  for (const uint64_t shown = _window->TimesShown(); _showingsTaken < shown; ++_showingsTaken) {
    const auto at = _window->ShownAt(_showingsTaken);
    if (!_measuring || _nextShownFrame >= _frames.size()) continue;
    if (_lastPresent) {
      _frames[_nextShownFrame].presentMs = std::chrono::duration<float, std::milli>(at - *_lastPresent).count();
    }
    _lastPresent = at;
    ++_nextShownFrame;
  }
}

void Driver::ForbidText(std::string text, std::string place) {
  _forbiddenTexts.push_back({std::move(text), std::move(place)});
}

void Driver::ThrowIfForbiddenTextShown() {
  if (_forbiddenTexts.empty()) return;
  for (const Ref<Text> text : Scene::FindComponents<Text>()) {
    const std::optional<std::string> shown = UiProbe::OwnText(text->Object());
    if (!shown || shown->empty()) continue;
    for (const ForbiddenText& forbidden : _forbiddenTexts) {
      if (*shown == Translated(forbidden.text))
        throw std::runtime_error(text->Object()->Path() + " shows \"" + *shown + "\", forbidden since " +
                                 forbidden.place);
    }
  }
}

void Driver::AwaitRequests() {
  const auto deadline = SteadyClock::now() + kRequestPatience;
  while (HttpRequest::AnyInFlight()) {
    if (SteadyClock::now() > deadline) throw std::runtime_error("a request was never answered");
    HttpRequest::WaitForActivity(50ms);
  }
}

void Driver::Wait(float seconds) {
  for (int frames = Math::RoundToInt(seconds / kFrameSeconds); frames > 0; --frames) Step();
}

void Driver::WaitOut(float seconds, const std::function<std::string()>& obstacle) {
  for (int frames = Math::RoundToInt(seconds / kFrameSeconds);; --frames) {
    const std::string remaining = obstacle();
    if (remaining.empty()) return;
    if (frames <= 0) throw std::runtime_error(remaining);
    Step();
  }
}

void Driver::StartFrom(const std::string& scene) {
  _started = true;
  _session->StartFrom(scene);
  Step();
}

void Driver::Restart() { RestartAt(_nextLine, 0); }

void Driver::RestartMonkey(int movesMade) { RestartAt(_nextLine - 1, movesMade); }

void Driver::RestartAt(size_t line, int monkeyMovesMade) {
  // The new process reads the script again, from its file.
  if (_options.scriptFile.empty()) throw std::runtime_error("a game played without its script file cannot start again");
  if (_heldFinger) throw std::runtime_error("a press is still held; release it before the restart");
  _errors.ThrowIfUnannounced();
  _errors.ThrowIfAnnouncedInVain();
  _session.reset();
  _started = false;

  const LaunchOptions& launch = LaunchOptions::Get();
  std::vector<std::string> words = {
      "nightwarden-drive",           _options.scriptFile, "--data-dir",        launch.dataFolder, "--seed",
      std::to_string(_options.seed), "--resume",          std::to_string(line)};
  if (monkeyMovesMade > 0) words.insert(words.end(), {"--monkey-moves", std::to_string(monkeyMovesMade)});
  if (!launch.language.empty()) words.insert(words.end(), {"--lang", launch.language});
  // The clock goes on from where it stands.
  words.insert(words.end(), {"--clock", Clock::UtcNow().ToString("yyyy-MM-dd HH:mm:ss")});
  if (!_serverUrl.empty()) words.insert(words.end(), {"--server", _serverUrl});
  if (_options.offscreen) words.emplace_back("--offscreen");
  if (_options.window) words.emplace_back("--window");
  if (_options.realTime) words.emplace_back("--real-time");
  if (_options.machineQuality) words.emplace_back("--machine-quality");
  if (!_options.statsFile.empty()) words.insert(words.end(), {"--stats", _options.statsFile});
  if (!_options.soundFile.empty()) words.insert(words.end(), {"--sound", _options.soundFile + ".restarted"});
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // What this game printed comes before what the next one prints.
  std::cout.flush();
  if (_resumedMonkey && monkeyMovesMade > 0) {
    // A game that the monkey started again gives its process to the next one, so that a finger that closes the game
    // time after time leaves one waiting game behind, not a chain of them. The first game waits for the last.
    _sounds.reset();
    _soundDevice.reset();
    _window.reset();
    execv("/proc/self/exe", arguments.data());
    throw std::system_error(errno, std::generic_category(), "the game could not be started again");
  }
  pid_t child = 0;
  if (const int failure = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments.data(), environ)) {
    throw std::system_error(failure, std::generic_category(), "the game could not be started again");
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "the restarted game was lost");
  }
  _handedOver = true;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the restarted game failed");
}

void Driver::SetDisplaySize(int width, int height) {
  if (width < 1 || height < 1) throw std::runtime_error("a window needs a width and a height");
  Screen::SetDisplaySize(width, height);
  _displayHeight = height;
  if (_started) Step();
}

void Driver::SaveScreenshot(const std::string& file) {
  Step(true);
  if (_window) Files::WriteText(file, EncodePng(*_window->ReadFrame()), Files::Durability::SurvivesKill);
}

void Driver::StartMeasuring() {
  // The first frame drawn compiles shaders and uploads pictures.
  Step(true);
  if (_window && _options.window) {
    // The frames shown so far are not measured.
    _window->AwaitShown();
    TakeShownTimes();
  }
  _frames.clear();
  _nextShownFrame = 0;
  _referenceMs.clear();
  _measuring = true;
  // In a window the reference is timed only before and after the frames shown, half its times each.
  TimeReferenceFrames(_options.window ? kReferenceFrames / 2 : kReferenceRun);
  // The reference frames held the window's picture meanwhile, which no player of the game ever waits for: the gaps
  // between frames shown are counted from the first measured one.
  _lastPresent.reset();
  _referenceRasterMs = 0;
  _rasterStartMs = RasterThreadsMilliseconds();
}

void Driver::TimeReferenceFrames(size_t until) {
  if (!_window || _options.statsFile.empty() || _referenceMs.size() >= until) return;
  GlDevice& device = _window->Device();
  const RenderTarget& frame = device.Frame();
  if (!_reference) _reference = std::make_unique<ReferenceFrame>();
  // The driver's threads that draw it draw the frames as well: their time here is the reference's, not the frames'.
  const std::optional<float> rasterStartMs = RasterThreadsMilliseconds();
  // The first drawing ever also prepares the program and sends the layers.
  for (int count = 0; count < kReferenceWarmUp; ++count) _reference->Time(device, frame.Width(), frame.Height());
  while (_referenceMs.size() < until) _referenceMs.push_back(_reference->Time(device, frame.Width(), frame.Height()));
  const std::optional<float> rasterEndMs = RasterThreadsMilliseconds();
  if (rasterStartMs && rasterEndMs) _referenceRasterMs += *rasterEndMs - *rasterStartMs;
}
