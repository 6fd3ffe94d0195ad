/*
 * Loads the game's tunable variables and the level curves for characters, equipment and accounts,
 * then answers questions about them. Variables sit in an array indexed by eGameEnvVar; every typed
 * getter goes through Find and falls back to zero, false or empty text when nothing is set. The
 * curves are vectors indexed by level, with a filler at entry 0, so the first sheet row belongs to
 * level 1. Their lengths depend on variables, which therefore load first. The curve getters use
 * Instance() without a test and expect the table to be loaded.
 */
#include "game/definitions/GameTable_EnvVars.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "base/Math.h"
#include "base/Text.h"
#include "framework/core/data/Extension_String.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/loading/Sheet.h"

using enum eGameEnvVar::e;

namespace {

// The largest level a uint8_t can hold, which is the type the level getters return.
constexpr int kHighestLevel = 255;

// The stored type must match exactly, as nothing is converted. Reading an INT variable as a float
// logs the error and gives 0, not the number.
template <class T>
T ReadAs(const EnvVarTableData::Value& value) {
  if (const T* typed = std::get_if<T>(&value)) return *typed;
  TableLog::Error("[EnvVarData] Is not correct format!");
  return T{};
}

// The Type column decides how Value is read. ENUM stays text and is turned into an enumerator only
// when asked for, as in GetVarCostType. A type without a case gives null, which Find then treats
// like a variable that was never set.
Ptr<EnvVarTableData> ReadVariable(const SheetRow& row) {
  using Type = GameTable_EnvVars::eEnvVarType;
  switch (row.Enum("Type", Type::MAX)) {
    case Type::INT: return New<EnvVarTableData>(row.Int("Value"));
    case Type::FLOAT: return New<EnvVarTableData>(row.Float("Value"));
    case Type::BOOL: return New<EnvVarTableData>(row.Bool("Value"));
    case Type::STRING:
    case Type::ENUM: return New<EnvVarTableData>(row.Text("Value"));
    default: return nullptr;
  }
}

// A level past the end counts as zero, so callers need no range check of their own.
template <class T>
T EntryOrZero(const std::vector<T>& curve, size_t level) {
  return level < curve.size() ? curve[level] : 0;
}

/// The curve's length when no entry is greater.
int FirstGreater(const std::vector<uint32_t>& curve, uint32_t exp) {
  // A linear search in level order that stops at the first match. For the curve 0, 100, 250, an
  // exp of 100 gives 2, since 100 itself is not greater, and 250 gives the length, 3.
  return static_cast<int>(std::ranges::find_if(curve, [exp](uint32_t entry) { return entry > exp; }) - curve.begin());
}

// Past the end, the value of the last filled level applies. Levels without a sheet row stay zero
// at the tail, so these are skipped: with 0, 100, 250, 0, level 9 gives 250. Level 3 lies inside
// that curve and still gives its own 0.
uint32_t EquipmentEntry(const std::vector<uint32_t>& curve, int level) {
  if (level < 1) return 0;
  if (level < std::ssize(curve)) return curve[level];
  const auto last = std::find_if(curve.rbegin(), curve.rend(), [](uint32_t entry) { return entry != 0; });
  return last == curve.rend() ? 0 : *last;
}

// The member pointer selects the column. Only a negative level has no row and gives 0; a level
// above the top uses the last row.
template <class T>
T AccountValue(int level, T UserExpTableData::*field) {
  const Ptr<UserExpTableData> row = GameTable_EnvVars::GetUseExpDataByLevel(level);
  return row ? (*row).*field : 0;
}

}  // namespace

int EnvVarTableData::Int() const { return ReadAs<int>(varValue); }
float EnvVarTableData::Float() const { return ReadAs<float>(varValue); }
bool EnvVarTableData::Bool() const { return ReadAs<bool>(varValue); }
std::string EnvVarTableData::String() const { return ReadAs<std::string>(varValue); }

