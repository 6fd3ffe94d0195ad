#pragma once

#include "engine/input/KeyCode.h"

struct SDL_Keysym;

/// None for a key that the game has no name for.
KeyCode KeyCodeOf(const SDL_Keysym& key);
