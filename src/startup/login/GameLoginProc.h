#pragma once

#include "engine/scene/Component.h"

/// The login road: signs in again with the saved record, or lets the player choose, until one of them succeeds.
class GameLoginProc : public Component {
  COMPONENT(GameLoginProc, Component)

  static inline Callback<> onGameLoginComplete;

  void RunProcess();

 private:
  void OwnAccessToken_LoginAttempt() { OpenAccountChoice(true); }
  void NoneAccessToken_LoginAttempt() { OpenAccountChoice(false); }
  void OpenAccountChoice(bool reAccount);
  void OnAccountLoginProcEnd(int choose, bool bSuccess);
};
