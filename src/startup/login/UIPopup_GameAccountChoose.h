#pragma once

#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "net/eServerResult.h"

/// Signs the player in and fetches their data. For a saved record it does so unseen; otherwise it offers the providers.
class UIPopup_GameAccountChoose : public Qv::UIPopup {
  COMPONENT(UIPopup_GameAccountChoose, Qv::UIPopup)

  /// `pOnClose` gets the kind of sign-in and whether it succeeded.
  void Set(Callback<int, bool> pOnClose, bool reAccount);

  void Describe(Fields& f) override;
  void OnFrame() override;

 private:
  void OnClickAddAccount(eSocialType::e type);
  void LoadLoginData();
  void AccountLogin_Guest(eSocialType::e type);
  void AccountLogin_Social(eSocialType::e type);
  void OnSocialLoginFailed(eSocialType::e type);
  void Load_Internal(eSocialType::e type);
  void OnMyUserDataInitializeFailed(eServerResult::e result);
  void LoginAccept(eSocialType::e type);

  Callback<int, bool> _onClose;
  float _fWaitTime = 0;
  bool _reAccount = false;
  bool _bWaitForMyData = false;
  bool _loginAccept = false;
  bool _tryLogin = false;
};
