#pragma once

#include <array>
#include <cstdint>

#include "base/Event.h"
#include "battle/actors/AppliedAbilParamList.h"

class ActorTableData_ENPC;
class GameActorSkillInfo;
class ActorTableData_NPC;
class ActorFullStatusCalculator;
class ActorStatSources;
class ActorTableData_PC;
class BalancedActorTableData;
class IUserDataConstruct;
class Material;
class Renderer;
struct ServerData_Actor;
struct ServerData_ActorSkill;
struct ServerData_DNA;
struct ServerData_Item_Equip;
struct ServerData_Item_Rune;

/// One live stat: its base, and the sums of the fixed and the proportional changes to it.
struct ActorStatValue {
  float statValue = 0;
  float modifyConstant = 0;
  float modifyRatio = 0;
};

/// The numbers of one fighting unit: its definition, level, live stats and applied abilities.
class ActorData {
 public:
  ActorData(const ActorData&) = delete;
  virtual ~ActorData() = default;

  /// An ability has changed the maximum hit points.
  Event<> onUpdateStats;
  /// Every application, tick and reversal: who applied it, the parameter, whether it is critical, the amount, the
  /// entry.
  Event<Ref<GameActor>, eAbilParameter::e, bool, float, Ptr<AppliedAbilParam>> onAbilEvent;

  const Ptr<ActorTableData>& TableData() const { return _baseTableData; }
  virtual eActorElementType::e ElementType() const = 0;
  uint8_t Level() const { return _level; }
  virtual void SetLevel(uint8_t nLevel) { _level = nLevel; }
  virtual void RefreshAllStatus() {}
  /// Whether this is a `PCActorData`, which every actor asks in every frame: a cast would cost more.
  virtual bool IsCharacter() const { return false; }

  ActorStatValue& GetStat(eActorStatType::e eStat) { return _stats.at(eStat); }
  const ActorStatValue& GetStat(eActorStatType::e eStat) const { return _stats.at(eStat); }
  /// A character's own total of that parameter, before any ability. 0 for enemies and allies.
  float GetOriginalStat(eActorStatParam::e eParam) const { return _originalStats.at(eParam); }
  /// The bounds hold before the proportional changes, which can therefore pass them.
  float GetStatValue(eActorStatType::e eStat) const;
  float GetStatValueNoneLimit(eActorStatType::e eStat) const;
  static float ApplyCriticalRatio(Ref<GameActor> pAttacker, float fDamage);
  bool CheckCritical() const;

  void Frame(float fDelta) { _appliedAbilParams.UpdateByTimeChange(fDelta); }
  void Update(float fDelta) {}

  // See `AppliedAbilParamList`.
  Ptr<AppliedAbilParam> ApplyAbilParam(Ref<GameActor> pEffecter, const std::string& szBuffTId, eBuffType::e eType,
                                       bool bIsPositive, Ptr<IconTableData> pIcon, CalculatedAbilParam pCalculateParam,
                                       float fLifeTime, float fTick, bool bIgnoreFirstTick) {
    return _appliedAbilParams.ApplyAbilParam(pEffecter, szBuffTId, eType, bIsPositive, std::move(pIcon),
                                             pCalculateParam, fLifeTime, fTick, bIgnoreFirstTick);
  }
  Ptr<AppliedAbilParam> FindFirstAbilParam(eAbilParameter::e eParam) const {
    return _appliedAbilParams.FindFirstAbilParam(eParam);
  }
  bool AttackAvoidByAbilParam() const { return _appliedAbilParams.AttackAvoidByAbilParam(); }
  bool CheckHasBuffType(eBuffType::e eType) const { return _appliedAbilParams.CheckHasBuffType(eType); }
  bool CheckAndGetBuffMark(std::span<int> marks, int& notFoundCount) const {
    return _appliedAbilParams.CheckAndGetBuffMark(marks, notFoundCount);
  }
  float GetTotalAbilParamValue(eAbilParameter::e eParam) const {
    return _appliedAbilParams.GetTotalAbilParamValue(eParam);
  }
  void RemoveAbilParam(eAbilParameter::e eParam) { _appliedAbilParams.RemoveAbilParam(eParam); }
  void ClearAllAbilParam(bool bCheckType = false, bool bCheckTypeIsBuff = false,
                         const Callback<Ptr<AppliedAbilParam>>& pOnRemoveParam = nullptr) {
    _appliedAbilParams.ClearAllAbilParam(bCheckType, bCheckTypeIsBuff, pOnRemoveParam);
  }
  Ptr<AppliedAbilParamsWithIcon> GetListWithAllIcons(int ticket) const {
    return _appliedAbilParams.GetListWithAllIcons(ticket);
  }
  Ptr<AppliedAbilParamsWithIcon> GetListWithBuffIcons(int ticket) const {
    return _appliedAbilParams.GetListWithBuffIcons(ticket);
  }
  Ptr<AppliedAbilParamsWithIcon> GetListWithDebuffIcons(int ticket) const {
    return _appliedAbilParams.GetListWithDebuffIcons(ticket);
  }
  const AppliedAbilParamList::Entries& GetAllAppliedAbilParams() const {
    return _appliedAbilParams.GetAllAppliedAbilParams();
  }

