#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/GameSession.h"
#include "base/Random.h"
#include "base/Vector.h"
#include "tools/drive/ErrorWatch.h"
#include "tools/drive/FrameStats.h"
#include "tools/drive/PlayScript.h"

class Window;

/// Runs the game under a play script, on a fixed step in virtual time.
class Driver {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  struct Options {
    bool offscreen = false;
    int64_t seed = 1;
    std::string statsFile;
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
  void SetDisplaySize(int width, int height);
  /// Does nothing but step unless the run is offscreen.
  void SaveScreenshot(const std::string& file);
  void StartMeasuring();
  const std::vector<FrameCost>& MeasuredFrames() const { return _frames; }

  ErrorWatch& Errors() { return _errors; }
  /// Apart from the game's own, so that using it changes nothing there.
  RandomGenerator& Dice() { return _dice; }

 private:
  void Run(const PlayLine& line);
  void Step(bool draw);
  void AwaitRequests();

  Options _options;
  ErrorWatch _errors;
  RandomGenerator _dice;
  std::unique_ptr<Window> _window;
  std::optional<GameSession> _session;
  bool _started = false, _measuring = false;
  int _displayHeight;
  int64_t _frameCount = 0;
  std::vector<FrameCost> _frames;
};
