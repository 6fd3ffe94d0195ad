#pragma once

#include "base/Enum.h"

/// A key or mouse button. Preferences store these names and the framework compares the numbers.
ENUM(KeyCode, None = 0, Backspace = 8, Tab, Clear = 12, Return, Pause = 19, Escape = 27, Space = 32, Quote = 39,
     Comma = 44, Minus, Period, Slash, Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
     Semicolon = 59, Equals = 61, LeftBracket = 91, Backslash, RightBracket, BackQuote = 96, A, B, C, D, E, F, G, H, I,
     J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Delete = 127, Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4,
     Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus,
     KeypadEnter, KeypadEquals, UpArrow, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown, F1, F2,
     F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, Numlock = 300, CapsLock, ScrollLock, RightShift,
     LeftShift, RightControl, LeftControl, RightAlt, LeftAlt, SysReq = 317, Menu = 319, Mouse0 = 323, Mouse1, Mouse2);

/// One more than the highest number that a key may have.
inline constexpr int kKeyCodeCount = 509;