  /// An actor's skill slots made ahead, one for each of its kind's skills in their order, and room in the lists that
  /// hold them by type.
  struct KeptSkillSlots {
    std::vector<Ptr<GameActorSkillInfo>> slots, active, attacks;
  };
  /// Makes them, as a level makes its actors' data while it is built, so that the actor allocates none as it appears.
  void KeepSkillSlots();
  /// What the actor that takes this data takes, once; none when nothing was kept.
  KeptSkillSlots TakeKeptSkillSlots() { return std::exchange(_keptSkillSlots, {}); }
  /// Room in an actor's lists of its figure's renderers and their materials, made with the data for a figure of so
  /// many renderers.
  struct KeptLooks {
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ptr<Material>> materials;
  };
  void KeepLooks(int renderers);
  KeptLooks TakeKeptLooks() { return std::exchange(_keptLooks, {}); }

  /// Notes that the actor has just given itself this buff.
  void TriggerActionSelfBuff(std::vector<Ptr<AbilParamData>> abilParam);
  /// False for a buff like the one just noted, so that a blow which hits many targets grants it once.
  bool CheckSelfBufRegist(const std::vector<Ptr<AbilParamData>>& abilParam) const;

 protected:
  ActorData(Ptr<ActorTableData> pTableData, uint8_t nLevel) : _baseTableData(std::move(pTableData)), _level(nLevel) {}

  Ptr<ActorTableData> _baseTableData;
  AppliedAbilParamList _appliedAbilParams{*this};
  uint8_t _level;
  std::array<ActorStatValue, eActorStatType::Max> _stats;
  std::array<float, eActorStatParam::Max> _originalStats{};

 private:
  KeptSkillSlots _keptSkillSlots;
  KeptLooks _keptLooks;
  int64_t _lastTriggerActionSelfBuffTime = 0;
  std::vector<Ptr<AbilParamData>> _lastTriggerActionSelfBuffs;
};

/// A squad character, whose stats come from its record and what its owner has put on it.
class PCActorData : public ActorData {
 public:
  /// One that nobody owns: only the design tables count.
  PCActorData(Ptr<ActorTableData_PC> pTableData, uint8_t nLevel);
  PCActorData(Ptr<ActorTableData_PC> pTableData, Ref<IUserDataConstruct> pOwner, Ptr<ServerData_Actor> pServerData);

  eActorElementType::e ElementType() const override { return _elementType; }
  bool IsCharacter() const override { return true; }
  void SetLevel(uint8_t nLevel) override;
  void RefreshAllStatus() override;
  /// The same, with what a pass over many characters shares.
  void RefreshAllStatus(ActorStatSources& pSources);

  const Ptr<ActorTableData_PC>& TableData_PC() const { return _tableData_PC; }
  Ref<IUserDataConstruct> Owner() const { return _owner; }
  /// A client record owns its data, so it is only pointed back at; once it is gone, this is its last known state.
  Ptr<ServerData_Actor> ServerData() const;
  /// Called by the client record as it goes, so that its stats can still be read from this.
  void KeepLastState(const ServerData_Actor& pRecord);

  // Null without the record or the owner that they need.
  Ptr<ServerData_DNA> GetDNAData(int nIndex) const;
  Ptr<ServerData_ActorSkill> GetSkillData(eSkillIndexType::e eIndex) const;
  Ptr<ServerData_Item_Equip> GetEquipmentItem(int nSlot) const;
  Ptr<ServerData_Item_Rune> GetRuneItem(int nSlot) const;

  /// 1 for a skill that cannot be upgraded.
  uint8_t GetSkillLevel(const Ptr<SkillTableData>& pSkill) const;
  uint8_t GetSkillLevel(eSkillIndexType::e eIndex) const;
  int GetSetItemActivatedEffectCount(std::string_view szSetTid) const;

 private:
  void Refresh(const Ptr<ServerData_Actor>& record, ActorFullStatusCalculator& calculator);

  eActorElementType::e _elementType = eActorElementType::None;
  Ref<IUserDataConstruct> _owner;
  WeakPtr<ServerData_Actor> _serverData;
  Ptr<ServerData_Actor> _lastServerData;
  Ptr<ActorTableData_PC> _tableData_PC;
};

/// A unit whose stats come from the enemy balance table and the difficulty being played. Its level is at least 1.
class BalancedActorData : public ActorData {
 public:
  eActorElementType::e ElementType() const override;
  void SetLevel(uint8_t nLevel) override;
  void RefreshAllStatus() override;

 protected:
  BalancedActorData(Ptr<BalancedActorTableData> pTableData, uint8_t nLevel);

 private:
  Ptr<BalancedActorTableData> _tableData;
};

/// An enemy or a boss.
class ENPCActorData : public BalancedActorData {
 public:
  ENPCActorData(const Ptr<ActorTableData_ENPC>& pTableData, uint8_t nLevel);
};

/// An ally.
class NPCActorData : public BalancedActorData {
 public:
  NPCActorData(const Ptr<ActorTableData_NPC>& pTableData, uint8_t nLevel);
};
