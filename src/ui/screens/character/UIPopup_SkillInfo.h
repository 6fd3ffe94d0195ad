#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class ChainSkillTableData;
class UIList_EntitySlot;
struct ServerData_Actor_Client;

/// A panel of a character's page: its name, element and description, and its chain, active and transcendence
/// skills and faction, each of which opens its small card.
class UIPopup_SkillInfo : public Component {
  COMPONENT(UIPopup_SkillInfo, Component)

  void Init(Ptr<ServerData_Actor_Client> pActorData);
  void OnClickSkillSlot(Ref<UIList_EntitySlot> pSlot);
  void OnClickAffiliationSlot(Ref<UIList_EntitySlot> pSlot);
  void OnOffInfoPanel() {}
  void OnClickInfoTouchScreen() {}

  void Describe(Fields& f) override;

 private:
  void ShowChainSkill(const Ptr<ChainSkillTableData>& pChain);

  Ref<Text> _char_NameDesc, _char_Desc, _char_TypeDesc;
  Ref<Image> _char_TypeIcon;
  Ref<UIList_EntitySlot> _skill_Leader, _skill_Chain, _skill_Trans, _affiliation;
  std::vector<Ref<UIList_EntitySlot>> _skill_Normal;
  Ptr<ServerData_Actor_Client> _actor;
};
