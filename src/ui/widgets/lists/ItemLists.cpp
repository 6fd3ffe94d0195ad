/*
 * Builds the contents of the equipment, item and rune lists from the player's inventory. Each list
 * subscribes to inventory and sort changes while enabled, and a refresh collects the records
 * again. Equipment and runes are filtered by a show state, which can first be loaded from the
 * saved options, and are then sorted by a given comparison or the saved order. Stacks follow a
 * fixed order of kinds instead, with empty ones left out.
 */
#include "ui/widgets/lists/ItemLists.h"

#include "base/Text.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"

using namespace ShowFilters;

namespace {

using Stack = Ptr<ServerData_Item>;

eListShow::e ShowIf(bool show) { return show ? eListShow::Show : eListShow::Ignore; }

/// This is no consistent order, so it needs the tolerant sort.
bool MaterialGoesFirst(const Stack& a, const Stack& b) {
  // Two Exp items go by value, crystals go last, and the rest go by price, lowest first. The mixed
  // rules can form a circle: take Exp items A (value 1, price 30) and B (value 2, price 10) and
  // another item C (price 20). A goes before B by value, B before C by price, and C before A by
  // price. A plain std::sort must not be given such a comparison.
  const auto& materials = GameTable_Item::Instance()->TableData_Material();
  const auto first = materials.Retrieve(a->itemTid), second = materials.Retrieve(b->itemTid);
  const auto is = [](const Stack& stack, std::string_view word) { return Strings::Contains(stack->itemTid, word); };
  if (is(a, "Exp") && is(b, "Exp")) return first->value < second->value;
  if (is(a, "Crystal") || is(b, "Crystal")) return !is(a, "Crystal");
  return first->sellPrice < second->sellPrice;
}

std::string CharacterOf(const Stack& piece) {
  // The piece must have a row in the piece table, which is read directly.
  return GameTable_Item::Instance()->TableData_CharacterPiece().Retrieve(piece->itemTid)->m_characterTid;
}

std::vector<Stack> RarestFirst(std::vector<Stack> pieces) {
  const auto rarity = [](const Stack& piece) {
    return GameTable_Actor::Instance()->GetCharacterRarity(CharacterOf(piece));
  };
  // Pieces of equal rarity keep the order they came in.
  StableSort(pieces, [&](const Stack& a, const Stack& b) { return rarity(a) > rarity(b); });
  return pieces;
}

}  // namespace

// Equipment

void UIElement_EquipList::EquipableListShowState::SyncShowState() {
  const SortStateEquip& saved = OptionManager::State()->sortEquip;
  CopyFlags(showCategory, saved.showByType);
  CopyFlags(showElement, saved.showByElement, showElement.back());
  // The saved options have no flag for ordinary equipment, so it is let through here and left to
  // the category and element filters.
  defaultEquips = eListShow::Show;
  excludeOnlyExp = ShowIf(saved.showExpOnly.at(0));
  exclusiveEquip = ShowIf(saved.showExclusive.at(0));
}

// An item must pass every test that applies to it. Unknown items and those on the ignore list are
// dropped first.
bool UIElement_EquipList::EquipableListShowState::Shows(const Ptr<ServerData_Item_Equip>& item) const {
  const auto kind = GameTable_Item::Instance()->TableData_Equipment().Retrieve(item->tId);
  if (!kind || Lists(ignoreData, item)) return false;
  // An owner id other than kNoID means that a character wears the item.
  if (inEquiped == eListShow::Ignore && item->ownerUniqueID != kNoID) return false;
  if (exclusiveEquip == eListShow::Ignore && !kind->exclusive.empty()) return false;
  if (!Passes(showElement, kind->typeRestraint)) return false;
  // Despite its name, excludeOnlyExp set to Show lets experience material in. Such items return
  // here and skip the category filter: one for a switched-off slot still shows, though the element
  // filter above applies to it too.
  if (kind->exclusiveOnlyExpProvide) return excludeOnlyExp == eListShow::Show;
  return defaultEquips == eListShow::Show && Passes(showCategory, kind->equipSlot);
}

DEFINE_COMPONENT(UIElement_EquipList)

void UIElement_EquipList::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _syncFilter);
}

void UIElement_EquipList::OnEnable() {
  Base::OnEnable();
  FullUserData::onInvenStateUpdated.Add(this, &UIElement_EquipList::Refresh);
  // A list that follows neither the saved filters nor the saved order has no need to refresh when
  // they change.
  if (_syncToSortFilterState || _syncFilter) OptionState::onEquipSortChanged.Add(this, &UIElement_EquipList::Refresh);
  m_curActor = nullptr;
}

void UIElement_EquipList::OnDisable() {
  FullUserData::onInvenStateUpdated.RemoveAll(this);
  OptionState::onEquipSortChanged.RemoveAll(this);
  m_curActor = nullptr;
}

void UIElement_EquipList::OnRefresh() {
  // Loaded on each refresh, so flags set by hand through ShowState() are overwritten while this
  // option is on.
  if (_syncToSortFilterState) _showState.SyncShowState();
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me) return;
  _sortedList = me->ItemListEquips();
  std::erase_if(_sortedList, [&](const auto& item) { return !_showState.Shows(item); });
  // A comparison given by the owner wins over the saved order. With neither, the inventory's order
  // stays.
  if (_sortOverrideFunc) {
    StableSort(_sortedList, _sortOverrideFunc);
  } else if (_syncToSortFilterState || _syncFilter) {
    OptionManager::State()->SortItemByOption(_sortedList);
  }
}

// Stacks

