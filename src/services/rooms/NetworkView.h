#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "services/rooms/RoomClient.h"

/// The values of one state update, written by the client that controls a view and read by the others.
class RoomStream {
 public:
  explicit RoomStream(RoomValues& toWrite) : _written(&toWrite) {}
  explicit RoomStream(const RoomValues& toRead) : _unread(toRead) {}

  bool IsWriting() const { return _written != nullptr; }
  /// Writes the value or reads into it. False, with the value unchanged, when the peer sent something else, a number
  /// that is not finite, or too little.
  template <class T>
  bool Serialize(T& value) {
    if (IsWriting()) {
      _written->emplace_back(value);
      return true;
    }
    if (_unread.empty()) return false;
    const RoomValue& next = _unread.front();
    _unread = _unread.subspan(1);
    if (!next.Find<T>() || !next.IsFinite()) return false;
    value = *next.Find<T>();
    return true;
  }

 private:
  RoomValues* _written = nullptr;
  std::span<const RoomValue> _unread;
};

/// A component that also derives from this can be observed by a view.
class RoomObservable {
 public:
  virtual void OnSerializeView(RoomStream& stream, const RoomMessageInfo& info) = 0;

 protected:
  ~RoomObservable() = default;
};

/// Every call goes through the server, so all clients receive them in one order.
enum class RpcTarget { All, Others, AllBuffered, OthersBuffered };

/// Makes an object the same object on every client of a room: it carries remote calls and streams state.
///
///     view->OnCall("AniTrgRPC", this, &GameActor::AniTrgRPC);   // (const RoomMessageInfo&, std::string id)
///     view->Call("AniTrgRPC", RpcTarget::All, {id});
class NetworkView : public Component {
  COMPONENT(NetworkView, Component)

  /// Tests give each of their clients its own views; the game's belong to `RoomClient::Current`.
  void SetClient(RoomClient& client);
  RoomClient& Client() const;

  /// 0 until one is allocated or taken over from the master.
  int ViewId() const { return _viewId; }
  void SetViewId(int viewId);
  /// 0 while the view belongs to the room.
  int OwnerActorNumber() const { return Client().OwnerOf(_viewId); }
  /// The owner while they are in the room, otherwise the master client.
  Ptr<RoomPlayer> Controller() const;
  bool IsMine() const;
  void TransferOwnership(int actorNumber);

  /// Adds a `RoomObservable` component to those whose state is streamed while the view is enabled.
  void Observe(Ref<Component> observable) { _observed.push_back(observable); }

  bool Call(std::string name, RpcTarget target, RoomValues arguments = {});
  /// A call whose arguments do not match the method's is dropped with a warning. A text may be absent, and is then
  /// empty. The handler must still check the sender and the range of each number.
  template <class Owner, class... Parameters>
  void OnCall(std::string name, Owner* owner, void (Owner::*method)(const RoomMessageInfo&, Parameters...)) {
    _handlers[std::move(name)] = [owner = Ref(owner), method](const RoomValues& values, const RoomMessageInfo& info) {
      std::tuple<std::remove_cvref_t<Parameters>...> arguments;
      auto next = values.begin();
      const auto takeAll = [&](auto&... argument) { return (Take(*next++, argument) && ...); };
      if (values.size() != sizeof...(Parameters) || !std::apply(takeAll, arguments)) return false;
      if (owner) std::apply([&](auto&... argument) { ((*owner).*method)(info, argument...); }, arguments);
      return true;
    };
  }

 private:
  friend class RoomClient;
  using Handler = std::function<bool(const RoomValues&, const RoomMessageInfo&)>;

  template <class T>
  static bool Take(const RoomValue& value, T& argument) {
    if (const T* sent = value.Find<T>()) argument = *sent;
    return value.Find<T>() ? value.IsFinite() : std::same_as<T, std::string> && value.IsNone();
  }

  /// Returns why the call could not be made, or nothing.
  std::string ReceiveCall(const std::string& name, const RoomValues& arguments, const RoomMessageInfo& info);
  void SendState();
  void ReceiveState(const RoomValues& parts, const RoomMessageInfo& info);
  RoomObservable* Observed(size_t index) const;

  Ref<RoomClient> _client;
  int _viewId = 0;
  std::vector<Ref<Component>> _observed;
  std::map<std::string, Handler> _handlers;
};
