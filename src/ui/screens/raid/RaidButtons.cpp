/*
 * Closes raid popups and leaves the live room on the way out. Both buttons find their waiting room
 * on waking and share LeaveLiveRoom; one then closes through its base class, the other can bring
 * up the raid list before closing the waiting room itself.
 */
#include "ui/screens/raid/RaidButtons.h"

#include "framework/presentation/popup/QvUIManager.h"
#include "services/rooms/RoomClient.h"
#include "ui/screens/raid/UIPopup_RaidWaitingRoom.h"
#include "ui/screens/stage/UIPopup_Challenge_Raid.h"

using Qv::QvUIManager;
using SessionState = NetworkPlayerSessionState;

DEFINE_COMPONENT(UIButton_PopupClose_Raid)
DEFINE_COMPONENT(UIButton_LastPopupCloser_Raid)

void UIButton_LastPopupCloser_Raid::LeaveLiveRoom(const Ref<UIPopup_RaidWaitingRoom>& room) {
  const Ref<RaidLobbyRealtimeNetwork> network = room ? room->Raid() : nullptr;
  if (!network) return;
  const SessionState::e state = network->State();
  // Only these three states count as live; in any other, neither the state nor the connection is
  // touched.
  if (state != SessionState::connecting && state != SessionState::connected && state != SessionState::joined) return;
  network->ResetState();
  RoomClient::Current().Disconnect();
}

void UIButton_PopupClose_Raid::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, m_raidPopup);
}

void UIButton_PopupClose_Raid::OnWake() {
  Base::OnWake();
  // A popup already set through the optional field wins over the parent search.
  if (!m_raidPopup) m_raidPopup = GetComponentInParent<UIPopup_RaidWaitingRoom>();
}

void UIButton_PopupClose_Raid::OnClickButton() {
  // With no popup open the click does nothing, and the room is not left either.
  if (QvUIManager::OpenedPopupCount() == 0) return;
  UIButton_LastPopupCloser_Raid::LeaveLiveRoom(m_raidPopup);
  Close();
}

void UIButton_LastPopupCloser_Raid::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, m_raidPopup);
}

void UIButton_LastPopupCloser_Raid::OnWake() {
  Base::OnWake();
  if (!m_raidPopup) m_raidPopup = GetComponentInParent<UIPopup_RaidWaitingRoom>();
}

void UIButton_LastPopupCloser_Raid::OnClickButton() {
  LeaveLiveRoom(m_raidPopup);
  // The list opens only when a popup name is set, that popup is not already open and a raid id is
  // known to initialise it with.
  if (!_afterOpenPopup.empty() && !QvUIManager::IsOpened(_afterOpenPopup) && !m_raidTid.empty()) {
    if (const auto list = QvUIManager::OpenPopup<UIPopup_Challenge_Raid>(_afterOpenPopup)) list->Init(m_raidTid);
  }
  if (m_raidPopup) m_raidPopup->DoCloseInstant();
}
