/*
 * Draws a squad of three behind virtual hooks: subclasses replace where the actors, the slot count
 * and the current index come from and what the clicks do, and share the base's cards, indicators
 * and dropdown. The clan battle view changes only which editor screen opens. The time-attack view
 * works from an optional squad of its own, and the friend view from a given list of squads and its
 * own index. The friend view's `Init` takes other parameters, so it hides the base's `Init`
 * instead of overriding it.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Forward.h"
#include "framework/core/util/LocalObjectPool.h"
#include "game/definitions/enums/SystemEnums.h"

class IUserDataConstruct;
class UIList_CharCard;
class UIList_Slot_Skill;
struct ServerData_Actor_Client;
struct ServerData_PvPSquad;
struct UserSquadState;
namespace Qv {
class UIEventer_MovableDragHandler;
}

/// The three cards of the player's current squad, with its power and its synergy. It switches between the squads, and
/// leaves editing them to `UIPopup_SquadSelect`.
class UIElement_SquadView : public Component {
  COMPONENT(UIElement_SquadView, Component)

  using Squad = std::array<Ptr<ServerData_Actor_Client>, 3>;

  /// `pOnRefresh` runs at the end of every redraw.
  void Init(eGameRuleType::e eCurRuleType, Callback<> pOnRefresh);
  void Refresh();
  void SetAttackPower(int nPower);
  static std::vector<std::string> GetAcquiredCharTids();
  /// One for each position; an empty one has a text that is no character's id.
  std::vector<std::string> GetEquipedCharTids() const;

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void DoChangeSquadIndex(int nIndex);
  virtual void OnClickShowTeam();
  // Here `nIndex` is a position inside the squad, 0 to 2 in the overrides below, whereas in
  // `DoChangeSquadIndex` it picks a squad.
  virtual Ptr<ServerData_Actor_Client> GetSquadActor(int nIndex) const;
  // May be null, as it is in the friend view, so a caller has to check the result.
  virtual Ptr<UserSquadState> GetSquadState() const;
  virtual int GetSquadMaxSlotCount() const;
  virtual int GetCurrentSquadIndex() const;
  // Does nothing by default, so a card click has an effect only in a view that overrides this.
  virtual void OnClickActorCard(Ref<UIList_CharCard> pCard) {}
  virtual Ref<IUserDataConstruct> GetOwner() const;
  virtual void BindCard(Ref<UIList_CharCard> card, Ptr<ServerData_Actor_Client> actor);
  virtual void ShowSwitches();

  void OpenEditor(std::string_view screen);
  void OnClickHideDropdown();

 private:
  void ShowIndicators();
  void ShowDeckBuff();
  void DoChangeSquadPos(int nOffset);
  void OnFastDrag(Vector2 direction);
  void OnClickShowDropdown();
  void OnClickLeaderSkill(Ref<UIList_Slot_Skill> pSlot);
  void OnClickTriggerAction();
  void OnClickDeckBuff();

  std::vector<Ref<UIList_CharCard>> _charCards;
  Ref<UIList_Slot_Skill> _leaderSkills;
  Ref<SceneObject> _leaderSkillActivatedMark;
  Ref<RectTransform> _indicatorRoot;
  Ref<Button> _indicatorInstance;
  std::vector<Ref<Qv::UIEventer_MovableDragHandler>> _dragHandler;
  Ref<Button> _prevSquad, _nextSquad, _showSquadDropDown;
  Ref<Text> _curSquadIndex;
  Ref<Button> _showSquadMask;
  Ref<RectTransform> _squadDropdownRoot;
  Ref<Button> _squadDropdownInstance, _squadDropdownSetting, _showTeam;
  Ref<Text> _teamAttackPower;
  Ref<Button> _button_elementChainInfo, _button_TriggerAction, _button_DeckBuff;

  Qv::LocalObjectPool<Button> _indicators, _squadDropdown;
  // Stays at `Max` until `Init` supplies the rule type.
  eGameRuleType::e _curRuleType = eGameRuleType::Max;
  Callback<> _onRefresh;
  bool _bAwakeDone = false;
};

class UIElement_SquadView_ClanBattle : public UIElement_SquadView {
  COMPONENT(UIElement_SquadView_ClanBattle, UIElement_SquadView)

 protected:
  void OnClickShowTeam() override { OpenEditor("UIPopup_SquadSelect_ClanBattle"); }
};

/// The squad for one time-attack stage, which the view keeps itself.
class UIElement_SquadView_TimeAttack : public UIElement_SquadView {
  COMPONENT(UIElement_SquadView_TimeAttack, UIElement_SquadView)

  void SetCurrentTimeAttackTid(std::string szTid) { m_currentTimeAttackTid = std::move(szTid); }
  /// Until the player changes it, the squad that last played the stage.
  Squad CurrentSquad() const;
  /// Forgets the player's changes.
  void Clear() { m_currentSquad.reset(); }

 protected:
  void OnClickShowTeam() override;
  // `CurrentSquad` returns its array by value, so the pointer is copied out before that temporary
  // dies. `at` throws for an index outside 0 to 2.
  Ptr<ServerData_Actor_Client> GetSquadActor(int nIndex) const override { return CurrentSquad().at(nIndex); }
  Ptr<UserSquadState> GetSquadState() const override;
  void BindCard(Ref<UIList_CharCard> card, Ptr<ServerData_Actor_Client> actor) override;
  // Left empty because this view has a single squad for its stage and nothing to switch between.
  void ShowSwitches() override {}

 private:
  Ptr<ServerData_Actor_Client> GetTimeAttackSquadActor(int position) const;

  // Empty means that the player has changed nothing. Setting another stage id does not touch it,
  // so call `Clear` as well when the changes belong to the former stage.
  std::optional<Squad> m_currentSquad;
  std::string m_currentTimeAttackTid;
};

/// Another player's squads, to look at.
class UIElement_FriendSquadView : public UIElement_SquadView {
  COMPONENT(UIElement_FriendSquadView, UIElement_SquadView)

  void Init(std::vector<Ptr<ServerData_PvPSquad>> vSquad, eGameRuleType::e eCurRuleType);

  // Neither this nor `OnDisable` calls the base version, so the two stay a pair: what the base
  // does on enabling is not done here and needs no undoing. Keep them in step if one starts to
  // call the base.
  void OnEnable() override { Refresh(); }
  void OnDisable() override {}

 protected:
  void DoChangeSquadIndex(int nIndex) override;
  // Another player's squad can't be edited, so the button only closes the dropdown and opens no
  // editor.
  void OnClickShowTeam() override { OnClickHideDropdown(); }
  Ptr<ServerData_Actor_Client> GetSquadActor(int nIndex) const override { return _curSquadActors.at(nIndex); }
  Ptr<UserSquadState> GetSquadState() const override { return nullptr; }
  // Never below 1, even for an empty list: no squads give 1, three squads give 3. The cast gives
  // `std::max` two arguments of the same type.
  int GetSquadMaxSlotCount() const override { return std::max(1, static_cast<int>(_userSquad.size())); }
  int GetCurrentSquadIndex() const override { return _showingSquadIndex; }
  void OnClickActorCard(Ref<UIList_CharCard> pCard) override;
  Ref<IUserDataConstruct> GetOwner() const override;
  void BindCard(Ref<UIList_CharCard> card, Ptr<ServerData_Actor_Client> actor) override;

 private:
  Ptr<ServerData_PvPSquad> ShownSquad() const;

  std::vector<Ptr<ServerData_PvPSquad>> _userSquad;
  int _showingSquadIndex = 0;
  Squad _curSquadActors;
};
