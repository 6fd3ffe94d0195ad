/*
 * Draws one character as a card and turns taps on it into listener callbacks or growth screens.
 * Init supplies the character, and Refresh is the virtual redraw that several tap handlers pass on
 * through Redraw, so that a screen can update the card it was opened from. Two derived cards add
 * Init overloads of their own, and one of them also replaces the redraw and the info tap. A last
 * small component pairs a button with a card.
 */
#pragma once

#include <string>
#include <vector>

#include "base/Color.h"
#include "engine/ui/Forward.h"
#include "framework/core/util/LocalObjectPool.h"
#include "game/definitions/enums/CombatEnums.h"

// Forward declarations are enough, because this header uses the types only through handles,
// references and template arguments; code that calls into them has to include their headers.
class ActorTableData_PC;
class PCActorListData;
class UIElement_CharStatus;
class UIElement_Star;
class UIElement_StarCountView;
class UIFeature_SquadTeamIndexer;
class UIList_Slot_ItemEquip;
class UIList_Slot_ItemRune;
class UIList_Slot_Skill;
struct ServerData_Actor;
struct ServerData_ActorState;
struct ServerData_Actor_Client;
struct ServerData_Item_Equip;

/// The full card of one character, with the buttons that lead to its growth screens. A template may leave out any part.
class UIList_CharCard : public Component {
  COMPONENT(UIList_CharCard, Component)

  ENUM(eCharDestType, Level, FullString);

  // onClick also fires for the empty card, whereas onClickCard needs a character. When
  // onClickFriend is set, it replaces the common info screen in OnClickInfo instead of running
  // beside it.
  Callback<Ref<UIList_CharCard>> onClick, onCharLevelUp, onClickFriend;
  Callback<Ptr<ServerData_Actor>> onClickCard, onClickDelete;
  Callback<Ref<UIList_Slot_Skill>> onClickLeaderSkill, onClickTransSkill, onClickChainSkill;
  /// With the card's slot index.
  Callback<Ptr<ServerData_Actor>, int> onClickChange;

  /// Null gives the empty card. `pOnClosePopup` runs once the character has been sold or decomposed.
  virtual void Init(Ptr<ServerData_Actor_Client> pActorData, Callback<> pOnClosePopup, bool bAutoRefrsh);
  virtual void Refresh();
  void SetHasFocus(bool bFocus);
  void ClosePanel();
  /// Puts the best unworn equipment on the character.
  void DoProcessAutoEquip();

  // Returns a reference to the card's own pointer, so a caller that keeps the reference sees the
  // new character after _userActor changes. Copy the pointer to hold on to the present one.
  const Ptr<ServerData_Actor_Client>& UserActor() const { return _userActor; }
  /// The card's position in a squad.
  int SlotIndex() const { return _slotIndex; }
  // Only stores the number and redraws nothing; the change button reads it at the moment of the
  // tap.
  void SetSlotIndex(int nIndex) { _slotIndex = nIndex; }
  bool IsFocused() const;
  void SetIsFocused(bool bFocused);
  Ref<UIList_Slot_Skill> LeaderSkill() const { return _leaderSkill; }
  Ref<SceneObject> Change() const;
  Ref<SceneObject> Panel_Info() const { return _panel_Info; }
  Ref<SceneObject> Select() const { return _select; }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnFixedStep() override;
  void OnDisable() override;

 protected:
  // Virtual so that a derived card can answer the same two buttons, _charInfo and _info_Detail, in
  // its own way.
  virtual void OnClickCharInfo();

 private:
  void RegistEvent();
  void UnregistEvent();
  void OnCharLevelUp(Ptr<ServerData_Actor_Client>);
  // The character passed in is ignored: a change in experience is treated as an inventory change,
  // so both take one path.
  void OnCharExpChanged(Ptr<ServerData_Actor_Client>) { OnInvenRefresh(); }
  void OnInvenRefresh();

  // Drawing. An experience material is `locked`: it cannot grow or wear anything.
  void ShowPortrait(const ActorTableData_PC& definition, const PCActorListData& row);
  void ShowTexts(const ActorTableData_PC& definition);
  void ShowStars();
  void ShowExperience();
  void ShowGear(bool locked);
  void ShowGene();
  void ShowSkills(const ActorTableData_PC& definition, const PCActorListData& row, bool locked);
  void ShowGrowthButtons(bool locked);
  void ShowDisposal();
  void SetButtonInteractable(Ref<Button> pButton, bool b);

  // Taps
  void BindButtons();
  void BindLockedCovers();
  void OnClickCard();
  void OnClickInfo();
  void OnClickLevelUp();
  void OnClickWakeUp();
  void OnClickLevelUpAndWakeup();
  void OnClickTranscedence();
  void OnClick_TransDisabled();
  void OnClickTrainning();
  void OnClickReinforce();
  void OnClickDNA();
  void OnClickRune();
  void OnClickUnequipAll();
  void OnClickTeamOutAll();
  void OnClickCharDelete() { onClickDelete(Actor()); }
  void OnClickSell();
  void OnClickDecomp();
  void OnLikeValueChanged(bool bOn);
  void OnClickSkillSlot(Ref<UIList_Slot_Skill> pSlot);
  void OnClickEquipState(Ref<UIList_Slot_ItemEquip> pSlot);
  void OnClickRuneState(Ref<UIList_Slot_ItemRune> pSlot);
  // Reads _onClosePopup when the popup calls back, not when it was opened, so the callback that
  // the card holds by then is the one that runs.
  void OnDoingClosePopupAction() { _onClosePopup(); }
  Ptr<ServerData_Actor> Actor() const;
  // The member pointer names the base class, but calling through it still dispatches virtually, so
  // a derived card runs its own Refresh.
  Callback<> Redraw() { return {this, &UIList_CharCard::Refresh}; }

