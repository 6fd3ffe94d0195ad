/*
 * Describes groups of character skills and the table that owns them. A group keeps its skills in
 * two lists, and callers reach them through TableDatas.
 */
#pragma once

#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/loading/GameTableData.h"

/// One character's skill in a group.
class TriggerActionSkillData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  std::string charTid;
  // An icon id, checked on loading but not resolved to the icon.
  std::string skillIcon;
  std::string desc;
};

/// The skills that cause one debuff, and those that are stronger against it.
class TriggerActionGroupData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  // Kept as the sheet's text and not parsed into an enum.
  std::string TriggerType;
  std::string groupName;
  std::string groupDesc;
  std::vector<Ptr<TriggerActionSkillData>> triggerSkills;
  std::vector<Ptr<TriggerActionSkillData>> amplifiedSkills;
};

class GameTable_TriggerActionList : public Qv::Singleton<GameTable_TriggerActionList> {
 public:
  const Qv::QvTableKeyFastHash<TriggerActionGroupData>& TableDatas() const { return _tableDatas; }

 protected:
  void Initialize() override;

 private:
  // Appends a sheet's skills to the list that `members` points to. The groups must be in
  // _tableDatas beforehand.
  void LoadMembers(std::string_view sheet, const char* characterColumn, const char* textColumn,
                   std::vector<Ptr<TriggerActionSkillData>> TriggerActionGroupData::*members);

  Qv::QvTableKeyFastHash<TriggerActionGroupData> _tableDatas;
};
