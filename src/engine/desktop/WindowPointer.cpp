/*
 * Turns raw X11 events into the pointer's last known place. The constructor turns those events on
 * and keeps the display and window; Take then records places and marks a changed window, and
 * PlaceAfterChange uses up that mark to ask the server again. Without X11 the display stays null,
 * so Take records and marks nothing.
 */
#include "engine/desktop/WindowPointer.h"

#include <SDL.h>
#include <SDL_syswm.h>

WindowPointer::WindowPointer(SDL_Window* window) : _window(window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  _display = info.info.x11.display;
  _xWindow = info.info.x11.window;
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void WindowPointer::Take(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || !_display || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
  const XEvent& server = event.syswm.msg->msg.x11.event;
  if (server.xany.window != _xWindow) return;
  switch (server.type) {
    case MotionNotify: _place = Vector2{float(server.xmotion.x), float(server.xmotion.y)}; break;
    case ButtonPress:
    case ButtonRelease: _place = Vector2{float(server.xbutton.x), float(server.xbutton.y)}; break;
    case EnterNotify:
    case LeaveNotify: _place = Vector2{float(server.xcrossing.x), float(server.xcrossing.y)}; break;
    // The server tells no pointer of a window that moves under it.
    case ConfigureNotify: _changed = true; break;
  }
}

std::optional<Vector2> WindowPointer::PlaceAfterChange() {
  // Clearing the mark as it is read makes several changes between two calls cost one query.
  if (!std::exchange(_changed, false)) return std::nullopt;
  ::Window root = 0, child = 0;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned buttons = 0;
  if (!XQueryPointer(static_cast<Display*>(_display), _xWindow, &root, &child, &rootX, &rootY, &x, &y, &buttons))
    return std::nullopt;
  _place = Vector2{float(x), float(y)};
  int width = 0, height = 0;
  SDL_GetWindowSize(_window, &width, &height);
  const bool inside = x >= 0 && y >= 0 && x < width && y < height;
  // In a window 400 wide, x = 400 is already outside and is reported only during a drag with the
  // left button. The place is kept either way.
  if (!inside && !(buttons & Button1Mask)) return std::nullopt;
  return _place;
}
