/*
 * Sends requests to the game server and hands the answers to the callers' handlers. A call runs as
 * a routine that encodes its request once, posts it, and posts the same bytes again for as long as
 * the player agrees to retry. An answer ends the loop even if it cannot be read, since it then
 * becomes a failure reply; declining a retry leads to `RestartGame` and the handler is not called.
 * The count of calls that want the indicator and the state of the retry question are members, and
 * `RefreshIndicator` works out from both what is shown.
 */
#include "net/NetworkManager.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "engine/http/HttpRequest.h"
#include "engine/platform/Device.h"
#include "engine/platform/LaunchOptions.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "net/IServerRequest.h"
#include "net/PacketCodec.h"
#include "net/ServerErrorDialogs.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "services/rooms/RoomClient.h"
#include "startup/DefineSymbolsManager.h"
#include "startup/OptionManager.h"
#include "ui/lobby/badges/RedDotManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"

DEFINE_COMPONENT(NetworkManager)

namespace {

using Qv::eMessageType;
using Qv::QvDebug;

constexpr int kServiceUnavailable = 503;
constexpr int kUnreadableReply = 0;
/// For a build whose configuration names no server.
constexpr const char* kFallbackServerURL = "https://game.nightwarden.invalid/kor_live_game/0.1/";

// Empty when the packet cannot be encoded. `Send` then answers with a failure and posts nothing.
std::optional<Bytes> EncodeRequest(const IServerRequest& request) {
  try {
    // The transaction id keys the cipher, so `ReadReply` has to be given the same `tr` to decode
    // the answer.
    Bytes body = PacketCodec(request.tr).Encode(request.SerializePacket());
    QvDebug::PrintLog(eMessageType::None, Format("[NetMan] Packet size {0}bytes.", body.size()));
    return body;
  } catch (const DataError& error) {
    QvDebug::PrintLog(eMessageType::Error, error.what());
    return std::nullopt;
  }
}

HttpRequest Post(const std::string& url, const std::string& tr, const Bytes& body) {
  HttpRequest transfer = HttpRequest::Post(url, body);
  transfer.SetRequestHeader("tr", tr);
  transfer.SetRequestHeader("gzip", "apply");
  if (LaunchOptions::Get().serverFollowsClock)
    transfer.SetRequestHeader(kGameClockHeader, std::to_string(Clock::UnixMilliseconds()));
  transfer.Send();
  QvDebug::PrintLog(eMessageType::None, Format("[NetMan] Request packet to {0}", url));
  return transfer;
}

/// The text with which to ask about another attempt, or empty when the transfer brought an answer.
std::string FindFailureKey(const HttpRequest& transfer) {
  // A transfer error is only logged here; the status and the body decide what follows.
  if (!transfer.Error().empty()) QvDebug::PrintLog(eMessageType::Error, transfer.Error());
  QvDebug::PrintLog(eMessageType::None, Format("[NetMan] Recieve packet {0}bytes.", transfer.Body().size()));
  // A 503 asks for a retry even when it has a body. With another status a body counts as an
  // answer, so a 500 with text goes on to `ReadReply`.
  if (transfer.Status() == kServiceUnavailable) return "GameErr_Text_Game_Network_Connect";
  return transfer.Body().empty() ? "GameErr_Text_Network_Connect" : "";
}

Ptr<IServerResponse> ReadReply(const HttpRequest& transfer, const std::string& tr, Ptr<IServerResponse> reply) {
  try {
    // The header's presence decides, whatever its value; without it the body is read as plain
    // text.
    const bool isEncoded = transfer.ResponseHeader("gzip").has_value();
    if (transfer.Body().size() > PacketCodec::kMaxTextSize) throw DataError("the reply is too large");
    reply->DeserializePacket(isEncoded ? PacketCodec(tr).Decode(transfer.Body()) : transfer.Text());
    return reply;
  } catch (const DataError& error) {
    QvDebug::PrintLog(eMessageType::Error, Format("[JSONDeserialize] {0}", error.what()));
    // The reply may be partly filled when reading throws, so a fresh one is returned in its place.
    return IServerResponse::Failure(kUnreadableReply);
  }
}

void AnnounceNews(const IServerResponse& reply) {
  if (!reply.result.userMessages.empty()) FullUserData::onRaidInviteUpdated(reply.result.userMessages);
  if (reply.newPost) RedDotManager::Instance()->SetRedDotPost(true);
}

}  // namespace

void NetworkManager::SetLoginToken(std::string szToken) {
  _loginToken = std::move(szToken);
  RoomClient::UseSession(_loginToken);
}

void NetworkManager::RequestWWW(Ptr<IServerRequest> request, Ptr<IServerResponse> reply, bool bShowIndicator,
                                ReplyHandler onReply) {
  // The token is set at sending, so a request made before a login still carries the current
  // session. A channel that the caller chose is kept.
  request->loginToken = _loginToken;
  if (request->channelId.empty()) request->channelId = OptionManager::State()->currentChannelID;
  StartRoutine(Send(std::move(request), std::move(reply), bShowIndicator, std::move(onReply)));
}

