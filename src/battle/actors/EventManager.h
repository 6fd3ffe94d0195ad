#pragma once

#include "framework/core/shell/SingletonBehaviour.h"

/// The combat event bus.
class EventManager : public Qv::SingletonBehaviour<EventManager> {
  COMPONENT(EventManager, Qv::SingletonBehaviour<EventManager>)

 public:
  void OnWake() override;
};
