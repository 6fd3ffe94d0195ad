#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace Qv {

class UIPopup;

/// Base of the components that act when the button on their object is clicked or its toggle goes on.
class ControlListener : public Component {
  COMPONENT(ControlListener, Component)

  virtual void OnClicked() = 0;
  void OnToggled(bool bOn);
  void OnWake() override;

 protected:
  Ref<Button> _button;
  Ref<Toggle> _toggle;
};

/// Opens a popup by its template name. The control is locked while that popup is on top or the condition fails.
class UIPopupCallRegister : public ControlListener {
  COMPONENT(UIPopupCallRegister, ControlListener)

  void OnClicked() override;
  /// Also opens it.
  void SetAddressToOpenPopup(std::string szAddress);

  void Describe(Fields& f) override;
  void OnFixedStep() override;

 protected:
  virtual bool CheckCondition() { return true; }
  /// The popup is empty when it could not be opened.
  virtual void OnPopupOpen(Ref<UIPopup> pPopup) {}

  std::string _popupAddress;
  bool _closeAllPopups = false;
};

/// Tells the tutorial that the player enters the challenge screen.
class UIPopupCallRegister_Challenge final : public ControlListener {
  COMPONENT(UIPopupCallRegister_Challenge, ControlListener)

  void OnClicked() override;
};

/// Tells the tutorial that the player leaves the challenge screen.
class UIPopupCallRegister_ChallengeExit final : public ControlListener {
  COMPONENT(UIPopupCallRegister_ChallengeExit, ControlListener)

  void OnClicked() override;
};

/// Makes its button close the popup that it sits in, and perhaps open another.
class LastPopupCloser : public Component {
  COMPONENT(LastPopupCloser, Component)

  virtual void OnClickButton();

  void Describe(Fields& f) override;
  void OnWake() override;

 protected:
  Ref<UIPopup> _popup;
  /// Both the name of a class and the address of its template.
  std::string _afterOpenPopup;
};

}  // namespace Qv
