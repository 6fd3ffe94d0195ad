#pragma once

#include "framework/presentation/popup/UIPopup.h"

class ParticleSystem;
class SkillDirectTableData;

/// Shows a skill's cut-in while game time stands still, and closes when that has run.
class UIPopup_SkillPresent : public Qv::UIPopup {
  COMPONENT(UIPopup_SkillPresent, Qv::UIPopup)

  void Init(Ptr<SkillDirectTableData> pSkill, Callback<> pOnClose);

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void DropEffect();
  Routine CloseAfter(float seconds);

  Callback<> _onClose;
  Ref<ParticleSystem> _pEffect;
};

/// Part of a cut-in: shows the illustration of the character that the player steers.
class SkillCutInPortrait : public Component {
  COMPONENT(SkillCutInPortrait, Component)

  void Describe(Fields& f) override;
  void OnEnable() override;

 private:
  Ref<Image> _illust;
  Ref<Text> _name;
  /// Takes the colour of the character's element.
  Ref<Image> _band;
};
