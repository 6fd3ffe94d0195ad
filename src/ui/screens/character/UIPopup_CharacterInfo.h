#pragma once

#include "framework/presentation/popup/UIPopup.h"

class ActorTableData_PC;
class BackgroundRarity;
class UIFeature_ActorInfo;
class UIList_CharCard;
class UIList_Slot_Skill;
struct ServerData_Actor_Client;

/// Everything about one owned character: its illustration, its card with the ways to grow it, and the doors to its
/// stat sheet, genes and limit break. The arrows step through the collection in its saved order.
class UIPopup_CharacterInfo : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterInfo, Qv::UIPopup)

  virtual void SetActorTableData(const Ptr<ActorTableData_PC>& pTableData);
  /// `bOtherOpen` keeps the card redrawing itself as the character changes.
  virtual void Init(Ptr<ServerData_Actor_Client> pActor, bool bOtherOpen);
  virtual void OnClickLeaderSkill(Ref<UIList_Slot_Skill> pSlot);
  virtual void OnClickTransSkill(Ref<UIList_Slot_Skill> pSlot);
  virtual void OnClickChainSkill(Ref<UIList_Slot_Skill> pSlot);

  Ref<UIList_CharCard> GetCard() const { return _actorCard; }
  const Ptr<ServerData_Actor_Client>& ActorData() const { return _actorData; }
  /// The next character that the arrows reach from the one shown, `nStep` places on; null in an empty collection.
  Ptr<ServerData_Actor_Client> StepTarget(int nStep) const;

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDestroy() override;
  /// Tells the lessons that the player is back on this screen, from wherever they went out of it.
  void ReportTutorialOnReturn();

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

  void ShowDisableContentMessage(const std::string& szMessage, int nReqLevel);
  void SetCharFrontColor(int nRarity);

  Ref<UIFeature_ActorInfo> _actorInfo;
  Ref<UIList_CharCard> _actorCard;
  Ptr<ServerData_Actor_Client> _actorData;

 private:
  void OnClickShowStatus();
  void OnClickStep(int nStep);
  void OnClickDNA();
  void OnClickDNADisabled();
  void OnClickLimit();
  void RefreshCard();

  Ref<Button> _btn_DNA, _btn_DNA_Disable, _btn_ShowStatus, _btn_Left, _btn_Right, _btn_Limit, _btn_Limit_Disable;
  Ref<SceneObject> m_rarityImgRoot;
  Ref<BackgroundRarity> m_backgroundRarity;
  Ref<Image> m_characterFront;
  int m_rarity = 0;
};
