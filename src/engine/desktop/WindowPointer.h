#pragma once

#include <optional>

#include "base/Vector.h"

struct SDL_Window;
union SDL_Event;

/// Where the pointer is in the window, as the display server tells it. SDL's own account moves only with the pointer:
/// once the window has moved or changed its size under a pointer that stays still, its presses keep the place that the
/// pointer had in the window before, until the pointer moves again. On X11 the server's own events say where each
/// press and move was, and the pointer is asked for again after the window changed; elsewhere SDL's account stands.
class WindowPointer {
 public:
  /// Asks SDL to pass on the display server's own events of `window`.
  explicit WindowPointer(SDL_Window* window);

  /// Takes what a display server's event tells of the pointer or of the window's place, before SDL's event that it
  /// makes of it is handled.
  void Take(const SDL_Event& event);
  /// The place in window units, where the display server told it, in place of SDL's.
  Vector2 Place(Vector2 sdlPlace) const { return _place.value_or(sdlPlace); }
  /// Once after the window moved or changed its size: asks where the pointer is now, which the player may not have
  /// moved. Null when it cannot be told, or lies outside the window while no button holds it.
  std::optional<Vector2> PlaceAfterChange();

 private:
  SDL_Window* _window;
  void* _display = nullptr;
  unsigned long _xWindow = 0;
  std::optional<Vector2> _place;
  bool _changed = false;
};
