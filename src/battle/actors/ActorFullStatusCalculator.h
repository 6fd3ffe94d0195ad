#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

#include "base/Ref.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/enums/StatEnums.h"
#include "player/records/IUserDataConstruct.h"

class ActorLevelUpTableData;
class ActorStatGainData;
class ActorTableData_PC;
class GameItemData_Rune;
class PCActorListData;
struct ActorTrainingTableData;
struct EquipmentStat;
struct ServerData_Actor;

/// The design rows that one character definition's stats are made from, each looked up when first needed.
struct ActorStatRows {
  std::optional<Ptr<ActorTableData_PC>> character;
  std::optional<Ptr<PCActorListData>> listed;
  std::optional<Ptr<ActorLevelUpTableData>> levelUp;
  std::optional<Ptr<ActorStatGainData>> awake;
  std::optional<Ptr<ActorStatGainData>> reinforce;
  std::optional<Ptr<ActorStatGainData>> trans;
  std::optional<Ptr<ActorTrainingTableData>> training;
};

/// What a pass over many characters would otherwise look up again for each: every definition's rows and every owner's
/// collection bonuses. The design tables and the owners' collections must stay as they are while it lives.
class ActorStatSources {
 public:
  ActorStatRows& RowsOf(const std::string& szTid) { return _rows[szTid]; }
  const IUserDataConstruct::StatBonuses& CollectionOf(const Ref<IUserDataConstruct>& pOwner);

 private:
  std::unordered_map<std::string, ActorStatRows> _rows;
  std::vector<std::pair<Ref<IUserDataConstruct>, IUserDataConstruct::StatBonuses>> _collections;
};

/// Turns an owned character into numbers. It is made for one calculation and must not outlive the record.
class ActorFullStatusCalculator {
 public:
  // Each has a spare entry at `Max`, where unused bonuses fall.
  using Parameters = std::array<float, eActorStatParam::Max + 1>;
  using FullStats = std::array<float, eActorStatType::Max + 1>;

  /// Without a record only the design tables count, and without an owner no items do.
  ActorFullStatusCalculator(const ServerData_Actor* pActor, std::string szTid, Ref<IUserDataConstruct> pOwner)
      : _owner(pOwner), _serverData(pActor), _tid(std::move(szTid)) {}
  /// Takes the rows and the collection from `pSources`, which must outlive it.
  ActorFullStatusCalculator(const ServerData_Actor* pActor, std::string szTid, Ref<IUserDataConstruct> pOwner,
                            ActorStatSources& pSources)
      : _owner(pOwner),
        _serverData(pActor),
        _tid(std::move(szTid)),
        _sources(&pSources),
        _sharedRows(&pSources.RowsOf(_tid)) {}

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
  /// The character-list row of the definition.
  const Ptr<PCActorListData>& Listed();

 private:
  ActorStatRows& Rows() { return _sharedRows ? *_sharedRows : _ownRows; }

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
  ActorStatSources* _sources = nullptr;
  ActorStatRows* _sharedRows = nullptr;
  ActorStatRows _ownRows;
};
