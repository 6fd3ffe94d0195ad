#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "framework/core/shell/Singleton.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/enums/eGameEnvVar.h"

class GameItemData;
struct ServerData_Actor;
struct ServerData_Item_Rune;

/// One global variable. Reading it as another type than its own logs an error and gives 0, false or the empty text.
class EnvVarTableData {
 public:
  using Value = std::variant<int, float, bool, std::string>;

  explicit EnvVarTableData(Value value) : varValue(std::move(value)) {}

  int Int() const;
  float Float() const;
  bool Bool() const;
  std::string String() const;

  Value varValue;
};

/// One account level: where it ends, what it grants, and what all levels up to it grant together.
struct UserExpTableData {
  uint32_t requireExp = 0;
  int provInvenCnt = 0;
  int provCharInvenCnt = 0;
  int provFriendCnt = 0;
  int provFoodCnt = 0;
  int TotalProvInven = 0;
  int TotalProvCharInven = 0;
  int TotalProvFriend = 0;
  int TotalProvFood = 0;
};

/// The global tuning variables, the level curves, and the cost formulas that client and server share.
class GameTable_EnvVars : public Qv::Singleton<GameTable_EnvVars> {
 public:
  ENUM(eEnvVarType, INT, FLOAT, BOOL, STRING, ENUM, MAX);

  // These never create the table: before it has loaded, every variable reads as 0, false or the empty text.
  static int GetVarInt(eGameEnvVar::e eEnvVar);
  static float GetVarFloat(eGameEnvVar::e eEnvVar);
  static bool GetVarBool(eGameEnvVar::e eEnvVar);
  static std::string GetVarString(eGameEnvVar::e eEnvVar);
  static Ptr<EnvVarTableData> FindEnvVar(eGameEnvVar::e eEnvVar);
  /// A text variable that names a cost type, spelled exactly.
  static eCostType::e GetVarCostType(eGameEnvVar::e eEnvVar, eCostType::e eDefault);

  // Characters, whose levels count from 1. A level outside the curve gives 0.
  /// The total experience at which the level ends.
  static uint32_t GetReqExpByLevel(uint8_t n);
  static uint8_t GetLevelByExp(uint32_t nExp, int nMaxLevel);
  static uint8_t GetLevelByExpWithoutMax(uint32_t nExp);
  static uint32_t GetProvideExpByLevel(uint8_t n);
  static int GetTrainingPointPerLevel(uint8_t n);
  static float GetProvideExpByStar(uint8_t n);
  static float GetProvideExpByTrans(uint8_t n);

  // Equipment, whose levels count from 0.
  /// The total experience that reaches the level.
  static uint32_t GetEquipReqExpByLevel(int n);
  static uint32_t GetEquipProvideExpByLevel(int n);
  static uint8_t GetEquipLevelByExp(uint32_t nExp);

  // The account. A level beyond the last counts as the last.
  static int GetUserLvByUserExp(uint32_t nExp);
  static Ptr<UserExpTableData> GetUseExpDataByLevel(int n);
  static uint32_t GetUserExpByUserLv(int n);
  static int GetTotalProvideInvenCountByLv(int n);
  static int GetTotalProvideCharInvenCountByLv(int n);
  static int GetTotalProvideFoodCountByLv(int n);
  static int GetTotalProvideFriendCountByLv(int n);

  // Costs and rewards.
  static bool GetGradeUpCost(const ServerData_Actor& pActor, eCostType::e& eType, int64_t& nCost);
  static bool GetTranscedenceCost(const ServerData_Actor& pActor, eCostType::e& eType, int64_t& nCost);
  static int GetTransEnableLimit(const ServerData_Actor& pActor);
  static int64_t GetUsingItemMaterialCost(const GameItemData& pItem);
  static int64_t GetUsingActorMaterialCost(const ServerData_Actor& pActor);
  static void GetRuneCombineCost(const ServerData_Item_Rune& pTarget, eCostType::e& eType, int64_t& nCost);
  static void GetRuneCreateCost(eRuneCreateType::e eType, bool bLargeCreate, eCostType::e& eCost, int& nCost,
                                eCostType::e& eMaterial, int& nMaterial);
  /// The price of skipping so many seconds.
  static int64_t TimePerPrice(float fReaminTime);
  static int GetCharSellGainPrice(const ServerData_Actor& actor, uint8_t nActorLevel);
  static int GetCharSellGainGold(uint8_t nActorGrade, uint8_t nActorLevel);
  static std::string GetCharDecompBoxID(uint8_t nActorGrade);
  static int GetCharDecompSpandPrice(const ServerData_Actor& pActorData);
  static int GetCharDecompSpandPrice(uint8_t nGrade, uint8_t nTrans);
  static int GetDailyDungeonPlayableCount(eWeekType::e eType);
  /// 1 between equals, approaching 2 for the stronger side.
  static float GetELOwinRate(int nMyELO, int nOppELO);

  const std::vector<int64_t>& UsingActorMatCost() const { return _usingActorMatCost; }
  const std::vector<int64_t>& UsingEquipMatCost() const { return _usingEquipMatCost; }
  uint32_t MaxUserExp() const { return _maxUserExp; }

 protected:
  void Initialize() override;

 private:
  static const EnvVarTableData* Find(eGameEnvVar::e eEnvVar);
  static int64_t ActorMatCostAt(uint8_t level);
  void LoadVariables();
  void LoadCharacterCurves();
  void LoadEquipmentCurves();
  void LoadAccountCurve();

  std::array<Ptr<EnvVarTableData>, eGameEnvVar::Max> _tableData;
  std::vector<uint32_t> _requireExpByLevel;
  std::vector<uint32_t> _provideExpByLevel;
  std::vector<int64_t> _usingActorMatCost;
  std::vector<int64_t> _usingEquipMatCost;
  std::vector<int> _trainPointPerLevel;
  std::vector<Ptr<UserExpTableData>> _userExpByLevel;
  uint32_t _maxUserExp = 0;
  std::vector<uint32_t> _equipReqExpByLevel;
  std::vector<uint32_t> _equipProvideExpByLevel;
};
