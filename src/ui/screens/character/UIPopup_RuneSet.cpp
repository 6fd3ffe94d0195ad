/*
 * Groups the player's symbols by set, picks the best one for each socket and shows a row for each
 * set with enough sockets filled. Refresh rebuilds the rows on opening and on each change of the
 * toggle; a click on a row goes to OnSelectedRuneSet, which works out the row's lowest grade and
 * greys the effects that it does not reach.
 */
#include "ui/screens/character/UIPopup_RuneSet.h"

#include <algorithm>

#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/screens/character/SaleAmounts.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIList_RuneSet.h"

DEFINE_COMPONENT(UIPopup_RuneSet)

using namespace Drawing;
using Rune = Ptr<ServerData_Item_Rune>;

namespace {

constexpr int kSockets = 5;
/// Symbols of this grade and below count towards no set.
constexpr int kLowestCounted = 2;

}  // namespace

void UIPopup_RuneSet::SetEffectData::Describe(Fields& f) { FIELDS(f, name, value); }

void UIPopup_RuneSet::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _contentRoot, _contentInstance, _toggle_IncludeEquipped, _root_Effect, _text_SetName);
  OPTIONAL_FIELDS(f, _text_SetEffects, _emptyNotice);
}

void UIPopup_RuneSet::OnAwake() {
  _objectPool.Init(_contentInstance, _contentRoot);
  _toggle_IncludeEquipped->onValueChanged.Add(this, &UIPopup_RuneSet::OnToggleIncludeEquipped);
}

void UIPopup_RuneSet::Refresh() {
  // The effects belong to a chosen row, and rebuilding the rows drops that choice.
  SafeActive(_root_Effect, false);
  const bool withWorn = _toggle_IncludeEquipped->IsOn();

  // The sets in the order of their first rune in the player's list, each with its runes.
  std::vector<std::pair<Ptr<RuneSetItemData>, std::vector<RuneItemMappingData>>> groups;
  for (const Rune& rune : UserDataManager::MyUserData()->ItemListRune()) {
    const auto row = SaleAmounts::RuneRow(*rune);
    if (!row || !row->setItemData || (!withWorn && rune->ownerUniqueID != kNoID)) continue;
    // Sets are matched by pointer, so runes share a group only if their rows refer to the same set
    // object.
    auto group = std::ranges::find_if(groups, [&](const auto& entry) { return entry.first == row->setItemData; });
    if (group == groups.end()) group = groups.insert(groups.end(), {row->setItemData, {}});
    group->second.push_back({rune, row});
  }

  std::vector<std::vector<Rune>> rows;
  for (const auto& [set, runes] : groups) {
    // The best symbol for each socket; the first one met keeps a tie.
    std::vector<Rune> bySocket(kSockets);
    std::vector<int> grades(kSockets, 0);
    for (const RuneItemMappingData& entry : runes) {
      const int socket = entry._itemData->exclusiveSlot;
      // The range check keeps the index inside the five places, 0 to 4.
      if (entry._itemData->grade <= kLowestCounted || socket < 0 || socket >= kSockets) continue;
      // With grades 3, 5 and 5 for one socket, the first grade 5 symbol is kept.
      if (entry._itemData->grade > grades[socket]) {
        grades[socket] = entry._itemData->grade;
        bySocket[socket] = entry._serverDataRune;
      }
    }
    // Counts filled sockets, not symbols: four symbols for one socket are one towards
    // requireCount.
    if (std::ranges::count_if(bySocket, [](const Rune& rune) { return rune != nullptr; }) < set->requireCount) continue;
    rows.push_back(bySocket);
  }

  _objectPool.ChangeObjectCount(static_cast<int>(rows.size()));
  for (int i = 0; i < std::ssize(rows); ++i)
    _objectPool.Item(i)->SetData(rows[i], {this, &UIPopup_RuneSet::OnSelectedRuneSet});
  SafeActive(_emptyNotice, rows.empty());
}

void UIPopup_RuneSet::OnSelectedRuneSet(Ref<UIList_RuneSet> pRow) {
  const auto& runes = pRow->RuneList();
  if (std::ranges::none_of(runes, [](const Rune& rune) { return rune != nullptr; })) return;
  SafeActive(_root_Effect, true);
  // 0 means that no grade has been read yet, so it must not enter the minimum. Grades 5, 3 and 4
  // give 3.
  int lowest = 0;
  Ptr<RuneSetItemData> set;
  for (const Rune& rune : runes) {
    const auto row = rune ? SaleAmounts::RuneRow(*rune) : nullptr;
    if (!row) continue;
    if (!set) set = row->setItemData;
    lowest = lowest == 0 ? row->grade : std::min<int>(lowest, row->grade);
  }
  if (!set) return;
  SafeSetText(_text_SetName,
              Localised("Item_Symbol_Text_Set_Rune_List", Localised(set->nameLocale), set->requireCount));

  const int start = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_SYMBOL_SET_EFFECT_START);
  const int upgrade = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_SYMBOL_SET_EFFECT_UPGRADE);
  for (int k = 0; k < std::ssize(set->setEffect) && k < std::ssize(_text_SetEffects); ++k) {
    const EquipmentStat& effect = set->setEffect[k];
    // For instance, with start 2 and upgrade 1, effects 0 and 1 need grade 3, effect 2 needs 4 and
    // effect 3 needs 5.
    const int threshold = start + upgrade + upgrade * std::max(0, k - start + 1);
    const SetEffectData& line = _text_SetEffects[k];
    SafeSetText(line.name, Localised("Item_Symbol_Text_Set_Rune_Effect", threshold,
                                     Localised(eActorStatParam::GetName(effect.statType))));
    SafeSetText(line.value, eActorStatParam::ParseStatString(effect.statType, false, std::abs(effect.statValue)));
    // An effect is lit once the lowest grade reaches its threshold: with a lowest grade of 4, a
    // threshold of 4 is white and one of 5 is grey.
    const Color color = threshold > lowest ? Color(0.5f, 0.5f, 0.5f, 1) : Color::White();
    SafeSetColor(line.name, color);
    SafeSetColor(line.value, color);
  }
}
