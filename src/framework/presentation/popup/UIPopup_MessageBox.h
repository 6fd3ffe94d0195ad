#pragma once

#include "base/Color.h"
#include "framework/presentation/popup/UIPopup.h"

namespace Qv {

ENUM(eMessageBoxType, Question, Exclamation);
ENUM(eMessageBoxButton, TwoButton, OneButton);

/// What a message box shows and does. All texts are keys.
struct UIPopup_MessageBoxParam {
  eMessageBoxType eType = eMessageBoxType::Question;
  eMessageBoxButton eButton = eMessageBoxButton::TwoButton;
  std::string szSubject, szDescription;
  std::string szMBtnLocale, szLBtnLocale, szRBtnLocale;
  Callback<> onLBtnClick, onRBtnClick, onMBtnClick;

  void Init(eMessageBoxType type, std::string szSub, std::string szDesc, std::string lBtnLocale, std::string rBtnLocale,
            Callback<> pOnLBtn, Callback<> pOnRBtn);
  void Init(eMessageBoxType type, std::string szSub, std::string szDesc, std::string mBtnLocale, Callback<> pOnMBtn);
};

/// The framework's own message with one or two buttons. Each runs its callback and then closes the box.
class UIPopup_MessageBox : public UIPopup {
  COMPONENT(UIPopup_MessageBox, UIPopup)

  void Init(UIPopup_MessageBoxParam pParam);
  void OnClick_LBtn() { Answer(_param.onLBtnClick); }
  void OnClick_RBtn() { Answer(_param.onRBtnClick); }
  void OnClick_MBtn() { Answer(_param.onMBtnClick); }

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnTextSetting() override;

 private:
  void Answer(const Callback<>& callback);

  Ref<Image> _icon;
  Ref<Text> _subject, _description;
  Ref<Button> _btnL, _btnR, _btnM;
  Ref<Text> _btnL_Text, _btnR_Text, _btnM_Text;
  Ptr<Sprite> _icon_Question, _icon_Excalmation;
  Color _subject_Color_Question = Color::White(), _subject_Color_Excalmation = Color::White();

  UIPopup_MessageBoxParam _param;
};

}  // namespace Qv
