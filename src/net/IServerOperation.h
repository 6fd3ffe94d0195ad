#pragma once

#include <exception>

#include "base/Callback.h"
#include "net/IServerRequest.h"

/// One server call: its reduced snapshot, its check, and its way through the queue to the caller's callback.
///
/// The check depends only on the request, the state it is given, the design tables and `ServerClock`. The client runs
/// it on the reduced snapshot and the server on the stored player. It may throw: a missing record ends the call with
/// 402000.
class IServerOperation : public std::enable_shared_from_this<IServerOperation> {
 public:
  using ReplyCallback = Callback<Ptr<IServerResponse>>;

  /// The calls of the process. The first is in flight; the others wait in the order they came.
  class ServerOperationQueue {
   public:
    static void RegistOperation(Ptr<IServerOperation> operation);
    /// Drops every call, the one in flight included, and runs no callback.
    static void RegistedOperationClear();
    static bool IsIdle();

   private:
    friend class IServerOperation;
    static bool IsInFlight(const IServerOperation& operation);
    static void OnOperationEnd(const IServerOperation& operation);
  };

  virtual ~IServerOperation() = default;

  /// The part of the player that the call concerns: what the server receives and what the local check reads.
  virtual Ptr<ServerData_UserFull> GenerateParseUserData(const Ptr<ServerData_UserFull>& source) const {
    return source;
  }
  virtual eServerResult::e CheckBeforeUpdate(const ServerData_UserFull& target) const {
    return eServerResult::OK_Success;
  }
  /// The last step of the local check, for what only the client keeps, such as its lists of friends and opponents.
  virtual eServerResult::e CheckClientState() const { return eServerResult::OK_Success; }
  virtual eServerResult::e CheckPerfectValidation(const ServerData_UserFull& target) const {
    return eServerResult::OK_Success;
  }
  /// An empty reply of the class that answers this call.
  virtual Ptr<IServerResponse> MakeResult() const = 0;

  /// Whether the call is refused locally while there is no session.
  virtual bool RequiresLogin() const { return true; }
  /// Whether a failure goes to the caller without the standard dialog.
  virtual bool FailsQuietly() const { return false; }

  /// Queues the call. The callback runs exactly once, unless the queue is cleared first.
  void Do(ReplyCallback callback, bool bShowIndicator);
  /// The code with which the client would refuse the call, or success.
  eServerResult::e CheckLocally() const;
  static eServerResult::e CheckIsLoggedin();

  template <class Operation>
  static Ptr<IServerOperation> Create(IServerRequest& request) {
    const Ptr<IServerOperation> operation = New<Operation>();
    operation->_request = PtrTo(&request);
    return operation;
  }

 protected:
  IServerRequest& Request() const { return *_request; }

 private:
  friend struct IServerRequest;

  void ReduceSnapshot();
  Ptr<ServerData_UserFull> CheckTarget() const;
  /// The reply with which the call ends locally, or null when it may be sent.
  Ptr<IServerResponse> FindLocalRefusal() const;
  /// Hands the call to the transport, or answers with the failure that kept it from going.
  Ptr<IServerResponse> SendToServer();
  Ptr<IServerResponse> FailureOf(const std::exception& failure) const;
  void ProcessOperation();
  void OnRecieveResponse(const Ptr<IServerResponse>& reply);

  Ptr<IServerRequest> _request;
  Ptr<ServerData_UserFull> _requestUserData;
  std::exception_ptr _snapshotFailure;
  ReplyCallback _callback;
  bool _isShowIndicator = false;
};

/// The operation of one request class. As it stands it sends the snapshot it is given and checks only the login.
template <class RequestClass, class Parent = IServerOperation>
struct ServerOperation : Parent {
  Ptr<IServerResponse> MakeResult() const override { return New<typename RequestClass::Response>(); }
  RequestClass& Request() const { return static_cast<RequestClass&>(IServerOperation::Request()); }
};

/// The operation of a call that the client sends whether or not it has a session.
template <class RequestClass>
struct ServerOperationWithoutLogin : ServerOperation<RequestClass> {
  bool RequiresLogin() const override { return false; }
};

/// Ties a request to its operation and enters it in `ServerCalls`. Write it in the family's source file.
#define DEFINE_SERVER_CALL(RequestClass, OperationClass)                                                         \
  Ptr<IServerOperation> RequestClass::NewOperation() { return IServerOperation::Create<OperationClass>(*this); } \
  [[maybe_unused]] static const bool k##RequestClass##IsKnown =                                                  \
      ServerCalls::Register(#RequestClass, []() -> Ptr<IServerRequest> { return New<RequestClass>(); })
