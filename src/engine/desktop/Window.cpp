#include "engine/desktop/Window.h"

#include <SDL.h>

#include "engine/desktop/FrameRenderer.h"
#include "engine/desktop/SdlKeys.h"
#include "engine/desktop/WindowPointer.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace {

constexpr float kPortrait = 9.f / 16;
/// Beyond these shapes the window shows black bars, since no screen is laid out for them.
constexpr float kNarrowest = 9.f / 22, kWidest = 3.f / 4;
constexpr float kShareOfDesktop = 0.92f;
constexpr int kMinHeight = 480, kMaxHeight = 1920;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

/// With `egl`, a window on X11 draws through EGL, whose contexts can share their objects with one on another thread.
void StartVideo(Window::Kind kind, bool egl = true) {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (kind == Window::Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // Left to itself, SDL would fall back to a driver that shows nothing.
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (!hasDisplay) throw std::runtime_error("there is no display to open the game on");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("DISPLAY") ? "x11" : "wayland");
    // Only a context made through EGL shares its objects with one on another thread, which then finishes and shows
    // each frame while this one begins the next.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, egl ? "1" : "0");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open the game on");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
}

int FittingHeight() {
  SDL_Rect desktop{0, 0, 0, 0};
  SDL_GetDisplayUsableBounds(0, &desktop);
  return std::clamp(int(std::min<float>(desktop.h, desktop.w / kPortrait) * kShareOfDesktop), kMinHeight, kMaxHeight);
}

}  // namespace

Window::Window(const std::string& title, Kind kind) {
  StartVideo(kind);
  const int height = kind == Kind::Visible ? FittingHeight() : kMinHeight;
  const auto open = [&] {
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(height * kPortrait),
                               height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window) _context = SDL_GL_CreateContext(_window);
  };
  open();
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!_context && driver && driver == std::string_view("x11") &&
      SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
    // A display without EGL still draws through GLX, only without a second context. SDL keeps to EGL once it has
    // chosen it for a window, until its video starts again.
    if (_window) SDL_DestroyWindow(std::exchange(_window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    StartVideo(kind, false);
    open();
  }
  if (!_window) Fail("the window cannot be opened");
  if (!_context) Fail("the graphics driver has no OpenGL ES 3.0");
  // Of the window's surface, which a second context may then take over to show the frames.
  if (kind == Kind::Visible) SDL_GL_SetSwapInterval(1);
  _renderer = std::make_unique<FrameRenderer>(kind == Kind::Visible);
  _pointer = std::make_unique<WindowPointer>(_window);
  if (kind == Kind::Offscreen) return;

  SDL_SetWindowMinimumSize(_window, int(kMinHeight * kPortrait), kMinHeight);
  SDL_StopTextInput();
  FitScreenToWindow();
  Platform::Install(this);
}

Window::~Window() {
  Platform::Install(nullptr);
  _renderer.reset();
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
  SDL_Quit();
}

void Window::SetIcon(Texture& icon) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.Width(), icon.Height(), 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  for (int row = 0; row < surface->h; ++row) {
    std::ranges::copy(icon.Pixels().subspan((surface->h - 1 - row) * surface->pitch, surface->pitch),
                      static_cast<uint8_t*>(surface->pixels) + row * surface->pitch);
  }
  SDL_SetWindowIcon(_window, surface);
  SDL_FreeSurface(surface);
}

void Window::PollEvents() {
  if (Screen::KeepsAwake() == (SDL_IsScreenSaverEnabled() == SDL_TRUE))
    Screen::KeepsAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  SyncTextEntry();
  // The cursor is never locked: the mouse is the player's finger, and the desktop stays theirs.
  if (cursorVisible != bool(SDL_ShowCursor(SDL_QUERY))) SDL_ShowCursor(cursorVisible);
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  // A window that moved or changed its size has another point of the screen under the pointer, held or not.
  if (const std::optional<Vector2> place = _pointer->PlaceAfterChange())
    Input::Feed::TouchMove(ToScreen(place->x, place->y));
}

