#pragma once

#include "framework/presentation/popup/UIPopup.h"

class Button;
class UIElement_CharList;
struct ServerData_Actor_Client;

/// Picks the account's head character among the owned ones. A character that only serves as experience is not offered.
class UIPopup_ChangeHeadChar : public Qv::UIPopup {
  COMPONENT(UIPopup_ChangeHeadChar, Qv::UIPopup)

 public:
  /// `pCallback` gets the new head character once the server has taken it.
  void Init(Callback<Ptr<ServerData_Actor_Client>> pCallback);
  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void Refresh();
  void OnClickActorCard(Ptr<ServerData_Actor_Client> pActor);
  void OnClickChange();

  Ref<UIElement_CharList> _charList;
  Ref<Button> _btn_Change;
  Ptr<ServerData_Actor_Client> _selectedActor;
  Callback<Ptr<ServerData_Actor_Client>> _onClickActor;
};
