#pragma once

#include "base/Callback.h"
#include "base/NotYetBuilt.h"
#include "framework/core/shell/Singleton.h"

class APIManager : public Qv::Singleton<APIManager> {
 public:
  void Initialize() override { NOT_YET_BUILT(); }
  void ResetMoneyDatas() { NOT_YET_BUILT(); }
};
