#pragma once

#include "framework/presentation/popup/UIPopup.h"

/// Explains a screen. It grows with its text.
class UIPopup_GameHelp : public Qv::UIPopup {
  COMPONENT(UIPopup_GameHelp, Qv::UIPopup)

  /// Takes a text key.
  void Set(const std::string& szDesc);

  void Describe(Fields& f) override;

 private:
  Ref<Text> _description;
};

/// Makes the button on its object open the help popup.
class UIElement_PopupHelp : public Component {
  COMPONENT(UIElement_PopupHelp, Component)

  const std::string& PopupDesc() const { return _popupDesc; }
  void SetPopupDesc(std::string key) { _popupDesc = std::move(key); }

  void Describe(Fields& f) override { FIELDS(f, _popupDesc); }
  void OnWake() override;

 protected:
  virtual void OnClickButton();

 private:
  std::string _popupDesc;
};

/// Who made the game; all of it is in the template.
class UIPopup_Credit : public Qv::UIPopup {
  COMPONENT(UIPopup_Credit, Qv::UIPopup)
};

/// Says why the system is about to ask for a permission.
class UIPopup_PermissionNotice : public Qv::UIPopup {
  COMPONENT(UIPopup_PermissionNotice, Qv::UIPopup)

  void Describe(Fields& f) override;

 protected:
  void OnOpen() override;

 private:
  void OnClickConfirm() { ClosePopup(); }

  Ref<Text> _description;
};