// The order is binding. The curves take their lengths from variables, and LoadEquipmentCurves
// writes into _usingEquipMatCost, which LoadCharacterCurves sizes. Run the other way round, the
// size check there would drop every equipment cost.
void GameTable_EnvVars::Initialize() {
  LoadVariables();
  LoadCharacterCurves();
  LoadEquipmentCurves();
  LoadAccountCurve();
}

void GameTable_EnvVars::LoadVariables() {
  std::vector<std::string> unknown;
  for (const SheetRow& row : Sheet::Rows("dataEnvVar")) {
    const std::string name =
        row.Id("Tid", [](const std::string& id) { return Enums::Parse<eGameEnvVar::e>(id).has_value(); });
    const eGameEnvVar::e variable = Enums::Parse<eGameEnvVar::e>(name).value_or(Max);
    if (variable == Max) {
      // Names without an enumerator are collected and reported together, and loading goes on with
      // the next row.
      unknown.push_back(name);
    } else {
      _tableData[variable] = ReadVariable(row);
    }
  }
  TableLog::Warning("GameTable_env not found keys=" + Strings::Join(",", unknown));
}

void GameTable_EnvVars::LoadCharacterCurves() {
  // Each trans step raises the level cap. With a base of 60 and 5 steps of 10 levels, the top
  // level is 110 and the curves get 111 entries. GetVarInt finds these values through Instanced(),
  // so the instance must already be reachable while it loads.
  const int topLevel = GetVarInt(ACTOR_MAX_LEVEL) + GetVarInt(CHAR_MAX_TRANS_VALUE) * GetVarInt(CHAR_TRANS_MAX_LEVEL);
  // The extra entry is for index 0. If the variables are missing, the top level is 0 and only that
  // entry remains.
  const int length = std::clamp(topLevel, 0, kHighestLevel) + 1;
  _requireExpByLevel.resize(length);
  _provideExpByLevel.resize(length);
  _usingActorMatCost.resize(length);
  _usingEquipMatCost.resize(length);
  _trainPointPerLevel.resize(length);

  // Remembers the sheet last warned about, so a run of surplus rows from one sheet gives a single
  // warning.
  const Qv::QvTable* overlongSheet = nullptr;
  for (const SheetRow& row : Sheet::Rows("trainExp")) {
    const int level = row.Index() + 1;
    if (level >= length) {
      if (std::exchange(overlongSheet, &row.Table()) != &row.Table()) {
        TableLog::Warning(Format("[EnvVarTable] Exp list counts more than max level! (Req count : {0})", level));
      }
      continue;
    }
    _requireExpByLevel[level] = row.UInt("EXP");
    _provideExpByLevel[level] = row.UInt("GetEXP");
    _usingActorMatCost[level] = row.Int("EXPCost");
    // A running total, unlike the columns above: rows of 3, 2 and 4 points store 3, 5 and 9. It
    // needs the rows in level order, as each adds to the entry before it; level starts at 1, so
    // level - 1 is a valid index.
    _trainPointPerLevel[level] = _trainPointPerLevel[level - 1] + row.Int("TrainingPoint");
  }
}

void GameTable_EnvVars::LoadEquipmentCurves() {
  const int length = std::clamp(GetVarInt(GAME_EQUIPMENT_MAX_LEVEL), 0, kHighestLevel) + 1;
  _equipReqExpByLevel.resize(length);
  _equipProvideExpByLevel.resize(length);

  for (const SheetRow& row : Sheet::Rows("equipExp")) {
    const int level = row.Index() + 1;
    if (level >= length) continue;
    _equipReqExpByLevel[level] = row.UInt("EXP");
    _equipProvideExpByLevel[level] = row.UInt("GetEXP");
    // This vector has the length of the character curve, not the equipment curve, so it needs its
    // own check. Costs for equipment levels above the character cap are not stored.
    if (level < std::ssize(_usingEquipMatCost)) _usingEquipMatCost[level] = row.UInt("ExpCost");
  }
}

