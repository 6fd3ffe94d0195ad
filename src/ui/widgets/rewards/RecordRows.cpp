/*
 * Fills two kinds of row: a day of an attendance board and an entry in an archive history. Both
 * bind their click handler in OnWake and keep the records from their last Set or Init, so a click
 * acts on what the row shows at that moment. On an attendance day, Set has to come before
 * SetFocus, because giving the inner slot its data also switches that slot's focus off.
 */
#include "ui/widgets/rewards/RecordRows.h"

#include "base/DateTime.h"
#include "framework/presentation/tween/TweenBase.h"
#include "game/Shortcuts.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "ui/screens/character/archive/UIPopup_RecordItemInfo.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"

using namespace Drawing;

DEFINE_COMPONENT(UIList_AttendanceSlot)

void UIList_AttendanceSlot::Describe(Fields& f) {
  FIELDS(f, _slot, _slotDayIndex, _checkRoot, _stampRoot, _todayFrame, _stampSfxTid);
  OPTIONAL_FIELDS(f, _tweenBase, _focus);
}

void UIList_AttendanceSlot::OnWake() {
  _slot->onClicked = {this, &UIList_AttendanceSlot::OnClickSlot};
  if (_tweenBase) _tweenBase->OnEndCallback.Add(this, &UIList_AttendanceSlot::OnStamped);
}

void UIList_AttendanceSlot::OnStamped() { SafeEnable(_focus, true); }

void UIList_AttendanceSlot::Set(int nDay, Ptr<RandomBoxTableData> pReward, Callback<Ptr<RandomBoxTableData>> pOnClick) {
  _slotDayIndex->SetText(Format("{0}", nDay));
  _curData = std::move(pReward);
  _onClick = std::move(pOnClick);
  _slot->SetData(_curData, 1);
}

void UIList_AttendanceSlot::SetFocus(bool bAttended, bool bNew, bool bToday) {
  // An attended day shows either the stamp or the check. When it is new, the stamp and its sound
  // play and _focus stays off until the tween ends and calls OnStamped. When it is not new, the
  // check and _focus appear at once. A day not attended shows neither.
  const bool stamps = bAttended && bNew;
  _slot->SetFocus(bAttended);
  _checkRoot->SetActive(bAttended && !bNew);
  SafeEnable(_focus, bAttended && !bNew);
  _stampRoot->SetActive(stamps);
  _todayFrame->SetActive(bAttended && bToday);
  if (stamps && !_stampSfxTid.empty()) GameTable_SFX::PlaySound(_stampSfxTid);
}

DEFINE_COMPONENT(UIElement_History)

void UIElement_History::Describe(Fields& f) {
  FIELDS(f, m_slotEquip, m_slotActor, m_arrowImgList, m_historyState, m_historyTime, m_historyAddrState,
         m_historydAddr);
}

void UIElement_History::OnWake() { GetComponent<Button>()->onClick.Add(this, &UIElement_History::OnClick_History); }

void UIElement_History::Init(Ptr<ServerData_Item_Equip> pEquip, Ptr<ServerData_Actor> pActor, bool bRecorded,
                             int64_t nUtcMillis, const std::string& szAddress) {
  m_nowEquip = std::move(pEquip);
  m_nowActor = std::move(pActor);
  // Equipment takes precedence: if both records are given, only the equipment slot is shown and
  // filled, and OnClick_History chooses in the same order.
  SafeActive(m_slotEquip, m_nowEquip || !m_nowActor);
  SafeActive(m_slotActor, !m_nowEquip);
  if (m_nowEquip) {
    m_slotEquip->Init(m_nowEquip);
  } else if (m_nowActor) {
    m_slotActor->Init(m_nowActor);
  }
  ShowOnly(m_arrowImgList, bRecorded ? 0 : 1);
  m_historyState->SetKey(bRecorded ? "History_Recorded" : "History_Taken_Back");
  m_historyAddrState->SetKey(bRecorded ? "History_Sent_To" : "History_Received_From");
  m_historydAddr->SetText(szAddress);
  m_historyTime->SetText(ConvertToUTC(nUtcMillis));
}

std::string UIElement_History::ConvertToUTC(int64_t nUtcMillis) {
  return DateTime::FromUnixMilliseconds(nUtcMillis).ToLocalTime().ToString();
}

void UIElement_History::OnClick_History() {
  const auto details = Qv::Utils::OpenScreen<UIPopup_RecordItemInfo>();
  if (!details) return;
  details->SetPanelState(eArchivePanel::RECORDHISTORY);
  if (m_nowEquip) {
    // The popup receives the time as the text already on the row, so both show the same string
    // without converting it again.
    details->EquipInit(m_nowEquip, m_historyTime->GetText(), {});
  } else if (m_nowActor) {
    details->ActorInit(m_nowActor, m_historyTime->GetText(), {});
  }
}
