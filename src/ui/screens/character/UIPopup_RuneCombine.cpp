/*
 * Lets the player merge runes three into one, either by raising a given rune with two materials or
 * by picking three free symbols. In both popups a click changes the picks, and Refresh then
 * redraws slots, list, cost and buttons from those picks and the player's rune list. Accept sends
 * the ids through RequestRunCombine; a successful reply clears the picks, calls the opener's
 * callback and refreshes again. m_isRequestProc stays set between request and reply, so a popup
 * has only one request under way.
 */
#include "ui/screens/character/UIPopup_RuneCombine.h"

#include <algorithm>

#include "base/Sort.h"
#include "game/Shortcuts.h"
#include "game/content/items/GameItemData_Rune.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/home/Headline.h"
#include "ui/screens/character/SaleAmounts.h"
#include "ui/screens/character/UIPopup_RuneAllCombine.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/slots/UIList_Slot_ItemRune.h"

DEFINE_COMPONENT(UIPopup_RuneCombine_Glyph)
DEFINE_COMPONENT(UIPopup_RuneCombine_Symbol)

using namespace Drawing;
using Rune = Ptr<ServerData_Item_Rune>;

namespace {

// Marks an empty place in _materials; it must stay equal to the -1 that the array starts with in
// the header.
constexpr int64_t kNone = -1;

Ptr<GameItemData_Rune> UpgradeOf(const GameItemData_Rune& row) {
  return GameTable_Item::Instance()->GetUpgradeTargetRuneRandomize(row.upgradeTargetTid);
}

/// A popup that is still opening cannot close by its effect.
void CloseNow(Qv::UIPopup& popup) {
  if (popup.PopupState() == Qv::UIPopup::ePopupState::eOpen) return popup.ClosePopup();
  popup.DoCloseInstant();
}

bool IsFree(const ServerData_Item_Rune& rune) { return rune.ownerUniqueID == kNoID; }

}  // namespace

// One rune raised with two more

void UIPopup_RuneCombine_Glyph::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _currentRune, _btn_Accept, _materialSlot, _runeListInstance, _runeRoot);
  OPTIONAL_FIELDS(f, _subject, _materialList, _noMaterialText, _currentGrade, _nextGrade, _nextStats, _costViewer);
  METHODS(f, OnClickAccept);
}

void UIPopup_RuneCombine_Glyph::OnAwake() {
  _objectPool.Init(_runeListInstance, _runeRoot);
  _btn_Accept->onClick.Add(this, &UIPopup_RuneCombine_Glyph::OnClickAccept);
}

void UIPopup_RuneCombine_Glyph::OnOpen() {
  m_isRequestProc = false;
  // Balanced by the pop in OnClose, one for each time the popup opens.
  UIFeature_GlobalHeadline::PushOverlappedMoneyViewer(eMoneyType::RUNEDUST);
}

void UIPopup_RuneCombine_Glyph::OnClose() { UIFeature_GlobalHeadline::PopOverlappedMoneyViewer(); }

void UIPopup_RuneCombine_Glyph::Init(Ptr<ServerData_Item_Rune> pRune, Callback<> pOnRefresh) {
  _curRune = std::move(pRune);
  _onRefresh = std::move(pOnRefresh);
  _materials.fill(kNone);
  SafeSetText(_subject, Localised("Item_Emblem_Text_Emblem_Mix"));
  SafeSetText(_materialList, Localised("Item_Emblem_Have_Emblem"));
  Refresh();
}

