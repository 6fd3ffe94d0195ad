#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/core/shell/SingletonBehaviour.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "net/ServerClock.h"

class HttpRequest;
struct IServerRequest;
struct IServerResponse;
struct ServerData_Actor;

/// Carries the server calls over HTTP, keeps the session, and tells the server's time.
class NetworkManager : public Qv::SingletonBehaviour<NetworkManager> {
  COMPONENT(NetworkManager, Qv::SingletonBehaviour<NetworkManager>)

 public:
  using ReplyHandler = Callback<Ptr<IServerResponse>>;

  /// Sends the request and reads the answer into `reply`. The handler gets that reply, or a plain one with a failing
  /// code; it does not run when the player gives up on a broken connection.
  void RequestWWW(Ptr<IServerRequest> request, Ptr<IServerResponse> reply, bool bShowIndicator, ReplyHandler onReply);
  /// Ends what is in flight without running its handler.
  void AbandonRequests();
  /// Runs code that acts on a reply. A failure in it is logged, reported to the server and goes no further.
  static bool RunReplyHandler(const std::function<void()>& handler);

  /// Whether a call waits for the player to say if it should be sent again.
  bool IsAskingToRetry() const { return _isAskingToRetry; }
  void AnswerRetry(bool bRetry);

  std::string GetWebServerURL() const;
  static std::string GetDataFileAddress(const std::string& szSubFolder, const std::string& szFileName) {
    return szSubFolder + szFileName;
  }
  static Ptr<ServerData_Actor> CreateNewActor(const std::string& szCharTid, int nLevel, int nGrade);

  const std::string& LoginToken() const { return _loginToken; }
  /// The live rooms learn of it too, whose server asks for a proof of who the player is.
  void SetLoginToken(std::string szToken);
  const std::vector<eSocialType::e>& AttachedAccounts() const { return _attachedAccounts; }
  void SetAttachedAccounts(std::vector<eSocialType::e> vAccounts) { _attachedAccounts = std::move(vAccounts); }
  /// The guest token when there is one, else the device's own id.
  std::string GetMyDeviceID() const;
  void SetMyDeviceID(std::string szGuestToken) { _guestToken = std::move(szGuestToken); }
  static std::string GetMyUniqueID();

  /// Set when this build is newer than the live one and so talks to the review server.
  bool _bReviewServer = false;

  // The clock. Plain milliseconds are UTC; a DateTime is on the server's wall clock unless its function says otherwise.
  static void SyncronizeServerTime(int64_t nServerMillis);
  static void UnsyncronizeServerTime() { ServerClock::Current().synchronised = false; }
  static bool IsTimeSyncronizedToServer() { return ServerClock::Current().synchronised; }
  static void SetServerUTCOffset(int nMinutes);
  static int ServerUTCOffset() { return ServerClock::Current().utcOffsetMinutes; }

  /// By the device's clock.
  static int64_t GetLocalTimeMillis();
  static int64_t GetSyncronizedTimeMillis();
  static DateTime GetCurrentTime() { return TimeStampToClient(GetSyncronizedTimeMillis()); }
  static ServerLocalMillis GetCurrentTimeMills() { return DateTimeConvertToTimeMills(GetCurrentTime()); }
  static DateTime GetKoreaCurrentTime();
  static ServerLocalMillis GetCurrentKoreaTimeMills() { return DateTimeConvertToTimeMills(GetKoreaCurrentTime()); }
  static eWeekType::e GetCurrentWeekType(eContentType::e eContent);

  static DateTime TimeStampToClient(int64_t nMillis) { return ServerClock::Current().ToLocal(nMillis); }
  static DateTime TimeStampToClientUTC(int64_t nMillis) { return DateTime::FromUnixMilliseconds(nMillis); }
  static DateTime DateTimeFromTimeMillis(int64_t nMillis) { return DateTime::FromUnixMilliseconds(nMillis); }
  static DateTime DateTimeFromCurrentTimeMillisRegardingTimezone(int64_t nMillis, int nOffsetMinutes);
  static ServerLocalMillis DateTimeConvertToTimeMills(DateTime time) { return {time.ToUnixMilliseconds()}; }
  /// Moves a time of the design tables to the server's zone.
  static DateTime DateTimeFromCurrentTimeRegardingKoreaTime(DateTime time);
  static DateTime DateTimeFromCurrentTimeRegardingKoreaTime(DateTime time, int nOffsetMinutes);

  static ServerLocalMillis EndTimeToServer(float fSeconds);
  /// The seconds until then, never below 0.
  static float EndTimeToClient(int64_t nEndMillis);
  static int64_t CalcTimeLeftMillis(int64_t nEndMillis) { return nEndMillis - GetSyncronizedTimeMillis(); }
  static int64_t CalcTimeLeftMillis(ServerLocalMillis end);

  void OnPause(bool paused) override;

 private:
  Routine Send(Ptr<IServerRequest> request, Ptr<IServerResponse> reply, bool bShowIndicator, ReplyHandler onReply);
  Routine AskToRetry(std::string szMessageKey);
  void RefreshIndicator();

  std::string _loginToken;
  std::vector<eSocialType::e> _attachedAccounts;
  std::string _guestToken;

  /// A call's handler starts the next call before its own routine ends, so two can want the indicator at once.
  int _indicatorUsers = 0;
  bool _isIndicatorShown = false;
  bool _isAskingToRetry = false;
  bool _retryChosen = false;
};
