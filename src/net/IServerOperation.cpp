#include "net/IServerOperation.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "base/Format.h"
#include "net/NetworkManager.h"
#include "net/ServerErrorDialogs.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"

namespace {

std::deque<Ptr<IServerOperation>> registedOperationQueue;

bool GoesStraightToCaller(const IServerResponse& reply) {
  const IServerPacket::e kind = reply.GetResponseType();
  return reply.IsSuccess() || reply.Code() == eServerResult::OK_UnregRequest || kind == IServerPacket::Friend ||
         kind == IServerPacket::Account || kind == IServerPacket::Coupon;
}

/// A new mission day makes the lobby ask for a restart.
void NoteDailyReset(const ServerResult& result) {
  if (!result.contentUpdateByDate || !result.contentUpdateByDate->dailyMissionChanged) return;
  OptionManager::State()->needRestGame = result.contentUpdateByDate->dailyMissionChanged->resetMissions;
}

/// The members of a snapshot in the order of its field list, each with its place in the record.
std::vector<Field> MembersOf(ServerData_UserFull& user) {
  struct Collector final : Fields {
    std::vector<Field> fields;
    void Visit(const Field& field) override { fields.push_back(field); }
  } collector;
  user.Describe(collector);
  const auto* begin = reinterpret_cast<const char*>(&user);
  std::erase_if(collector.fields, [&](const Field& field) {
    const auto* place = static_cast<const char*>(field.value);
    return place < begin || place >= begin + sizeof(ServerData_UserFull);
  });
  return collector.fields;
}

/// What a call reduces: a copy of the snapshot's own members, whose records are still those of the snapshot, and whose
/// empty lists are absent as in a deep copy.
Ptr<ServerData_UserFull> WorkingCopyOf(const ServerData_UserFull& snapshot) {
  const auto copy = New<ServerData_UserFull>(snapshot);
  for (const Field& member : MembersOf(*copy)) {
    const ValueType& type = *member.type;
    if (type.kind == ValueType::Kind::List && type.clear && type.count(member.value) == 0) type.clear(member.value);
  }
  return copy;
}

/// Whether both lists hold the same records in the same order.
bool HoldSameRecords(void* mine, void* theirs, const ValueType& type) {
  const size_t count = type.count(mine);
  if (count == 0 || count != type.count(theirs)) return false;
  for (size_t i = 0; i < count; ++i) {
    if (type.element->get(type.at(mine, i)) != type.element->get(type.at(theirs, i))) return false;
  }
  return true;
}

/// Gives the reduced snapshot its own copy of every record that it still shares with the snapshot it was cut from,
/// but for a list that the call takes over whole. That one refers to the player's records, which snapshots never
/// change in place, so that a call about every character does not copy every character.
void DetachFrom(ServerData_UserFull& reduced, ServerData_UserFull& snapshot) {
  const std::vector<Field> mine = MembersOf(reduced);
  const std::vector<Field> theirs = MembersOf(snapshot);
  for (size_t i = 0; i < std::min(mine.size(), theirs.size()); ++i) {
    const ValueType& type = *mine[i].type;
    if (type.copyRecord) {
      if (type.get(mine[i].value) && type.get(mine[i].value) == type.get(theirs[i].value))
        type.copyRecord(mine[i].value);
      continue;
    }
    if (type.kind != ValueType::Kind::List || !type.element->copyRecord) continue;
    if (HoldSameRecords(mine[i].value, theirs[i].value, type)) continue;
    std::vector<const void*> shared(type.count(theirs[i].value));
    for (size_t j = 0; j < shared.size(); ++j) shared[j] = type.element->get(type.at(theirs[i].value, j));
    std::ranges::sort(shared);
    for (size_t j = 0; j < type.count(mine[i].value); ++j) {
      void* record = type.at(mine[i].value, j);
      const void* held = type.element->get(record);
      if (held && std::ranges::binary_search(shared, held)) type.element->copyRecord(record);
    }
  }
}

Ptr<IServerResponse> refusal(int code, std::string message) {
  const auto reply = New<IServerResponse>();
  reply->SetResult(code, std::move(message), false);
  return reply;
}

}  // namespace

void IServerOperation::ServerOperationQueue::RegistOperation(Ptr<IServerOperation> operation) {
  registedOperationQueue.push_back(operation);
  if (registedOperationQueue.size() == 1) operation->ProcessOperation();
}

void IServerOperation::ServerOperationQueue::RegistedOperationClear() {
  registedOperationQueue.clear();
  if (const Ref<NetworkManager> network = NetworkManager::Instanced()) network->AbandonRequests();
}

bool IServerOperation::ServerOperationQueue::IsIdle() { return registedOperationQueue.empty(); }

bool IServerOperation::ServerOperationQueue::IsInFlight(const IServerOperation& operation) {
  return !IsIdle() && registedOperationQueue.front().Get() == &operation;
}

