/*
 * Keeps one character record and the widgets that show it, with separate callbacks for ordinary
 * and focused clicks. Init is the usual way in and replaces both record and ordinary callback; the
 * public setters then adjust single parts. Because Refresh draws again from the record, it
 * overrides many of those adjustments, so they belong after it.
 */
#pragma once

#include <string>

#include "engine/ui/layout/Placement.h"
#include "framework/core/util/LocalObjectPool.h"
#include "ui/widgets/slots/UIList_Slot.h"

class ActorTableData;
class PCActorListData;
class UIElement_CharacterRarity;
class UIElement_Frame;
class UIElement_Star;
class UIElement_StateDNA;
struct ServerData_Actor;

/// One character: owned, still to be unlocked with pieces, or turned into pieces. Squad marks and the unlock button
/// appear only in the character collection.
class UIList_Slot_Actor : public UIList_Slot {
  COMPONENT(UIList_Slot_Actor, UIList_Slot)

  using ClickCallback = Callback<Ref<UIList_Slot_Actor>>;

  // Virtual so that the squad slot can add its health bar.
  virtual void Init(Ptr<ServerData_Actor> pActor, ClickCallback pOnClick = {});
  /// The pieces that a duplicate of this character turns into.
  void Init_CharacterPiece(const Ptr<ServerData_Actor>& pActor);
  // Draws the current record again without Release, so focus and callbacks stay.
  void Refresh();
  void ManualRefresh() { Refresh(); }

  void SetName(std::string_view szKey) override;
  void SetDefaultFrame();
  void SetFrame(bool isDefaultChar);
  std::string GetCharName() const;
  void SetLevel(int64_t n);
  void SetLevel(std::string_view szText, Alignment alignment);
  void SetStarCount(uint8_t n);
  void SetCharacterRarity();
  void SetTeamRoot(bool bShow);
  void SetLeaderMark(bool bShow);
  // Reads the squad of the player, and only in the collection; elsewhere the mark is up to
  // SetTeamRoot.
  void ShowInTeam();
  void ShowCharPieceState(const Ptr<ServerData_Actor>& pActor);
  // Does nothing when the pieces do not suffice or a trade is still running.
  void OnClick_CharacterPieceLock(const std::string& charTid, bool canUnlock);
  /// Hidden below 1.
  void SetCombatPowerText(int value);
  // Redraws the slot as a side effect.
  int GetCombatPower();
  // Acts like an ordinary click but goes past ClickButton, so neither the focus nor the state of
  // the button matters.
  void SelectSlot() { OnClickButton(); }

  const Ptr<ServerData_Actor>& CurActor() const { return _curActor; }
  void SetOnClick(ClickCallback pOnClick) { _onClick = std::move(pOnClick); }
  // Must follow Init, which drops this callback on each call. The ordinary one is passed to Init
  // instead, or set after it.
  void SetOnClickFocused(ClickCallback pOnClick) { _onClickFocused = std::move(pOnClick); }
  Ref<UIElement_Star> StarRoot() const { return _star_Root; }
  /// A tag of the host's own.
  const std::string& TokenID() const { return m_tokenID; }
  void SetTokenID(std::string szID) { m_tokenID = std::move(szID); }

  void Describe(Fields& f) override;

 protected:
  void OnClickButton() override;
  void OnClickWhenFocused() override { _onClickFocused(this); }

 private:
  void Reset(Ptr<ServerData_Actor> actor);
  void HideMarks();
  void ShowIdentity(const ActorTableData& definition, const PCActorListData& listed, Color tint);
  void ShowGrowth();
  float Width() const;

  Ref<SceneObject> _root_defaultChar, _root_materialChar;
  Ref<Image> _transIcon;
  Ref<Text> _transDest;
  Ref<UIElement_Frame> _frame;
  Ref<Image> _actorType;
  Ref<SceneObject> _locked, _isLeaderActor;
  Ref<Image> _teamRoot;
  Ref<Text> _exclusiveNameDest, _levelDest;
  Ref<Image> _expDest;
  Ref<UIElement_Star> _star_Root;
  Ref<RectTransform> _starContentRoot;
  Ref<Image> _starInstance;
  Ref<Text> m_charCombatPower;
  Ref<UIElement_CharacterRarity> m_rarityRoot;
  Ref<SceneObject> m_dnaObj;
  Ref<UIElement_StateDNA> m_dnaState;
  Ref<Button> _charPiececBtn;
  Ref<SceneObject> _charPieceLock, _charPieceUnlock;
  Ref<Text> _charPieceState;
  Ref<SceneObject> _characterLimitObj;
  Ref<Image> _characterLimitNumImg, _baseIcon, _pieceIcon;
  Ref<Text> _pieceCount;
  // Passed to SetReinforce; when empty, the bare number is shown.
  std::string _reinforceFormat;

  // Holds the copies of _starInstance under _starContentRoot, and is resized with each star count.
  Qv::LocalObjectPool<Image> _starObjectPool;
  // Null in an empty slot and while the slot shows pieces.
  Ptr<ServerData_Actor> _curActor;
  ClickCallback _onClick, _onClickFocused;
  // True from the request until its reply, or until the next Init.
  bool m_isCharPieceTradeProcessing = false;
  std::string m_tokenID;
};

/// A character with the health that the hunt has left it.
class UIList_Slot_Actor_Squad : public UIList_Slot_Actor {
  COMPONENT(UIList_Slot_Actor_Squad, UIList_Slot_Actor)

  void Init(Ptr<ServerData_Actor> pActor, ClickCallback pOnClick = {}) override;
  // Reads the health again without a new Init, for when the hunt data has changed.
  void SetSlider();

  void Describe(Fields& f) override;

 private:
  Ref<Image> _slider;
};
