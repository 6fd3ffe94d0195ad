#pragma once

#include "framework/core/shell/SingletonBehaviour.h"

/// Shows character models inside screens.
class GameModelViewer : public Qv::SingletonBehaviour<GameModelViewer> {
  COMPONENT(GameModelViewer, Qv::SingletonBehaviour<GameModelViewer>)
};