DEFINE_COMPONENT(UIElement_ItemList)

void UIElement_ItemList::OnEnable() {
  Base::OnEnable();
  FullUserData::onInvenStateUpdated.Add(this, &UIElement_ItemList::Refresh);
  OptionState::onMatSortChanged.Add(this, &UIElement_ItemList::Refresh);
}

void UIElement_ItemList::OnDisable() {
  FullUserData::onInvenStateUpdated.RemoveAll(this);
  OptionState::onMatSortChanged.RemoveAll(this);
}

void UIElement_ItemList::Append(const RecordList& stacks) {
  // Adds to the end of the list, so the order of the calls is the order of the entries.
  std::ranges::copy_if(stacks, std::back_inserter(_sortedList),
                       [](const Stack& stack) { return stack->stackCount != 0; });
}

void UIElement_ItemList::OnRefresh() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me) return;
  // Sorted in a local list; the other kinds, apart from the character pieces, keep the inventory's
  // order.
  RecordList materials = me->ItemListMaterial();
  StableSort(materials, MaterialGoesFirst);
  Append(me->ItemListSelectBox());
  Append(materials);
  Append(me->ItemListCoupon());
  Append(me->ItemListBuffItem());
  Append(me->ItemListTicketItem());
  Append(me->ItemListEquipmentRefining());
  Append(RarestFirst(me->ItemListCharacterPiece()));
}

DEFINE_COMPONENT(UIElement_ItemList_CharacterPiece)

void UIElement_ItemList_CharacterPiece::OnRefresh() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me) return;
  const int lastLimit = GameTable_EnvVars::GetVarInt(eGameEnvVar::CHAR_LIMIT_MAX_LEVEL);
  const auto& owned = me->CharacterList();
  RecordList pieces = me->ItemListCharacterPiece();
  std::erase_if(pieces, [&](const Stack& piece) {
    const std::string tid = CharacterOf(piece);
    const auto character = std::ranges::find_if(owned, [&](const auto& actor) { return actor->charTid == tid; });
    // Drops the pieces of characters that are not owned or are still below the last limit. With a
    // maximum of 10, pieces of a character at limit 9 are dropped and those of one at 10 stay.
    return character == owned.end() || (*character)->limit != lastLimit;
  });
  Append(RarestFirst(pieces));
}

// Runes

void UIElement_RuneList::RuneListShowState::SyncShowState() {
  const OptionState& saved = *OptionManager::State();
  // Shows tests all three arrays in either mode, so the filters that the current mode does not
  // load must let everything through.
  showGrade.fill(true);
  showBySet.fill(true);
  exclusiveSlot.fill(true);
  // showActorRune chooses between the two sets of saved filters, so it has to be set before the
  // refresh. Without actor runes only the grade filter is loaded; with them, the set and slot
  // filters.
  if (showActorRune == eListShow::Ignore) {
    CopyFlags(showGrade, saved.sortGlyph.showByGrade);
  } else {
    CopyFlags(showBySet, saved.sortSymbol.showBySet);
    CopyFlags(exclusiveSlot, saved.sortSymbol.showBySlot);
  }
}

bool UIElement_RuneList::RuneListShowState::Shows(const Ptr<ServerData_Item_Rune>& item) const {
  const auto kind = GameTable_Item::Instance()->TableData_Rune().Retrieve(item->tId);
  if (!kind || Lists(ignoreData, item)) return false;
  if (inEquiped == eListShow::Ignore && item->ownerUniqueID != kNoID) return false;
  if (showArmorRune == eListShow::Ignore && kind->equipSlot == eRuneEquipSlot::ARMOR) return false;
  if (showWeaponRune == eListShow::Ignore && kind->equipSlot == eRuneEquipSlot::WEAPON) return false;
  if (showActorRune == eListShow::Ignore && kind->equipSlot == eRuneEquipSlot::ACTOR) return false;
  // Only runes bound to a different character drop out; those bound to nobody pass.
  if (!exclusiveTid.empty() && !kind->exclusive.empty() && exclusiveTid != kind->exclusive) return false;
  const int setSize = kind->setItemData ? kind->setItemData->requireCount : 1;
  // Sizes and grades count from 1 but the arrays from 0: a set of 4 is looked up at index 3, a
  // rune without a set at 0, and grade 10 at 9.
  return Passes(exclusiveSlot, kind->exclusiveSlot) && Passes(showBySet, setSize - 1) &&
         Passes(showGrade, kind->grade - 1);
}

DEFINE_COMPONENT(UIElement_RuneList)

void UIElement_RuneList::OnEnable() {
  Base::OnEnable();
  FullUserData::onInvenStateUpdated.Add(this, &UIElement_RuneList::Refresh);
  OptionState::onRuneSortChanged.Add(this, &UIElement_RuneList::Refresh);
}

void UIElement_RuneList::OnDisable() {
  FullUserData::onInvenStateUpdated.RemoveAll(this);
  OptionState::onRuneSortChanged.RemoveAll(this);
}

void UIElement_RuneList::OnRefresh() {
  if (_syncToSortFilterState) _showState.SyncShowState();
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me) return;
  _sortedList = me->ItemListRune();
  std::erase_if(_sortedList, [&](const auto& item) { return !_showState.Shows(item); });
  // The owner's comparison comes first here too. The saved order is used only when the saved
  // filters are followed as well.
  if (_sortOverrideFunc) {
    StableSort(_sortedList, _sortOverrideFunc);
  } else if (_syncToSortFilterState) {
    OptionManager::State()->SortItemByOption(_sortedList);
  }
}
