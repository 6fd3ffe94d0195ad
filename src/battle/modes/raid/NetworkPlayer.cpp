/*
 * Turns a raid player's published record into JSON bytes and back, so that it can travel as a room
 * property. Describe names the fields for both directions. Reading also cuts a peer's record down
 * to the allowed number of characters before anyone sees it.
 */
#include "battle/modes/raid/NetworkPlayer.h"

#include "base/Format.h"
#include "base/JsonMapping.h"
#include "framework/core/debug/QvDebug.h"
#include "game/definitions/enums/SystemEnums.h"
#include "player/records/RankingRecords.h"

using namespace Qv;

void NetworkPlayerData::Describe(Fields& f) { FIELDS(f, uid, nickname, squad, dummySquad); }

Bytes NetworkPlayerData::SerializeMethod(const Ptr<NetworkPlayerData>& pData) {
  const std::string text = JsonMapping::ToJson(*pData).Dump();
  QvDebug::PrintLog(eMessageType::None, "SERIALIZE=" + text);
  return {text.begin(), text.end()};
}

Ptr<NetworkPlayerData> NetworkPlayerData::DeserializeMethod(ByteView vBytes) {
  const std::string text(vBytes.begin(), vBytes.end());
  QvDebug::PrintLog(eMessageType::None, "DESERIALIZE=" + text);
  try {
    const auto data = New<NetworkPlayerData>();
    JsonMapping::FromJson(Json::Parse(text), *data);
    // Every client builds the same party from these, so a peer may not bring more than anyone else.
    const auto bound = [](const Ptr<ServerData_PvPSquad>& squad, size_t limit) {
      if (!squad) return;
      // Nulls go first so that they do not use up the limit. With a limit of 1, the list null, A
      // keeps A.
      std::erase(squad->characters, nullptr);
      if (squad->characters.size() > limit) squad->characters.resize(limit);
    };
    bound(data->squad, kCharacters);
    bound(data->dummySquad, kDummies);
    return data;
  } catch (const DataError& error) {
    // Bad data ends as null, which readers treat like a record that has not arrived.
    QvDebug::PrintLog(eMessageType::Warning, Format("[NetworkPlayerData] Unreadable record: {0}", error.what()));
    return nullptr;
  }
}

RoomValue NetworkPlayerData::ToRoomValue(const Ptr<NetworkPlayerData>& pData) {
  // The type code goes with the bytes, and ReadPlayerData checks it before it parses them.
  return RoomCustomValue{CustomProp::GetTypeCode(CustomProp::USER_DATA), SerializeMethod(pData)};
}
