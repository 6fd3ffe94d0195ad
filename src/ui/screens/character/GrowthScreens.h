#pragma once

#include <string>
#include <vector>

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

class IUserDataConstruct;
class SkillTableData;
struct ServerData_Actor;
struct ServerData_Actor_Client;
struct ServerData_Item_Equip;
struct ServerData_PvPSquad;
struct SkillRawData;

// The screens that character cards and squad views lead to.

/// Feeds a character experience.
class UIPopup_CharacterLevelupRenewal : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterLevelupRenewal, Qv::UIPopup)
  void Init(Ptr<ServerData_Actor_Client> pActor, Callback<> pOnRefresh) { NOT_YET_BUILT(); }
};

/// Awakens a character, or transcends it.
class UIPopup_CharacterAwake : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterAwake, Qv::UIPopup)
  void Init(Ptr<ServerData_Actor_Client> pActor, bool bAwake, Callback<> pOnRefresh) { NOT_YET_BUILT(); }
};

/// Spends a character's training points.
class UIPopup_CharacterTraining : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterTraining, Qv::UIPopup)
  void Init(Ptr<ServerData_Actor_Client> pActor) { NOT_YET_BUILT(); }
};

/// Reinforces a character.
class UIPopup_CharacterReinforce : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterReinforce, Qv::UIPopup)
  void Init(Ptr<ServerData_Actor_Client> pActor) { NOT_YET_BUILT(); }
};

/// A character's genes.
class UIPopup_DNA : public Qv::UIPopup {
  COMPONENT(UIPopup_DNA, Qv::UIPopup)
  void Init(Ptr<ServerData_Actor_Client> pActor) { NOT_YET_BUILT(); }
};

/// A character's runes.
class UIPopup_CharacterRune : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterRune, Qv::UIPopup)
  void Init(Ptr<ServerData_Actor_Client> pActor) { NOT_YET_BUILT(); }
};

/// Fills one rune socket.
class UIPopup_CharacterRuneSet : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterRuneSet, Qv::UIPopup)
  void Init(Ptr<ServerData_Actor_Client> pActor, int nSlot, Callback<> pOnRefresh) { NOT_YET_BUILT(); }
};

/// Raises a skill.
class UIPopup_SkillLevelup : public Qv::UIPopup {
  COMPONENT(UIPopup_SkillLevelup, Qv::UIPopup)
  void Init(Ptr<ServerData_Actor_Client> pActor, Ptr<SkillTableData> pSkill) { NOT_YET_BUILT(); }
};

/// Fills one equipment slot.
class UIPopup_ChangeEquipment : public Qv::UIPopup {
  COMPONENT(UIPopup_ChangeEquipment, Qv::UIPopup)
  void Init(Ptr<ServerData_Actor_Client> pActor, eActorEquipSlot::e eSlot, Callback<> pOnRefresh) { NOT_YET_BUILT(); }
};

/// Confirms a sale or a decomposition.
class UIPopup_SellDecomp : public Qv::UIPopup {
  COMPONENT(UIPopup_SellDecomp, Qv::UIPopup)
  ENUM(eWork, Sell, Decomp);
  void Init(eWork work, std::vector<Ptr<ServerData_Actor>> vActors, Callback<> pOnDone) { NOT_YET_BUILT(); }
};

/// Another player's training.
class UIPopup_SimpleInfo_Training : public Qv::UIPopup {
  COMPONENT(UIPopup_SimpleInfo_Training, Qv::UIPopup)
  void Init(Ref<IUserDataConstruct> pOwner, Ptr<ServerData_Actor_Client> pActor) { NOT_YET_BUILT(); }
};

/// Another player's genes.
class UIPopup_SimpleInfo_DNA : public Qv::UIPopup {
  COMPONENT(UIPopup_SimpleInfo_DNA, Qv::UIPopup)
  void Init(Ptr<ServerData_Actor_Client> pActor) { NOT_YET_BUILT(); }
};

/// Another player's runes.
class UIPopup_SimpleInfo_Rune : public Qv::UIPopup {
  COMPONENT(UIPopup_SimpleInfo_Rune, Qv::UIPopup)
  void Init(Ref<IUserDataConstruct> pOwner, Ptr<ServerData_Actor_Client> pActor) { NOT_YET_BUILT(); }
};

/// Another player's piece of equipment.
class UIPopup_SimpleInfo_Equip : public Qv::UIPopup {
  COMPONENT(UIPopup_SimpleInfo_Equip, Qv::UIPopup)
  void Init(Ref<IUserDataConstruct> pOwner, Ptr<ServerData_Item_Equip> pEquip) { NOT_YET_BUILT(); }
};

/// A skill or a synergy at a glance.
class UIPopup_SimpleInfo_Skill : public Qv::UIPopup {
  COMPONENT(UIPopup_SimpleInfo_Skill, Qv::UIPopup)
  void Init(Ptr<ServerData_Actor_Client> pActor, Ptr<SkillTableData> pSkill, bool bChain) { NOT_YET_BUILT(); }
  void Init(Ptr<ServerData_Actor_Client> pActor, Ptr<SkillRawData> pBonus) { NOT_YET_BUILT(); }
};

/// Another player's character.
class UIPopup_FriendActorInfo : public Qv::UIPopup {
  COMPONENT(UIPopup_FriendActorInfo, Qv::UIPopup)
  void Init(Ptr<ServerData_PvPSquad> pSquad, Ptr<ServerData_Actor_Client> pActor) { NOT_YET_BUILT(); }
};

/// The joint actions that characters have.
class UIPopup_TriggerActionV2 : public Qv::UIPopup {
  COMPONENT(UIPopup_TriggerActionV2, Qv::UIPopup)
  void Init(std::vector<std::string> vAcquired, std::vector<std::string> vEquiped) { NOT_YET_BUILT(); }
};

/// The synergies, and who they need.
class UIPopup_DeckBuff : public Qv::UIPopup {
  COMPONENT(UIPopup_DeckBuff, Qv::UIPopup)
  void Init(std::vector<std::string> vAcquired, std::vector<std::string> vEquiped, bool bInSquadSelect) {
    NOT_YET_BUILT();
  }
};
