#pragma once

#include "framework/core/shell/SingletonBehaviour.h"

/// Runs the timed camera and screen effects.
class EffectManager : public Qv::SingletonBehaviour<EffectManager> {
  COMPONENT(EffectManager, Qv::SingletonBehaviour<EffectManager>)

 public:
  void OnWake() override;
};
