#pragma once

#include <array>
#include <string>

#include "base/Ref.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/enums/StatEnums.h"

class ActorTableData_PC;
class GameItemData_Rune;
class IUserDataConstruct;
struct EquipmentStat;
struct ServerData_Actor;

/// Turns an owned character into numbers. It is made for one calculation and must not outlive the record.
class ActorFullStatusCalculator {
 public:
  // Each has a spare entry at `Max`, where unused bonuses fall.
  using Parameters = std::array<float, eActorStatParam::Max + 1>;
  using FullStats = std::array<float, eActorStatType::Max + 1>;

  /// Without a record only the design tables count, and without an owner no items do.
  ActorFullStatusCalculator(const ServerData_Actor* pActor, std::string szTid, Ref<IUserDataConstruct> pOwner)
      : _owner(pOwner), _serverData(pActor), _tid(std::move(szTid)) {}

  /// `Max` stands for the stage buffs of the game being played, if any.
  void DoCalculate(eStageBuffType::e eStageType, bool isExceptFieldBuff);
  void AddStat(const EquipmentStat& pStat);
  void AddStat(eActorStatParam::e eParam, float fValue) { _defStatBuffer.at(eParam) += fValue; }

  /// The total of each parameter.
  const Parameters& DefStatBuffer() const { return _defStatBuffer; }
  /// Each stat scaled by its rate parameter.
  const FullStats& FullStatBuffer() const { return _fullStatBuffer; }
  Ref<IUserDataConstruct> Owner() const { return _owner; }
  const ServerData_Actor* ServerData() const { return _serverData; }
  const std::string& Tid() const { return _tid; }

 private:
  void AddEquipment();
  void AddCharacterRunes();
  /// Answers the rune's definition, or null for an empty slot.
  Ptr<GameItemData_Rune> AddRune(int64_t uniqueID);
  void AddGrowth(const std::string& growthType);
  void AddTranscendence(const std::string& growthType);
  void AddTraining(const std::string& growthType);
  void AddStats(std::span<const float> stats, int times);
  void AddStageBuffs(eStageBuffType::e type);
  void ScaleFullStats();

  Parameters _defStatBuffer{};
  FullStats _fullStatBuffer{};
  Ref<IUserDataConstruct> _owner;
  const ServerData_Actor* _serverData;
  std::string _tid;
};
