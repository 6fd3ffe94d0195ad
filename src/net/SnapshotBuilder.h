#pragma once

#include <span>

#include "game/definitions/growth/UpgradeMaterial.h"
#include "player/records/ServerData_UserFull.h"

/// Makes the reduced snapshot of a call: the player's base copy and whatever is asked for. What the player does not
/// own is skipped, and nothing is added twice.
class SnapshotBuilder {
 public:
  using Ids = std::span<const int64_t>;

  explicit SnapshotBuilder(const Ptr<ServerData_UserFull>& source) : _source(*source), _snapshot(source->BaseCopy()) {}

  /// Money and stamina.
  SnapshotBuilder& Wallet();
  SnapshotBuilder& Squads();
  SnapshotBuilder& Character(int64_t id);
  SnapshotBuilder& Characters(Ids ids);
  /// With their equipment, and the runes on them and on it.
  SnapshotBuilder& CharactersWithGear(Ids ids);
  SnapshotBuilder& Equipment(int64_t id);
  SnapshotBuilder& EquipmentWithRunes(Ids ids);
  SnapshotBuilder& Rune(int64_t id);
  SnapshotBuilder& Runes(Ids ids);
  SnapshotBuilder& UnmountedRunes(Ids ids);
  SnapshotBuilder& Item(const std::string& tid);
  /// What a reward is added to: the wallet, every character, and the stacks of whatever the boxes can give.
  SnapshotBuilder& ForRewards(std::span<const std::string> boxTids);
  /// A deep copy of one member.
  template <class Member, class Owner>
  SnapshotBuilder& With(Member Owner::*member) {
    (*_snapshot).*member = CopyOf(_source.*member);
    return *this;
  }
  /// The items that these materials stand for with that character.
  SnapshotBuilder& Materials(const IGameTableData_UpgradeMaterial::List& materials, const ServerData_Actor& character);

  const Ptr<ServerData_UserFull>& Build() const { return _snapshot; }

 private:
  const ServerData_UserFull& _source;
  Ptr<ServerData_UserFull> _snapshot;
};
