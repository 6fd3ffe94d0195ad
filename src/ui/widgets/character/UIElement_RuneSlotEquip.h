#pragma once

#include "ui/widgets/character/UIElement_RuneSlot.h"

struct ServerData_Item_Equip;

/// A socket of a piece of equipment, which holds a glyph.
class UIElement_RuneSlotEquip : public UIElement_RuneSlot {
  COMPONENT(UIElement_RuneSlotEquip, UIElement_RuneSlot)

  /// `pOnRefresh` runs after the socket's screen has changed it.
  void Set(Ptr<ServerData_Item_Equip> pOwner, Ptr<ServerData_Item_Rune> pRune, int nSlot, Callback<> pOnRefresh,
           bool bIgnoreClick);

 protected:
  bool HoldsSymbols() const override { return false; }
  void OnClickSet() override;
  void OnClickChange() override;
  bool Request_UnEquip(Callback<eServerResult::e> pOnResult) override;

 private:
  void OnSocketChanged();

  Ptr<ServerData_Item_Equip> _curOwner;
  Callback<> _onRefresh;
};
