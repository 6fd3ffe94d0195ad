#pragma once

#include "base/NotYetBuilt.h"
#include "framework/core/shell/Singleton.h"
#include "game/definitions/enums/SystemEnums.h"

/// The saved client settings.
struct OptionState {
  ePushOnOffType::e pushOnOffType = ePushOnOffType::DayTimeAll;
  bool ingameUiEffectEnabled = true;
};

/// Loads and saves the client's settings.
class OptionManager : public Qv::Singleton<OptionManager> {
 public:
  static const Ptr<OptionState>& State() { return _state; }

 protected:
  void Initialize() override { NOT_YET_BUILT(); }

 private:
  static inline Ptr<OptionState> _state = New<OptionState>();
};
