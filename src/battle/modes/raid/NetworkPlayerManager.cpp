/*
 * Keeps a static table of the room's players by actor number, together with their properties, for
 * the lobby and the battle. Init must empty it before a new session, and SetPlayer must have seen
 * the local player before local properties can be read back. The local player's values are written
 * here and sent to the room in one step, while news from the room comes in through
 * UpdatePropertiesOnCache.
 */
#include "battle/modes/raid/NetworkPlayerManager.h"

#include "base/Format.h"
#include "framework/core/debug/QvDebug.h"
#include "services/rooms/RoomClient.h"

using namespace Qv;

namespace {

bool IsLocal(const RoomPlayer& player) {
  return player.actorNumber == RoomClient::Current().LocalPlayer()->actorNumber;
}

// Only for the log: lists and records are shown by their size, and a value of another kind that is
// not text gives an empty string.
std::string TextOf(const RoomValue& value) {
  if (const bool* flag = value.Find<bool>()) return ToText(*flag);
  if (const RoomValues* list = value.Find<RoomValues>()) return Format("{0} values", list->size());
  if (const auto* record = value.Find<RoomCustomValue>()) return Format("{0} bytes", record->payload.size());
  return value.Or<std::string>({});
}

}  // namespace

void NetworkPlayerManager::Init() {
  playerMap.clear();
  myPlayerOnMap = nullptr;
}

void NetworkPlayerManager::SetPlayer(const Ptr<RoomPlayer>& pPlayer) {
  // An earlier entry with the same number is dropped first, which logs an error, so a player set
  // twice shows up in the log.
  RemovePlayer(pPlayer);
  playerMap[pPlayer->actorNumber] = pPlayer;
  if (IsLocal(*pPlayer)) myPlayerOnMap = pPlayer;
}

void NetworkPlayerManager::RemovePlayer(const Ptr<RoomPlayer>& pPlayer) {
  const int number = pPlayer->actorNumber;
  // A player who is not in the table is passed over without a log line. `myPlayerOnMap` is left as
  // it is.
  if (playerMap.erase(number) > 0)
    QvDebug::PrintLog(eMessageType::Error, Format("Removing exist player...{0}", number));
}

void NetworkPlayerManager::UpdatePropertiesOnCache(const Ptr<RoomPlayer>& pTarget, const RoomProperties& changedProps) {
  const auto entry = playerMap.find(pTarget->actorNumber);
  if (entry == playerMap.end()) return;
  // The changes may be that very table.
  for (const auto& [key, value] : RoomProperties(changedProps)) {
    // A value of none means that the property was removed, so its key goes too.
    if (value.IsNone()) {
      entry->second->properties.erase(key);
    } else {
      entry->second->properties[key] = value;
    }
  }
}

void NetworkPlayerManager::SetProperties(std::initializer_list<std::pair<CustomProp::e, RoomValue>> properties) {
  RoomProperties changes;
  for (const auto& [property, value] : properties) {
    if (!CustomProp::IsValid(property)) continue;
    const std::string key = CustomProp::GetKey(property);
    changes[key] = value;
    // Written to the local copy at once, so a read right after this call sees the new value
    // without waiting for the room.
    if (myPlayerOnMap) myPlayerOnMap->properties[key] = value;
    QvDebug::PrintLog(eMessageType::None, Format("key={0}, val={1}", key, TextOf(value)));
  }
  RoomClient::Current().SetLocalProperties(changes);
}

RoomValue NetworkPlayerManager::FindProperty(CustomProp::e key, const Ptr<RoomPlayer>& player) {
  // No player, or the local one, means the entry that SetPlayer kept. Before that entry exists the
  // result is an empty value.
  const Ptr<RoomPlayer>& owner = !player || IsLocal(*player) ? myPlayerOnMap : player;
  if (!owner) return {};
  const auto found = owner->properties.find(CustomProp::GetKey(key));
  return found == owner->properties.end() ? RoomValue() : found->second;
}

Ptr<NetworkPlayerData> NetworkPlayerManager::ReadPlayerData(const RoomValue& value) {
  const RoomCustomValue* record = value.Find<RoomCustomValue>();
  // A record of another type is turned away before its bytes are parsed.
  if (!record || record->code != CustomProp::GetTypeCode(CustomProp::USER_DATA)) return nullptr;
  return NetworkPlayerData::DeserializeMethod(record->payload);
}

std::vector<Ptr<RoomPlayer>> NetworkPlayerManager::GetAllPlayersInActorNumOrder() {
  std::vector<Ptr<RoomPlayer>> players;
  // The map is sorted by its key, so walking it gives ascending actor numbers without a sort.
  for (const auto& [number, player] : playerMap) players.push_back(player);
  return players;
}
