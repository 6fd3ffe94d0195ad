#pragma once

#include <array>
#include <map>
#include <vector>

#include "framework/core/shell/Singleton.h"
#include "game/definitions/enums/CombatEnums.h"
#include "game/definitions/enums/EconomyEnums.h"

/// An enemy's stats at one level.
struct ENPCBalanceData {
  float hp = 0;
  float atk = 0;
  float dfn = 0;
  float speed = 0;
  float dodge = 0;
  float accuracy = 0;
};

/// The factors by which one class of enemy differs from that.
struct ENPCBalanceType : ENPCBalanceData {
  eENPCBalanceType::e balanceType = eENPCBalanceType::Max;
};

class GameTable_ENPCBalance : public Qv::Singleton<GameTable_ENPCBalance> {
 public:
  /// A level beyond the curve is logged and counts as its last. Null only when the curve is empty.
  Ptr<ENPCBalanceData> GetBalanceData(eDifficulty::e eDiff, uint8_t nLevel) const;
  Ptr<ENPCBalanceType> GetBalanceType(eENPCBalanceType::e eType) const;

 protected:
  void Initialize() override;

 private:
  std::array<std::vector<Ptr<ENPCBalanceData>>, eDifficulty::Max> _tableData;
  std::map<eENPCBalanceType::e, Ptr<ENPCBalanceType>> _tableData_Type;
};
