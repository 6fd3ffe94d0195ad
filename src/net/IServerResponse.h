#pragma once

#include "net/IServerPacket.h"
#include "net/eServerResult.h"
#include "player/records/ContentUpdateRecords.h"
#include "player/records/ServerData_UserFull.h"
#include "player/records/ServiceRecords.h"

/// A message pushed to this player with a reply, such as a raid invitation.
struct UserMessage : IServerData<UserMessage> {
  int64_t sender = 0;
  std::string type;
  std::string arg1;
  std::string arg2;
  /// A `UserMessageDesc` as JSON text.
  std::string desc;
  void Describe(Fields& f);
};

struct UserMessageDesc {
  bool isFriend = false;
  bool isRandomMatching = false;
  std::string content;
  std::string stageTid;
  std::string masterNickname;
  std::string roomCode;
  void Describe(Fields& f);
};

/// How a call ended, and the news that the server attaches to any reply.
struct ServerResult {
  int code = eServerResult::Default;
  OptionalText message;
  Ptr<ServerData_ContentUpdateByDate> contentUpdateByDate;
  Ptr<ServerData_MissionAchieved> missionAchieved;
  UtcMillis maintenanceTimeMillis = 0;
  Records<ServerData_AppMessage> appMessages;
  Records<UserMessage> userMessages;
  void Describe(Fields& f);

  eServerResult::e Code() const { return eServerResult::CodeToResult(code); }
  /// Writes the code and the message to the log, unless the call simply succeeded.
  void Log() const;
};

/// Base of every reply. It is also the reply of a call that failed before an answer was read.
struct IServerResponse : IServerPacket {
  ServerResult result;
  bool newPost = false;
  std::string serviceState;
  Records<ServerData_QuestProgress> questProg;
  void Describe(Fields& f) override;

  eServerResult::e Code() const { return result.Code(); }
  bool IsSuccess() const { return Code() == eServerResult::OK_Success; }
  void SetResult(int nCode, std::string szMessage = {}, bool bLog = true);

  /// A plain reply that carries only that code, which is logged.
  static Ptr<IServerResponse> Failure(int nCode, std::string szMessage = {});
};

/// Opens a reply class: `SERVER_RESPONSE(ServerResponse_Game, Account)`.
#define SERVER_RESPONSE(BaseClass, Kind) \
  using Base = BaseClass;                \
  IServerPacket::e GetResponseType() const override { return IServerPacket::Kind; }

/// Why a call consumed something. The member's name is the `reason` of a removal record.
ENUM(eServerActorRemoveReason, lv, wu, tr, sell, decomp, comb, eq);

struct ServerData_RemovedRune : IServerData<ServerData_RemovedRune> {
  int64_t removed = kNoID;
  /// What it went into.
  int64_t target = kNoID;
  OptionalText reason;
  void Describe(Fields& f);
};

struct ServerData_RemovedEquipment : IServerData<ServerData_RemovedEquipment, ServerData_RemovedRune> {
  /// The runes that it held.
  NullableList<int64_t> rn;
  void Describe(Fields& f);
};

struct ServerData_RemovedActor : IServerData<ServerData_RemovedActor, ServerData_RemovedEquipment> {
  /// The equipment that it wore.
  NullableList<int64_t> eq;
  void Describe(Fields& f);
};

/// A reply that carries player data: what changed, or everything.
struct ServerResponse_Game : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Game)
  Ptr<ServerData_UserFull> userData;
  bool userDataHasFullData = false;
  Records<ServerData_RemovedActor> removedActors;
  Records<ServerData_RemovedEquipment> removedEquips;
  Records<ServerData_RemovedRune> removedRunes;
  void Describe(Fields& f) override;

 protected:
  void OnDeserialized(const Json& packet) override;
};
