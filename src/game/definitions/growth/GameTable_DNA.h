#pragma once

#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/enums/StatEnums.h"
#include "game/definitions/growth/UpgradeMaterial.h"
#include "game/definitions/loading/GameTableData.h"

class GameItemData_Material;
class IconTableData;
struct ServerData_Actor;

/// One gene.
class DNATableData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  float GetStatByLevel(uint8_t nLevel) const { return value + valueByLevel * nLevel; }
  std::string GetDescLocalstring(uint8_t nLevel) const;
  std::string GetDescLocalstring(uint8_t nLevel, eDNACategory::e eCategory) const;

  Ptr<IconTableData> icon;
  eActorStatParam::e stat = eActorStatParam::Max;
  float value = 0;
  float valueByLevel = 0;
  std::string descLocale;
  /// Its weight in a draw. Groups share the row, so the weight that was loaded last holds for all of them.
  int priority = 0;
};

/// The genes that one character can get in each of its three slots.
class DNAGroupData : public GameTableData {
 public:
  using Genes = std::vector<Ptr<DNATableData>>;
  using GameTableData::GameTableData;

  Ptr<DNATableData> GetDNA(std::string_view szTid) const { return dnaAll[szTid]; }
  /// Empty for an index that is no slot.
  const Genes& GetDNAList(int nIndex) const;
  Ptr<DNATableData> GetRandomDNA(int nIndex) const;

  /// How many slots a new character has filled.
  int activateCount = 0;
  Genes dnaA;
  Genes dnaB;
  Genes dnaC;
  Qv::QvTableKeyFastHash<DNATableData> dnaAll;
};

/// The price of one gene level.
class DNAUpgradeCostData : public IGameTableData_Upgradable {};

class GameTable_DNA : public Qv::Singleton<GameTable_DNA> {
 public:
  Ptr<DNATableData> GetDNA(std::string_view szTid) const { return _tableDatas[szTid]; }
  Ptr<DNAGroupData> GetDNAGroup(std::string_view szTid) const { return _groupDatas[szTid]; }
  Ptr<DNAUpgradeCostData> GetDNACostData(int nLevel) const;
  /// What it costs to inject one more gene into a slot.
  void GetUnlockMaterial(const ServerData_Actor& pActor, int nSlot, Ptr<GameItemData_Material>& pMaterial,
                         int64_t& nRequireCount, eCostType::e& eCost, int64_t& nCost) const;

 protected:
  void Initialize() override;

 private:
  void ReadGroupList(const SheetRow& row, std::string_view letter, DNAGroupData& group,
                     DNAGroupData::Genes& list) const;

  Qv::QvTableKeyFastHash<DNATableData> _tableDatas;
  Qv::QvTableKeyFastHash<DNAGroupData> _groupDatas;
  std::vector<Ptr<DNAUpgradeCostData>> _upgradeCostDatas;
};
