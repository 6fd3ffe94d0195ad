#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/Ref.h"
#include "game/definitions/enums/StatEnums.h"

struct ServerData_Actor;
struct ServerData_Item_Equip;
struct ServerData_Item_Rune;

/// Whoever owns characters, as the stat calculator sees them: the own player, another player or a squad snapshot.
class IUserDataConstruct : public Tracked {
 public:
  using StatBonuses = std::map<eActorStatParam::e, float>;

  /// Position is the squad slot; a slot may be empty.
  virtual std::vector<Ptr<ServerData_Actor>> GetSquad() const = 0;
  virtual Ptr<ServerData_Actor> FindActorState(int64_t nUniqueID) const = 0;
  virtual Ptr<ServerData_Item_Equip> FindEquipmentItemState(int64_t nUniqueID) const = 0;
  virtual Ptr<ServerData_Item_Rune> FindRuneItemState(int64_t nUniqueID) const = 0;
  virtual StatBonuses GetFieldGuideBuffStat_Total() const = 0;
};
