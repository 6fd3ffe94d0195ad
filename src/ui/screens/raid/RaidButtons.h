#pragma once

#include "framework/presentation/popup/UIPopupCallRegister.h"
#include "ui/lobby/menu/PopupButtons.h"

class UIPopup_RaidWaitingRoom;

/// The waiting room's way home: it leaves the live room before the popups close.
class UIButton_PopupClose_Raid : public UIButton_PopupClose {
  COMPONENT(UIButton_PopupClose_Raid, UIButton_PopupClose)

  void OnClickButton() override;
  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<UIPopup_RaidWaitingRoom> m_raidPopup;
};

/// The waiting room's way back: it leaves the live room, reopens the raid's list and closes the room at once.
class UIButton_LastPopupCloser_Raid : public Qv::LastPopupCloser {
  COMPONENT(UIButton_LastPopupCloser_Raid, Qv::LastPopupCloser)

  void OnClickButton() override;
  /// Joining failed: the same way back.
  void ConnectFailed() { OnClickButton(); }
  void RaidTid(std::string raidTid) { m_raidTid = std::move(raidTid); }
  void Describe(Fields& f) override;
  void OnWake() override;

  /// Resets and drops a connection that is under way or in a room; one that has ended is left alone.
  static void LeaveLiveRoom(const Ref<UIPopup_RaidWaitingRoom>& room);

 private:
  Ref<UIPopup_RaidWaitingRoom> m_raidPopup;
  std::string m_raidTid;
};
