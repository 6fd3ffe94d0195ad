/*
 * Shows one bonus as locked, ready or applied, and lets its button be pressed only when it is
 * ready and the one before it has been received. Set stores the target and the texts, the
 * two-argument Refresh brings in the mission's progress, and both end in the plain Refresh, which
 * derives everything from State.
 */
#include "ui/widgets/status/UIElement_CharBookBuffInfo.h"

#include "player/records/MissionRecords.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIElement_CharBookBuffInfo)

void UIElement_CharBookBuffInfo::Describe(Fields& f) {
  FIELDS(f, _name, _desc, _button);
  OPTIONAL_FIELDS(f, _buttonGlow, _imgDisabledMask, _buttonText, m_applyObj);
}

void UIElement_CharBookBuffInfo::OnWake() {
  // The texts are read at the click, so the callback gets those of the latest Set.
  _button->onClick.Add(this, [this] { _onClickReward(_name->GetText(), _desc->GetText()); });
}

void UIElement_CharBookBuffInfo::Set(const std::string& szCharTid, std::string_view szNameKey, std::string_view szDesc,
                                     int nTargetLevel, int nTargetIndex,
                                     Callback<std::string, std::string> pOnClickReward) {
  _charTid = szCharTid;
  _nTargetLevel = nTargetLevel;
  _nTargetIndex = nTargetIndex;
  _onClickReward = std::move(pOnClickReward);
  _name->SetText(Localised(szNameKey));
  _desc->SetText(szDesc);
  Refresh();
}

void UIElement_CharBookBuffInfo::Refresh(bool bPrevReceived, Ptr<ServerData_MissionData_RewardTypeINT> pMission) {
  _bPrevReceived = bPrevReceived;
  _curMission = std::move(pMission);
  Refresh();
}

// The mission's rewarded value works as a count of bonuses taken in order. With a value of 2,
// indexes 0 and 1 are rewarded, and index 2 is achieved once progress reaches its target level. No
// mission means not achieved.
CharBookBuffInfoState UIElement_CharBookBuffInfo::State() const {
  if (!_curMission || _curMission->progress < _nTargetLevel) return CharBookBuffInfoState::notAchieved;
  return _nTargetIndex < _curMission->rewarded ? CharBookBuffInfoState::rewarded : CharBookBuffInfoState::achieved;
}

void UIElement_CharBookBuffInfo::Refresh() {
  // Indexed by the state's number, so the order must follow that of CharBookBuffInfoState.
  static constexpr std::string_view kLabels[] = {"Character_Document_Button_NotOpen", "Character_Document_Button_Apply",
                                                 "Character_Document_Button_Applied"};
  const CharBookBuffInfoState state = State();
  const bool canApply = state == CharBookBuffInfoState::achieved && _bPrevReceived;
  SafeActive(_imgDisabledMask, state == CharBookBuffInfoState::notAchieved);
  SafeActive(m_applyObj, state == CharBookBuffInfoState::rewarded);
  SafeActive(_buttonGlow, canApply);
  _button->SetInteractable(canApply);
  SafeSetText(_buttonText, Localised(kLabels[static_cast<int>(state)]));
}