void IServerOperation::ServerOperationQueue::OnOperationEnd(const IServerOperation& operation) {
  // The callback may have cleared the queue, and what it holds now has started by itself.
  if (!IsInFlight(operation)) return;
  registedOperationQueue.pop_front();
  if (IsIdle()) return;
  const Ptr<IServerOperation> next = registedOperationQueue.front();
  next->ProcessOperation();
}

void IServerOperation::Do(ReplyCallback callback, bool bShowIndicator) {
  _callback = std::move(callback);
  _isShowIndicator = bShowIndicator;
  ServerOperationQueue::RegistOperation(PtrTo(this));
}

eServerResult::e IServerOperation::CheckIsLoggedin() {
  return NetworkManager::Instance()->LoginToken().empty() ? eServerResult::Unauth_Unauthorized
                                                          : eServerResult::OK_Success;
}

void IServerOperation::ReduceSnapshot() {
  const auto update = _request.As<ServerRequest_UpdateProfile>();
  if (!update) return;
  try {
    // The snapshot is the caller's and stays as it is: the reduction works on a copy of its members, and whatever it
    // picks of the records is copied afterwards. Copying the whole player first would cost more than the call.
    const Ptr<ServerData_UserFull> snapshot = update->userData;
    const Ptr<ServerData_UserFull> reduced = GenerateParseUserData(snapshot ? WorkingCopyOf(*snapshot) : nullptr);
    if (reduced && snapshot) DetachFrom(*reduced, *snapshot);
    update->userData = _requestUserData = reduced;
  } catch (const std::exception&) {
    // Reported when the call's turn comes, so that its caller is answered in order.
    _snapshotFailure = std::current_exception();
  }
}

Ptr<ServerData_UserFull> IServerOperation::CheckTarget() const {
  if (_requestUserData) return _requestUserData;
  const Ptr<FullUserData> player = UserDataManager::MyUserData();
  return player ? player->LastUserData() : New<ServerData_UserFull>();
}

Ptr<IServerResponse> IServerOperation::FindLocalRefusal() const {
  try {
    eServerResult::e code = RequiresLogin() ? CheckIsLoggedin() : eServerResult::OK_Success;
    if (code != eServerResult::OK_Success) return refusal(code, {});
    if (_snapshotFailure) std::rethrow_exception(_snapshotFailure);

    const Ptr<ServerData_UserFull> target = CheckTarget();
    code = CheckBeforeUpdate(*target);
    if (code == eServerResult::OK_Success) code = CheckClientState();
    if (code != eServerResult::OK_Success) return refusal(code, {});
    if (const auto update = _request.As<ServerRequest_UpdateProfile>()) {
      update->preValidated = CheckPerfectValidation(*target) == eServerResult::OK_Success;
    }
    return nullptr;
  } catch (const std::exception& failure) {
    return FailureOf(failure);
  }
}

Ptr<IServerResponse> IServerOperation::FailureOf(const std::exception& failure) const {
  return refusal(eServerResult::NetErr_Unknown,
                 Format("[ServerOper] Operation [{0}] failed : {1}", _request->method, failure.what()));
}

eServerResult::e IServerOperation::CheckLocally() const {
  const Ptr<IServerResponse> refusal = FindLocalRefusal();
  return refusal ? refusal->Code() : eServerResult::OK_Success;
}

void IServerOperation::ProcessOperation() {
  Ptr<IServerResponse> localReply = FindLocalRefusal();
  if (!localReply) localReply = SendToServer();
  if (!localReply) return;
  localReply->result.Log();
  OnRecieveResponse(localReply);
}

Ptr<IServerResponse> IServerOperation::SendToServer() {
  try {
    Ptr<IServerResponse> reply = MakeResult();
    if (!reply) {
      const std::string message = Format("[ServerOper] Sending operation [{0}] result is null!", _request->method);
      Qv::QvDebug::PrintLog(Qv::eMessageType::Error, message);
      throw std::logic_error(message);
    }
    Qv::QvDebug::PrintLog(Qv::eMessageType::None, Format("[ServerOper] Sending operation [{0}]...", _request->method));
    NetworkManager::Instance()->RequestWWW(
        _request, std::move(reply), _isShowIndicator,
        [self = PtrTo(this)](const Ptr<IServerResponse>& answer) { self->OnRecieveResponse(answer); });
    return nullptr;
  } catch (const std::exception& failure) {
    return FailureOf(failure);
  }
}

void IServerOperation::OnRecieveResponse(const Ptr<IServerResponse>& reply) {
  if (!ServerOperationQueue::IsInFlight(*this)) return;

  // Neither a broken dialog nor a failing callback may keep the queue from moving on.
  Guarded("showing a server error", [&] {
    if (!reply) return;
    if (GoesStraightToCaller(*reply) || FailsQuietly()) return NoteDailyReset(reply->result);
    ServerErrorDialogs::Show(*_request, reply->Code());
  });
  NetworkManager::RunReplyHandler([&] { _callback.CallOnce(reply); });
  ServerOperationQueue::OnOperationEnd(*this);
}
