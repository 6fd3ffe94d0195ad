#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class UIElement_EquipList;
class UIElement_ItemList;
class UIElement_RuneList;

// The tabs of the inventory screen. Each wires one list to the buttons that open the sale, decomposition, creation
// and combination screens; a tap on an entry opens its information.

class UIFeature_ItemList_Equip : public Component {
  COMPONENT(UIFeature_ItemList_Equip, Component)

  void Refresh();
  void Describe(Fields& f) override;
  void OnWake() override;
  void OnStart() override;

 private:
  void OnClickSell();

  Ref<UIElement_EquipList> _equipList;
  Ref<Button> _btn_Sell;
};

class UIFeature_ItemList_Material : public Component {
  COMPONENT(UIFeature_ItemList_Material, Component)

  void Refresh();
  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClickSell();

  Ref<UIElement_ItemList> _itemList;
  Ref<Button> _btn_Sell;
};

/// Symbols, or glyphs when `_isSymbol` is false.
class UIFeature_ItemList_Rune : public Component {
  COMPONENT(UIFeature_ItemList_Rune, Component)

  void Refresh();
  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClickCreate();
  void OnClickComp();
  void OnClickDecomp();
  void OnClickSell();
  void OnClickCreateLocked();
  void OnClickDecompLocked();
  void OpenSale(bool bSell);

  Ref<UIElement_RuneList> _runeList;
  bool _isSymbol = true;
  Ref<Button> _btn_Create, _btn_CreateLocked, _btn_Composite, _btn_Decompose, _btn_DecomposeLocked, _btn_Sell;
};
