#pragma once

#include <vector>

#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

class UIElement_MoneyViewer;
struct ServerData_CoreData;
struct ServerData_Item_Rune;

/// The counts of one socket's row of the plan, a column for each grade from 3 to 6; the last row is for runes that
/// fit any socket.
struct RuneCnt {
  std::vector<Ref<Text>> cntText;
  void Describe(Fields& f);
};

/// Combines all free symbols at once. The plan is made here: three of one grade and socket give one of the next
/// grade, again and again up the grades, as far as the money goes. The server does the combining.
class UIPopup_RuneAllCombine : public Qv::UIPopup {
  COMPONENT(UIPopup_RuneAllCombine, Qv::UIPopup)

  using Runes = std::vector<Ptr<ServerData_Item_Rune>>;

  void Init(Runes vRunes);
  /// Fills the table with what the plan uses and what it gives.
  void Result(const Runes& vResults);
  const Runes& CombineRuneList() const { return combineRuneList; }

  static bool SortSymbolAllCombine(const Ptr<ServerData_Item_Rune>& x, const Ptr<ServerData_Item_Rune>& y);
  /// The plan's working order: lower socket, lower grade, and the rune raised more often so far first.
  static bool SortSymbolAllCombineLoad(const Ptr<ServerData_Item_Rune>& x, const Ptr<ServerData_Item_Rune>& y);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override { m_isRequestProc = false; }

 private:
  void OpenUseRune();
  void StartCombineBtn();
  void CombineResult(Ptr<ServerData_CoreData> pData);

  std::vector<RuneCnt> _resultCntTexts;
  Ref<Button> _useRuneBtn, _clostUseRuneBtn;
  Ref<UIElement_MoneyViewer> _sellMoneyViewer;
  Ref<Button> _btn_yes;
  Runes combineRuneList;
  bool _moneyLack = false;
  int64_t _costValue = 0;
  eCostType::e _costType = eCostType::Max;
  bool m_isRequestProc = false;
};