  Ref<CanvasGroup> _cardCanvas;
  Ref<Button> _button, _change, _info_Cancel, _info_Detail;
  Ref<Image> _isFocused;
  Ref<SceneObject> _plus, _defaultChar, _panel_Info, _select;

  Ref<Image> _charIllust, _charIllustCover;
  bool _usePortraitOffset = true;
  Ref<RawImage> _charRenderImg;
  /// By element.
  std::vector<Color> _color_Property;

  Ref<Text> _charName, _charDest, _statusDest, _reinforceDest, _activatedDNALevel;
  bool _nameDestResize = false;
  eCharDestType _charDestType = eCharDestType::Level;

  Ref<RectTransform> _charStarRoot;
  Ref<UIElement_Star> _charStar_Instance;
  Ref<UIElement_StarCountView> _starCountView;
  Ref<Image> m_charRarity, _expSlider_Img, _elementIcon, _activatedDNAIcon, _characterLimitNumImg;
  Ref<Slider> _expSlider;
  Ref<Text> _expDest;
  Ref<SceneObject> _maxExpDest, _characterLimitObj;
  bool _expShowByPercentage = true;
  Ref<UIFeature_SquadTeamIndexer> _squadTeamIndexer;

  bool _btnShow_WhenDisable = true;
  Ref<Button> _charInfo, _btn_info, _btn_LevelUp, _btn_WakeUp, _btn_LevelupAndWakeup, _btn_Trainning, _btn_Reinforce,
      _btn_Transcedence, _btn_DNA, _btn_Rune, _btn_AutoEquip, _btn_UnequipAll, _btn_Sell, _btn_Decomp, _teamOutAll;
  /// Covers over what is still locked.
  Ref<Button> _btn_Training_Disabled, m_btn_Transcedence_Disabled, _btn_DNA_Disabled, _btn_Rune_Disabled,
      _btn_Decomp_Disabled, _equipDisabled_SubWpn, _equipDisabled_Glove, _equipDisabled_Acc;
  Ref<Toggle> _toggle_Like;

  std::vector<Ref<UIList_Slot_Skill>> _skills;
  Ref<UIList_Slot_Skill> _leaderSkill, _transSkill, _chainSkill;
  // Order matters: OnClickEquipState turns the position in this vector into an eActorEquipSlot, so
  // the entries have to follow that enum.
  std::vector<Ref<UIList_Slot_ItemEquip>> _equipState;
  // Order matters here too, because OnClickRuneState passes the position of the tapped slot to the
  // rune picker.
  std::vector<Ref<UIList_Slot_ItemRune>> _runeState;
  std::vector<Ref<UIElement_CharStatus>> _showStatus;
  /// Another player's character, which can only be looked at.
  bool _otherUserOpen = false;

  Qv::LocalObjectPool<UIElement_Star> _starObjectPool;
  // Null while the card is empty. Handlers in the BindButtons table are skipped then, which is why
  // they dereference it without a test of their own.
  Ptr<ServerData_Actor_Client> _userActor;
  bool _autoRefrsh = false;
  bool _eventRegisted = false;
  Callback<> _onClosePopup;
  int _slotIndex = 0;
};

/// A card with the health that the character has left.
class UIList_CharCard_ActorState : public UIList_CharCard {
  COMPONENT(UIList_CharCard_ActorState, UIList_CharCard)

  using UIList_CharCard::Init;
  // The parameters differ from the inherited Init, so this is an overload and not an override: a
  // call through the base class does not reach it.
  void Init(Ptr<ServerData_Actor_Client> pActorData, const Ptr<ServerData_ActorState>& pState, bool bAutoRefrsh);

  void Describe(Fields& f) override;

 private:
  Ref<Image> _hpState;
  Ref<Text> _hpDesc;
};

/// A card that marks the equipment which another time-attack stage has used up.
class UIList_CharCard_TimeAttack : public UIList_CharCard {
  COMPONENT(UIList_CharCard_TimeAttack, UIList_CharCard)

  using UIList_CharCard::Init;
  void Init(Ptr<ServerData_Actor_Client> pActorData, std::string timeAttackTid, Callback<> pOnClosePopup,
            bool bAutoRefrsh);
  // Since this is an override, redraws started by the base card's tap handlers run this version as
  // well.
  void Refresh() override;
  // Takes the string by value and moves it in. The card is not redrawn by this call.
  void SetCurrentTimeAttackId(std::string szTid) { m_currentTimeAttackTid = std::move(szTid); }

  void Describe(Fields& f) override;

 protected:
  void OnClickCharInfo() override;

 private:
  void CheckValidEquip();

  /// By equipment slot.
  std::vector<Ref<SceneObject>> m_exceptionList;
  std::string m_currentTimeAttackTid;
};

/// A button on a card that hands the card's character to the open squad editor.
class UIElement_ModelViewerAnimCaller : public Component {
  COMPONENT(UIElement_ModelViewerAnimCaller, Component)

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  void OnClickButton();

  Ref<Button> _button;
  Ref<UIList_CharCard> _charCard;
};
