#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

class UIElement_CharList;
class UIElement_EquipList;
class UIElement_ItemList_CharacterPiece;
class UIElement_MoneyViewer;
class UIElement_RuneList;
struct ServerData_Actor_Client;
struct ServerData_Item;
struct ServerData_Item_Equip;
struct ServerData_Item_Rune;

/// What the selection popups of a sale or a decomposition share, apart from the kind of record they list. The player
/// picks up to `GAME_ITEM_SELECT_MAX_COUNT` records, sees what the choice pays or costs and confirms it.
class UIPopup_Sell_Base : public Qv::UIPopup {
  COMPONENT(UIPopup_Sell_Base, Qv::UIPopup)

  void Init(bool bIsSellMode);
  void Refresh();
  void RefreshInteractable();
  void ClearSelectedList();
  /// After a confirmed sale: the selection is gone, and so are its records.
  void OnResponseRecieved();
  void SetSelectItemDesc(const std::string& szKey);
  void SetCostViewer(eCostType::e eType, int64_t nAmount);
  bool IsSellMode() const { return _isSellMode; }
  static int SelectMaxCount();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

  virtual void OnInit() = 0;
  virtual void OnRefresh() = 0;
  virtual void OnClickSell() = 0;
  virtual void OnClickDecomp() = 0;
  virtual void OnClickAutoSelect() = 0;
  virtual int SelectedCount() const = 0;
  virtual void EmptySelection() = 0;

  Ref<Text> _selectItemDesc, _subject;
  std::string _subectLocale_Sell, _subectLocale_Decomp;
  Ref<Button> _btn_Sell;
  Ref<UIElement_MoneyViewer> _sellMoney;
  Ref<Text> _sellSelectCountDest;
  Ref<Button> _btn_Decomp;
  Ref<UIElement_MoneyViewer> _decompMoney, _decompGold;
  Ref<Text> _decompSelectCountDest;
  Ref<Button> _btn_AutoSelect;
  bool _isSellMode = true;
};

/// The selection popup of one kind of record. The selection holds the player's own records, in the order picked.
template <class T>
class UIPopup_Sell : public UIPopup_Sell_Base {
 public:
  using Records = std::vector<Ptr<T>>;

  const Records& SelectedList() const { return _selectedList; }

  /// At the limit, an unselected record stays unselected and nothing is redrawn.
  void OnClickElement(Ptr<T> elem, bool bIsFocusedYet) {
    if (!elem) return;
    if (!bIsFocusedYet) {
      if (std::ssize(_selectedList) >= SelectMaxCount()) return;
      if (!IsSelected(elem)) _selectedList.push_back(elem);
    } else {
      std::erase_if(_selectedList, [&](const Ptr<T>& picked) { return picked->Equals(elem); });
    }
    Refresh();
  }

 protected:
  int SelectedCount() const override { return static_cast<int>(_selectedList.size()); }
  void EmptySelection() override { _selectedList.clear(); }

  bool IsSelected(const Ptr<T>& record) const {
    return std::ranges::any_of(_selectedList, [&](const Ptr<T>& picked) { return picked->Equals(record); });
  }

  /// Takes the proposed records that the list shows, in the order proposed, up to the limit. What the list hides
  /// (a liked or worn one, say) is never parted with by a proposal.
  void SelectShown(const Records& proposed, const Records& shown) {
    _selectedList.clear();
    for (const Ptr<T>& record : proposed) {
      if (std::ssize(_selectedList) >= SelectMaxCount()) break;
      const bool listed = std::ranges::any_of(shown, [&](const Ptr<T>& row) { return row->Equals(record); });
      if (record && listed && !IsSelected(record)) _selectedList.push_back(record);
    }
    Refresh();
  }

  Records _selectedList;
};

/// Character pieces that no longer serve any purpose but their price.
class UIPopup_Sell_CharacterPiece : public UIPopup_Sell<ServerData_Item> {
  COMPONENT(UIPopup_Sell_CharacterPiece, UIPopup_Sell<ServerData_Item>)

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override { _isSelect = false; }
  void OnInit() override;
  void OnRefresh() override;
  void OnClickSell() override;
  void OnClickDecomp() override {}
  void OnClickAutoSelect() override {}

 private:
  void OnClickCharacterPiece(Ptr<ServerData_Item> pItem);
  void OnClickSelect();
  void SelectAll();

  Ref<UIElement_ItemList_CharacterPiece> _itemList;
  Ref<Button> _select_btn;
  bool _isSelect = false;
  Ref<ScrollBar> m_scrollBar;
};

class UIPopup_Sell_ItemEquip : public UIPopup_Sell<ServerData_Item_Equip> {
  COMPONENT(UIPopup_Sell_ItemEquip, UIPopup_Sell<ServerData_Item_Equip>)

  /// Whether the choice holds a rare piece, which the confirmation warns of.
  bool CheckRareEquip() const;

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;
  void OnInit() override;
  void OnRefresh() override;
  void OnClickSell() override;
  void OnClickDecomp() override {}
  void OnClickAutoSelect() override;

 private:
  void OnClickEquip(Ptr<ServerData_Item_Equip> pEquip);
  void OnClickSelect();
  void SelectAll();
  void OnAutoSelected(std::vector<int64_t> vIds);
  void RefreshBySort() { Refresh(); }

  Ref<UIElement_EquipList> _equipList;
  Ref<Button> _select_btn;
  bool _isSelect = false;
  Ref<ScrollBar> m_scrollBar;
};

/// Symbols, or glyphs where the template says that these are no character runes.
class UIPopup_Sell_ItemRune : public UIPopup_Sell<ServerData_Item_Rune> {
  COMPONENT(UIPopup_Sell_ItemRune, UIPopup_Sell<ServerData_Item_Rune>)

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;
  void OnInit() override;
  void OnRefresh() override;
  void OnClickSell() override;
  void OnClickDecomp() override;
  void OnClickAutoSelect() override;

 private:
  void OnClickRune(Ptr<ServerData_Item_Rune> pRune);
  void OnAutoSelected(std::vector<int64_t> vIds);
  void RefreshBySort() { Refresh(); }
  void Confirm(bool bSell);

  Ref<UIElement_RuneList> _runeList;
  bool _isCharacterRune = true;
  Ref<SceneObject> _sellHelp, _decompHelp;
};
