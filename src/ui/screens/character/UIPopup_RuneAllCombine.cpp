/*
 * Plans the combining of many runes at once, shows what goes in and what comes out, and sends the
 * plan on request. Init simulates the combinations on copies, three alike into one, within the
 * player's money, and gathers the runes used in combineRuneList. Result draws the counts per
 * socket and grade, OpenUseRune lists the runes used, and StartCombineBtn sends their ids. Init
 * must therefore run before the buttons have anything to work on. The answer opens the reward
 * popup and closes this one.
 */
#include "ui/screens/character/UIPopup_RuneAllCombine.h"

#include "framework/presentation/popup/QvUIManager.h"

#include <algorithm>

#include "base/Sort.h"
#include "game/Shortcuts.h"
#include "net/IServerOperation.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_CoreData.h"
#include "ui/screens/character/SaleAmounts.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"

DEFINE_COMPONENT(UIPopup_RuneAllCombine)

using namespace Drawing;
using Rune = Ptr<ServerData_Item_Rune>;

namespace {

constexpr int kSockets = 5;
/// The table's last row holds the runes that fit any socket.
constexpr int kRows = kSockets + 1;
constexpr int kLowestGrade = 3;
constexpr int kGrades = 4;

// A rune without a table row gets grade 0, which lies below the lowest counted grade and so keeps
// it out of the table.
int GradeOf(const ServerData_Item_Rune& rune) {
  const auto row = SaleAmounts::RuneRow(rune);
  return row ? row->grade : 0;
}

// A negative socket means that the rune fits any socket; it sorts ahead of socket 0 and is counted
// in the last row.
int SocketOf(const ServerData_Item_Rune& rune) {
  const auto row = SaleAmounts::RuneRow(rune);
  return row ? row->exclusiveSlot : -1;
}

bool Lists(const UIPopup_RuneAllCombine::Runes& runes, int64_t id) {
  return std::ranges::any_of(runes, [id](const Rune& rune) { return rune->uniqueID == id; });
}

/// Counts by socket and grade; what falls outside the table is not counted.
using Table = std::array<std::array<int, kGrades>, kRows>;
Table Count(const UIPopup_RuneAllCombine::Runes& runes) {
  Table counts{};
  for (const Rune& rune : runes) {
    // Grades 3 to 6 fall into columns 0 to 3. A grade 4 rune for any socket goes to row 5, column
    // 1.
    const int socket = SocketOf(*rune), column = GradeOf(*rune) - kLowestGrade;
    const int row = socket < 0 ? kSockets : socket;
    if (row < kRows && column >= 0 && column < kGrades) ++counts[row][column];
  }
  return counts;
}

}  // namespace

void RuneCnt::Describe(Fields& f) { FIELDS(f, cntText); }

void UIPopup_RuneAllCombine::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _resultCntTexts, _useRuneBtn, _btn_yes);
  OPTIONAL_FIELDS(f, _clostUseRuneBtn, _sellMoneyViewer);
}

void UIPopup_RuneAllCombine::OnAwake() {
  _btn_yes->onClick.Add(this, &UIPopup_RuneAllCombine::StartCombineBtn);
  _useRuneBtn->onClick.Add(this, &UIPopup_RuneAllCombine::OpenUseRune);
}

// The order for showing runes: by socket, then the highest grade first. The unique id settles the
// last ties, so the order does not depend on how the runes came in.
bool UIPopup_RuneAllCombine::SortSymbolAllCombine(const Rune& x, const Rune& y) {
  if (SocketOf(*x) != SocketOf(*y)) return SocketOf(*x) < SocketOf(*y);
  if (GradeOf(*x) != GradeOf(*y)) return GradeOf(*x) > GradeOf(*y);
  if (x->tId != y->tId) return std::string(x->tId) > std::string(y->tId);
  return x->uniqueID > y->uniqueID;
}

// The order for planning: it brings runes of the same socket and grade together, lowest grade
// first, so that products can be combined again further on. Among equals, runes already upgraded
// in this plan come first.
bool UIPopup_RuneAllCombine::SortSymbolAllCombineLoad(const Rune& x, const Rune& y) {
  if (SocketOf(*x) != SocketOf(*y)) return SocketOf(*x) < SocketOf(*y);
  if (GradeOf(*x) != GradeOf(*y)) return GradeOf(*x) < GradeOf(*y);
  return x->runeUpgradeCnt > y->runeUpgradeCnt;
}

