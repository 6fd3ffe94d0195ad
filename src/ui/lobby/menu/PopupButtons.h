#pragma once

#include "framework/presentation/popup/UIPopup.h"

/// The base of popups that the lobby reopens after a battle, with a command that says where the player was.
class UIPopupEventer : public Qv::UIPopup {
  COMPONENT(UIPopupEventer, Qv::UIPopup)

  virtual void SetUICommand(const std::string& szCommand) = 0;
};

/// Closes the topmost popup, or all of them, and tells the tutorial that one was left.
class UIButton_PopupClose : public Component {
  COMPONENT(UIButton_PopupClose, Component)

  virtual void OnClickButton();
  /// What the tutorial hears of a popup's closing by a button: its own, or one of these.
  static void ReportToTutorial(const Qv::UIPopup* popup);

  void Describe(Fields& f) override { FIELDS(f, _closeAll); }
  void OnWake() override;

 protected:
  void Close() const;

 private:
  bool _closeAll = false;
};

/// Opens the overview of the player's subscriptions. It is locked while they have no record of any.
class UIButton_Subscribe : public Component {
  COMPONENT(UIButton_Subscribe, Component)

  static bool IsSubscribed();
  static void OpenOverview();

  void OnWake() override;
  void OnFixedStep() override;

 private:
  void OnClickSubscribe() { OpenOverview(); }

  Ref<Button> _btn;
};

/// A menu button that leads nowhere: its press does nothing.
class UIElement_GlobalButtons : public Component {
  COMPONENT(UIElement_GlobalButtons, Component)

  void OnClickMenu() {}

  void Describe(Fields& f) override;

 private:
  Ref<Button> _menu;
};
