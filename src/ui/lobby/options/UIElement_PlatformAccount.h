#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "net/eServerResult.h"

struct ServerResponse_AddAccount;

/// The key of the text that reports the server's answer to an account link.
const char* LinkResultKey(eServerResult::e result);

/// A compact account panel: link, log out and delete, without confirmations.
class UIElement_PlatformAccount : public Component {
  COMPONENT(UIElement_PlatformAccount, Component)

  /// A guest can neither log out nor delete the account here.
  void RefreshLogoutButtonState();

  void Describe(Fields& f) override;
  void OnWake() override { RefreshLogoutButtonState(); }

 private:
  void OnClickSocialButton(eSocialType::e eType);
  void OnResponseAddAccount(Ptr<ServerResponse_AddAccount> reply, eSocialType::e eType);
  void OnClickLogout();
  void OnClickUnregister();

  Ref<Button> _btn_Logout, _btn_Unregister;
};
