/*
 * Sends the player's account calls: login, linking, logout, deletion, nickname, properties,
 * channels, notices and client logs. Login is the long path: RequestUserBaseInfo fills in device,
 * store and platform details, and OnLoggedIn takes over the server's clock, user data and token
 * before it settles the local records and reports the sign-in. The other methods fill a request
 * and send it through ServerCall, some adding a step that runs on success.
 */
#include "base/Format.h"
#include "engine/platform/Device.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "net/NetworkManager.h"
#include "net/ServerCall.h"
#include "net/calls/AccountCalls.h"
#include "player/FullUserData.h"
#include "services/attribution/Attribution.h"
#include "startup/GameInitializer.h"
#include "startup/OptionManager.h"
#include "startup/gateway/GatewayServerProc.h"
#include "startup/login/GameLoginManager.h"
#include "startup/platform/InAppManager.h"
#include "startup/platform/PlatformManager.h"

namespace {

void LogSuccess(const std::string& text) {
  Qv::QvDebug::PrintLog(Qv::eMessageType::Good, "위치 : [FullUserData_Proc] - 성공 : " + text);
}

// Login and the notice request both take their language from here, so the server gets the same
// spelling in both.
std::string LanguageName() { return std::string(Enums::Name(Qv::QvLocaleTable::CurrentLanguage())); }

// The gateway's store is preferred while a GameInitializer exists; after that the in-app manager
// is asked. Max means that neither is there to answer.
eStoreType::e InstallingStore() {
  if (GameInitializer::Instanced()) return GatewayServerProc::GetStoreType();
  return InAppManager::Instanced() ? InAppManager::Instanced()->GetStoreType() : eStoreType::Max;
}

const char* RegistrationMethod(eSocialType::e eType) {
  switch (eType) {
    case eSocialType::fb: return "faceBook";
    case eSocialType::gg: return "Google";
    case eSocialType::ai: return "Apple";
    // Guests and every social type without a case of its own are reported as "Guest".
    default: return "Guest";
  }
}

void ReportSignIn(bool isNewMember, bool hasChannel, eSocialType::e eType) {
  LogSuccess(Format(isNewMember ? "회원가입 로그 출력 / 회원가입 경로 : {0}" : "로그인 로그 출력 / 회원가입 경로 : {0}",
                    eType));
  // A chosen channel takes precedence over being new: a new member who already has a channel sends
  // af_login, not the registration event. A returning member without a channel sends neither.
  if (hasChannel) {
    Attribution::SendEvent("af_login", {});
    LogSuccess("af_login");
  } else if (isNewMember) {
    Attribution::SendEvent("af_complete_registration", {{"af_registration_method", RegistrationMethod(eType)}});
    LogSuccess(Format("af_complete_registration / {0}", eType));
  }
}

}  // namespace

void FullUserData::RequestUserBaseInfo(bool /*bShowIndicator*/, ResultCallback onResult) {
  const Ref<PlatformManager> platform = PlatformManager::Instance();
  const auto request = New<ServerRequest_Login>();
  request->deviceOsType = "Android";
  request->marketName = Enums::Name(InstallingStore());
  request->socialType = platform->GetSocialType();
  request->deviceId = _uniqueID;
  request->accessId = platform->GetAccessID();
  request->accessToken = platform->GetAccessToken();
  // This is the token that OnLoggedIn stored from an earlier reply, if there was one.
  request->loginToken = NetworkManager::Instance()->LoginToken();
  request->channelId = OptionManager::State()->currentChannelID;
  request->deviceModel = Device::Model();
  request->deviceOsVer = Device::OperatingSystem();
  request->langCode = LanguageName();
  request->gameVer = Device::ApplicationVersion();

  // An account that awaits deletion is logged in as well, so this call has two codes for success.
  const Callback<Ptr<ServerResponse_Login>> logIn(
      this, [this, type = request->socialType](const Ptr<ServerResponse_Login>& reply) { OnLoggedIn(reply, type); });
  ServerCall(request).SendUntyped([logIn, onResult](const Ptr<IServerResponse>& reply) {
    const bool isAccepted = reply->IsSuccess() || reply->Code() == eServerResult::OK_UnregRequest;
    // A refused login never reaches logIn. When an accepted one fails inside its handler, the
    // caller gets NetErr_Unknown in place of the success code, so it does not go on with
    // half-applied data.
    const bool isBroken =
        isAccepted && !NetworkManager::RunReplyHandler([&] { logIn(reply.As<ServerResponse_Login>()); });
    // OK_UnregRequest is passed on unchanged, so callers must expect it beside the ordinary
    // success code.
    onResult(isBroken ? eServerResult::NetErr_Unknown : reply->Code());
  });
}

