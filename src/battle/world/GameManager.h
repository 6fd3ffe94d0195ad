#pragma once

#include "framework/core/shell/SingletonBehaviour.h"

/// Switches the application between game modes.
class GameManager : public Qv::SingletonBehaviour<GameManager> {
  COMPONENT(GameManager, Qv::SingletonBehaviour<GameManager>)

 public:
  void OnWake() override;
};
