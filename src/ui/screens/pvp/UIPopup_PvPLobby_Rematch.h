/*
 * Narrows the arena lobby to a single opponent, whose state is held here from Init through the
 * squad reply to the start.
 */
#pragma once

#include "ui/screens/pvp/UIPopup_PvPLobby.h"

struct PvPHistoryDetail;
struct ServerData_PvPUserState;
struct ServerResponse_PvPGetSquard;

/// The arena lobby with one opponent: the player who attacked, for revenge.
class UIPopup_PvPLobby_Rematch : public UIPopup_PvPLobby {
  COMPONENT(UIPopup_PvPLobby_Rematch, UIPopup_PvPLobby)

  UIPopup_PvPLobby_Rematch();

  void Init(Ptr<PvPHistoryDetail> pHistoryDetail);
  void OnResponse_GetOpponentSquad(const Ptr<ServerResponse_PvPGetSquard>& pReply);
  void OnClick_PvPUser(Ref<UIElement_PvPOpponentSlot> pSlot) { _selectedSlot = pSlot; }
  void OnClick_Start();

 protected:
  void OnTextSetting() override;

 private:
  void ShowOwnLines();
  void ShowOpponent();

  // Created in the constructor and refilled by each Init, never replaced; its squard is null until
  // the reply arrives.
  Ptr<ServerData_PvPUserState> m_RematchSquad;
  Ptr<PvPHistoryDetail> m_pHistoryDetail;
};
