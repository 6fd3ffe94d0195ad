#pragma once

#include "support/engine/WorldTest.h"

/// A test in a world where the shell is running, with the game's own settings and packed content.
class FrameworkTest : public WorldTest {
 public:
  FrameworkTest();
};
