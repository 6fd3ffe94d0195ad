/*
 * Pairs each account request with the operation that carries it. Most operations are plain
 * instances of two templates, one of them for calls that can go out without a login. A struct of
 * its own appears where a call needs different behaviour: a smaller snapshot, or a quiet failure.
 * The definitions at the end make the pairs, so a new request needs its line there too.
 */
#include "net/calls/AccountCalls.h"

void ServerRequest_Login::Describe(Fields& f) {
  // The inherited fields are described first; leaving this out would drop them from the packet.
  Base::Describe(f);
  FIELDS(f, socialType, loginToken);
  OPTIONAL_FIELDS(f, accessId, accessToken, deviceId, deviceModel, deviceOsType, langCode, deviceOsVer, marketName,
                  gameVer);
}

namespace {

using ServerOperation_Login = ServerOperationWithoutLogin<ServerRequest_Login>;
using ServerOperation_AddAccount = ServerOperation<ServerRequest_AddAccount>;
using ServerOperation_SetLogout = ServerOperation<ServerRequest_SetLogout>;
using ServerOperation_SetUnregister = ServerOperation<ServerRequest_SetUnregister>;
using ServerOperation_CancelUnregister = ServerOperationWithoutLogin<ServerRequest_CancelUnregister>;
using ServerOperation_CheckNickname = ServerOperation<ServerRequest_CheckNickname>;
using ServerOperation_SetNickname = ServerOperation<ServerRequest_SetNickname>;
using ServerOperation_GetChannel = ServerOperation<ServerRequest_GetChannel>;
using ServerOperation_GetNotification = ServerOperationWithoutLogin<ServerRequest_GetNotification>;
using ServerOperation_SyncTime = ServerOperationWithoutLogin<ServerRequest_SyncTime>;

// Changing properties needs none of the player's wallet, so sig, moneyData and foodData are
// cleared from the base copy. The property is a copy as well, which keeps work on the snapshot
// away from the player's own record.
struct ServerOperation_ChangeProperty : ServerOperation<ServerRequest_ChangeProperty> {
  Ptr<ServerData_UserFull> GenerateParseUserData(const Ptr<ServerData_UserFull>& source) const override {
    const Ptr<ServerData_UserFull> reduced = source->BaseCopy();
    reduced->sig = nullptr;
    reduced->moneyData = nullptr;
    reduced->foodData = nullptr;
    reduced->property = CopyOf(source->property);
    return reduced;
  }
};

struct ServerOperation_ClientLog : ServerOperationWithoutLogin<ServerRequest_ClientLog> {
  // The player did not ask for a log to be sent, so its failure is not worth a dialog.
  bool FailsQuietly() const override { return true; }
};

}  // namespace

DEFINE_SERVER_CALL(ServerRequest_Login, ServerOperation_Login);
DEFINE_SERVER_CALL(ServerRequest_AddAccount, ServerOperation_AddAccount);
DEFINE_SERVER_CALL(ServerRequest_SetLogout, ServerOperation_SetLogout);
DEFINE_SERVER_CALL(ServerRequest_SetUnregister, ServerOperation_SetUnregister);
DEFINE_SERVER_CALL(ServerRequest_CancelUnregister, ServerOperation_CancelUnregister);
DEFINE_SERVER_CALL(ServerRequest_CheckNickname, ServerOperation_CheckNickname);
DEFINE_SERVER_CALL(ServerRequest_SetNickname, ServerOperation_SetNickname);
DEFINE_SERVER_CALL(ServerRequest_GetChannel, ServerOperation_GetChannel);
DEFINE_SERVER_CALL(ServerRequest_ChangeProperty, ServerOperation_ChangeProperty);
DEFINE_SERVER_CALL(ServerRequest_ClientLog, ServerOperation_ClientLog);
DEFINE_SERVER_CALL(ServerRequest_GetNotification, ServerOperation_GetNotification);
DEFINE_SERVER_CALL(ServerRequest_SyncTime, ServerOperation_SyncTime);
