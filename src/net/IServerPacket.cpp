/*
 * Turns packets into JSON text and back; reading fills the listed fields first and then lets the
 * class look at the raw keys.
 */
#include "net/IServerPacket.h"

#include "base/JsonMapping.h"

std::string IServerPacket::SerializePacket() const { return JsonMapping::ToText(*this); }

void IServerPacket::DeserializePacket(std::string_view text) {
  const Json packet = Json::Parse(text);
  JsonMapping::FromJson(packet, *this);
  OnDeserialized(packet);
}

void IServerPacket::CopyKeysTo(IServerPacket& target) const {
  Json keys = JsonMapping::ToJson(*this);
  // Without these keys the target keeps the `tr` that its own constructor drew.
  for (const char* identity : {"tr", "method", "channelId"}) keys.Remove(identity);
  JsonMapping::FromJson(keys, target);
}
