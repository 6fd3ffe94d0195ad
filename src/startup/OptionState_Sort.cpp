/*
 * Sorts the player's actors, equipment and runes by the order chosen in the options. Each overload
 * passes two functions to SortByKey: one turns an item into a Key, the other compares two keys
 * through a chain of Order steps. The chosen criterion lands in Key::value, and the remaining
 * fields group items or break ties. Items that still compare equal keep their incoming order,
 * because the sort is stable.
 */
#include "base/Sort.h"
#include "base/Text.h"
#include "game/content/items/GameItemData_Rune.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionState.h"

namespace {

/// Builds a comparison from steps, of which the first that tells two items apart decides.
class Order {
 public:
  // The direction is a factor: Compare(3, 5) is -1, which descending turns into 1, so 5 goes
  // first.
  explicit Order(bool ascending) : _direction(ascending ? 1 : -1) {}

  template <class T>
  Order& By(const T& a, const T& b) {
    return Step(Compare(a, b) * _direction);
  }
  /// Whatever the direction.
  template <class T>
  Order& HighestFirst(const T& a, const T& b) {
    // Swapping the operands puts the larger first. For true against false, Compare(false, true) is
    // -1, so true leads.
    return Step(Compare(b, a));
  }
  // Negative puts the first item ahead, positive the second, and 0 is a tie.
  int Result() const { return _result; }

 private:
  template <class T>
  static int Compare(const T& a, const T& b) {
    // Texts that differ only in letter case count as equal.
    if constexpr (std::is_convertible_v<T, std::string_view>) return Strings::CompareIgnoreCase(a, b);
    return a < b ? -1 : b < a ? 1 : 0;
  }
  Order& Step(int comparison) {
    // Once a step has decided, later ones are still evaluated but change nothing.
    if (_result == 0) _result = comparison;
    return *this;
  }

  int _direction;
  int _result = 0;
};

/// Works out each item's sort key once, since some, like combat power, are costly.
template <class Item, class MakeKey, class Compare>
void SortByKey(std::vector<Item>& items, MakeKey makeKey, Compare compare) {
  // The expression inside decltype is not evaluated, so an empty list is fine here.
  std::vector<std::pair<decltype(makeKey(*items[0])), Item>> keyed;
  for (const Item& item : items) keyed.emplace_back(makeKey(*item), item);
  StableSort(keyed, [&](const auto& a, const auto& b) { return compare(a.first, b.first); });
  // The pairs hold their own copies of the items, so overwriting the list in place loses none.
  for (size_t i = 0; i < items.size(); ++i) items[i] = keyed[i].second;
}

// Shared by all item kinds. A field that a kind does not fill keeps its default, compares equal
// and so leaves the decision to the next step.
struct Key {
  int64_t uniqueID = 0;
  std::string tid;
  int64_t value = 0;
  bool isMaterial = false;
  bool isOwned = true;
  int grade = 0;
  int limit = 0;
};

// The actor's charTid must have a row in GameTable_PCActorList. Gather has no case below because
// SortActors does not read the value for it.
Key ActorKey(const ServerData_Actor& actor, SortStateActor::e sort) {
  const Ptr<PCActorListData> row = GameTable_PCActorList::Instance()->FindDataByActorTid(actor.charTid);
  const auto player = UserDataManager::MyUserData();
  Key key{.uniqueID = actor.uniqueID,
          .tid = actor.charTid,
          .isMaterial = row->exclusiveOnlyExpProvide,
          .isOwned = GameTable_Actor::CheckOwnedCharacter(row->pcActorTid, player->CharacterList())};
  switch (sort) {
    case SortStateActor::Level: key.value = actor.GetCurLevel(); break;
    case SortStateActor::Element: key.value = row->GetElementType(actor.uniqueID); break;
    case SortStateActor::CombatPower: key.value = actor.GetAttackPower(player.Get(), true); break;
    case SortStateActor::Grade: key.value = actor.grade; break;
    case SortStateActor::Rarity: key.value = actor.GetCharacterRarity(); break;
    default: break;
  }
  return key;
}

// Serves both actor types, each of which has to be usable as a ServerData_Actor for ActorKey.
template <class Actor>
void SortActors(std::vector<Ptr<Actor>>& actors, const SortStateActor& state) {
  SortByKey(
      actors, [&](const Actor& actor) { return ActorKey(actor, state.sort); },
      [&](const Key& a, const Key& b) {
        Order order(state.upSort);
        // Gather ranks by id alone within owned and unowned, and does not set materials apart.
        if (state.sort == SortStateActor::Gather)
          return order.HighestFirst(a.isOwned, b.isOwned).By(a.uniqueID, b.uniqueID).Result();
        // Negated so that true means "not a material". Materials go last and unowned actors follow
        // owned ones, whichever direction is chosen.
        order.HighestFirst(!a.isMaterial, !b.isMaterial).HighestFirst(a.isOwned, b.isOwned);
        // The tie-breakers follow the direction too: of two actors at level 10, descending order
        // puts tid "b" before "a".
        return order.By(a.value, b.value).By(a.tid, b.tid).By(a.uniqueID, b.uniqueID).Result();
      });
}

// Grade and limit are kept beside the value because the comparison also uses them to break ties.
Key EquipmentKey(const ServerData_Item_Equip& item, SortStateEquip::e sort) {
  const auto row =
      GameTable_Item::Instance()->FindItemData(eItemType::EQUIPMENT, item.tId).As<GameItemData_Equipment>();
  Key key{.uniqueID = item.uniqueID,
          .tid = item.tId,
          .isMaterial = row->exclusiveOnlyExpProvide,
          .grade = row->grade,
          .limit = item.limit};
  switch (sort) {
    case SortStateEquip::Grade: key.value = row->grade; break;
    case SortStateEquip::Level: key.value = item.GetCurLevel(); break;
    case SortStateEquip::Limit: key.value = item.limit; break;
    case SortStateEquip::Type: key.value = row->equipSlot; break;
    default: break;
  }
  return key;
}

Ptr<GameItemData_Rune> RowOf(const ServerData_Item_Rune& rune) {
  return GameTable_Item::Instance()->FindItemData(eItemType::RUNE, rune.tId).As<GameItemData_Rune>();
}

Key RuneKey(const ServerData_Item_Rune& rune, SortStateSymbol::e sort) {
  const Ptr<GameItemData_Rune> row = RowOf(rune);
  Key key{.uniqueID = rune.uniqueID, .tid = rune.tId};
  switch (sort) {
    case SortStateSymbol::Grade: key.value = row->grade; break;
    case SortStateSymbol::Slot: key.value = row->exclusiveSlot; break;
    // The value is the number of pieces the set requires, so different sets with equal counts tie
    // and the tid decides. A rune without a set counts as 0 and comes first when ascending.
    case SortStateSymbol::Set: key.value = row->setItemData ? row->setItemData->requireCount : 0; break;
    // Covers Gather: with the id as the value, the first comparison step already settles the
    // order.
    default: key.value = rune.uniqueID; break;
  }
  return key;
}

}  // namespace

