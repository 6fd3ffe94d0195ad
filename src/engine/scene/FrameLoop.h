#pragma once

#include <functional>

/// Where the engine's systems run within a frame. The component hooks and routines fall between them as noted.
enum class FramePhase {
  Begin,    ///< After finished scene loads: web requests, the room service, device input.
  Input,    ///< Pointer events. Then `OnStart`.
  Physics,  ///< Once for each fixed step, after `OnFixedStep`. Then `OnFrame` and routines.
  Navigation,
  Animation,  ///< Then `OnLateFrame`.
  Effects,    ///< Particles, trails, sound.
  Layout,     ///< Then drawing, end-of-frame routines, and destruction.
  End,
  SceneLeft,  ///< In a frame that loaded a scene in place of the others, once their objects are freed.
  Count,
};

/// Runs a function in every frame. Define one as a static in the system's source file.
struct FrameSystem {
  FrameSystem(FramePhase phase, void (*update)());
};

/// Drives the world: the window's loop, the play-script driver and tests all call `Step`.
class FrameLoop {
 public:
  /// One frame, `realSeconds` after the last. `draw` runs once the frame's picture is settled.
  static void Step(float realSeconds, const std::function<void()>& draw = nullptr);

  /// The application goes to the background or comes back.
  static void SetPaused(bool paused);

  /// Asks whoever steps the world to stop and call `Shutdown`.
  static void RequestQuit();
  static bool IsQuitRequested();
  /// Runs every `OnQuit`, then destroys all objects. Afterwards the world is empty and can be used again.
  static void Shutdown();

  /// Starts the count towards the next fixed step from nothing, as a scene that was just entered does: its fixed
  /// steps then fall on the same frames of it however many frames came before.
  static void RestartFixedSteps();

  /// The rate that the game asks the window's loop for; 0 or less leaves it to the display.
  static inline int targetFrameRate = 60;

 private:
  static void AdvanceClocks(float realSeconds);
  static void RunFixedSteps();
};
