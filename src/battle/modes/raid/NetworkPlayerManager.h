#pragma once

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "battle/modes/raid/NetworkPlayer.h"
#include "game/definitions/enums/SystemEnums.h"

struct RoomPlayer;

/// The players of the raid room. It outlives the raid lobby, because the battle goes on reading it.
class NetworkPlayerManager {
 public:
  static void Init();
  static void SetPlayer(const Ptr<RoomPlayer>& pPlayer);
  static void RemovePlayer(const Ptr<RoomPlayer>& pPlayer);
  static void UpdatePropertiesOnCache(const Ptr<RoomPlayer>& pTarget, const RoomProperties& changedProps);

  /// Sets the local player's properties, which read back at once. A key of `Max` is skipped.
  static void SetProperties(std::initializer_list<std::pair<CustomProp::e, RoomValue>> properties);
  /// `bool`, `RoomValues` or `Ptr<NetworkPlayerData>`, of the local player when none is given. A property that is
  /// missing or of another type gives the type's default.
  template <class T>
  static T GetProperty(CustomProp::e eKey, const Ptr<RoomPlayer>& pPlayer = nullptr) {
    if constexpr (std::is_same_v<T, Ptr<NetworkPlayerData>>) {
      return ReadPlayerData(FindProperty(eKey, pPlayer));
    } else {
      return FindProperty(eKey, pPlayer).template Or<T>({});
    }
  }

  static int GetPlayerCount() { return static_cast<int>(playerMap.size()); }
  static std::vector<Ptr<RoomPlayer>> GetAllPlayers() { return GetAllPlayersInActorNumOrder(); }
  static std::vector<Ptr<RoomPlayer>> GetAllPlayersInActorNumOrder();

 private:
  static RoomValue FindProperty(CustomProp::e key, const Ptr<RoomPlayer>& player);
  static Ptr<NetworkPlayerData> ReadPlayerData(const RoomValue& value);

  static inline std::map<int, Ptr<RoomPlayer>> playerMap;
  static inline Ptr<RoomPlayer> myPlayerOnMap;
};
