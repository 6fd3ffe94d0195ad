/*
 * Turns SDL key symbols into the game's key codes. Symbols from 1 to Delete pass through with
 * their number unchanged, and others are looked up in a table of runs, where a key keeps its
 * distance from the start of its run.
 */
#include "engine/desktop/SdlKeys.h"

#include <SDL_keyboard.h>

namespace {

/// SDL keys `first` to `first + count - 1`, which the game numbers in the same order.
struct KeyRun {
  SDL_Keycode first;
  KeyCode code;
  int count = 1;
};

// A run is right only while both sides number its keys without a gap. SDL puts keypad 0 after
// keypad 9, so it stands apart from the run that starts at 1.
constexpr KeyRun kKeys[] = {
    {SDLK_F1, KeyCode::F1, 12},
    {SDLK_F13, KeyCode::F13, 3},
    {SDLK_KP_1, KeyCode::Keypad1, 9},
    {SDLK_CLEAR, KeyCode::Clear},
    {SDLK_PAUSE, KeyCode::Pause},
    {SDLK_KP_0, KeyCode::Keypad0},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_KP_EQUALS, KeyCode::KeypadEquals},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_NUMLOCKCLEAR, KeyCode::Numlock},
    {SDLK_CAPSLOCK, KeyCode::CapsLock},
    {SDLK_SCROLLLOCK, KeyCode::ScrollLock},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_PRINTSCREEN, KeyCode::SysReq},
    {SDLK_SYSREQ, KeyCode::SysReq},
    {SDLK_APPLICATION, KeyCode::Menu},
    {SDLK_AC_BACK, KeyCode::Escape},
};

}  // namespace

KeyCode KeyCodeOf(const SDL_Keysym& key) {
  // Both sides number these by their ASCII characters.
  if (key.sym > 0 && key.sym <= SDLK_DELETE) return KeyCode(key.sym);
  for (const KeyRun& run : kKeys) {
    // F3 lies 2 past F1 and gives the code 2 past KeyCode::F1. F16 lies 3 past F13, whose run
    // holds 3 keys, so it matches nothing and ends as None.
    if (key.sym >= run.first && key.sym < run.first + run.count) return KeyCode(int(run.code) + key.sym - run.first);
  }
  return KeyCode::None;
}
