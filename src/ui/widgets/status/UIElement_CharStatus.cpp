/*
 * Shows stats as text, either a single row or a before-and-after comparison. A character's row
 * takes the live total and works backwards: it sums what equipment, runes, rune sets and the
 * character book add, then shows the remainder as the character's own value. Rows for an item, a
 * rune or a set effect look up one stat in the item tables and share ShowItemStat. In all of them
 * the stat type Max stands for no stat.
 */
#include "ui/widgets/status/UIElement_CharStatus.h"

#include <set>

#include "battle/actors/ActorData.h"
#include "game/content/items/GameTable_Item.h"
#include "player/records/IUserDataConstruct.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;
using Stat = eActorStatParam;

namespace {

// A null item gives a null definition, so callers need to test only the result.
Ptr<GameItemData_Equipment> DefinitionOf(const Ptr<ServerData_Item_Equip>& item) {
  if (!item) return nullptr;
  return GameTable_Item::Instance()->FindItemData(eItemType::EQUIPMENT, item->tId).As<GameItemData_Equipment>();
}

Ptr<GameItemData_Rune> DefinitionOf(const Ptr<ServerData_Item_Rune>& rune) {
  if (!rune) return nullptr;
  return GameTable_Item::Instance()->FindItemData(eItemType::RUNE, rune->tId).As<GameItemData_Rune>();
}

// The rune's rolled ratios go into the lookup, since the definition alone does not fix the value.
float FromRune(const Ptr<ServerData_Item_Rune>& rune, Stat::e stat) {
  const auto definition = DefinitionOf(rune);
  return definition ? definition->GetStatByLevel(stat, rune->valueRatio) : 0;
}

// Sums three sources for each filled slot: the item's stat at its current level, its exclusive
// bonus, and the runes set into the item. Slots without an item or a definition add nothing.
float FromEquipment(const ServerData_Actor_Client& actor, Stat::e stat) {
  float sum = 0;
  for (int slot = 0; slot < ServerData_Actor::kEquipmentSlots; ++slot) {
    const auto item = actor.pcActorData->GetEquipmentItem(slot);
    const auto definition = DefinitionOf(item);
    if (!definition) continue;
    sum += definition->GetStatByLevel(stat, item->GetCurLevel());
    const Ptr<EquipmentStat>& exclusive = definition->exclusiveStat;
    // The exclusive bonus counts only when the item is worn by the character it is made for.
    if (exclusive && exclusive->statType == stat && definition->exclusive == actor.charTid) sum += exclusive->statValue;
    for (const int64_t glyph : item->rune) sum += FromRune(actor.owner->FindRuneItemState(glyph), stat);
  }
  return sum;
}

// Sums the character's own rune slots, apart from the runes inside equipment, and adds the effects
// of the sets they belong to.
float FromSymbols(const ServerData_Actor_Client& actor, Stat::e stat) {
  float sum = 0;
  std::set<std::string> countedSets;
  for (int slot = 0; slot < ServerData_Actor::kRuneSlots; ++slot) {
    const auto rune = actor.pcActorData->GetRuneItem(slot);
    const auto definition = DefinitionOf(rune);
    if (!definition) continue;
    sum += FromRune(rune, stat);

    const Ptr<RuneSetItemData>& set = definition->setItemData;
    // Insertion fails for a set already seen, so its effects are added once however many of its
    // runes are worn. Two runes of one set still each add their own stat, as that happens above
    // this check.
    if (!set || !countedSets.insert(set->TId()).second) continue;
    // Effects are taken from the front of the list up to the activated count: with 1 activated out
    // of 3, only the first can add to the sum.
    for (const EquipmentStat& effect :
         set->setEffect | std::views::take(actor.pcActorData->GetSetItemActivatedEffectCount(set->TId()))) {
      if (effect.statType == stat) sum += effect.statValue;
    }
  }
  return sum;
}

// Percentage stats keep two decimals in either mode. Other values become whole amounts, unless
// decimals are asked for and the stat is a fractional one.
std::string ValueText(Stat::e type, float value, bool withDecimals) {
  if (Stat::IsPercentageValue(type)) return Format("{0:P2}", value);
  return withDecimals && Stat::IsFloatValue(type) ? Format("{0:F3}", value) : Amount(Math::ToInt(value));
}

}  // namespace

DEFINE_COMPONENT(UIElement_CharStatus)

void UIElement_CharStatus::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _statType, _statName, _statEquip, _statValue, _activatedColor, _deactivatedColor,
                  _ignoreEquipStatWhenZero);
}

// Splits the live total into two texts: a total of 1200 of which 300 is added is shown as 900 and
// 300. The stat must already be set, so a row still at Max is left as it was.
void UIElement_CharStatus::Init(const Ptr<ServerData_Actor_Client>& pActor, const StatBonuses& bookBonuses) {
  if (!pActor || _statType == Stat::Max) return;
  const PCActorData& live = *pActor->pcActorData;
  const float total = Stat::IsActorStat(_statType) ? live.GetStatValueNoneLimit(Stat::ToStatType(_statType))
                                                   : live.GetOriginalStat(_statType);
  float added = 0;
  // Without a text for the added part nothing is subtracted, and the main text shows the full
  // total.
  if (_statEquip) {
    added = FromEquipment(*pActor, _statType) + FromSymbols(*pActor, _statType);
    // Looked up with find, because a stat without a book bonus has no entry and must add 0.
    if (const auto bonus = bookBonuses.find(_statType); bonus != bookBonuses.end()) added += bonus->second;
  }
  SetStatValueText(_statValue, false, total - added, true);
  SetStatValueText(_statEquip, true, added, false);
}

