#pragma once

#include "game/definitions/enums/EconomyEnums.h"
#include "net/eServerResult.h"
#include "player/records/IServerData.h"

/// Something that can be mounted: equipment or a rune.
class IEquipableData {
 public:
  virtual ~IEquipableData() = default;
  virtual int64_t GetUniqueID() const = 0;
  virtual int64_t GetOwnerID() const = 0;
  virtual std::string GetTID() const = 0;
  virtual eItemType::e GetItemType() const = 0;
};

/// Something with rune slots: a character or equipment.
class IRuneEquipable {
 public:
  virtual ~IRuneEquipable() = default;
  virtual int64_t GetUniqueID() const = 0;
  virtual const std::vector<int64_t>& GetRuneSlot() const = 0;
  virtual int GetRuneSlotCount() const = 0;
  virtual void SetRune(int nSlot, int64_t nRune) = 0;
};

/// A stack of countable items.
struct ServerData_Item : IServerData<ServerData_Item> {
  std::string itemTid;
  int64_t stackCount = 0;
  void Describe(Fields& f);

  ServerData_Item() = default;
  ServerData_Item(std::string szTid, int64_t nCount) : itemTid(std::move(szTid)), stackCount(nCount) {}
  bool Equals(const Ptr<ServerData_Item>& other) const { return other && other->itemTid == itemTid; }
};

/// One piece of equipment.
struct ServerData_Item_Equip : IServerData<ServerData_Item_Equip>, IRuneEquipable, IEquipableData {
  static constexpr int kRuneSlots = 3;

  int64_t uniqueID = kNoID;
  int64_t ownerUniqueID = kNoID;
  OptionalText tId;
  uint32_t exp = 0;
  int limit = 1;
  NullableList<int64_t> rune = NullableList<int64_t>(kRuneSlots, kNoID);
  void Describe(Fields& f);

  uint8_t GetCurLevel() const;
  uint8_t GetMaxLevel() const;
  eServerResult::e CanUpgrade() const;
  /// The experience that this piece gives as material for a piece of that table id.
  uint32_t GetProvideExp(const std::string& szTargetEquipTid) const;
  float IsGivingExtraProvideExp(const std::string& szTargetEquipTid) const;
  /// The level plus the progress within it.
  float GetExpRatio() const;
  int64_t GetUseToMaterialCost() const;

  int64_t GetUniqueID() const override { return uniqueID; }
  int64_t GetOwnerID() const override { return ownerUniqueID; }
  std::string GetTID() const override { return tId; }
  eItemType::e GetItemType() const override { return eItemType::EQUIPMENT; }
  const std::vector<int64_t>& GetRuneSlot() const override { return rune; }
  int GetRuneSlotCount() const override;
  void SetRune(int nSlot, int64_t nRune) override { rune.at(nSlot) = nRune; }
  bool Equals(const Ptr<ServerData_Item_Equip>& other) const { return other && other->uniqueID == uniqueID; }
};

/// One rune.
struct ServerData_Item_Rune : IServerData<ServerData_Item_Rune>, IEquipableData {
  int64_t uniqueID = kNoID;
  /// The character or equipment that it is mounted on.
  int64_t ownerUniqueID = kNoID;
  OptionalText tId;
  NullableList<int> valueRatio;
  /// How often one pass of combining all runes has raised this one.
  int runeUpgradeCnt = 0;
  void Describe(Fields& f);

  int64_t GetUniqueID() const override { return uniqueID; }
  int64_t GetOwnerID() const override { return ownerUniqueID; }
  std::string GetTID() const override { return tId; }
  eItemType::e GetItemType() const override { return eItemType::RUNE; }
  bool Equals(const Ptr<ServerData_Item_Rune>& other) const { return other && other->uniqueID == uniqueID; }
};

struct ServerData_FieldGuideBuffChar : IServerData<ServerData_FieldGuideBuffChar> {
  OptionalText tid;
  int lv = 0;
  void Describe(Fields& f);
};

/// The character book's state, from which a squad's collection bonus is computed.
struct ServerData_FieldGuideBuff : IServerData<ServerData_FieldGuideBuff> {
  Records<ServerData_FieldGuideBuffChar> chars;
  NullableList<int> selected;
  void Describe(Fields& f);
};