void Window::Handle(const SDL_Event& event) {
  using namespace Input;
  switch (event.type) {
    case SDL_QUIT: _closeRequested = true; break;
    case SDL_SYSWMEVENT: return _pointer->Take(event);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FitScreenToWindow();
      _minimized = SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED;
      break;

    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.repeat) return Feed::KeyRepeat(KeyCodeOf(event.key.keysym));
      return Feed::Key(KeyCodeOf(event.key.keysym), event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT: return Feed::Text(event.text.text);
    case SDL_TEXTEDITING: return Feed::Composition(event.edit.text);

    case SDL_MOUSEMOTION: return Feed::TouchMove(ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return Feed::Scroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (event.button.button == SDL_BUTTON_RIGHT) Feed::Key(KeyCode::Mouse1, down);
      if (event.button.button == SDL_BUTTON_MIDDLE) Feed::Key(KeyCode::Mouse2, down);
      if (event.button.button != SDL_BUTTON_LEFT) return;
      // Where the server says the press was: SDL gives the place that the pointer last moved to, in the window as it
      // stood then.
      const Vector2 place = _pointer->Place({float(event.button.x), float(event.button.y)});
      const Vector2 point = ToScreen(place.x, place.y);
      // The system's own double-click time and distance decide which clicks belong together.
      return down ? Feed::TouchDown(point, 0, event.button.clicks) : Feed::TouchUp(point, 0);
    }

    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int width = 0, height = 0;
      SDL_GetWindowSize(_window, &width, &height);
      const Vector2 point = ToScreen(event.tfinger.x * width, event.tfinger.y * height);
      // Finger 0 is the mouse.
      const int fingerId = int(event.tfinger.fingerId) + 1;
      if (event.type == SDL_FINGERDOWN) return Feed::TouchDown(point, fingerId);
      return (event.type == SDL_FINGERUP ? Feed::TouchUp : Feed::TouchMove)(point, fingerId);
    }
  }
}

void Window::FitScreenToWindow() {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(_window, &width, &height);
  Screen::SetDisplaySize(std::min(width, int(height * kWidest)), std::min(height, int(width / kNarrowest)));
}

void Window::SyncTextEntry() {
  if (Input::IsEnteringText() == bool(SDL_IsTextInputActive())) return;
  if (!Input::IsEnteringText()) return SDL_StopTextInput();

  const PixelRect view = Viewport();
  const Rect field = Input::TextEntryArea();
  const float density = PixelDensity(), scale = float(view.height) / Screen::Height() / density;
  const SDL_Rect area{int(view.x / density + field.x * scale),
                      int(view.y / density + (Screen::Height() - field.y - field.height) * scale),
                      int(field.width * scale), int(field.height * scale)};
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
}

PixelRect Window::Viewport() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(_window, &width, &height);
  const float scale = std::min(float(width) / Screen::Width(), float(height) / Screen::Height());
  const int shownWidth = std::max<int>(std::lround(Screen::Width() * scale), 1);
  const int shownHeight = std::max<int>(std::lround(Screen::Height() * scale), 1);
  return {(width - shownWidth) / 2, (height - shownHeight) / 2, shownWidth, shownHeight};
}

float Window::PixelDensity() const {
  int pixels = 1, units = 1;
  SDL_GL_GetDrawableSize(_window, &pixels, nullptr);
  SDL_GetWindowSize(_window, &units, nullptr);
  return float(pixels) / std::max(units, 1);
}

Vector2 Window::ToScreen(float windowX, float windowY) const {
  const PixelRect view = Viewport();
  const float density = PixelDensity();
  return {(windowX * density - view.x) / view.width * Screen::Width(),
          (1 - (windowY * density - view.y) / view.height) * Screen::Height()};
}

void Window::DrawFrame(int maxHeight) {
  const int height = std::min(maxHeight, Screen::Height());
  _renderer->Draw(std::max<int>(std::lround(float(height) * Screen::Width() / Screen::Height()), 1), height);
}

void Window::ShowFrame() {
  const PixelRect view = Viewport();
  _renderer->Show(std::min(view.width, Screen::Width()), std::min(view.height, Screen::Height()), view);
  if (!_renderer->ShowsApart()) SDL_GL_SwapWindow(_window);
}

void Window::EndFrame() { _renderer->EndFrame(); }

Ptr<Texture> Window::ReadFrame() {
  // What is read is then on the display too.
  _renderer->AwaitShown();
  return Device().ReadBack(Device().Frame());
}

void Window::AwaitShown() { _renderer->AwaitShown(); }

bool Window::ShowsApart() const { return _renderer->ShowsApart(); }

uint64_t Window::TimesShown() { return _renderer->TimesShownApart(); }

std::chrono::steady_clock::time_point Window::ShownAt(uint64_t index) { return _renderer->ShownApartAt(index); }

GlDevice& Window::Device() { return _renderer->Device(); }

bool Window::DrawsApart() const { return _renderer->DrawsApart(); }

void Window::DrawApart(bool apart) { _renderer->DrawApart(apart); }

void Window::LayOutAllStill(bool all) { _renderer->LayOutAllStill(all); }

std::string Window::ClipboardText() {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Window::SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

bool Window::Launch(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }
