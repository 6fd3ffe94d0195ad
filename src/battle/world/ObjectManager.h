#pragma once

#include "framework/core/shell/SingletonBehaviour.h"

/// The battle world: its level and its actors.
class ObjectManager : public Qv::SingletonBehaviour<ObjectManager> {
  COMPONENT(ObjectManager, Qv::SingletonBehaviour<ObjectManager>)

 public:
  void OnWake() override;
};
