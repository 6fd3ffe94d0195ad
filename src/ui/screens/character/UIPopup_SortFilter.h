#pragma once

#include <vector>

#include "base/ValueType.h"
#include "framework/presentation/popup/UIPopup.h"

class Isort;

/// The full editor of one kind's saved sort and filter state. Its controls are the state while it is open: the chosen
/// key is the sort button that is locked, the direction the locked one of the two direction buttons, and each filter
/// flag a toggle. Closing it, by whatever way, stores the controls and announces the change: there is no cancel.
class UIPopup_SortFilter : public Qv::UIPopup {
  COMPONENT(UIPopup_SortFilter, Qv::UIPopup)

  /// One group of filter toggles; a toggle's index is its flag's index in the saved state.
  struct FilterCategory {
    std::vector<Ref<Toggle>> toggles;
    void Describe(Fields& f);
  };

  void OnClickSortButton(int nIndex) { SetSortIndex(nIndex); }
  void SetSortIndex(int nIndex);
  /// 0 when no key is chosen.
  int GetSortIndex() const;
  void OnClickSortDown();
  void OnClickSortUp();
  void SetIsUpSort(bool bUp);
  bool GetIsUpSort() const;
  void OnClickResetFilter();
  void SetFilterIndex(int nCategory, int nIndex, bool bOn);
  void SetFilterIndex(int nCategory, const std::vector<Flag>& vFlags);
  bool GetFilterIndex(int nCategory, int nIndex) const;
  /// Resizes the flags to the category's toggles, then copies them.
  void GetFilterIndex(int nCategory, std::vector<Flag>& vFlags) const;
  int GetFilterLength(int nCategory) const;
  const std::vector<Ref<Text>>& Btn_Sort_Names() const { return _btn_Sort_Names; }

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override { OnRefresh(); }
  void OnClose() override { OnAccept(); }

  /// Loads the saved state into the controls.
  virtual void OnRefresh() {}
  /// Stores the controls into the saved state and announces it.
  virtual void OnAccept() = 0;

  /// Every kind loads and stores its key and direction alike; the filters are its own.
  void LoadOrder(const Isort& state);
  void StoreOrder(Isort& state) const;
  /// Each label is a key's text, one for each sort key. The subclasses label their controls at every open and change
  /// of language, since a clone is kept between opens.
  template <class State>
  void LabelSorts() {
    for (int i = 0; i < std::ssize(_btn_Sort_Names); ++i) SetSortLabel(i, State::GetSortTypeName(typename State::e(i)));
  }
  void SetSortLabel(int nIndex, const std::string& szKey);
  /// The texts of a category, numbered from 1 in the key's placeholder.
  static void LabelNumbered(const std::vector<Ref<Text>>& vTexts, const std::string& szKey);

  std::vector<Ref<Button>> _btn_Sorts;
  std::vector<Ref<Text>> _btn_Sort_Names;
  Ref<Button> _btn_DownSort, _btn_UpSort;
  std::vector<FilterCategory> _filters;
  Ref<Button> _filterReset;
};

class UIPopup_SortFilter_Actor : public UIPopup_SortFilter {
  COMPONENT(UIPopup_SortFilter_Actor, UIPopup_SortFilter)
  void Describe(Fields& f) override;

 protected:
  void OnTextSetting() override;
  void OnRefresh() override;
  void OnAccept() override;

 private:
  std::vector<Ref<Text>> _gradeTexts, _transTexts;
};

class UIPopup_SortFilter_ItemEquip : public UIPopup_SortFilter {
  COMPONENT(UIPopup_SortFilter_ItemEquip, UIPopup_SortFilter)

 protected:
  void OnTextSetting() override;
  void OnRefresh() override;
  void OnAccept() override;
};

class UIPopup_SortFilter_ItemGlyph : public UIPopup_SortFilter {
  COMPONENT(UIPopup_SortFilter_ItemGlyph, UIPopup_SortFilter)
  void Describe(Fields& f) override;

 protected:
  void OnTextSetting() override;
  void OnRefresh() override;
  void OnAccept() override;

 private:
  std::vector<Ref<Text>> _gradeTexts;
};

class UIPopup_SortFilter_ItemSymbol : public UIPopup_SortFilter {
  COMPONENT(UIPopup_SortFilter_ItemSymbol, UIPopup_SortFilter)
  void Describe(Fields& f) override;

 protected:
  void OnTextSetting() override;
  void OnRefresh() override;
  void OnAccept() override;

 private:
  std::vector<Ref<Text>> _slotTexts;
};
