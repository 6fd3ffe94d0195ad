/*
 * Stands between the game and the one installed backend, and keeps the sign-in flag that guards
 * achievement, score and board calls. `LogIn` wraps the caller's callback to record the result
 * before passing it on, and a disconnect clears the flag again. Setting up, updating, releasing
 * and clearing login data need only a backend, not a sign-in. `ShowLeaderBoard` is the one board
 * call that starts a sign-in by itself.
 */
#include "framework/core/platform/QvPlatform.h"

#include "base/Format.h"
#include "framework/core/util/SafeInvoke.h"

namespace Qv {
namespace {

template <class... Args>
void Note(std::string_view format, const Args&... arguments) {
  QvDebug::PrintLog(eMessageType::None, Format(format, arguments...));
}

}  // namespace

void QvPlatform::Initialize() {
  if (!PlatformActivated()) return;
  Note("[QvPlatform] Activate platform : {0}", GetPlatformType());
  _platformActivated->Init();
}

void QvPlatform::Update(float fDelta) {
  if (PlatformActivated()) _platformActivated->Update(fDelta);
}

void QvPlatform::Release() {
  if (PlatformActivated()) _platformActivated->Release();
}

ePlatformType QvPlatform::GetPlatformType() const {
  return PlatformActivated() ? _platformActivated->GetPlatformType() : ePlatformType::None;
}

void QvPlatform::InitializePlatformCallbacks(Callback<bool> pOnLoadLeaderBoards, Callback<bool> pOnLoadArchives) {
  if (!PlatformActivated()) return;
  // Without this handler a backend's sign-out would leave `_isLogIn` true, since `LogOut` does not
  // touch the flag. This method must therefore run before the first sign-out.
  onDisconnected.Add(this, &QvPlatform::OnDisconnected);
  _platformActivated->RegistCallbacks(std::move(pOnLoadLeaderBoards), std::move(pOnLoadArchives));
  Note("[QvPlatform] Initialize platform : {0}", GetPlatformType());
}

void QvPlatform::LogIn(Callback<bool> onResult) {
  if (!PlatformActivated()) return onResult(false);
  Note("[QvPlatform] Start Login...");
  const auto finish = [this, onResult](bool succeeded) {
    QvDebug::PrintLog(CheckMessage(succeeded), Format("[QvPlatform] Login {0}", succeeded ? "Success" : "Failed!"));
    // Set before the caller hears the result, because callers read it back: the account button
    // compares `IsLogIn` in its callback. A failed attempt also clears a flag that was true.
    _isLogIn = succeeded;
    Utils::SafeInvoke(onResult, succeeded);
  };
  _platformActivated->LogIn({this, finish});
}

void QvPlatform::LogOut(Callback<bool> onResult) {
  if (!IsSignedIn()) return;
  Note("[QvPlatform] Start Logout...");
  // `_isLogIn` stays true here. It falls when the backend raises `onDisconnected`, which may be
  // before or after `onResult`.
  _platformActivated->LogOut(std::move(onResult));
}

void QvPlatform::ClearLogInfo() {
  if (!PlatformActivated()) return;
  Note("[QvPlatform] Clear login info...");
  // The sign-in flag is left as it was, so this alone does not sign the player out.
  _platformActivated->ClearLogInfo();
}

void QvPlatform::OnDisconnected() {
  // A disconnect that is raised twice, or while signed out, is ignored and not logged.
  if (!IsSignedIn()) return;
  _isLogIn = false;
  QvDebug::PrintLog(eMessageType::Warning, "[QvPlatform] Disconnected!");
}

void QvPlatform::ShowMainBoard() {
  if (IsSignedIn()) _platformActivated->ShowMainBoard();
}

void QvPlatform::ShowAcheivementBoard() {
  if (IsSignedIn()) _platformActivated->ShowAchievementBoard();
}

void QvPlatform::SendEvent(std::string_view szID, int nValue) {
  if (IsSignedIn()) _platformActivated->SendEvent(szID, nValue);
}

void QvPlatform::SubmitAchievementPoint(std::string_view szID, int nValue) {
  if (!IsSignedIn()) return;
  Note("[QvPlatform] Achieve point {0} submit to {1}", nValue, szID);
  _platformActivated->SubmitAchievementPoint(szID, nValue);
}

void QvPlatform::SubmitAchievementPoint(std::string_view szID, float fValue) {
  if (!IsSignedIn()) return;
  // Only the log is cut to two decimals; the backend gets the full value.
  Note("[QvPlatform] Achieve point {0:F2} submit to {1}", fValue, szID);
  _platformActivated->SubmitAchievementPoint(szID, fValue);
}

void QvPlatform::SubmitAchievement(std::string_view szID) {
  if (!IsSignedIn()) return;
  Note("[QvPlatform] Achieve clear submit to {0}", szID);
  _platformActivated->SubmitAchievement(szID);
}

int QvPlatform::GetArchivementPoint_Int(std::string_view szID) const {
  // A 0 may mean a real zero or that nobody is signed in; `IsLogIn` tells the two apart.
  return IsSignedIn() ? _platformActivated->GetArchivementPoint_Int(szID) : 0;
}

float QvPlatform::GetAchievementPoint_Float(std::string_view szID) const {
  return IsSignedIn() ? _platformActivated->GetAchievementPoint_Float(szID) : 0;
}

bool QvPlatform::GetAchievementCleared(std::string_view szID) const {
  return IsSignedIn() && _platformActivated->GetArchivementCleared(szID);
}

void QvPlatform::SubmitLeaderBoardScore(std::string_view szID, int nValue) {
  if (!IsSignedIn()) return;
  Note("[QvPlatform] Leader board score {0} submit to {1}", nValue, szID);
  _platformActivated->SubmitLeaderBoardScore(szID, nValue);
}

void QvPlatform::ShowLeaderBoard(std::string szID) {
  if (!PlatformActivated()) return;
  // Keeps its own copy of the id, since the sign-in may answer long after this method has
  // returned. It needs no `this`, as `_platformActivated` is static.
  const auto show = [szID](bool signedIn) {
    if (!signedIn) return;
    Note("[QvPlatform] Show leaber board {0}", szID);
    _platformActivated->ShowLeaderBoard(szID);
  };
  if (_isLogIn) return show(true);
  Note("[QvPlatform] Not authenticated. call login...");
  // `show` becomes the sign-in's result callback, so a failed sign-in opens nothing.
  LogIn({this, show});
}

}  // namespace Qv
