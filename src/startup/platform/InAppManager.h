#pragma once

#include "base/NotYetBuilt.h"
#include "framework/core/shell/Singleton.h"
#include "startup/eStoreType.h"

/// Sells the real-money products.
class InAppManager : public Qv::Singleton<InAppManager> {
 public:
  eStoreType::e GetStoreType() const {
    NOT_YET_BUILT();
    return eStoreType::None;
  }

 protected:
  void Initialize() override { NOT_YET_BUILT(); }
};