// Redraws everything from _curRune and _materials, so it must run after either of them changes. It
// closes the popup when the rune has no table row or no next grade, which can also happen right
// after a combine.
void UIPopup_RuneCombine_Glyph::Refresh() {
  const auto row = _curRune ? SaleAmounts::RuneRow(*_curRune) : nullptr;
  if (!row) return CloseNow(*this);
  _currentRune->Init(_curRune, {}, true, -1);
  SafeSetText(_currentGrade, Format("{0} {1}", row->grade, Localised("UI_Grade")));

  const auto next = UpgradeOf(*row);
  // A rune of the top grade has nothing to become.
  if (!next) return CloseNow(*this);
  SafeSetText(_nextGrade, Format("{0} {1}", next->grade, Localised("UI_Grade")));
  for (int k = 0; k < std::ssize(_nextStats); ++k) {
    // 0 and 100 ask for the two ends of the stat's range: if they give 10 and 20, the texts for
    // both are joined by "~". A stat type of Max means that there is no stat at this index, and
    // the line is cleared.
    const EquipmentStat lowest = next->GetStatByIndex(k, 0);
    const EquipmentStat highest = next->GetStatByIndex(k, 100);
    SafeSetText(_nextStats[k],
                lowest.statType == eActorStatParam::Max
                    ? std::string()
                    : Format("{0} ~ {1}", eActorStatParam::ParseStatString(lowest.statType, false, lowest.statValue),
                             eActorStatParam::ParseStatString(highest.statType, false, highest.statValue)));
  }

  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  for (int i = 0; i < std::ssize(_materialSlot) && i < std::ssize(_materials); ++i) {
    _materialSlot[i]->Init(_materials[i] == kNone ? nullptr : me->FindRuneItemState(_materials[i]), {}, false, -1);
  }
  // These two are not opposites: with _materials at {7, -1} both are false, so Accept stays locked
  // while the no-material notice is already hidden.
  const bool both = std::ranges::none_of(_materials, [](int64_t id) { return id == kNone; });
  const bool none = std::ranges::all_of(_materials, [](int64_t id) { return id == kNone; });
  _btn_Accept->SetInteractable(both);
  SafeActive(_noMaterialText, none);

  std::vector<Rune> candidates;
  for (const Rune& rune : me->ItemListRune()) {
    if (!IsFree(*rune) || rune->uniqueID == _curRune->uniqueID) continue;
    const auto other = SaleAmounts::RuneRow(*rune);
    // Grade is not tested here: runes of the same group but another grade stay in the list and are
    // marked below.
    if (!other || other->combineGroupID != row->combineGroupID || other->IsActorRune() != row->IsActorRune()) continue;
    if (row->IsActorRune() && other->exclusiveSlot != row->exclusiveSlot) continue;
    candidates.push_back(rune);
  }
  _objectPool.ChangeObjectCount(static_cast<int>(candidates.size()));
  for (int i = 0; i < std::ssize(candidates); ++i) {
    const Ref<UIList_Slot_ItemRune> slot = _objectPool.Item(i);
    slot->Init(candidates[i], {this, &UIPopup_RuneCombine_Glyph::OnClickRune}, true, -1);
    const bool picked = std::ranges::find(_materials, candidates[i]->uniqueID) != _materials.end();
    // Focus goes to picked runes and to those of another grade alike: when a grade 3 rune is
    // raised, a grade 2 rune gets it without being picked.
    slot->SetFocus(picked || SaleAmounts::RuneRow(*candidates[i])->grade != row->grade, false);
  }

  if (_costViewer) {
    eCostType::e type{};
    int64_t cost = 0;
    GameTable_EnvVars::GetRuneCombineCost(*_curRune, type, cost);
    _costViewer->SetMoney(type, cost, false);
  }
}

// Works as a toggle on two fixed places. From {7, -1}, a click on 9 gives {7, 9}, a click on 7
// then gives {-1, 9}, and a click on 4 fills the gap to {4, 9}. With both places taken, a further
// rune is ignored.
void UIPopup_RuneCombine_Glyph::OnClickRune(Ref<UIList_Slot_ItemRune> pSlot) {
  const Rune rune = pSlot ? pSlot->CurItem() : nullptr;
  const auto row = rune ? SaleAmounts::RuneRow(*rune) : nullptr;
  const auto mine = _curRune ? SaleAmounts::RuneRow(*_curRune) : nullptr;
  if (!row || !mine || row->combineGroupID != mine->combineGroupID) return;
  if (const auto picked = std::ranges::find(_materials, rune->uniqueID); picked != _materials.end()) {
    *picked = kNone;
  } else if (const auto empty = std::ranges::find(_materials, kNone); empty != _materials.end()) {
    *empty = rune->uniqueID;
  } else {
    return;
  }
  Refresh();
}

void UIPopup_RuneCombine_Glyph::OnClickAccept() {
  if (m_isRequestProc || !_curRune) return;
  // Set before the request goes out, so a second tap before the reply sends nothing.
  m_isRequestProc = true;
  UserDataManager::MyUserData()->RequestRunCombine(_curRune->uniqueID, {_materials.begin(), _materials.end()},
                                                   {this, &UIPopup_RuneCombine_Glyph::OnResult});
}

// On failure the picks stay for another try. On success they are cleared before Refresh, since
// their ids belong to runes that were used up, and the opener is told before this popup redraws
// and perhaps closes.
void UIPopup_RuneCombine_Glyph::OnResult(eServerResult::e eResult) {
  m_isRequestProc = false;
  if (eResult != eServerResult::OK_Success) return;
  _materials.fill(kNone);
  _onRefresh();
  Refresh();
}

// Three symbols of the player's choice

