/*
 * Declares the picker, whose handlers change one pick and let Refresh draw the outcome.
 */
#pragma once

#include "framework/presentation/popup/UIPopup.h"
#include "net/eServerResult.h"

class UIElement_RuneList;
class UIElement_RuneSlotActor;
struct ServerData_Actor_Client;
struct ServerData_Item_Rune;

/// Picks a free symbol for one socket of a character, beside the one in it now, and mounts it.
class UIPopup_CharacterRuneSet : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterRuneSet, Qv::UIPopup)

  void Init(Ptr<ServerData_Actor_Client> pActor, int nSlot, Callback<> pOnRefresh);
  // Does nothing until Init has supplied a character, so an early inventory event is harmless.
  void Refresh();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void OnClickRune(Ptr<ServerData_Item_Rune> pRune);
  void OnClickAccept();
  void OnMounted(eServerResult::e eResult);
  int SetCountOf(const Ptr<ServerData_Item_Rune>& rune) const;

  Ref<UIElement_RuneSlotActor> _currentRune, _selectRune;
  Ref<SceneObject> _sleectedRuneGlow;
  Ref<Button> _btn_Change;
  Ref<Text> m_text_ChangeButton;
  Ref<UIElement_RuneList> _runeList;

  Ptr<ServerData_Actor_Client> _curActor;
  // Stays -1 until Init names the socket.
  int _slotIndex = -1;
  // Null while nothing is picked, which also blocks the accept button.
  Ptr<ServerData_Item_Rune> _selectedRune;
  Callback<> _onRefresh;
  // True from sending the mount request until its reply, to stop a second press from sending
  // another.
  bool _isWaitResponse = false;
};
