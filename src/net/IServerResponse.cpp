/*
 * Lists the keys of replies and of the records inside them, and builds the replies with which the
 * client itself reports a failure. Removal records build on each other: equipment adds its runes
 * to a rune's keys, and an actor adds its equipment to those. Once a game reply is read, its raw
 * JSON is consulted again for a key whose absence the filled fields cannot show.
 */
#include "net/IServerResponse.h"

#include "base/Format.h"
#include "base/Json.h"
#include "base/Text.h"

namespace {

/// Null when it is missing.
const Json& MemberOf(const Json& object, std::string_view key) {
  // Case is ignored, so "MoneyData" also counts as present; the first match wins.
  for (const Json::Member& member : object.Members()) {
    if (Strings::EqualsIgnoreCase(member.key, key)) return member.value;
  }
  return object[key];
}

}  // namespace

void UserMessage::Describe(Fields& f) { FIELDS(f, sender, type, arg1, arg2, desc); }

void UserMessageDesc::Describe(Fields& f) {
  FIELDS(f, isFriend, isRandomMatching, content, stageTid, masterNickname, roomCode);
}

void ServerResult::Describe(Fields& f) {
  FIELDS(f, code, contentUpdateByDate, missionAchieved, maintenanceTimeMillis, appMessages, userMessages);
  OPTIONAL_FIELDS(f, message);
}

void ServerResult::Log() const {
  // A success that brings a message is still logged.
  if (code == eServerResult::OK_Success && message.empty()) return;
  Qv::QvDebug::PrintLog(eServerResult::GetVerbLevel(Code()), Format("{0}\n{1}", code, message));
}

void IServerResponse::Describe(Fields& f) { FIELDS(f, result, newPost, serviceState, questProg); }

void IServerResponse::SetResult(int nCode, std::string szMessage, bool bLog) {
  result.code = nCode;
  result.message = std::move(szMessage);
  // The code and message are stored in any case; the conditions here decide only about the log
  // entry.
  if (bLog && nCode != eServerResult::ProcErr_InvalidServerProc) result.Log();
}

Ptr<IServerResponse> IServerResponse::Failure(int nCode, std::string szMessage) {
  const auto reply = New<IServerResponse>();
  reply->SetResult(nCode, std::move(szMessage));
  return reply;
}

void ServerData_RemovedRune::Describe(Fields& f) {
  FIELDS(f, removed, target);
  OPTIONAL_FIELDS(f, reason);
}

void ServerData_RemovedEquipment::Describe(Fields& f) {
  ServerData_RemovedRune::Describe(f);
  FIELDS(f, rn);
}

void ServerData_RemovedActor::Describe(Fields& f) {
  ServerData_RemovedEquipment::Describe(f);
  FIELDS(f, eq);
}

void ServerResponse_Game::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, userData, userDataHasFullData, removedActors, removedEquips, removedRunes);
}

// A purse that is missing or null in the text ends as null, while one that was sent stays, even
// with nothing in it.
void ServerResponse_Game::OnDeserialized(const Json& packet) {
  // A player record starts with an empty purse, which must not pass for news of one.
  if (userData && MemberOf(MemberOf(packet, "userData"), "moneyData").IsNull()) userData->moneyData = nullptr;
}
