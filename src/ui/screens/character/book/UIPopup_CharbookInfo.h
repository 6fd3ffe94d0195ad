#pragma once

#include "ui/screens/character/UIPopup_CharacterInfo.h"

class ActorTableData_PC;
class UIElement_RedDot_FieldGuide;
class UIPopup_SkillInfo;

/// The book's page of one character, owned or not: its skills, faction, element and rarity, the way to try it out and
/// its collection bonuses. It steps through the book's characters in their table order.
class UIPopup_CharbookInfo : public UIPopup_CharacterInfo {
  COMPONENT(UIPopup_CharbookInfo, UIPopup_CharacterInfo)

  void Init(Ptr<ServerData_Actor_Client> pActorData, bool otherOpen) override;
  void SetActorTableData(const Ptr<ActorTableData_PC>& pTableData) override;
  bool GetIsUseSpineAnimation() const;

  /// The tid that a step of `nStep` from `szCharTid` reaches; empty when the book lists nobody.
  static std::string StepTid(const std::string& szCharTid, int nStep);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  void ChangeActor(int nStep);
  void OnClickPreview();
  void OnClickBonus();

  Ref<UIPopup_SkillInfo> _skillInfo;
  Ref<Button> _btn_Preview, _btn_Left_char, _btn_Right_char, _btn_Field_Guide_Buff;
  Ref<UIElement_RedDot_FieldGuide> _redDot;
  Ref<Image> _emblemImg, _elementImg, _rankImg;
  Ptr<ServerData_Actor_Client> _actor;
};
