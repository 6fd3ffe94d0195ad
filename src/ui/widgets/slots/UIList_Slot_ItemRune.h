#pragma once

#include "ui/widgets/slots/UIList_Slot.h"

class GameItemData_Rune;
class UIElement_CharStatus;
struct ServerData_Item_Rune;

/// One rune or its empty socket: a symbol, which characters wear, or a glyph, which goes into equipment.
class UIList_Slot_ItemRune : public UIList_Slot {
  COMPONENT(UIList_Slot_ItemRune, UIList_Slot)

  using ClickCallback = Callback<Ref<UIList_Slot_ItemRune>>;

  /// `bIsRune` (a symbol) and the socket position `nSlot` only shape an empty socket; a record decides both itself.
  void Init(Ptr<ServerData_Item_Rune> pItem, ClickCallback pOnClick = {}, bool bIsRune = true, int nSlot = -1);
  using UIList_Slot::SetIcon;
  void SetIcon(const Ptr<Sprite>& pSprite, bool bDefaultIconWhenNull) override;
  void SelectSlot() { OnClickButton(); }

  const Ptr<ServerData_Item_Rune>& CurItem() const { return _curItem; }

  void Describe(Fields& f) override;

 protected:
  void OnClickButton() override { _onClick(this); }

 private:
  void ShowDefinition(const GameItemData_Rune& rune);
  void ShowEmpty();
  void ShowSocket(bool isSymbol, const Ptr<IconTableData>& icon);
  void TurnTo(int position);

  Ref<Image> _actorRuneIcon;
  Ref<SceneObject> _runeRoot_Rune, _runeRoot_Glyph;
  Ref<Image> _runeSlotFrame;
  Ref<Text> _setEffectName;
  Ref<Image> _setColorDest;
  Ref<SceneObject> _iconRoot, _focused_Glow, _starRoot;
  Ref<Text> _exclusive;
  Ref<SceneObject> _isEquiped, _extraInfoRoot;
  std::vector<Ref<UIElement_CharStatus>> _statusList;
  Ptr<Sprite> _defaultIcon_Rune, _defaultIcon_Glyph, _defaultSlot_Rune, _defaultSlot_Glyph;
  bool _showSlotFrameWhenDataNull = true;

  Ptr<ServerData_Item_Rune> _curItem;
  ClickCallback _onClick;
};
