/*
 * Binds a scene component to a numbered view of its room client, which keeps the map from id to
 * view. Calls, state and ownership changes leave through the client's `SendInRoom`, which sends
 * nothing outside a room. Incoming calls and state come from the client, which finds the view by
 * its id. Who may stream state follows from `Controller`, so the sending and the receiving end
 * must agree on the owner.
 */
#include "services/rooms/NetworkView.h"

#include "base/Log.h"

DEFINE_COMPONENT(NetworkView)

using Kind = RoomMessage::Kind;

void NetworkView::SetClient(RoomClient& client) { _client = &client; }

RoomClient& NetworkView::Client() const { return _client ? *_client : RoomClient::Current(); }

void NetworkView::SetViewId(int viewId) {
  // The old id is given up only if it still leads here, as another view may have taken it since.
  // An id of 0 or less leaves the view unregistered.
  if (Client().FindView(_viewId) == this) Client()._views.erase(_viewId);
  _viewId = viewId;
  if (viewId > 0) Client()._views[viewId] = this;
}

Ptr<RoomPlayer> NetworkView::Controller() const {
  const Ptr<RoomPlayer> owner = Client().FindPlayer(OwnerActorNumber());
  return owner && !owner->isInactive ? owner : Client().MasterClient();
}

// False outside a room, where no controller is found. Comparing pointers works because the client
// lists its own `_local` among the room's players.
bool NetworkView::IsMine() const { return Controller() == Client().LocalPlayer(); }

void NetworkView::TransferOwnership(int actorNumber) {
  if (_viewId > 0 && Client().SendInRoom({.kind = Kind::ViewOwner, .number = _viewId, .values = {actorNumber}})) {
    Client()._viewOwners[_viewId] = actorNumber;
  }
}

bool NetworkView::Call(std::string name, RpcTarget target, RoomValues arguments) {
  const bool toAll = target == RpcTarget::All || target == RpcTarget::AllBuffered;
  return _viewId > 0 &&
         Client().SendInRoom({.kind = Kind::RemoteCall,
                              .number = _viewId,
                              .text = std::move(name),
                              .values = std::move(arguments),
                              .receivers = toAll ? RoomReceivers::All : RoomReceivers::Others,
                              .buffered = target == RpcTarget::AllBuffered || target == RpcTarget::OthersBuffered});
}

std::string NetworkView::ReceiveCall(const std::string& name, const RoomValues& arguments,
                                     const RoomMessageInfo& info) {
  const auto found = _handlers.find(name);
  if (found == _handlers.end()) return "nothing handles it";
  // A copy, so that a handler which registers another under its own name does not destroy itself
  // while it runs.
  const Handler handler = found->second;
  // A handler whose owner is gone returns true as well, so such a call ends without a fault.
  return handler(arguments, info) ? "" : "its arguments do not fit";
}

RoomObservable* NetworkView::Observed(size_t index) const {
  return dynamic_cast<RoomObservable*>(_observed[index].Get());
}

// Each observed component has a list of its own, so that one which writes nothing does not shift the others.
void NetworkView::SendState() {
  if (_observed.empty()) return;
  const RoomMessageInfo info{Client().LocalPlayer(), Client().ServerTime()};
  RoomValues parts;
  for (size_t i = 0; i < _observed.size(); ++i) {
    RoomValues part;
    RoomStream stream(part);
    if (RoomObservable* observed = Observed(i))
      Guarded("a view's state", [&] { observed->OnSerializeView(stream, info); });
    parts.emplace_back(std::move(part));
  }
  Client().SendInRoom({.kind = Kind::ViewState, .number = _viewId, .values = std::move(parts)});
}

void NetworkView::ReceiveState(const RoomValues& parts, const RoomMessageInfo& info) {
  // State from anyone but the present controller is ignored, such as an update that arrives after
  // ownership has passed on.
  if (!IsActiveAndEnabled() || info.sender != Controller()) return;
  for (size_t i = 0; i < _observed.size() && i < parts.size(); ++i) {
    const RoomValues* part = parts[i].Find<RoomValues>();
    // An empty part means that the component wrote nothing, so it is not asked to read.
    if (!part || part->empty() || !Observed(i)) continue;
    RoomStream stream(*part);
    Observed(i)->OnSerializeView(stream, info);
  }
}
