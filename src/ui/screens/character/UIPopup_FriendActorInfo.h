#pragma once

#include "framework/presentation/popup/UIPopup.h"

class BackgroundRarity;
class Button;
class IUserDataConstruct;
class UIFeature_ActorInfo;
class UIList_CharCard;
class UIList_Slot_Skill;
struct ServerData_Actor_Client;
struct ServerData_PvPSquad;

/// One character of another player's squad, read-only, with the sheets of its skills, genes, runes, training and stats.
class UIPopup_FriendActorInfo : public Qv::UIPopup {
  COMPONENT(UIPopup_FriendActorInfo, Qv::UIPopup)

 public:
  /// The squad is the character's owner, whose gear and runes it wears.
  void Init(Ptr<ServerData_PvPSquad> pSquad, Ptr<ServerData_Actor_Client> pActor);
  void Describe(Fields& f) override;
  void OnEnable() override;

 protected:
  void OnAwake() override;

 private:
  void SetCharacterRarity();
  void ChangeBG(int nRarity);
  void OnClickDetailStatus();
  void OnClickDNA();
  void OnClickTraining();
  void OnClickRune();
  void OnClickLeaderSkill(Ref<UIList_Slot_Skill> pSlot);
  void OnClickTransSkill(Ref<UIList_Slot_Skill> pSlot);
  void OnClickChainSkill(Ref<UIList_Slot_Skill> pSlot);
  Ref<IUserDataConstruct> Owner() const;

  Ref<UIFeature_ActorInfo> _actorInfo;
  Ref<UIList_CharCard> _actorCard;
  Ref<Button> _btn_DNA, _btn_Training, _btn_Rune, _btn_ShowStatus;
  Ref<SceneObject> m_rarityImgRoot;
  Ref<BackgroundRarity> m_backgroundRarity;

  Ptr<ServerData_PvPSquad> _userData;
  Ptr<ServerData_Actor_Client> _actorData;
  int m_rarity = 0;
};
