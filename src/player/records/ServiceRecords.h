#pragma once

#include "player/records/ActorRecords.h"

/// A piece of mail. `rboxid` is the random box that holds its rewards.
struct ServerData_MessageFullData : IServerData<ServerData_MessageFullData> {
  int64_t postID = 0;
  std::string sender;
  UtcMillis createTimeStamp = 0;
  UtcMillis validTimeStamp = 0;
  std::string message;
  ePostType::e ptype = ePostType::ADMIN_EVENT;
  std::string rboxid;
  void Describe(Fields& f);
};

/// Names a piece of mail in a request.
struct ServerData_MessageData : IServerData<ServerData_MessageData> {
  int64_t postID = 0;
  std::string rboxid;
  void Describe(Fields& f);
};

/// A channel's name in one language.
struct ServerData_ChannelInfo : IServerData<ServerData_ChannelInfo> {
  std::string lan;
  std::string text;
  void Describe(Fields& f);
};

struct ServerData_ChannelProfile : IServerData<ServerData_ChannelProfile> {
  OptionalText nickname;
  int level = 0;
  void Describe(Fields& f);
};

/// A channel, and who the player is on it.
struct ServerData_ChannelList : IServerData<ServerData_ChannelList> {
  std::string id;
  Records<ServerData_ChannelInfo> name;
  Ptr<ServerData_ChannelProfile> profile;
  void Describe(Fields& f);
};

/// One notice of the notice list.
struct ServerData_NotificationList : IServerData<ServerData_NotificationList> {
  OptionalText type;
  OptionalText typeColor;
  OptionalText notificationDate;
  OptionalText title;
  OptionalText linkedUrl;
  void Describe(Fields& f);
};

/// A maintenance announcement in one language.
struct ServerData_AppMessage : IServerData<ServerData_AppMessage> {
  OptionalText lan;
  OptionalText appMsg;
  void Describe(Fields& f);
};

/// A character or a piece of equipment that is held as a token.
struct ServerData_NftItemData : IServerData<ServerData_NftItemData> {
  OptionalText tokenId;
  Ptr<ServerData_Actor> character;
  Ptr<ServerData_Item_Equip> equipment;
  void Describe(Fields& f);
  void CopyFrom(const ServerData_NftItemData& original) { *this = original; }
};

/// One move between the game and a token.
struct ServerData_NftLogItemData : IServerData<ServerData_NftLogItemData> {
  bool tonft = false;
  UtcMillis timemillis = 0;
  OptionalText addr;
  OptionalText orgItemId;
  Ptr<ServerData_Actor> character;
  Ptr<ServerData_Item_Equip> equipment;
  void Describe(Fields& f);
  void CopyFrom(const ServerData_NftLogItemData& original) { *this = original; }
};
