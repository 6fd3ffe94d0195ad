/*
 * Names, for mail, channel, notice and token records, the members that each Describe hands to
 * Fields. Members of type OptionalText go through OPTIONAL_FIELDS; the rest, pointers and lists
 * included, go through FIELDS. A member added to a struct must be named here too, or f never
 * receives it.
 */
#include "player/records/ServiceRecords.h"

void ServerData_MessageFullData::Describe(Fields& f) {
  FIELDS(f, postID, sender, createTimeStamp, validTimeStamp, message, ptype, rboxid);
}

void ServerData_MessageData::Describe(Fields& f) { FIELDS(f, postID, rboxid); }

void ServerData_ChannelInfo::Describe(Fields& f) { FIELDS(f, lan, text); }

void ServerData_ChannelProfile::Describe(Fields& f) {
  FIELDS(f, level);
  OPTIONAL_FIELDS(f, nickname);
}

void ServerData_ChannelList::Describe(Fields& f) { FIELDS(f, id, name, profile); }

void ServerData_NotificationList::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, type, typeColor, notificationDate, title, linkedUrl);
}

void ServerData_AppMessage::Describe(Fields& f) { OPTIONAL_FIELDS(f, lan, appMsg); }

void ServerData_NftItemData::Describe(Fields& f) {
  FIELDS(f, character, equipment);
  OPTIONAL_FIELDS(f, tokenId);
}

void ServerData_NftLogItemData::Describe(Fields& f) {
  FIELDS(f, tonft, timemillis, character, equipment);
  OPTIONAL_FIELDS(f, addr, orgItemId);
}
