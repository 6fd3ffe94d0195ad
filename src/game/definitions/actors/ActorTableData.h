#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Routine.h"
#include "base/Vector.h"
#include "game/definitions/enums/CombatEnums.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/loading/DefinitionRecord.h"
#include "game/definitions/loading/GameTableData.h"

class ChainSkillTableData;
class IconTableData;
class ModelTableData;
class SFXTableData;
class SpineAniTableData;
class Sprite;

/// A value for each stat.
class ActorStatGroup : public DefinitionRecord {
 public:
  float GetStat(eActorStatType::e eType) const { return baseStats.at(eType); }
  void Transfer(RecordIO& io) override;

  std::array<float, eActorStatType::Max> baseStats{};
};

/// The definition of a fighting unit.
class ActorTableData : public GameTableData, public DefinitionRecord {
 public:
  using GameTableData::GameTableData;

  /// Null when the record is of no known kind.
  static Ptr<ActorTableData> CreateActorDataFromJSON(const Json& node);

  virtual eActorType::e GetActorDataType() const = 0;
  virtual eActorElementType::e GetActorElement() const = 0;
  void Transfer(RecordIO& io) override;

  /// Nickname and name in the current language, as rich text.
  std::string CombineNameFullstring(int nLevel = 0) const;
  Ptr<SkillTableData> FindSkillData(std::string_view szID) const;
  /// The last active skill.
  Ptr<SkillTableData> GetUltimateSkill() const;
  int GetNonAttackSkillCount() const;

  Routine Precache(Callback<> pOnComplete);
  void KillPrecache();

  Ptr<ModelTableData> modelData;
  Ptr<IconTableData> iconData;
  Ptr<IconTableData> illustData;
  Ptr<IconTableData> lobbyIllust;
  Ptr<IconTableData> stageIcon;
  Ptr<SpineAniTableData> spineAni;
  Ptr<IconTableData> tagImageData;
  std::string nameLocale;
  std::string nickNameLocale;
  Vector2 gameReadyIllustOffset;
  Ptr<SFXTableData> hitSFX;
  Ptr<SFXTableData> deadSFX;
  /// The number of bars that a boss's health is drawn in.
  int gaugeMultiply = 1;
  std::vector<Ptr<SkillTableData>> skillList;
  /// The dash.
  Ptr<SkillTableData> dragSkill;
  Ptr<ChainSkillTableData> chainSkill;
  eActorBodyType::e bodyType = eActorBodyType::Max;
  bool hideSilhouette = false;
  float modelScale = 1;
  float cognitionRange = 0;

 private:
  void TransferSkills(RecordIO& io);
  void TransferChain(RecordIO& io);
};

/// A squad character. The sheet "charBase" completes what its record holds.
class ActorTableData_PC : public ActorTableData {
 public:
  static constexpr const char* kClassName = "ActorTableData_PC";
  using ActorTableData::ActorTableData;

  eActorType::e GetActorDataType() const override { return eActorType::PC; }
  eActorElementType::e GetActorElement() const override;
  void Transfer(RecordIO& io) override;

  Ptr<Sprite> GetEquipIcon(eActorEquipSlot::e eSlot) const;
  /// 0 to 3 for N, R, SR and SSR.
  int GetRarity() const;

  Ptr<ActorStatGroup> baseStatGroup = New<ActorStatGroup>();
  std::string growthTypeTid;
  std::string characterInfoTid;
  /// Its third part, split at "_", is the rarity.
  std::string characterRarity;
  /// The id of its limit-break group.
  std::string characterLimit;
  Ptr<IconTableData> charFaceIcon;
  Ptr<IconTableData> equipWeaponIcon;
  Ptr<IconTableData> equipArmorIcon;
  Ptr<IconTableData> equipAccessoryIcon;
  int startGrade = 0;
  int maxGrade = 0;
  Vector2 portraitOffset;
  Vector2 portraitScale;
  std::array<Vector2, 3> lobbyIllustOffset{};
  std::array<Vector2, 10> lobbySoloSpineAniOffset{};
  std::array<Vector2, 10> lobbySoloSpineAniOffsetScale{};
  std::array<Vector2, 3> lobbyTeamSpineAniOffset{};
  std::array<Vector2, 3> lobbyTeamSpineAniOffsetScale{};
};

/// A unit whose stats come from the enemy balance table.
class BalancedActorTableData : public ActorTableData {
 public:
  using ActorTableData::ActorTableData;

  eActorElementType::e GetActorElement() const override { return elementType; }
  void Transfer(RecordIO& io) override;

  eENPCBalanceType::e balanceType = eENPCBalanceType::Max;
  eActorElementType::e elementType = eActorElementType::Max;
};

/// An ally.
class ActorTableData_NPC : public BalancedActorTableData {
 public:
  static constexpr const char* kClassName = "ActorTableData_NPC";
  using BalancedActorTableData::BalancedActorTableData;

  eActorType::e GetActorDataType() const override { return eActorType::NPC; }
};

/// An enemy or a boss.
class ActorTableData_ENPC : public BalancedActorTableData {
 public:
  static constexpr const char* kClassName = "ActorTableData_ENPC";
  using BalancedActorTableData::BalancedActorTableData;

  eActorType::e GetActorDataType() const override { return eActorType::ENPC; }
};
