#pragma once

#include "player/records/IUserDataConstruct.h"
#include "player/records/ItemRecords.h"

struct ServerData_Actor_Client;

struct ServerData_DNA : IServerData<ServerData_DNA> {
  OptionalText tId;
  uint8_t level = 0;
  void Describe(Fields& f);

  uint8_t GetCurLevel() const { return level; }
  uint8_t GetMaxLevel() const;
  eServerResult::e CanUpgrade() const;
};

struct ServerData_ActorSkill : IServerData<ServerData_ActorSkill> {
  uint8_t grade = 0;
  void Describe(Fields& f);

  uint8_t GetCurGrade() const { return grade; }
  /// The highest grade that the owner's awakening and transcendence allow.
  uint8_t GetMaxGrade(const ServerData_Actor& pOwner) const;
  uint8_t GetMaxGrade(const ServerData_Actor& pOwner, int nSkillIndex) const;
  eServerResult::e CanAwake(const ServerData_Actor& pOwner) const;
};

struct ServerData_ActorTraining : IServerData<ServerData_ActorTraining> {
  uint8_t level = 0;
  UtcMillis trainEndStp = 0;
  void Describe(Fields& f);

  uint8_t GetCurLevel(bool /*bIncludeTrainingState*/ = false) const { return level; }
  bool IsTrainingNow() const { return false; }
  int GetUsingPoint() const;
};

/// An owned character as the server keeps it, with the rules of its growth.
struct ServerData_Actor : IServerData<ServerData_Actor>, IRuneEquipable {
  static constexpr int kTrainingSlots = 3;
  static constexpr int kDnaSlots = 3;
  static constexpr int kSkillSlots = 5;
  static constexpr int kEquipmentSlots = 6;
  static constexpr int kRuneSlots = 5;

  int64_t uniqueID = kNoID;
  OptionalText charTid;
  uint32_t exp = 0;
  uint8_t grade = 0;
  uint8_t trans = 0;
  uint8_t reinforce = 0;
  uint8_t limit = 0;
  Records<ServerData_ActorTraining> trainLv;
  Records<ServerData_DNA> dnaState;
  Records<ServerData_ActorSkill> skillState = Records<ServerData_ActorSkill>(kSkillSlots, nullptr);
  /// Unique ids in `eActorEquipSlot` order.
  NullableList<int64_t> equipment = NullableList<int64_t>(kEquipmentSlots, kNoID);
  NullableList<int64_t> rune = NullableList<int64_t>(kRuneSlots, kNoID);
  /// Set on client records only, and never copied.
  Ref<IUserDataConstruct> owner;
  void Describe(Fields& f);

  ServerData_Actor();
  void CopyFrom(const ServerData_Actor& original);
  void ForgetOnCopy() { owner = {}; }
  /// A character that nobody owns yet, with random genes; null for an unknown id. A grade below 1 means the first.
  static Ptr<ServerData_Actor> Create(const std::string& szCharTid, int nLevel, int nGrade);
  Ptr<ServerData_Actor_Client> CreateClientData(Ref<IUserDataConstruct> pUser) const;

  uint8_t GetCurLevel() const;
  uint8_t GetMaxLevel() const;
  uint8_t GetMaxLevelForTrans(uint8_t nTrans) const;
  uint8_t GetCurGrade() const { return grade; }
  uint8_t GetMaxGrade() const;
  int GetUsingTrainingPoint() const;
  int GetMaxTrainingPoint() const;
  /// Progress within the current level, 0 to 1.
  float GetExpRatio() const;

  eServerResult::e CanUpgrade() const;
  eServerResult::e CanAwake() const;
  eServerResult::e CanReinforce() const;
  eServerResult::e CanTranscedence() const;

  /// The experience that this character gives as material for `actor`.
  uint32_t GetProvideExp(const ServerData_Actor& actor) const;
  bool IsGivingExtraProvideExp(const ServerData_Actor& actor) const;

  /// The element's name; empty for a negative id.
  std::string GetElementType(int64_t nUniqueID) const;
  /// 0 to 3 for N, R, SR and SSR.
  int GetCharacterRarity() const;
  bool GetLike() const;
  eActorEquipSlot::e GetEquipmentSlotIndex(const Ptr<ServerData_Item_Equip>& pEquip) const;
  int GetAttackPower(Ref<IUserDataConstruct> pParent, bool isSorting = false) const;

  int64_t GetUniqueID() const override { return uniqueID; }
  const std::vector<int64_t>& GetRuneSlot() const override { return rune; }
  int GetRuneSlotCount() const override { return kRuneSlots; }
  void SetRune(int nSlot, int64_t nRune) override { rune.at(nSlot) = nRune; }
  bool Equals(const Ptr<ServerData_Actor>& other) const { return other && other->uniqueID == uniqueID; }
};
