#pragma once

#include <string>

#include "framework/presentation/popup/UIPopup.h"

struct ServerResponse_UpdateClan;

/// The master's editor of the clan's name, notice and sign-up type.
class UIPopup_ClanSetting : public Qv::UIPopup {
  COMPONENT(UIPopup_ClanSetting, Qv::UIPopup)

  /// `bisExistedRequestList` says whether anyone was waiting for an answer when the settings opened.
  void Init(int64_t nClanId, const std::string& szClanName, const std::string& szDesc, bool bIsAutoAccept,
            bool bisExistedRequestList, Callback<> pCallback);
  void ChangeSignupType(bool bIsAutoAccept) { m_isAutoAccept = bIsAutoAccept; }
  /// Shows why the texts cannot be sent, if they cannot.
  virtual bool CheckConditionForUpdateClan();
  void OnClick_Apply();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override { Refresh(); }
  void Refresh();
  static void Tell(const std::string& key);

  Ref<Toggle> m_manualAccept, m_autoAccept;
  Ref<Button> m_applyBtn;
  Ref<InputField> m_clanName, m_clanNotice;
  Ref<Text> m_clanNameDesc, m_clanNoticeDesc;

  Callback<> m_successCallback;
  int64_t m_clandID = -1;
  bool m_isAutoAccept = false;
  bool m_prevIsAutoAccept = false;
  bool m_waitResponse = false;
  bool m_isExistedRequestList = false;

 private:
  void OnResponse_ClanUpdate(Ptr<ServerResponse_UpdateClan> reply);
};