bool UIPopup_RuneCombine_Symbol::SortSymbol(const Rune& x, const Rune& y) {
  const auto a = SaleAmounts::RuneRow(*x);
  const auto b = SaleAmounts::RuneRow(*y);
  // Runes without a table row go last, and two such runes count as equal, which the sort needs to
  // stay consistent.
  if (!a || !b) return static_cast<bool>(a) > static_cast<bool>(b);
  if (a->exclusiveSlot != b->exclusiveSlot) return a->exclusiveSlot < b->exclusiveSlot;
  if (a->grade != b->grade) return a->grade > b->grade;
  if (x->tId != y->tId) return std::string(x->tId) > std::string(y->tId);
  return x->uniqueID > y->uniqueID;
}

void UIPopup_RuneCombine_Symbol::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _btn_Accept, _materialSlot, _runeListInstance, _runeRoot, _allCombineBtn);
  OPTIONAL_FIELDS(f, _subject, _materialList, _selectSymbolMessage, _nextGrade, _nextRuneSlot, _nextRuneIconRoot,
                  _questionMarkRoot, _costViewer);
  METHODS(f, OnClickAccept, RuneAllCombineBtn);
}

void UIPopup_RuneCombine_Symbol::OnAwake() {
  _objectPool.Init(_runeListInstance, _runeRoot);
  _allCombineBtn->onClick.Add(this, &UIPopup_RuneCombine_Symbol::RuneAllCombineBtn);
  _btn_Accept->onClick.Add(this, &UIPopup_RuneCombine_Symbol::OnClickAccept);
}

void UIPopup_RuneCombine_Symbol::OnOpen() {
  m_isRequestProc = false;
  UIFeature_GlobalHeadline::PushOverlappedMoneyViewer(eMoneyType::RUNEDUST);
  // The rune list can change while this popup is open. The handler must be removed in OnClose, or
  // a closed popup would go on refreshing.
  FullUserData::onRuneUpdated.Add(this, &UIPopup_RuneCombine_Symbol::Refresh);
}

void UIPopup_RuneCombine_Symbol::OnClose() {
  UIFeature_GlobalHeadline::PopOverlappedMoneyViewer();
  FullUserData::onRuneUpdated.Remove(this, &UIPopup_RuneCombine_Symbol::Refresh);
}

void UIPopup_RuneCombine_Symbol::Init(Ptr<ServerData_Item_Rune>, Callback<> pOnRefresh) {
  _selectedRunes.clear();
  _onRefresh = std::move(pOnRefresh);
  SafeSetText(_subject, Localised("Item_Symbol_Text_Symbol_Mix"));
  SafeSetText(_materialList, Localised("Item_Symbol_Text_Mixiable_Symbol"));
  Refresh();
}

void UIPopup_RuneCombine_Symbol::Refresh() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // Picks that were used up elsewhere are dropped.
  std::erase_if(_selectedRunes, [&](const Rune& pick) { return !me->FindRuneItemState(pick->uniqueID); });
  // Read after the erase above, because dropping a pick can put another one in front.
  const Rune first = _selectedRunes.empty() ? nullptr : _selectedRunes.front();
  const auto firstRow = first ? SaleAmounts::RuneRow(*first) : nullptr;

  _allCombineBtn->SetInteractable(_selectedRunes.empty());
  if (firstRow) {
    if (const auto next = UpgradeOf(*firstRow)) SafeSetText(_nextGrade, Format("{0}", next->grade));
  } else {
    SafeSetText(_nextGrade, Format("{0}", 1));
  }
  if (_nextRuneSlot) _nextRuneSlot->Init(first, {}, true, -1);
  if (_questionMarkRoot && _nextRuneIconRoot) {
    _questionMarkRoot->Object()->SetLocalRotation(_nextRuneIconRoot->Object()->LocalRotation());
  }
  SafeActive(_selectSymbolMessage, _selectedRunes.empty());

  // Until the first pick the material slots get -1 as their socket; after it, the empty ones get
  // its socket too.
  const int socket = firstRow ? firstRow->exclusiveSlot : -1;
  for (int i = 0; i < std::ssize(_materialSlot); ++i) {
    // Material slots share the list's handler, so a click on a filled one takes that pick back.
    _materialSlot[i]->Init(i < std::ssize(_selectedRunes) ? _selectedRunes[i] : nullptr,
                           {this, &UIPopup_RuneCombine_Symbol::OnClickRune}, true, socket);
  }

  std::vector<Rune> symbols;
  for (const Rune& rune : me->ItemListRune()) {
    const auto row = SaleAmounts::RuneRow(*rune);
    if (row && row->IsActorRune() && IsFree(*rune)) symbols.push_back(rune);
  }
  StableSort(symbols, &UIPopup_RuneCombine_Symbol::SortSymbol);
  _objectPool.ChangeObjectCount(static_cast<int>(symbols.size()));
  for (int i = 0; i < std::ssize(symbols); ++i) {
    const Ref<UIList_Slot_ItemRune> slot = _objectPool.Item(i);
    slot->Init(symbols[i], {this, &UIPopup_RuneCombine_Symbol::OnClickRune}, true, -1);
    const auto row = SaleAmounts::RuneRow(*symbols[i]);
    const bool picked = std::ranges::any_of(_selectedRunes, [&](const Rune& pick) { return pick->Equals(symbols[i]); });
    const bool unlike = firstRow && (row->grade != firstRow->grade || row->exclusiveSlot != firstRow->exclusiveSlot ||
                                     row->combineGroupID != firstRow->combineGroupID);
    slot->SetFocus(picked || unlike || !UpgradeOf(*row), false);
    // Focus alone also covers symbols that do not match or cannot be raised, so this second mark
    // singles out the real picks.
    slot->SetOnFocus(picked);
  }

  eCostType::e type = eCostType::DEFAULT;
  int64_t cost = 0;
  if (first) GameTable_EnvVars::GetRuneCombineCost(*first, type, cost);
  if (_costViewer) _costViewer->SetMoney(type, cost, false);
  // Needs exactly three picks and enough of the money that the first pick's cost names: at a cost
  // of 500, 499 keeps the button locked and 500 unlocks it.
  _btn_Accept->SetInteractable(std::ssize(_selectedRunes) == 3 && me->GetMoney(type) >= cost);
}

