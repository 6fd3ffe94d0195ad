#pragma once

#include <map>

#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/enums/CombatEnums.h"
#include "game/definitions/loading/GameTableData.h"

class GameItemData;
class IconTableData;
class SFXTableData;
class Sprite;

/// How a bonus that is not a cast skill is shown.
struct SkillRawData {
  virtual ~SkillRawData() = default;

  std::string nameLocale;
  std::string descLocale;
  Ptr<IconTableData> iconData;
};

/// A bonus to one stat that grows with each transcendence.
struct TranscedenceSkillData : SkillRawData {
  eActorStatParam::e skillType = eActorStatParam::Max;
  float skillValue = 0;
  float skillValuePerAwake = 0;
};

/// A faction's bonus. No sheet fills it; the screens give it its name and picture.
struct AffiliationData : SkillRawData {
  eActorStatParam::e skillType = eActorStatParam::Max;
  float skillValue = 0;
  float skillValuePerAwake = 0;
  Ptr<Sprite> iconSprite;
};

/// What a collectable character has beyond its battle definition.
class PCActorListData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  /// The unique id of an owned character may carry an element other than the default.
  eActorElementType::e GetElementType(int64_t nUniqueID) const;
  /// This character's item of a group of materials.
  Ptr<GameItemData> GetItemGroupKey(std::string_view szGroupTid) const;

  std::string pcActorTid;
  std::string descLocale;
  bool enableSuggestOnPVP = true;
  float previewDistance = 0;
  float previewHeight = 0;
  std::map<std::string, Ptr<GameItemData>, std::less<>> itemGroupKeys;
  std::vector<std::string> itemGroupKeyList;
  eActorElementType::e defaultElementType = eActorElementType::None;
  eAffiliationType::e defualtAffiliationType = eAffiliationType::None;
  bool isUseLongWpn = false;
  /// It cannot fight and only serves as experience material.
  bool exclusiveOnlyExpProvide = false;
  uint32_t fixedProvideExp = 0;
  std::string triggerActionLocale;
  Ptr<TranscedenceSkillData> transSkill;
  Ptr<AffiliationData> affiliation;
  Ptr<SFXTableData> victorySFX;
  Ptr<SFXTableData> tagSFX;
  Ptr<SFXTableData> selectSFX;
};

/// The catalogue of collectable characters, by the id of their actor definition.
class GameTable_PCActorList : public Qv::Singleton<GameTable_PCActorList> {
 public:
  Ptr<PCActorListData> FindDataByActorTid(std::string_view szActorTid) const { return _tableDatas[szActorTid]; }

  const Qv::QvTableKeyFastHash<PCActorListData>& TableDatas() const { return _tableDatas; }
  /// Those that collections show, in sheet order.
  const std::vector<Ptr<PCActorListData>>& SerializedData() const { return _serializedData; }
  const Ptr<PCActorListData>& FirstActorData() const { return _firstActorData; }

 protected:
  void Initialize() override;

 private:
  Qv::QvTableKeyFastHash<PCActorListData> _tableDatas;
  std::vector<Ptr<PCActorListData>> _serializedData;
  Ptr<PCActorListData> _firstActorData;
};
