#pragma once

#include "framework/presentation/popup/UIPopupCallRegister.h"

struct ServerResponse_ClanRequestRecevied;
struct ServerResponse_GetClanDetail;
struct ServerResponse_GetClanId;

/// A lobby button that opens a screen, or says that this version lacks it.
class UIPopupCallRegister_MainMenu : public Qv::UIPopupCallRegister {
  COMPONENT(UIPopupCallRegister_MainMenu, Qv::UIPopupCallRegister)

  void OnClicked() override;
};

/// Stays locked below the account level that a global variable names, and says which that is.
class UIPopupCallRegister_AccountLevel : public UIPopupCallRegister_MainMenu {
  COMPONENT(UIPopupCallRegister_AccountLevel, UIPopupCallRegister_MainMenu)

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  bool CheckCondition() override;

 private:
  void ShowRequiredLevel();

  std::string _conditionEnvVar;
  Ref<Text> _descriptionDest;
  int _requiredLevel = 0;
};

class UIPopupCallRegister_MainMenu_Adventure : public UIPopupCallRegister_MainMenu {
  COMPONENT(UIPopupCallRegister_MainMenu_Adventure, UIPopupCallRegister_MainMenu)

 protected:
  void OnPopupOpen(Ref<Qv::UIPopup> pPopup) override;
};

class UIPopupCallRegister_MainMenu_Team : public UIPopupCallRegister_MainMenu {
  COMPONENT(UIPopupCallRegister_MainMenu_Team, UIPopupCallRegister_MainMenu)

 protected:
  void OnPopupOpen(Ref<Qv::UIPopup> pPopup) override;
};

/// Locks itself once every check-in board has been collected.
class UIPopupCallRegister_MainMenu_Attendance : public UIPopupCallRegister_MainMenu {
  COMPONENT(UIPopupCallRegister_MainMenu_Attendance, UIPopupCallRegister_MainMenu)

  void Describe(Fields& f) override;

 protected:
  bool CheckCondition() override;
  void OnPopupOpen(Ref<Qv::UIPopup> pPopup) override;

 private:
  bool _allClearDisable = true;
};

/// Opens the player's clan, or the search for one. Its dot tells those who run the clan that applications wait.
class UIPopupCallRegister_Clan : public Qv::ControlListener {
  COMPONENT(UIPopupCallRegister_Clan, Qv::ControlListener)

  void OnClicked() override;

  void Describe(Fields& f) override { OPTIONAL_FIELDS(f, m_reddotApplyList); }
  void OnEnable() override;

 private:
  void OnResponse_GetClanId(Ptr<ServerResponse_GetClanId> reply);
  void OnResponse_GetClanDetail(Ptr<ServerResponse_GetClanDetail> reply);
  void OnResponse_ApplyListRequestRecevied(Ptr<ServerResponse_ClanRequestRecevied> reply);

  Ref<SceneObject> m_reddotApplyList;
  bool m_waitResposne = false;
};

/// The buttons for the game's notices and for its community board.
class UIPopupCallRegister_Notice : public Component {
  COMPONENT(UIPopupCallRegister_Notice, Component)

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  void OnClick_Notice();
  void OnClick_Guide();

  Ref<Button> m_noticeBtn, m_guideBtn;
  std::string _communityAddress;
};