// Toggles a pick, up to three. A symbol is refused when it has no next grade or is not in the
// first pick's combine group.
void UIPopup_RuneCombine_Symbol::OnClickRune(Ref<UIList_Slot_ItemRune> pSlot) {
  const Rune rune = pSlot ? pSlot->CurItem() : nullptr;
  const auto row = rune ? SaleAmounts::RuneRow(*rune) : nullptr;
  if (!row) return;
  if (!_selectedRunes.empty()) {
    const auto firstRow = SaleAmounts::RuneRow(*_selectedRunes.front());
    if (!firstRow || row->combineGroupID != firstRow->combineGroupID) return;
  }
  if (!UpgradeOf(*row)) return;
  const auto picked = std::ranges::find_if(_selectedRunes, [&](const Rune& pick) { return pick->Equals(rune); });
  if (picked != _selectedRunes.end()) {
    // The later picks move up: from A, B, C, removing A makes B the first pick, and Refresh then
    // compares the list with B.
    _selectedRunes.erase(picked);
  } else if (_selectedRunes.size() < 3) {
    _selectedRunes.push_back(rune);
  } else {
    return;
  }
  Refresh();
}

void UIPopup_RuneCombine_Symbol::OnClickAccept() {
  if (m_isRequestProc || _selectedRunes.size() < 3) return;
  m_isRequestProc = true;
  // Separate records of the three symbols as they are now, made before the request goes out.
  std::vector<Rune> copies;
  for (int i = 0; i < 3; ++i) {
    const auto copy = New<ServerData_Item_Rune>();
    copy->uniqueID = _selectedRunes[i]->uniqueID;
    copy->ownerUniqueID = _selectedRunes[i]->ownerUniqueID;
    copy->tId = _selectedRunes[i]->tId;
    copy->valueRatio = _selectedRunes[i]->valueRatio;
    copies.push_back(copy);
  }
  // The first pick goes as the rune to raise and the others as its materials: picks 7, 9, 4 send 7
  // with {9, 4}.
  UserDataManager::MyUserData()->RequestRunCombine(_selectedRunes[0]->uniqueID,
                                                   {_selectedRunes[1]->uniqueID, _selectedRunes[2]->uniqueID},
                                                   {this, &UIPopup_RuneCombine_Symbol::OnResult}, copies);
}

void UIPopup_RuneCombine_Symbol::OnResult(eServerResult::e eResult) {
  m_isRequestProc = false;
  if (eResult != eServerResult::OK_Success) return;
  _selectedRunes.clear();
  _onRefresh();
  Refresh();
}

// Hands over only free symbols that still have a next grade. The new popup gets no callback; this
// one redraws when onRuneUpdated fires.
void UIPopup_RuneCombine_Symbol::RuneAllCombineBtn() {
  std::vector<Rune> combinable;
  for (const Rune& rune : UserDataManager::MyUserData()->ItemListRune()) {
    const auto row = SaleAmounts::RuneRow(*rune);
    if (row && row->IsActorRune() && IsFree(*rune) && UpgradeOf(*row)) combinable.push_back(rune);
  }
  if (const auto popup = Qv::Utils::OpenScreen<UIPopup_RuneAllCombine>()) popup->Init(combinable);
}