void UIPopup_RuneAllCombine::Init(Runes vRunes) {
  StableSort(vRunes, &UIPopup_RuneAllCombine::SortSymbolAllCombine);
  combineRuneList.clear();
  _costType = GameTable_EnvVars::GetVarCostType(eGameEnvVar::GAME_SYMBOL_MIX_COST, eCostType::DEFAULT);
  _costValue = 0;
  _moneyLack = false;
  if (_sellMoneyViewer) _sellMoneyViewer->SetMoney(_costType, int64_t{0}, false);

  const int64_t money = UserDataManager::MyUserData()->GetMoney(_costType);
  Runes working, results;
  for (const Rune& rune : vRunes) {
    // The plan rewrites the tId and the upgrade count, so it works on copies to keep those changes
    // out of the runes passed in.
    const Rune copy = rune->Copy();
    copy->runeUpgradeCnt = 0;
    working.push_back(copy);
  }
  // Each round uses up two runes or sets one aside, so the plan ends.
  while (true) {
    // Sorted again in each round, because a product has a new tId and may belong further back.
    StableSort(working, &UIPopup_RuneAllCombine::SortSymbolAllCombineLoad);
    if (working.size() < 3) break;
    const Rune a = working[0], b = working[1], c = working[2];
    // As the list is sorted, a first rune that differs from either of the next two has too few
    // partners. With grades 3, 3, 4, 4, 4 in one socket, both 3s are set aside in turn and the 4s
    // are then combined.
    const bool alike = GradeOf(*b) == GradeOf(*a) && GradeOf(*c) == GradeOf(*a) && SocketOf(*b) == SocketOf(*a) &&
                       SocketOf(*c) == SocketOf(*a);
    const auto row = SaleAmounts::RuneRow(*a);
    const auto next =
        alike && row ? GameTable_Item::Instance()->GetUpgradeTargetRuneRandomize(row->upgradeTargetTid) : nullptr;
    if (!next) {
      working.erase(working.begin());
      continue;
    }
    eCostType::e type{};
    int64_t cost = 0;
    GameTable_EnvVars::GetRuneCombineCost(*a, type, cost);
    // Just the first rune is dropped when the money runs out, so cheaper combinations later in the
    // list still get their chance. With 500 owned and 400 planned, a cost of 200 is refused, but
    // one of 100 still fits.
    if (_costValue + cost > money) {
      working.erase(working.begin());
      _moneyLack = true;
      continue;
    }
    _costValue += cost;
    for (const Rune& used : {a, b, c}) {
      // Recorded before the tId changes below, and once per id, so a product that is used again
      // keeps the entry with its original tId.
      if (Lists(combineRuneList, used->uniqueID)) continue;
      const auto record = New<ServerData_Item_Rune>();
      record->uniqueID = used->uniqueID;
      record->tId = used->tId;
      combineRuneList.push_back(record);
    }
    ++a->runeUpgradeCnt;
    a->tId = next->TId();
    results.push_back(a);
    // The first rune lives on as the product, while the other two are used up; if either was
    // itself an earlier product, it must leave the results. Nine alike runes can thus end as one:
    // three products, then one made from those three, with nine runes listed as used.
    std::erase_if(results, [&](const Rune& r) { return r->uniqueID == b->uniqueID || r->uniqueID == c->uniqueID; });
    working.erase(working.begin() + 1, working.begin() + 3);
  }

  Runes distinct;
  for (const Rune& rune : results) {
    // A rune upgraded more than once was added to the results each time, so one entry per id is
    // kept.
    if (!Lists(distinct, rune->uniqueID)) distinct.push_back(rune);
  }
  StableSort(distinct, &UIPopup_RuneAllCombine::SortSymbolAllCombine);
  StableSort(combineRuneList, &UIPopup_RuneAllCombine::SortSymbolAllCombine);
  Result(distinct);

  if (!_sellMoneyViewer) return;
  // The lack of money is announced just when nothing could be planned; a plan cut short shows its
  // cost.
  if (_costValue == 0 && _moneyLack) {
    _sellMoneyViewer->SetMoneyString(_costType, Localised("UI_NotEnoughMoney"));
  } else {
    _sellMoneyViewer->SetMoney(_costType, _costValue, false);
  }
}

void UIPopup_RuneAllCombine::Result(const Runes& vResults) {
  const Table used = Count(combineRuneList), made = Count(vResults);
  for (int s = 0; s < kRows && s < std::ssize(_resultCntTexts); ++s) {
    const auto& texts = _resultCntTexts[s].cntText;
    for (int g = 0; g < kGrades && g < std::ssize(texts); ++g) {
      // A cell shows the runes used in red and those made in green, joined by an arrow if there
      // are both. Products used up within the plan appear in neither count.
      std::string cell = used[s][g] < 1 ? "0" : Format("<color=red>{0}</color>", used[s][g]);
      if (made[s][g] > 0) {
        const std::string gain = Format("<color=green>{0}</color>", made[s][g]);
        cell = cell == "0" ? gain : cell + "<color=yellow>  ➤  </color>" + gain;
      }
      SafeSetText(texts[g], cell);
    }
  }
  const bool any = !vResults.empty();
  // An empty plan turns off both the list of used runes and the confirm button.
  _useRuneBtn->SetInteractable(any);
  _btn_yes->SetInteractable(any);
}

void UIPopup_RuneAllCombine::OpenUseRune() {
  const auto container = New<ServerData_CoreData>();
  container->itemDataRune = combineRuneList;
  if (const auto popup = Qv::QvUIManager::OpenPopup<UIPopup_RandomBoxResult>()) {
    popup->OnOpen(container, "UI_CombineUseRune", false);
  }
}

void UIPopup_RuneAllCombine::StartCombineBtn() {
  if (combineRuneList.empty()) return;
  // The player state answers only a success, so a refused call leaves the queue without a word: once the queue has
  // nothing left, the plan may be sent again.
  if (m_isRequestProc && !IServerOperation::ServerOperationQueue::IsIdle()) return;
  m_isRequestProc = true;
  // Just the ids of the runes used are sent, not the planned products.
  std::vector<int64_t> ids;
  for (const Rune& rune : combineRuneList) ids.push_back(rune->uniqueID);
  UserDataManager::MyUserData()->RequestAllRuneCombine(ids, {this, &UIPopup_RuneAllCombine::CombineResult});
}

void UIPopup_RuneAllCombine::CombineResult(Ptr<ServerData_CoreData> pData) {
  m_isRequestProc = false;
  // The reward popup gets a container of its own, which stays empty if no data came back.
  const auto container = New<ServerData_CoreData>();
  if (pData) container->itemDataRune = pData->itemDataRune;
  if (const auto popup = Qv::QvUIManager::OpenPopup<UIPopup_RandomBoxResult>()) {
    popup->OnOpen(container, "GameText_Reward_Get_Complete", true);
  }
  ClosePopup();
}