void GameTable_EnvVars::LoadAccountCurve() {
  // One record is carried through the whole loop. Its per-level fields are overwritten by each row
  // while the Total fields keep adding up, and each level stores a copy of its state so far. With
  // INVEN_VALUE 10 and then 5, TotalProvInven rises by 10 and then by 15 in all.
  UserExpTableData level;
  // This filler for level 0 also keeps the list from ever being empty after loading, which
  // GetUseExpDataByLevel relies on when it takes the last row.
  _userExpByLevel = {New<UserExpTableData>(level)};
  for (const SheetRow& row : Sheet::Rows("accountExp")) {
    level.requireExp = row.UInt("EXP");
    level.provInvenCnt = row.Int("INVEN_VALUE");
    level.provCharInvenCnt = row.Int("CHARACTER_VALUE");
    level.provFriendCnt = row.Int("FRIENDS_VALUE");
    level.provFoodCnt = row.Int("FOOD_VALUE");
    level.TotalProvInven += level.provInvenCnt;
    level.TotalProvCharInven += level.provCharInvenCnt;
    level.TotalProvFriend += level.provFriendCnt;
    level.TotalProvFood += level.provFoodCnt;
    _userExpByLevel.push_back(New<UserExpTableData>(level));
    _maxUserExp = std::max(_maxUserExp, level.requireExp);
  }
}

// The one place that checks access to the variables. Null means that the table does not exist yet,
// that the enumerator is out of range, or that no value was loaded.
const EnvVarTableData* GameTable_EnvVars::Find(eGameEnvVar::e eEnvVar) {
  const GameTable_EnvVars* table = Instanced().Get();
  return table && eGameEnvVar::IsValid(eEnvVar) ? table->_tableData[eEnvVar].Get() : nullptr;
}

Ptr<EnvVarTableData> GameTable_EnvVars::FindEnvVar(eGameEnvVar::e eEnvVar) {
  // Once Find has succeeded, the instance and the index are known to be good, so they can be used
  // here without another test.
  return Find(eEnvVar) ? Instanced()->_tableData[eEnvVar] : nullptr;
}

// A result of 0 can mean a stored zero, an unset variable or one of another type; only the last
// logs an error.
int GameTable_EnvVars::GetVarInt(eGameEnvVar::e eEnvVar) {
  const EnvVarTableData* variable = Find(eEnvVar);
  return variable ? variable->Int() : 0;
}

float GameTable_EnvVars::GetVarFloat(eGameEnvVar::e eEnvVar) {
  const EnvVarTableData* variable = Find(eEnvVar);
  return variable ? variable->Float() : 0;
}

bool GameTable_EnvVars::GetVarBool(eGameEnvVar::e eEnvVar) {
  const EnvVarTableData* variable = Find(eEnvVar);
  return variable && variable->Bool();
}

std::string GameTable_EnvVars::GetVarString(eGameEnvVar::e eEnvVar) {
  const EnvVarTableData* variable = Find(eEnvVar);
  return variable ? variable->String() : "";
}

// The variable has to be of type STRING or ENUM, the two that are stored as text.
eCostType::e GameTable_EnvVars::GetVarCostType(eGameEnvVar::e eEnvVar, eCostType::e eDefault) {
  return Qv::Extension_String::ToEnum(GetVarString(eEnvVar), eDefault);
}

uint32_t GameTable_EnvVars::GetReqExpByLevel(uint8_t n) { return EntryOrZero(Instance()->_requireExpByLevel, n); }
uint32_t GameTable_EnvVars::GetProvideExpByLevel(uint8_t n) { return EntryOrZero(Instance()->_provideExpByLevel, n); }
// Returns all points earned up to this level, not the points of the level alone.
int GameTable_EnvVars::GetTrainingPointPerLevel(uint8_t n) { return EntryOrZero(Instance()->_trainPointPerLevel, n); }
int64_t GameTable_EnvVars::ActorMatCostAt(uint8_t level) { return EntryOrZero(Instance()->_usingActorMatCost, level); }

