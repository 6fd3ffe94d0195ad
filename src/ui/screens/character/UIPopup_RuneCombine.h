#pragma once

#include <array>
#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "net/eServerResult.h"

class UIElement_MoneyViewer;
class UIList_Slot_ItemRune;
struct ServerData_Item_Rune;

/// Combines a given rune with two more of its grade and combine group into one of the next grade. The given rune is
/// the one raised, and keeps its id.
class UIPopup_RuneCombine_Glyph : public Qv::UIPopup {
  COMPONENT(UIPopup_RuneCombine_Glyph, Qv::UIPopup)

  void Init(Ptr<ServerData_Item_Rune> pRune, Callback<> pOnRefresh);
  void Refresh();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void OnClickRune(Ref<UIList_Slot_ItemRune> pSlot);
  void OnClickAccept();
  void OnResult(eServerResult::e eResult);

  Ref<Text> _subject, _materialList;
  Ref<SceneObject> _noMaterialText;
  Ref<UIList_Slot_ItemRune> _currentRune;
  Ref<Text> _currentGrade, _nextGrade;
  std::vector<Ref<Text>> _nextStats;
  Ref<Button> _btn_Accept;
  std::vector<Ref<UIList_Slot_ItemRune>> _materialSlot;
  Ref<UIElement_MoneyViewer> _costViewer;
  Ref<UIList_Slot_ItemRune> _runeListInstance;
  Ref<RectTransform> _runeRoot;
  Qv::LocalObjectPool<UIList_Slot_ItemRune> _objectPool;
  Ptr<ServerData_Item_Rune> _curRune;
  std::array<int64_t, 2> _materials{-1, -1};
  Callback<> _onRefresh;
  bool m_isRequestProc = false;
};

/// Combines three free symbols that the player picks; from here the player can also combine all of them at once.
class UIPopup_RuneCombine_Symbol : public Qv::UIPopup {
  COMPONENT(UIPopup_RuneCombine_Symbol, Qv::UIPopup)

  /// Whoever opens it, the picks start empty.
  void Init(Ptr<ServerData_Item_Rune> pRune, Callback<> pOnRefresh);
  void Refresh();
  /// Lower socket first, then higher grade, table id from the end of the alphabet and the newer rune.
  static bool SortSymbol(const Ptr<ServerData_Item_Rune>& x, const Ptr<ServerData_Item_Rune>& y);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void OnClickRune(Ref<UIList_Slot_ItemRune> pSlot);
  void OnClickAccept();
  void OnResult(eServerResult::e eResult);
  void RuneAllCombineBtn();

  Ref<Text> _subject, _materialList, _selectSymbolMessage, _nextGrade;
  Ref<UIList_Slot_ItemRune> _nextRuneSlot;
  Ref<RectTransform> _nextRuneIconRoot, _questionMarkRoot;
  Ref<Button> _btn_Accept;
  std::vector<Ref<UIList_Slot_ItemRune>> _materialSlot;
  Ref<UIElement_MoneyViewer> _costViewer;
  Ref<UIList_Slot_ItemRune> _runeListInstance;
  Ref<RectTransform> _runeRoot;
  Ref<Button> _allCombineBtn;
  Qv::LocalObjectPool<UIList_Slot_ItemRune> _objectPool;
  std::vector<Ptr<ServerData_Item_Rune>> _selectedRunes;
  Callback<> _onRefresh;
  bool m_isRequestProc = false;
};
