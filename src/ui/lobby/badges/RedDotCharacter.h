#pragma once

#include "player/records/ActorRecords.h"
#include "ui/lobby/badges/RedDotElements.h"

/// What can be improved on one character now.
struct RedDotActorInfo {
  ENUM(checkType, levelUp, awake, trans, skillUps, train, dna, charLimit);

  /// The unique ids of the spare items that would improve a slot.
  using Offers = std::vector<int64_t>;

  /// A level-up or a transcendence alone does not light the character's badge.
  bool Enabled() const;

  int64_t uniqueID = kNoID;
  std::array<Offers, ServerData_Actor::kEquipmentSlots> equipslot;
  std::array<Offers, ServerData_Actor::kRuneSlots> runeslot;
  bool levelUp = false, awake = false, trans = false, charLimit = false;
  std::array<bool, 4> skillUps{};
  std::array<bool, ServerData_Actor::kTrainingSlots> trains{};
};

/// The badges of the characters that stand in some squad.
class RedDotCharacter : public RedDotElement {
 public:
  RedDotCharacter();
  bool Enabled() const override { return std::ranges::any_of(actorList, &RedDotActorInfo::Enabled); }
  /// Null for a character in no squad. Valid until the next refresh.
  const RedDotActorInfo* GetActorInfo(int64_t nUniqueID) const;

 private:
  void Compute(FullUserData& me) override;

  std::vector<RedDotActorInfo> actorList;
};
