#pragma once

#include <string>

#include "base/Bytes.h"
#include "base/Fields.h"
#include "base/Ptr.h"
#include "services/rooms/RoomValue.h"

struct ServerData_PvPSquad;

/// What every player of a raid room publishes about themselves.
struct NetworkPlayerData {
  /// What a peer's record is held to: each player brings one character, and dummies fill at most the two other places.
  static constexpr size_t kCharacters = 1;
  static constexpr size_t kDummies = 2;

  static Bytes SerializeMethod(const Ptr<NetworkPlayerData>& pData);
  /// Null for bytes that are no such record. Characters past the bounds are dropped.
  static Ptr<NetworkPlayerData> DeserializeMethod(ByteView vBytes);
  /// As the value of the player property.
  static RoomValue ToRoomValue(const Ptr<NetworkPlayerData>& pData);

  void Describe(Fields& f);

  std::string uid;
  std::string nickname;
  Ptr<ServerData_PvPSquad> squad;
  /// The stand-ins that this player's client made for empty places, if any.
  Ptr<ServerData_PvPSquad> dummySquad;
};

struct NetworkPlayerState {
  bool isMine = false;
  bool isMaster = false;
  bool isReady = false;
  int actorNumber = -1;
};

struct NetworkRoomInfo {
  std::string raidTid;
  std::string stageTid;
};

/// A snapshot of one player, as the waiting room shows them.
struct NetworkPlayer {
  Ptr<NetworkPlayerData> data;
  NetworkPlayerState state;
  NetworkRoomInfo roomInfo;
};
