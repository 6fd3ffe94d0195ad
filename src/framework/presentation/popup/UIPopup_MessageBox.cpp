/*
 * Shows one message with one or two buttons and runs the callback of the button pressed. The click
 * handlers are wired once for each clone and read _param when clicked, so a reused box needs only
 * a new Init. Init chooses the look and the buttons, then fills the texts through OnTextSetting,
 * which a change of language also calls.
 */
#include "framework/presentation/popup/UIPopup_MessageBox.h"

#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/widgets/UIUtils.h"

namespace Qv {

DEFINE_COMPONENT(UIPopup_MessageBox)

void UIPopup_MessageBoxParam::Init(eMessageBoxType type, std::string szSub, std::string szDesc, std::string lBtnLocale,
                                   std::string rBtnLocale, Callback<> pOnLBtn, Callback<> pOnRBtn) {
  // Only the left and right texts and callbacks are set; those of the middle button keep what they
  // had.
  eType = type;
  eButton = eMessageBoxButton::TwoButton;
  szSubject = std::move(szSub);
  szDescription = std::move(szDesc);
  szLBtnLocale = std::move(lBtnLocale);
  szRBtnLocale = std::move(rBtnLocale);
  onLBtnClick = std::move(pOnLBtn);
  onRBtnClick = std::move(pOnRBtn);
}

void UIPopup_MessageBoxParam::Init(eMessageBoxType type, std::string szSub, std::string szDesc, std::string mBtnLocale,
                                   Callback<> pOnMBtn) {
  eType = type;
  eButton = eMessageBoxButton::OneButton;
  szSubject = std::move(szSub);
  szDescription = std::move(szDesc);
  szMBtnLocale = std::move(mBtnLocale);
  onMBtnClick = std::move(pOnMBtn);
}

void UIPopup_MessageBox::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _subject, _description, _btnL, _btnL_Text, _btnR, _btnR_Text, _btnM, _btnM_Text);
  OPTIONAL_FIELDS(f, _icon, _icon_Question, _icon_Excalmation, _subject_Color_Question, _subject_Color_Excalmation);
}

void UIPopup_MessageBox::OnAwake() {
  UIUtils::SafeAddClickEvent(_btnL, {this, &UIPopup_MessageBox::OnClick_LBtn});
  UIUtils::SafeAddClickEvent(_btnR, {this, &UIPopup_MessageBox::OnClick_RBtn});
  UIUtils::SafeAddClickEvent(_btnM, {this, &UIPopup_MessageBox::OnClick_MBtn});
}

void UIPopup_MessageBox::Init(UIPopup_MessageBoxParam pParam) {
  _param = std::move(pParam);
  const bool asks = _param.eType == eMessageBoxType::Question;
  // Any type other than Question gets the exclamation look.
  UIUtils::SafeSetImage(_icon, asks ? _icon_Question : _icon_Excalmation);
  _subject->SetColor(asks ? _subject_Color_Question : _subject_Color_Excalmation);

  const bool twoButtons = _param.eButton == eMessageBoxButton::TwoButton;
  Utils::SafeActive(std::array{_btnL, _btnR}, twoButtons);
  Utils::SafeActive(_btnM, !twoButtons);
  // The right button stands for closing when there are two, the middle one otherwise. The base
  // wires _closeButton at wake, so this assignment adds no click handler.
  _closeButton = twoButtons ? _btnR : _btnM;
  _firstSelectObject = _closeButton->Object();
  // Opening has its own call to OnTextSetting, but one made before this Init used the earlier
  // parameters.
  OnTextSetting();
}

// _param keeps keys rather than translated words, so the texts can be looked up again in a new
// language.
void UIPopup_MessageBox::OnTextSetting() {
  _subject->SetText(QvLocaleTable::GetLocalstring(_param.szSubject));
  _description->SetText(QvLocaleTable::GetLocalstring(_param.szDescription));
  _btnL_Text->SetText(QvLocaleTable::GetLocalstring(_param.szLBtnLocale));
  _btnR_Text->SetText(QvLocaleTable::GetLocalstring(_param.szRBtnLocale));
  _btnM_Text->SetText(QvLocaleTable::GetLocalstring(_param.szMBtnLocale));
}

void UIPopup_MessageBox::Answer(const Callback<>& callback) {
  // A box that is still opening would stay after its answer, and one that is closing would answer twice.
  if (PopupState() != ePopupState::eOpen) return;
  // The callback runs while the box is still open. If it closes the box itself, the ClosePopup
  // below finds another state and returns.
  callback();
  ClosePopup();
}

}  // namespace Qv
