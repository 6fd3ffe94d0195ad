/*
 * Chooses how the player signs in: a readable record of an earlier sign-in leads to an attempt
 * with its token, anything else to the path for new players. The account popup reports back to
 * OnAccountLoginProcEnd, which completes the login or starts the new player's path again.
 */
#include "startup/login/GameLoginProc.h"

#include "base/Format.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "startup/StartupDialogs.h"
#include "startup/login/GameLoginManager.h"
#include "startup/login/UIPopup_GameAccountChoose.h"

DEFINE_COMPONENT(GameLoginProc)

void GameLoginProc::RunProcess() {
  Startup::Print("[GameLoginProc] RunProcess Start");
  if (GameLoginManager::Instance()->ExistAccessTokenFile()) {
    Startup::Print("[GameLoginProc] RunProcess - login attempt for old user");
    OwnAccessToken_LoginAttempt();
  } else {
    Startup::Print("[GameLoginProc] RunProcess - login attempt for new user");
    NoneAccessToken_LoginAttempt();
  }
}

void GameLoginProc::OpenAccountChoice(bool reAccount) {
  // The popup's name is spelled differently from its class, so a search for one misses the other.
  Qv::QvUIManager::OpenPopup<UIPopup_GameAccountChoose>("UIPopup_GameAccoutChoose")
      ->Set({this, &GameLoginProc::OnAccountLoginProcEnd}, reAccount);
}

void GameLoginProc::OnAccountLoginProcEnd(int choose, bool bSuccess) {
  Startup::Print(Format("[GameLoginProc] OnAccountLoginProcEnd - {0}", bSuccess));
  if (bSuccess) {
    onGameLoginComplete();
  } else {
    NoneAccessToken_LoginAttempt();
  }
}
