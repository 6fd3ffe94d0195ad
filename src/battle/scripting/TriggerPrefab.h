#pragma once

#include <array>
#include <vector>

#include "base/Json.h"
#include "base/Ref.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/loading/GameTableData.h"

class GameActor;

/// The variable slots of a trigger group. No action reaches them.
struct TriggerPrefabLocalVars {
  template <class T>
  using Slots = std::array<T, GameConstants::GAME_TRIGGERPREF_VARCOUNT>;

  Slots<int> localInteger{};
  Slots<float> localFloat{};
  Slots<bool> localBoolean{};
  Slots<Ref<GameActor>> localActor{};
};

/// One region of a trigger group, kept as its document until a level places the group.
class TriggerPrefabContainer {
 public:
  Json levelRegionNode = Json::Object();

  int Ruid() const { return _ruid; }
  void SetRuid(int ruid) { _ruid = ruid; }

  void ParseJSON(const Json& node);
  Json ToJSON() const;

 private:
  int _ruid = -1;
};

/// A trigger group: scripted regions that levels can place many times.
class TriggerPrefab : public GameTableData {
 public:
  using GameTableData::GameTableData;

  std::vector<Ptr<TriggerPrefabContainer>> containers;
  TriggerPrefabLocalVars localVars;
  /// The region that fires when a script fires the group.
  int masterNodeRUID = 0;
  int lastRUID = -1;

  int CreateRUID() { return ++lastRUID; }

  /// Also sets the id.
  void ParseJSON(const Json& node);
  Json ToJSON() const;
};
