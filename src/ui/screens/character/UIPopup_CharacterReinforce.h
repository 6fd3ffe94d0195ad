/*
 * Init takes the character and fills the screen; each click then sends one step, and the answer,
 * good or bad, leads back to Refresh.
 */
#pragma once

#include <vector>

#include "framework/presentation/popup/UIPopup.h"
#include "net/eServerResult.h"

class UIElement_MoneyViewer;
class UIList_CharCard;
class UIList_EntitySlot;
struct ServerData_Actor_Client;

/// Raises a character's reinforcement (+N) for silver and materials. It stays open for the next step.
class UIPopup_CharacterReinforce : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterReinforce, Qv::UIPopup)

  void Init(Ptr<ServerData_Actor_Client> pActor);
  void Refresh();
  void OnClickReinforce();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void OnResponse(eServerResult::e eResult);

  Ref<UIList_CharCard> _currentCardElement;
  Ref<UIList_EntitySlot> _reinforce_Actor;
  Ref<Text> _reinforce_CurrLevel, _reinforce_NextLevel;
  std::vector<Ref<UIList_EntitySlot>> _materials;
  Ref<Button> _reinforceButton;
  Ref<UIElement_MoneyViewer> _costViewer;
  Ptr<ServerData_Actor_Client> _userState;
  // True from the click until the server answers. It stops a second request and makes Refresh keep
  // the button disabled.
  bool _requestInProgress = false;
};
