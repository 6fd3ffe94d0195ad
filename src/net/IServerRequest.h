#pragma once

#include <map>
#include <memory>

#include "net/IServerResponse.h"

class IServerOperation;

/// Base of every request.
struct IServerRequest : IServerPacket, std::enable_shared_from_this<IServerRequest> {
  /// The class's name, by which the server tells the calls of one path word apart.
  std::string method;
  OptionalText loginToken;
  /// The transaction id. It keys the packet's cipher and lets the server recognise a repeat.
  std::string tr;
  OptionalText channelId;
  void Describe(Fields& f) override;

  explicit IServerRequest(const Ptr<ServerData_UserFull>& snapshot);
  /// The path word, which follows the server's address.
  virtual std::string_view API() const = 0;

  /// The operation that sends this request. Making it cuts the request's snapshot down to what the call concerns.
  Ptr<IServerOperation> CreateRequestOperation();
  /// Runs the local check and sends nothing. Call it once: afterwards the snapshot is the reduced one.
  eServerResult::e CheckAvailability();
  /// An operation whose check can be run against any state; the snapshot stays as it is.
  virtual Ptr<IServerOperation> NewOperation() = 0;
};

/// Base of the requests that change the player's data and carry a snapshot of it.
struct ServerRequest_UpdateProfile : IServerRequest {
  /// The caller's snapshot until the operation is made, and from then on the call's own reduced copy.
  Ptr<ServerData_UserFull> userData;
  bool preValidated = false;
  void Describe(Fields& f) override;

  explicit ServerRequest_UpdateProfile(const Ptr<ServerData_UserFull>& snapshot);
  std::string_view API() const override { return "updateprofile"; }
};

/// Opens a request class. It is constructed from the player's snapshot, or from nothing.
#define SERVER_REQUEST(Class, BaseClass, ResponseClass)                                                    \
  using Base = BaseClass;                                                                                  \
  using Response = ResponseClass;                                                                          \
  explicit Class(const Ptr<ServerData_UserFull>& snapshot = nullptr) : Base(snapshot) { method = #Class; } \
  Ptr<IServerOperation> NewOperation() override;

/// Gives a request a path word of its own.
#define PATH_WORD(word) \
  std::string_view API() const override { return word; }

/// Every call that the game knows, by the name of its request class. `DEFINE_SERVER_CALL` enters them.
namespace ServerCalls {
using Factory = Ptr<IServerRequest> (*)();

const std::map<std::string, Factory, std::less<>>& All();
/// A new request of that class, or null.
Ptr<IServerRequest> Create(std::string_view method);
bool Register(const char* method, Factory factory);
}  // namespace ServerCalls
