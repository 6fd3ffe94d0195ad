#pragma once

#include "framework/presentation/popup/UIPopup.h"

struct ServerResponse_CheckNickname;
struct ServerResponse_SetNickname;

/// The nickname dialog. A player who has no nickname yet cannot leave it until the server has accepted one.
class UIPopup_Find : public Qv::UIPopup {
  COMPONENT(UIPopup_Find, Qv::UIPopup)

  /// Runs when a notice of this dialog closes.
  Callback<> refresh;

  static Ref<UIPopup_Find> OpenForNickname();
  /// Takes ready-made texts.
  void Init(const std::string& szTitle, const std::string& szPlaceHolder);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnCloseComplete() override;

 private:
  void OnClickBtn();
  void OnClickFindButton(const std::string& szName);
  void OnResponseCheckNickname(const Ptr<ServerResponse_CheckNickname>& reply, const std::string& checkedName);
  void OnResponseSetNickname(Ptr<ServerResponse_SetNickname> reply);
  void OpenMessageBox(const std::string& key);

  Ref<Text> _text_Title, _text_PlaceHolder;
  Ref<InputField> _input;
  Ref<Button> _button;
  bool m_isCompleteTutorial = false;
};
