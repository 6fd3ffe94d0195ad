#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "app/FramePacer.h"
#include "app/GameSession.h"
#include "base/Random.h"
#include "base/Ref.h"
#include "base/Vector.h"
#include "engine/render/DrawList.h"
#include "game/definitions/enums/SystemEnums.h"
#include "tools/drive/ErrorWatch.h"
#include "tools/drive/FrameStats.h"
#include "tools/drive/PlayScript.h"
#include "tools/drive/SoundLog.h"

class ReferenceFrame;
class Scene;
enum class SceneLoadMode;
class SdlAudio;
class Window;

/// Runs the game under a play script, on a fixed step in virtual time.
class Driver : public Tracked {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  struct Options {
    bool offscreen = false;
    /// Shows every frame in a window on the display, as the game does, at the frame rate that the game aims at.
    bool window = false;
    int64_t seed = 1;
    std::string statsFile;
    /// Where the sound device writes what it plays; the game then runs in real time. Empty: silence.
    std::string soundFile;
    /// Keeps pace with real time throughout, as games that meet each other must, and not only while a room is open.
    bool realTime = false;
    /// The script's own file, which a restarted game reads again.
    std::string scriptFile;
    /// The first command to play: a restarted game goes on after the restart.
    size_t firstLine = 0;
    /// The moves that the monkey on the first command made before its game quit and was started again.
    int monkeyMovesMade = 0;
    /// Lets the game suggest its quality by this machine's memory and processors, as it does for a player, where a
    /// run otherwise draws at High on any machine.
    bool machineQuality = false;
  };

  explicit Driver(Options options);
  ~Driver();

  /// Plays the script and ends the game. Throws "file:line: cause".
  void Play(const std::vector<PlayLine>& script);

  // For the commands.

  /// One frame. Throws when the game reported an error that was not announced.
  void Step();
  void Wait(float seconds);
  /// Steps until `obstacle` gives an empty text; throws the last one if `seconds` pass first.
  void WaitOut(float seconds, const std::function<std::string()>& obstacle);

  bool HasStarted() const { return _started; }
  void StartFrom(const std::string& scene);
  /// Ends the game as a player closes it, and plays the rest of the script in a new process on the same save folder,
  /// so that nothing but what the game stored survives. Throws when that game fails.
  void Restart();
  /// Starts the game again after it quit under the monkey, which goes on in the new process with its moves left.
  void RestartMonkey(int movesMade);
  /// The moves that the monkey made before the restart, for the first command only: later ones start afresh.
  int TakeMonkeyMovesMade() { return std::exchange(_options.monkeyMovesMade, 0); }
  void SetDisplaySize(int width, int height);
  /// Does nothing but step unless the run is offscreen.
  void SaveScreenshot(const std::string& file);
  /// Steps a frame that is drawn, as a screenshot's is.
  void StepDrawn() { Step(true); }
  void StartMeasuring();
  const std::vector<FrameCost>& MeasuredFrames() const { return _frames; }
  /// The times of the reference frame, against which frames are weighed.
  const std::vector<float>& ReferenceTimes() const { return _referenceMs; }

  /// Where a finger rests between `press` and `release`; none while no finger is down.
  std::optional<Vector2>& HeldFinger() { return _heldFinger; }

  /// From now on the run fails once an active text shows `text` (`@Key` in the language of the moment).
  void ForbidText(std::string text, std::string place);

  ErrorWatch& Errors() { return _errors; }
  SoundLog& Sounds() { return *_sounds; }
  /// Apart from the game's own, so that using it changes nothing there.
  RandomGenerator& Dice() { return _dice; }

 private:
  void Run(const PlayLine& line);
  void RestartAt(size_t line, int monkeyMovesMade);
  void Step(bool draw);
  /// Draws the frame in the window and shows it, noting how long since the one before was shown.
  void ShowFrame(FrameCost& cost);
  /// Where the window shows its frames from a thread of its own: gives each measured frame that has reached the
  /// display since the last call the time since the one before it did.
  void TakeShownTimes();
  void AwaitRequests();
  void OpenSoundFile();
  /// Draws the reference frame a few times untimed, then times it until the run has `until` of its times.
  void TimeReferenceFrames(size_t until);
  void ThrowIfForbiddenTextShown();
  /// With statistics asked for, notes the memory as each battle ends, when the scene after it has loaded.
  void OnSceneLoaded(Ref<Scene> scene, SceneLoadMode mode);

  Options _options;
  ErrorWatch _errors;
  RandomGenerator _dice;
  std::unique_ptr<Window> _window;
  /// Goes before the window, whose context holds its program and textures.
  std::unique_ptr<ReferenceFrame> _reference;
  std::unique_ptr<SdlAudio> _soundDevice;
  /// After the device, whose requests it hands on.
  std::optional<SoundLog> _sounds;
  /// When the frame being played may end at the earliest, while the sound is written.
  std::chrono::steady_clock::time_point _realFrameEnd;
  /// When each frame may begin in a window, at the rate that the game aims at.
  FramePacer _pacer;
  /// When the window last showed a frame.
  std::optional<std::chrono::steady_clock::time_point> _lastPresent;
  /// Where the frames reach the display from a thread of their own: how many of its showings have been taken, and
  /// the measured frame that the next one shows.
  uint64_t _showingsTaken = 0;
  size_t _nextShownFrame = 0;
  /// The frame rate that the game aimed at in the last measured frame, and the quality option that chose it.
  int _targetFrameRate = 0, _targetQuality = 0;
  std::optional<GameSession> _session;
  bool _started = false, _measuring = false, _handedOver = false;
  /// The command after the one that runs.
  size_t _nextLine = 0;
  /// What the command line said, before the game filled in the address of its own server.
  std::string _serverUrl;
  int _displayHeight;
  /// Started again by a monkey whose game quit.
  bool _resumedMonkey;
  int64_t _frameCount = 0;
  /// Whether the frame before this one was drawn.
  bool _drewFrameBefore = false;
  /// What the canvases showed in the last frame that was not drawn.
  DrawList _undrawnCanvases;
  /// The quality that a first start was told to suggest before this run pinned its own.
  std::optional<eQualityType::e> _suggestionBefore;
  std::vector<FrameCost> _frames;
  std::vector<float> _referenceMs;
  /// MemoryNow() as each battle ended, in the order they were fought, and whether a battle's scene is the last loaded.
  std::vector<Json> _memoryAfterBattles;
  bool _inBattle = false;
  /// What the driver's rasterising threads spent on the reference frames since measuring began.
  float _referenceRasterMs = 0;
  /// The processor time that the software renderer's own threads had taken when the measured frames began.
  std::optional<float> _rasterStartMs;
  std::optional<Vector2> _heldFinger;
  struct ForbiddenText {
    std::string text, place;
  };
  std::vector<ForbiddenText> _forbiddenTexts;
};
