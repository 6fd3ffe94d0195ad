#pragma once

#include "framework/presentation/popup/UIPopup.h"

class DownLoadDataFragment;

/// Asks for the agreements at the first start, and shows the terms to read at any other time.
class UIPopup_Terms : public Qv::UIPopup {
  COMPONENT(UIPopup_Terms, Qv::UIPopup)

  /// With `bUseCheck`, the only way out is a start button, which lets the fragment go on.
  void OnOpen(bool bUseCheck, Ref<DownLoadDataFragment> pFrag);
  void ClosePopup() override;

  void Describe(Fields& f) override;

 private:
  void OnTextSetting() override;
  void ShowTermsPage(bool show);
  void OnToggledClause(bool on);
  void OnToggledPolicy(bool on);
  void OnToggledNight(bool on);
  void CheckStartButton();
  void OnClickButtonTerms() { ShowTermsPage(true); }
  void OnClickButtonStartAll();
  void OnClickButtonStart();

  Ref<SceneObject> _root_Terms, _root_CheckBoxs;
  /// Each takes in its label.
  Ref<Toggle> _toggle_Clause, _toggle_Policy, _toggle_Night;
  Ref<Text> _text_Clause, _text_Policy, _text_Night;
  std::vector<Ref<Text>> _text_details;
  Ref<Button> _btn_Start;

  bool _checkTerms = false;
  Ref<DownLoadDataFragment> _frag;
};