void OptionState::SortItemByOption(std::vector<Ptr<ServerData_Actor>>& actors) const { SortActors(actors, sortActor); }

void OptionState::SortItemByOption(std::vector<Ptr<ServerData_Actor_Client>>& actors) const {
  SortActors(actors, sortActor);
}

void OptionState::SortItemByOption(std::vector<Ptr<ServerData_Item_Equip>>& equipment) const {
  const SortStateEquip::e sort = sortEquip.sort;
  SortByKey(
      equipment, [&](const ServerData_Item_Equip& item) { return EquipmentKey(item, sort); },
      [&](const Key& a, const Key& b) {
        Order order(sortEquip.upSort);
        // Ids alone decide here, so materials are not moved to the end.
        if (sort == SortStateEquip::Gather) return order.By(a.uniqueID, b.uniqueID).Result();
        order.HighestFirst(!a.isMaterial, !b.isMaterial).By(a.value, b.value);
        // Copies of the same item are ranked by limit.
        if (a.tid == b.tid) return order.By(a.limit, b.limit).Result();
        // Within one slot type the higher grade leads in both directions; the other sorts fall
        // back on the tid.
        return (sort == SortStateEquip::Type ? order.HighestFirst(a.grade, b.grade) : order.By(a.tid, b.tid)).Result();
      });
}

void OptionState::SortItemByOption(std::vector<Ptr<ServerData_Item_Rune>>& runes) const {
  // The first rune is read below, so the list must not be empty.
  if (runes.empty()) return;
  // A glyph's two orders are a symbol's of the same names.
  const bool areSymbols = RowOf(*runes.front())->IsActorRune();
  const SortStateSymbol::e glyphSort =
      sortGlyph.sort == SortStateGlyph::Grade ? SortStateSymbol::Grade : SortStateSymbol::Gather;
  // Glyphs borrow the symbol enum so that one RuneKey serves both kinds.
  const SortStateSymbol::e sort = areSymbols ? sortSymbol.sort : glyphSort;
  const bool ascending = areSymbols ? sortSymbol.upSort : sortGlyph.upSort;
  SortByKey(
      runes, [&](const ServerData_Item_Rune& rune) { return RuneKey(rune, sort); },
      [&](const Key& a, const Key& b) {
        return Order(ascending).By(a.value, b.value).By(a.tid, b.tid).By(a.uniqueID, b.uniqueID).Result();
      });
}
