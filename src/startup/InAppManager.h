/*
 * Declares a singleton whose one member is its start-up hook, Initialize.
 */
#pragma once

#include "base/NotYetBuilt.h"
#include "framework/core/shell/Singleton.h"

/// Sells the real-money products.
class InAppManager : public Qv::Singleton<InAppManager> {
 protected:
  void Initialize() override { NOT_YET_BUILT(); }
};