Routine NetworkManager::Send(Ptr<IServerRequest> request, Ptr<IServerResponse> reply, bool bShowIndicator,
                             ReplyHandler onReply) {
  if (bShowIndicator) ++_indicatorUsers;
  RefreshIndicator();
  // The request is encoded only after this wait, so changes made to it until then still travel.
  co_await EndOfFrame();

  const std::string url = GetWebServerURL().append(request->API());
  const std::optional<Bytes> body = EncodeRequest(*request);
  // A request that could not be encoded has its answer already, so the loop is skipped and the
  // handler still hears of the failure.
  Ptr<IServerResponse> answer = body ? nullptr : IServerResponse::Failure(eServerResult::NetErr_Unknown);
  while (!answer) {
    // Each attempt is a new transfer with the same `tr`, by which the server can recognise a
    // repeat.
    HttpRequest transfer = Post(url, request->tr, *body);
    // Always a whole frame, so that a quick server and a slow one give the same run.
    do {
      co_await NextFrame();
    } while (!transfer.IsDone());

    const std::string failureKey = FindFailureKey(transfer);
    if (failureKey.empty()) {
      answer = ReadReply(transfer, request->tr, reply);
      break;
    }
    co_await AskToRetry(failureKey);
    // Leaving here keeps `answer` null, which is how the code below tells a declined retry from a
    // failed call.
    if (!_retryChosen) break;
  }

  if (answer) {
    onReply(answer);
    // The caller handles the reply before the news is announced. An exception from announcing is
    // caught, so the indicator is still released below.
    RunReplyHandler([&] { AnnounceNews(*answer); });
  } else {
    ServerErrorDialogs::RestartGame();
  }
  // If the handler ran `AbandonRequests`, the count is already 0, and the test keeps it from
  // falling to -1.
  if (bShowIndicator && _indicatorUsers > 0) --_indicatorUsers;
  RefreshIndicator();
}

Routine NetworkManager::AskToRetry(std::string szMessageKey) {
  _isAskingToRetry = true;
  RefreshIndicator();
  const Ref<UIPopup_Notice> notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>();
  // Remembered because a notice that has closed looks the same as one that never opened.
  const bool wasOpened = static_cast<bool>(notice);
  if (notice) {
    notice->Set(szMessageKey, "Cmn_Yes_Btn", "Cmn_No_Btn", {this, [this] { AnswerRetry(true); }},
                {this, [this] { AnswerRetry(false); }});
  }
  while (_isAskingToRetry) {
    co_await NextFrame();
    // A notice that went away without a choice counts as No. After a button this can run as well,
    // but `AnswerRetry` ignores it.
    if (wasOpened && !notice) AnswerRetry(false);
  }
  RefreshIndicator();
}

void NetworkManager::AnswerRetry(bool bRetry) {
  // The first answer stands: a Yes is not turned into a No when the closed notice is noticed a
  // frame later.
  if (!_isAskingToRetry) return;
  _isAskingToRetry = false;
  _retryChosen = bRetry;
}

void NetworkManager::AbandonRequests() {
  // Stopped routines never reach the lines that lower the count or end the question, so both are
  // reset here. Their handlers are not called.
  StopAllRoutines();
  _isAskingToRetry = false;
  _indicatorUsers = 0;
  RefreshIndicator();
}

void NetworkManager::RefreshIndicator() {
  // Stores the new state and yields the old one. With two calls running, the first to end takes
  // the count from 2 to 1 and the indicator stays; the second takes it to 0 and hides it.
  const bool wasShown = std::exchange(_isIndicatorShown, _indicatorUsers > 0);
  // Nothing was shown and nothing is to be shown, so the overlay is left alone.
  if (!wasShown && !_isIndicatorShown) return;
  // A call made while the game closes (a screen that asks again as it is taken down) has no overlay to show.
  const Ref<Qv::QvGlobalUI> overlay = Qv::QvGlobalUI::Instance();
  if (!overlay) return;
  if (_isIndicatorShown && !_isAskingToRetry) return overlay->ShowIndicator(true);

  // The indicator blocks input, so it also steps aside while the player has a question to answer. The game stays
  // stopped then, or a battle and the login's time limit would run on behind the question.
  overlay->HideIndicator(false);
  if (_isIndicatorShown) Qv::TimeUtils::SetTimeScale(0, Qv::GEnv::TIMELAYER_INDICATOR);
}

// Runs the handler and returns false if it threw. The exception is logged and reported, not passed
// on, unless it does not derive from `std::exception`.
bool NetworkManager::RunReplyHandler(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& failure) {
    constexpr const char* kWhere = "handling a server reply";
    Log::CurrentException(kWhere);
    std::string report = Format("Messege : {0}, StackTrace : {1} ", failure.what(), kWhere);
    // Backslashes and line breaks are removed, which leaves the report on a single line.
    std::erase_if(report, [](char c) { return c == '\\' || c == '\r' || c == '\n'; });
    FullUserData::ValidationLog(report);
    return false;
  }
}

std::string NetworkManager::GetWebServerURL() const {
  using Type = DefineSymbolsManager::ServerURLType;
  // `Send` appends the path word with no separator, so the configured URL must end in a slash, as
  // the fallback does.
  const std::string url = DefineSymbolsManager::GetServerURL(_bReviewServer ? Type::REVIEW : Type::LIVE);
  return url.empty() ? kFallbackServerURL : url;
}

// A guest token, once set, takes the place of the device's own id.
std::string NetworkManager::GetMyDeviceID() const { return _guestToken.empty() ? Device::UniqueId() : _guestToken; }

std::string NetworkManager::GetMyUniqueID() {
  const Ptr<FullUserData> player = UserDataManager::MyUserData();
  // Empty while there is no player data.
  return player ? player->UniqueID() : std::string();
}

Ptr<ServerData_Actor> NetworkManager::CreateNewActor(const std::string& szCharTid, int nLevel, int nGrade) {
  return ServerData_Actor::Create(szCharTid, nLevel, nGrade);
}
