/*
 * Runs a message dialog with two buttons, one or none. Opening clears the callbacks and hides the
 * extra panels, so a Set() call has to come after it. The left button's action is kept in
 * _onAccept and the other one in _onClose, which OnClose() calls. Closing by any way but the left
 * button therefore counts as the second answer.
 */
#include "ui/lobby/dialogs/UIPopup_Notice.h"

#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"
#include "ui/widgets/slots/UIList_Slot_Item.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"
#include "ui/widgets/slots/UIList_Slot_ItemRune.h"

using Qv::QvLocaleTable;
using Qv::UIUtils::SafeSetText;
using Qv::Utils::SafeActive;

DEFINE_COMPONENT(UIPopup_Notice)

void UIPopup_Notice::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _title, _description, _buttonRoot, _buttonL, _buttonLText, _buttonR, _buttonRText, _buttonM);
  FIELDS(f, _moneyRoot, _moneyViewer, _moneySellRoot, _moneySellViewer, _ownedRoot, m_MyMoneyViewer, m_dia,
         m_diamoneyViewer);
  FIELDS(f, _slotRoot, _slotScroll, _slotActor, _slotItem, _slotEquip, _slotRune);
  FIELDS(f, m_panelTime, m_timeDesc, m_timeLeft, m_remainContinue);
  METHODS(f, OnClickL, OnClickR, OnClickM);
}

void UIPopup_Notice::OnAwake() {
  // The four pools share one root, so slots of different kinds can stand in the same list.
  _objectPool_Actor.Init(_slotActor, _slotRoot);
  _objectPool_Item.Init(_slotItem, _slotRoot);
  _objectPool_Equip.Init(_slotEquip, _slotRoot);
  _objectPool_Rune.Init(_slotRune, _slotRoot);
}

// The dialog is pooled, so each opening starts from the bare form.
void UIPopup_Notice::OnOpen() {
  _title->SetKey("Cmn_Notice_Title");
  // Callbacks left from an earlier use would otherwise answer for this one.
  _onAccept = _onClose = {};
  for (const auto& panel : {_moneyRoot, _moneySellRoot, _ownedRoot, m_panelTime}) SafeActive(panel, false);
  SafeActive(_slotScroll, false);
}

void UIPopup_Notice::OnClose() {
  // The buttons stay on screen while the dialog fades, and one answer is enough.
  _onAccept = {};
  // Called here and not by a button, so that it runs however the dialog was closed.
  _onClose.CallOnce();
  Qv::Utils::SafeStopCorutine(this, m_setLeftTimeCor);
}

// With a single button the callback belongs to the closing itself, not to the press.
void UIPopup_Notice::Set(const std::string& szLocale, Callback<> pOnClose) {
  SetText(szLocale);
  SetButton(std::move(pOnClose));
}

void UIPopup_Notice::Set(const std::string& szLocale, const std::string& szLBtn, const std::string& szRBtn,
                         Callback<> pOnClickL, Callback<> pOnClickR) {
  SetText(szLocale, szLBtn, szRBtn);
  SetButton(std::move(pOnClickL), std::move(pOnClickR));
}

// Sets no callback and shows no button; the routine closes the dialog when the time is up.
void UIPopup_Notice::AutoCloseSet(const std::string& szLocale, float closeTime) {
  SetText(szLocale);
  SetNoneButton();
  StartRoutine(CloseAfter(closeTime));
}

Routine UIPopup_Notice::CloseAfter(float seconds) {
  co_await Seconds(seconds);
  DoCloseInstant();
}

// Takes the finished title, whereas SetText() looks its arguments up in the locale table. It has
// to follow OnOpen(), which puts the standard title back.
void UIPopup_Notice::ChangeTitle(const std::string& szTitle) { SafeSetText(_title, szTitle); }

void UIPopup_Notice::SetText(const std::string& szLocale, const std::string& szLBtn, const std::string& szRBtn) {
  SafeSetText(_description, QvLocaleTable::GetLocalstring(szLocale, true));
  SafeSetText(_buttonLText, QvLocaleTable::GetLocalstring(szLBtn, true));
  SafeSetText(_buttonRText, QvLocaleTable::GetLocalstring(szRBtn, true));
}

void UIPopup_Notice::SetButton(Callback<> pOneAction) {
  _onClose = std::move(pOneAction);
  ShowButtons(false, true);
}

void UIPopup_Notice::SetButton(Callback<> pLAction, Callback<> pRAction) {
  _onAccept = std::move(pLAction);
  // The right action doubles as the close action, so dismissing the dialog is a refusal.
  _onClose = std::move(pRAction);
  ShowButtons(true, false);
}

void UIPopup_Notice::SetNoneButton() { ShowButtons(false, false); }

// The root stays active even with no button shown; only the buttons themselves are switched.
void UIPopup_Notice::ShowButtons(bool pair, bool single) {
  SafeActive(_buttonRoot, true);
  SafeActive(_buttonL, pair);
  SafeActive(_buttonR, pair);
  SafeActive(_buttonM, single);
}

void UIPopup_Notice::OnClickL() {
  // Cleared first, so that an action which closes every popup does not count as a refusal too.
  _onClose = {};
  _onAccept.CallOnce();
  // By now _onClose is empty, so closing reports nothing more unless the action has set a new one.
  ClosePopup();
}