// The cap is applied after the search, so exp beyond nMaxLevel is accepted and simply reports that
// level.
uint8_t GameTable_EnvVars::GetLevelByExp(uint32_t nExp, int nMaxLevel) {
  return static_cast<uint8_t>(std::min<int>(GetLevelByExpWithoutMax(nExp), nMaxLevel));
}

// Each entry is the total exp at which its level ends. With 0, 100, 250, an exp of 99 is level 1
// and 100 is level 2; 250 finds no greater entry and is held at the last index, 2. The entries
// have to rise with the level for this to work.
uint8_t GameTable_EnvVars::GetLevelByExpWithoutMax(uint32_t nExp) {
  const std::vector<uint32_t>& curve = Instance()->_requireExpByLevel;
  return static_cast<uint8_t>(std::min(FirstGreater(curve, nExp), static_cast<int>(curve.size()) - 1));
}

float GameTable_EnvVars::GetProvideExpByStar(uint8_t n) {
  return GetVarFloat(eGameEnvVar::GetProvideExpTypeByStarCount(n));
}
float GameTable_EnvVars::GetProvideExpByTrans(uint8_t n) {
  return GetVarFloat(eGameEnvVar::GetProvideExpTypeByTransCount(n));
}

uint32_t GameTable_EnvVars::GetEquipReqExpByLevel(int n) { return EquipmentEntry(Instance()->_equipReqExpByLevel, n); }
uint32_t GameTable_EnvVars::GetEquipProvideExpByLevel(int n) {
  return EquipmentEntry(Instance()->_equipProvideExpByLevel, n);
}

// Here an entry is the exp at which its level is reached, hence the minus one. With 0, 100, 250,
// an exp of 99 is level 0, 100 is level 1 and 250 is level 2. The character curve would read 100
// as level 2.
uint8_t GameTable_EnvVars::GetEquipLevelByExp(uint32_t nExp) {
  // Entry 0 is never greater, and the last entry is the top level.
  return static_cast<uint8_t>(FirstGreater(Instance()->_equipReqExpByLevel, nExp) - 1);
}

// Climbs while the current level's requirement is met and stops at the last row. With requirements
// 0, 100, 250, an exp of 99 gives level 1, and 100 or more gives level 2.
int GameTable_EnvVars::GetUserLvByUserExp(uint32_t nExp) {
  const auto& levels = Instance()->_userExpByLevel;
  int level = 0;
  while (level + 1 < std::ssize(levels) && levels[level]->requireExp <= nExp) ++level;
  return level;
}

Ptr<UserExpTableData> GameTable_EnvVars::GetUseExpDataByLevel(int n) {
  if (n < 0) return nullptr;
  const auto& levels = Instance()->_userExpByLevel;
  return n < std::ssize(levels) ? levels[n] : levels.back();
}

uint32_t GameTable_EnvVars::GetUserExpByUserLv(int n) { return AccountValue(n, &UserExpTableData::requireExp); }
int GameTable_EnvVars::GetTotalProvideInvenCountByLv(int n) {
  return AccountValue(n, &UserExpTableData::TotalProvInven);
}
int GameTable_EnvVars::GetTotalProvideCharInvenCountByLv(int n) {
  return AccountValue(n, &UserExpTableData::TotalProvCharInven);
}
int GameTable_EnvVars::GetTotalProvideFoodCountByLv(int n) { return AccountValue(n, &UserExpTableData::TotalProvFood); }

// The base slots are added outside the row lookup, so they count even for a level that has no row.
int GameTable_EnvVars::GetTotalProvideFriendCountByLv(int n) {
  return AccountValue(n, &UserExpTableData::TotalProvFriend) + GetVarInt(GAME_FRIEND_SLOT_NORMAL_COUNT_VALUE);
}

