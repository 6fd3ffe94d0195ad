#pragma once

#include <chrono>
#include <memory>

#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"

class FrameRenderer;
class GlDevice;
class WindowPointer;
struct SDL_Window;
union SDL_Event;

/// The game's window: it reports the mouse, touches and keys to Input, and shows the frames.
class Window : public Platform {
 public:
  enum class Kind {
    Visible,
    /// Needs no display, takes no input and leaves the desktop's clipboard and browser alone.
    Offscreen,
  };

  /// Throws one plain line when there is no display or no OpenGL ES 3.
  Window(const std::string& title, Kind kind);
  ~Window() override;

  void SetIcon(Texture& icon);
  void PollEvents();
  bool CloseRequested() const { return _closeRequested; }
  bool IsMinimized() const { return _minimized; }

  /// Draws the scene with at most `maxHeight` rows of pixels.
  void DrawFrame(int maxHeight);
  /// Draws the scene at the window's size and shows it.
  void ShowFrame();
  /// Hands the frame drawn to the device, which goes on with it while the game prepares the next one.
  void EndFrame();
  Ptr<Texture> ReadFrame() override;
  /// Until the frame shown last is on the display.
  void AwaitShown();
  /// Whether a frame reaches the display after `ShowFrame` returns, from a thread of its own: then `TimesShown` says
  /// how many have reached it so far, and `ShownAt` when the one numbered `index` from 0 did, for the last few of them.
  bool ShowsApart() const;
  uint64_t TimesShown();
  std::chrono::steady_clock::time_point ShownAt(uint64_t index);
  GlDevice& Device();
  /// Whether the frame's effects and canvases are drawn from a second context, on a thread of its own, where the
  /// driver lets one share this one's objects. Turning it off draws them from this thread, to the same pixels.
  bool DrawsApart() const;
  void DrawApart(bool apart);
  /// Whether the next frames lay out at once every still copy in the world that has stood still for long enough,
  /// rather than one draw's a frame: for a frame after frames that were not drawn.
  void LayOutAllStill(bool all);

  std::string ClipboardText() override;
  void SetClipboardText(const std::string& text) override;

 private:
  bool Launch(const std::string& url) override;

  void Handle(const SDL_Event& event);
  void FitScreenToWindow();
  void SyncTextEntry();
  /// Where the picture lies in the window, in its pixels.
  PixelRect Viewport() const;
  /// Window pixels per unit of the desktop's coordinates.
  float PixelDensity() const;
  Vector2 ToScreen(float windowX, float windowY) const;

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  std::unique_ptr<FrameRenderer> _renderer;
  std::unique_ptr<WindowPointer> _pointer;
  bool _closeRequested = false, _minimized = false;
};