void UIElement_CharStatus::Init(const Ptr<ServerData_Item_Equip>& pItem, int nIndex) {
  const auto definition = DefinitionOf(pItem);
  // An index past the item's stats takes the same path as a missing item and hides the row.
  if (!definition || nIndex >= std::ssize(definition->stats)) return ShowItemStat({}, true);
  const Stat::e type = definition->stats.at(nIndex).statType;
  ShowItemStat({type, definition->GetStatByLevel(type, pItem->GetCurLevel())}, true);
}

void UIElement_CharStatus::Init(const Ptr<ServerData_Item_Rune>& pRune, int nIndex) {
  SetTextColorActivate(true);
  const auto definition = DefinitionOf(pRune);
  if (!definition) return ShowItemStat({}, true);
  // A rune with fewer rolled ratios than the index asks for is shown with a ratio of 0 instead of
  // reading past the list.
  const int ratio = nIndex < std::ssize(pRune->valueRatio) ? pRune->valueRatio.at(nIndex) : 0;
  ShowItemStat(definition->GetStatByIndex(nIndex, ratio), true);
}

void UIElement_CharStatus::Init(const Ptr<RuneSetItemData>& pSet, int nIndex, bool bActivated) {
  // An effect that is not active yet is still shown with its value, in the deactivated colour.
  SetTextColorActivate(bActivated);
  const Ptr<EquipmentStat> effect = pSet ? pSet->GetEquipStat(nIndex) : nullptr;
  ShowItemStat(effect ? *effect : EquipmentStat(), false);
}

void UIElement_CharStatus::ShowItemStat(const EquipmentStat& stat, bool forcedSign) {
  // The object is switched on again here too, since a reused row may have been hidden by an
  // earlier item.
  Object()->SetActive(stat.statType != Stat::Max);
  if (stat.statType == Stat::Max) return;
  // The type is stored before the name and value are written, because both read it; a later
  // language change uses it as well.
  _statType = stat.statType;
  RefreshStatName();
  SetStatValueText(_statEquip, forcedSign, stat.statValue, false);
}

void UIElement_CharStatus::SetTextColorActivate(bool bActivated) {
  for (const Ref<Text> text : {_statName, _statEquip, _statValue}) {
    SafeSetColor(text, bActivated ? _activatedColor : _deactivatedColor);
  }
}

// The main value is written even at 0. Any other value of 0 is emptied when the template asks for
// that.
void UIElement_CharStatus::SetStatValueText(Ref<Text> pText, bool bForcedSign, float fValue, bool bMain) const {
  const bool shown = bMain || fValue != 0 || !_ignoreEquipStatWhenZero;
  SafeSetText(pText, shown ? Stat::ParseStatString(_statType, bForcedSign, fValue) : std::string());
}

void UIElement_CharStatus::SetStatText(std::string_view szName, std::string_view szValue) {
  SafeSetText(_statName, szName);
  SafeSetText(_statEquip, szValue);
}

void UIElement_CharStatus::RefreshStatName() {
  if (_statType != Stat::Max) SafeSetText(_statName, Localised(Stat::GetName(_statType)));
}

DEFINE_COMPONENT(UIElement_CharStatChanges)

void UIElement_CharStatChanges::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _statName, _statName_2, _stat_Curr, _stat_Next, _color_Enabled, _color_NextPositive,
                  _color_NextNegative);
}

// Equal values are white, a rise takes the positive colour and a fall the negative one. With
// colours disabled the text keeps the colour it has.
void UIElement_CharStatChanges::SetConst(Stat::e eType, float fCurrent, float fNext) {
  if (!ShowName(eType)) return;
  SafeSetText(_stat_Curr, ValueText(eType, fCurrent, true));
  ShowText(_stat_Next, ValueText(eType, fNext, true));
  SafeActive(_statName_2, true);
  if (!_color_Enabled) return;
  SafeSetColor(_stat_Next, fCurrent == fNext  ? Color::White()
                           : fCurrent < fNext ? _color_NextPositive
                                              : _color_NextNegative);
}

void UIElement_CharStatChanges::SetOffset(Stat::e eType, float fCurrent, float fChange) {
  if (!ShowName(eType)) return;
  SafeSetText(_stat_Curr, ValueText(eType, fCurrent, false));
  // A change of 0 hides the second name and the change, leaving just the current value.
  SafeActive(std::array{_stat_Next, _statName_2}, fChange != 0);
  if (fChange == 0) return;
  // Percentages are stored as fractions, so a change of 0.05 reads "+5.00%". Other changes are
  // rendered as whole numbers with their sign.
  SafeSetText(_stat_Next, Stat::IsPercentageValue(eType) ? Format("{0:+0.00;-#.00}%", fChange * 100)
                                                         : Format("{0:+0;-#}", Math::ToInt(fChange)));
  SafeSetColor(_stat_Next, fChange >= 0 ? _color_NextPositive : _color_NextNegative);
}

// Both setters call this first and stop on false, so values are never written beside an empty
// name.
bool UIElement_CharStatChanges::ShowName(Stat::e type) {
  if (type == Stat::Max) {
    for (const Ref<Text> text : {_statName, _statName_2, _stat_Curr, _stat_Next}) SafeSetText(text, {});
    return false;
  }
  for (const Ref<Text> text : {_statName, _statName_2}) SafeSetText(text, Localised(Stat::GetName(type)));
  return true;
}