void FullUserData::OnLoggedIn(const Ptr<ServerResponse_Login>& pResponse, eSocialType::e eType) {
  // Offset and time are set before the user data is parsed, so whatever reads the server clock
  // during parsing sees the values of this reply.
  NetworkManager::SetServerUTCOffset(pResponse->utcOffsetMin);
  NetworkManager::SyncronizeServerTime(pResponse->timeStamp);
  ParseServerUserData(pResponse);
  // Token and linked accounts are stored ahead of the deletion branch, so an account awaiting
  // deletion has them too.
  NetworkManager::Instance()->SetLoginToken(pResponse->loginToken);
  NetworkManager::Instance()->SetAttachedAccounts(pResponse->attachedAccounts);

  if (pResponse->Code() == eServerResult::OK_UnregRequest) {
    // With minutes left, say 30, the platform's deletion flow takes over; at 0 the login check
    // runs instead, provided that an initializer exists. Both ways return early, so no guest file,
    // settings owner or sign-in event follows.
    if (pResponse->unregRemainMin >= 1) return PlatformManager::Instance()->UnregisterFlow(pResponse->unregRemainMin);
    if (const Ref<GameInitializer> initializer = GameInitializer::Instanced()) initializer->GameLoginCheckProcess();
    return;
  }

  // The guest's record goes down before the settings name its owner: the settings alone cannot bring the guest back.
  const Ref<GameLoginManager> logins = GameLoginManager::Instance();
  // The file is written only when there is none, so a later guest login does not overwrite the
  // stored one.
  if (eType == eSocialType::ge && !logins->ExistGusetAccessTokenFile()) logins->SaveGuestLoginFileData();
  OptionManager::Instance()->SetOptionStateOwner(_uniqueID);
  // Read after the owner is set, so it reflects the settings as that call leaves them.
  const bool hasChannel = !OptionManager::State()->currentChannelID.empty();
  ReportSignIn(pResponse->newMember, hasChannel, eType);
  if (hasChannel) UpdateFriendList();
}

void FullUserData::RequestAddAccount(eSocialType::e eType, const std::string& szAccessID,
                                     const std::string& szAccessToken,
                                     Callback<Ptr<ServerResponse_AddAccount>, eSocialType::e> callback) {
  const auto request = New<ServerRequest_AddAccount>();
  request->socialType = eType;
  request->accessId = szAccessID;
  request->accessToken = szAccessToken;
  ServerCall(request)
      .MergeInto(this)
      .OnSuccess(this,
                 [](const auto& reply) { NetworkManager::Instance()->SetAttachedAccounts(reply->attachedAccounts); })
      .Send([callback, eType](const Ptr<ServerResponse_AddAccount>& reply) { callback(reply, eType); });
}

void FullUserData::RequestSetLogout(ReplyCallback<ServerResponse_SetLogout> callback) {
  ServerCall(New<ServerRequest_SetLogout>()).MergeInto(this).Send(callback);
}

void FullUserData::RequestSetUnregister(const std::string& szAccessToken,
                                        ReplyCallback<ServerResponse_SetUnregister> callback) {
  const auto request = New<ServerRequest_SetUnregister>();
  request->accessToken = szAccessToken;
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestCancelUnregister(ReplyCallback<ServerResponse_CancelUnregister> callback) {
  ServerCall(New<ServerRequest_CancelUnregister>()).MergeInto(this).Send(callback);
}

void FullUserData::RequestCheckNickname(const std::string& szNickName,
                                        ReplyCallback<ServerResponse_CheckNickname> callback) {
  const auto request = New<ServerRequest_CheckNickname>();
  request->nickName = szNickName;
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestSetNickname(const std::string& szNickName,
                                      ReplyCallback<ServerResponse_SetNickname> callback) {
  const auto request = New<ServerRequest_SetNickname>();
  request->nickName = szNickName;
  // The name is captured by value, because the parameter is a reference that may be gone when the
  // reply arrives.
  const auto takeName = [this, szNickName](const auto&) {
    // Both copies of the name change together, and before the event, so listeners that read either
    // one find the new name.
    _userNickName = LastUserData()->nickName = szNickName;
    LogSuccess("닉네임 생성 및 변경 로그 성공 / 유저 닉네임 " + szNickName);
    onUserNicknameChanged();
  };
  ServerCall(request).MergeInto(this).OnSuccess(this, takeName).Send(callback);
}

void FullUserData::RequestChangeProperty(const std::string& szKey, const std::string& szValue,
                                         ReplyCallback<ServerResponse_ChangeProperty> callback) {
  // A single property travels as a set of one, so both methods share one request path.
  ServerData_Property properties;
  properties.SetValue(szKey, szValue);
  RequestChangeProperties(properties, std::move(callback));
}

void FullUserData::RequestChangeProperties(const ServerData_Property& properties,
                                           ReplyCallback<ServerResponse_ChangeProperty> callback) {
  const auto request = New<ServerRequest_ChangeProperty>(LastUserData());
  // The request gets its own copy, and the caller's object is left as it was.
  request->property = properties.Copy();
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestGetChannel(ReplyCallback<ServerResponse_GetChannel> callback) {
  ServerCall(New<ServerRequest_GetChannel>()).Send(callback);
}

void FullUserData::RequestGetNotification(ReplyCallback<ServerResponse_GetNotification> callback) {
  const auto request = New<ServerRequest_GetNotification>();
  request->lang = LanguageName();
  request->reserved = true;
  ServerCall(request).Send(callback);
}

void FullUserData::ValidationLog(const std::string& szLog) {
  const auto request = New<ServerRequest_ClientLog>();
  request->log = szLog;
  // Sent without a callback, so the caller does not learn whether the log arrived.
  ServerCall(request).Send();
}
