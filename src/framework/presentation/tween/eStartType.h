#pragma once

#include "base/Enum.h"

namespace Qv {

/// When an effect starts by itself.
ENUM(eStartType, None, OnAwake, OnStart, OnEnable);

}  // namespace Qv
