/*
 * Runs one popup in two modes that OnOpen chooses: reading the terms, or agreeing to them with
 * check boxes and a start button. The toggle handlers write straight into OptionManager's state,
 * and the two required agreements there decide whether start can be pressed. Starting clears the
 * waiting flag of the fragment given to OnOpen, then closes the popup.
 */
#include "startup/title/UIPopup_Terms.h"

#include "engine/ui/UI.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "services/attribution/Attribution.h"
#include "startup/OptionManager.h"
#include "startup/title/DownLoadDataFragment.h"

using Qv::QvLocaleTable;

DEFINE_COMPONENT(UIPopup_Terms)

void UIPopup_Terms::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _root_Terms, _root_CheckBoxs, _toggle_Clause, _toggle_Policy, _toggle_Night, _text_Clause, _text_Policy,
         _text_Night, _text_details, _btn_Start);
  METHODS(f, OnToggledClause, OnToggledPolicy, OnToggledNight, OnClickButtonTerms, OnClickButtonStartAll,
          OnClickButtonStart);
}

void UIPopup_Terms::OnTextSetting() {
  // With the words "Agree" and "Required", the subject "Policy" becomes "Policy Agree(Required)".
  const auto required = [](const std::string& subject) {
    return Qv::UIUtils::Format("{0} {1}({2})", subject,
                               QvLocaleTable::GetLocalstring("Game_Start_Game_Clause_Text_Agree"),
                               QvLocaleTable::GetLocalstring("Game_Start_Game_Clause_Text_Necessary"));
  };
  _text_Clause->SetText(required(QvLocaleTable::GetLocalstring("Game_Start_Game_Clause")));
  _text_Policy->SetText(required(QvLocaleTable::GetLocalstring("Game_Start_Game_Policy")));
  _text_Night->SetText(Qv::UIUtils::Format("{0}({1})",
                                           QvLocaleTable::GetLocalstring("Game_Start_Game_Agree_Night_Push"),
                                           QvLocaleTable::GetLocalstring("Game_Start_Game_Clause_Text_Select")));
  for (const Ref<Text> link : _text_details)
    link->SetText("[" + QvLocaleTable::GetLocalstring("Game_Start_View_Details") + "]");
}

void UIPopup_Terms::OnOpen(bool bUseCheck, Ref<DownLoadDataFragment> pFrag) {
  _checkTerms = bUseCheck;
  _frag = pFrag;
  ShowTermsPage(!bUseCheck);
  if (!bUseCheck) return;
  const OptionState& options = *OptionManager::State();
  _toggle_Clause->SetOn(options.agree_Clause);
  _toggle_Policy->SetOn(options.agree_Policy);
  _toggle_Night->SetOn(options.pushOnOffType == ePushOnOffType::AllTimeAll);
  // Sets the button for the answers just restored, before the player touches a box.
  CheckStartButton();
}

void UIPopup_Terms::ShowTermsPage(bool show) {
  Qv::Utils::SafeActive(_root_Terms, show);
  Qv::Utils::SafeActive(CloseButton(), show);
  Qv::Utils::SafeActive(_root_CheckBoxs, !show);
}

// While agreement is asked for, closing only leads from the terms page back to the check boxes, so
// it cannot be used to skip the answer.
void UIPopup_Terms::ClosePopup() { _checkTerms ? ShowTermsPage(false) : Base::ClosePopup(); }

void UIPopup_Terms::OnToggledClause(bool on) {
  OptionManager::State()->agree_Clause = on;
  CheckStartButton();
}

void UIPopup_Terms::OnToggledPolicy(bool on) {
  OptionManager::State()->agree_Policy = on;
  CheckStartButton();
}

void UIPopup_Terms::OnToggledNight(bool on) {
  // Unticking selects DayTimeAll, whatever value was held before.
  OptionManager::State()->pushOnOffType = on ? ePushOnOffType::AllTimeAll : ePushOnOffType::DayTimeAll;
}

void UIPopup_Terms::CheckStartButton() {
  // The night choice is optional, so it has no say here: clause and policy ticked with night
  // unticked still enable start.
  _btn_Start->SetInteractable(OptionManager::State()->agree_Clause && OptionManager::State()->agree_Policy);
}

void UIPopup_Terms::OnClickButtonStartAll() {
  for (const Ref<Toggle> agreement : {_toggle_Clause, _toggle_Policy, _toggle_Night}) agreement->SetOn(true);
  OnClickButtonStart();
}

void UIPopup_Terms::OnClickButtonStart() {
  // A popup that is still opening would not close, and could not be left any more.
  if (PopupState() != ePopupState::eOpen) return;
  // The pointer is emptied as it is used, so the flag is cleared once per opening; without a
  // fragment this step is skipped.
  if (_frag) std::exchange(_frag, nullptr)->WaitAgreeTerms = false;
  Attribution::SendEvent("id_confirm", {{"status", "confirmed"}});
  Qv::QvDebug::PrintLog(Qv::eMessageType::Good, "[id_confirm] Success");
  // The base version is called because the override, with _checkTerms set, would only show the
  // check boxes again.
  Base::ClosePopup();
}
