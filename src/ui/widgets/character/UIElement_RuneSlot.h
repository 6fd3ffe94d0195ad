#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "net/eServerResult.h"

class GameItemData_Rune;
class UIList_Slot_ItemRune;
struct ServerData_Item_Rune;

/// One rune socket of a character or of a piece of equipment: the rune in it, or its empty or locked look, with the
/// buttons to change, combine or release the rune.
class UIElement_RuneSlot : public Component {
  COMPONENT(UIElement_RuneSlot, Component)

  using ClickCallback = Callback<Ref<UIElement_RuneSlot>>;

  /// With `bIgnoreClick` a tap on the rune does nothing: the socket is only for looking at.
  void Set(Ptr<ServerData_Item_Rune> pRune, int nSlot, bool bIgnoreClick);
  /// A tap on the socket then runs this and nothing else.
  void OverrideClickEvent(ClickCallback pOnClick) { _onClickEvent = std::move(pOnClick); }
  void SetLocked();
  void SetInfoLocked() { SetLocked(); }
  void SetFocused(bool bFocused);
  bool IsLocked() const;

  Ref<UIList_Slot_ItemRune> RuneSlot() const { return _runeSlot; }
  const Ptr<ServerData_Item_Rune>& CurItem() const { return _curItem; }
  int SlotIndex() const { return _slotIndex; }

  void Describe(Fields& f) override;
  void OnWake() override;

 protected:
  virtual void Refresh();
  /// A character's sockets hold symbols, a piece of equipment's glyphs.
  virtual bool HoldsSymbols() const = 0;
  virtual void OnClickSet() = 0;
  virtual void OnClickChange() = 0;
  /// False when there was nothing to send.
  virtual bool Request_UnEquip(Callback<eServerResult::e> pOnResult) = 0;

  /// Asks the server to take this socket's rune out of `pOwner`; false when it holds the rune in none of its sockets.
  template <class Owner>
  bool RequestRelease(const Ptr<Owner>& pOwner, Callback<eServerResult::e> pOnResult) const;

  void OnClickSlot(Ref<UIList_Slot_ItemRune> pSlot);
  void OnClickReinforce();
  void OnClickRelease();
  Ptr<GameItemData_Rune> RuneRow() const;
  bool IsSymbol() const;

  Ref<SceneObject> _root_Info, _root_RuneDesc, _root_EmptySlot, _root_Locked;
  Ref<UIList_Slot_ItemRune> _runeSlot;
  Ref<Button> _btn_Reinforce, _btn_Change, _btn_Release;
  Ref<SceneObject> _focused;

  Ptr<ServerData_Item_Rune> _curItem;
  int _slotIndex = -1;
  bool _bIgnoreClick = false;
  ClickCallback _onClickEvent;

 private:
  void OnReleased(eServerResult::e eResult);

  bool _isWaitResponse = false;
};