void GameTable_EnvVars::GetRuneCreateCost(eRuneCreateType::e eType, bool bLargeCreate, eCostType::e& eCost, int& nCost,
                                          eCostType::e& eMaterial, int& nMaterial) {
  // All four outputs are written before the type is checked. An invalid type thus leaves both
  // amounts at zero, with the cost types still filled in.
  eCost = GetVarCostType(GAME_SYMBOL_PRODUCT_COST_TYPE, eCostType::DEFAULT);
  eMaterial = GetVarCostType(GAME_SYMBOL_PRODUCT_MATERIAL_TYPE, eCostType::DEFAULT);
  nCost = nMaterial = 0;
  if (!eRuneCreateType::IsValid(eType)) return;

  // The variables come in pairs of cost and material, lowest tier first.
  const int pair = (bLargeCreate ? GAME_SYMBOL_LOW_PRODUCT_COST_10 : GAME_SYMBOL_LOW_PRODUCT_COST_1) + 2 * eType;
  // Depends on the enumerators staying consecutive in eGameEnvVar. Type 1, for instance, reads its
  // cost 2 places after the first variable and its material 3 places after it.
  nCost = GetVarInt(static_cast<eGameEnvVar::e>(pair));
  nMaterial = GetVarInt(static_cast<eGameEnvVar::e>(pair + 1));
}

// Charges one step price up front plus a proportional share for the time left, after taking off
// one second. With 60 seconds per step at price 10, 121 seconds cost 10 + 120 / 60 * 10 = 30, and
// 31 seconds cost 15. Less than one second is free, and a step length of zero also gives 0 instead
// of a division by zero.
int64_t GameTable_EnvVars::TimePerPrice(float fReaminTime) {
  const float remaining = fReaminTime - 1;
  const auto stepSeconds = static_cast<float>(GetVarInt(GAME_TIME_MONEY_SECONDS_VALUE));
  const auto stepPrice = static_cast<float>(GetVarInt(GAME_TIME_MONEY_SECONDS_CASH_VALUE));
  if (remaining < 0 || stepSeconds == 0) return 0;
  return Math::ToInt64(stepPrice + remaining / stepSeconds * stepPrice);
}

int GameTable_EnvVars::GetCharSellGainGold(uint8_t nActorGrade, uint8_t nActorLevel) {
  const auto byGrade =
      eGameEnvVar::Numbered(GAME_CHAR_SELL_GRADE_01_GOLD_VALUE, GAME_CHAR_SELL_GRADE_07_GOLD_VALUE, nActorGrade);
  // A grade without a variable sells for nothing at all, not even for the level's share. The
  // level's share is the same material cost that the character curve holds for that level.
  return byGrade == Max ? 0 : static_cast<int>(ActorMatCostAt(nActorLevel) + GetVarInt(byGrade));
}

std::string GameTable_EnvVars::GetCharDecompBoxID(uint8_t nActorGrade) {
  return GetVarString(
      eGameEnvVar::Numbered(GAME_RANDOMBOX_DECOM_CHAR_GRADE_01, GAME_RANDOMBOX_DECOM_CHAR_GRADE_07, nActorGrade));
}

// Grade and trans weigh the same: with a variable of 10, grade 5 and trans 2 give 70.
int GameTable_EnvVars::GetCharDecompSpandPrice(uint8_t nGrade, uint8_t nTrans) {
  return GetVarInt(GAME_CHAR_DIVIDE_VARIABLE) * (nGrade + nTrans);
}

int GameTable_EnvVars::GetDailyDungeonPlayableCount(eWeekType::e eType) {
  return GetVarInt(eWeekType::IsWeekend(eType) ? GAME_TICKET_WEEK_CONTENTS_WEEKEND : GAME_TICKET_WEEK_CONTENTS_WEEKDAY);
}

// This is twice the usual Elo expectation, so it runs from 0 to 2 and equal ratings give 1. An
// opponent stronger by one full scale gives 2 / 11, about 0.18, and one weaker by as much gives
// about 1.82. The gap is made a float before dividing, so differences smaller than the scale still
// count.
float GameTable_EnvVars::GetELOwinRate(int nMyELO, int nOppELO) {
  const float gap = static_cast<float>(nOppELO - nMyELO) / GameConstants::GAME_ELO_RATING_SCALE;
  return 2 / (1 + static_cast<float>(std::pow(10.0, double{gap})));
}
