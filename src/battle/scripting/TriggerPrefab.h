#pragma once

#include "base/Json.h"
#include "base/NotYetBuilt.h"
#include "game/definitions/loading/GameTableData.h"

/// A group of triggers that levels can place many times.
class TriggerPrefab : public GameTableData {
 public:
  /// Also sets the id.
  void ParseJSON(const Json& node) { NOT_YET_BUILT(); }
};
