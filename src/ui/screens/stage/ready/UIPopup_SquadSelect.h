#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/presentation/popup/UIPopup.h"

class ParticleSystem;
class UIElement_CharList;
class UIList_CharCard;
class UIList_Slot_Skill;
struct ServerData_Actor;
struct ServerData_Actor_Client;
struct ServerData_Squard;

/// Fills the three positions of the saved squads. The player picks a listed character or a position, then where it is
/// to go; every change is saved at once. Two characters of one kind, the same character with the same element, never
/// stand in one squad.
class UIPopup_SquadSelect : public Qv::UIPopup {
  COMPONENT(UIPopup_SquadSelect, Qv::UIPopup)

  using Squad = std::array<Ptr<ServerData_Actor_Client>, 3>;

  /// `onChangeSquad` runs after each save and on closing. An index that is no tab stays on the current squad.
  void Init(Callback<> onChangeSquad, bool bShowOrgCompBtn, int nOpenIndex);
  void OnClickCard(Ptr<ServerData_Actor_Client> pActor);
  Ptr<ServerData_Squard> GetCurSquardList() const;
  bool CheckSameChar(const std::string& szCharTid) const;
  bool InfoPanelActivated() const;
  void ClosePopup() override;

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override;

 protected:
  void OnAwake() override;
  void OnOpenComplete() override;

  virtual void Refresh();
  virtual void OnClickInfo();
  virtual void OnClickChange(Ptr<ServerData_Actor> pActor, int nActor);
  virtual void OnClickDelete(Ptr<ServerData_Actor> pActor);

  /// The pending character, or else the one on the selected card.
  Ptr<ServerData_Actor_Client> Picked() const;
  /// Puts the pending character in the place of `occupant`, or swaps the selected position with that one.
  void Place(const Ptr<ServerData_Actor>& occupant, int position);
  void Remove(const Ptr<ServerData_Actor>& member);

  Squad _currSquadState;
  std::vector<Ref<UIList_CharCard>> _charCards;
  Ref<Button> _btn_OrganizeComplete;

 private:
  void SetSquadStateIndex(int nIndex);
  void ChangeSquadIndex();
  void Save();
  bool HasChoice() const { return _waitChangeData || _selectedSquadData; }
  void DropChoice();
  bool HoldsKindOf(const Ptr<ServerData_Actor>& actor) const;
  bool Holds(const Ptr<ServerData_Actor>& actor) const;
  bool IsOrganizeButtonShown() const;

  void BindCard(int position);
  void ShowTabs();
  void OnClearFocus();
  void ShowChoiceOnCard(int position);
  void PlaceMarker(int position);
  void PlaceInfoPanel();
  void PlayLanding(int position);

  void OnClickFocus(Ref<UIList_CharCard> pCard);
  void OnClickLeaderSkill(Ref<UIList_Slot_Skill> pSlot);
  void OnClickSquadTab(int nSquad);
  void OnClickSquadAdd();
  void BuySquad();
  void OnClickSquadDeleteAll();
  void EmptySquad();
  void OnClickSelectCancel();

  std::vector<Ref<UIList_Slot_Skill>> _leaderSkills;
  /// The position numbers that lie over the members' slots in the list.
  std::vector<Ref<Button>> _indeces;
  std::vector<Ref<Text>> _selectCharCardText;
  std::vector<Ref<ParticleSystem>> _slotEffect;
  Ref<UIElement_CharList> _charList;
  Ref<Button> _selectCancel;
  Ref<Text> _combatPower;
  std::vector<Ref<Toggle>> _squad_Tab;
  std::vector<Ref<SceneObject>> _squad_None;
  std::vector<Ref<Button>> _squad_Add;
  Ref<Button> _squad_DeleteAll;
  Ref<SceneObject> _panel_Info, _panel_Info_Member, _panel_Info_NoMember;
  Ref<Button> _button_Cancel_Member, _button_Info_Member, _button_Info_NoMember;
  Ref<SceneObject> _select, _panel_Skill;
  Ref<UIList_Slot_Skill> _leaderSkill;
  Ref<Button> _close_LeaderSkill;

  int _currentIndex = 0;
  Callback<> _onChangeSquad;
  // At most one of these is set.
  Ptr<ServerData_Actor_Client> _waitChangeData;
  Ref<UIList_CharCard> _selectedSquadData;
};

/// The same for the clan battle.
class UIPopup_SquadSelect_ClanBattle : public UIPopup_SquadSelect {
  COMPONENT(UIPopup_SquadSelect_ClanBattle, UIPopup_SquadSelect)

  void Describe(Fields& f) override;

 private:
  Ref<Toggle> m_MyCharacterToggle, m_ClanCharacterToggle;
};

/// Edits the squad of one time-attack stage, which stays with the opener and is never saved.
class UIPopup_SquadSelect_TimeAttack : public UIPopup_SquadSelect {
  COMPONENT(UIPopup_SquadSelect_TimeAttack, UIPopup_SquadSelect)

  Callback<Squad> OnChangeSquad;

  void Init(const Squad& vSquadState, std::string pTimeAttackTid, bool bShowOrgCompBtn);

 protected:
  void Refresh() override;
  void OnClickInfo() override;
  void OnClickChange(Ptr<ServerData_Actor> pActor, int nActor) override;
  void OnClickDelete(Ptr<ServerData_Actor> pActor) override;

 private:
  std::string m_currentTimeAttackTid;
};
