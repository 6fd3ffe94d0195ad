/*
 * Fills one row with the runes of a set and reports when the player picks it. SetData hands each
 * slot its rune, then takes the set's name, size and colour from the first rune whose table row
 * belongs to a set. It also stores the callback that the toggle's handler calls later, so SetData
 * has to run before a pick can be reported.
 */
#include "ui/widgets/character/UIList_RuneSet.h"

#include "game/content/items/GameItemData_Rune.h"
#include "game/content/items/GameTable_Item.h"
#include "player/records/ItemRecords.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/slots/UIList_Slot_ItemRune.h"

using namespace Drawing;
using Qv::UIUtils::SafeAddClickEvent;

namespace {

// Sizes 5 and up are blue, 3 and 4 green, smaller ones white. The float divisor matters: as whole
// numbers, 190 / 255 would be 0.
Color SetColour(int requireCount) {
  if (requireCount >= 5) return {0, 190 / 255.f, 1};
  if (requireCount >= 3) return {0, 1, 0};
  return Color::White();
}

}  // namespace

DEFINE_COMPONENT(UIList_RuneSet)

void UIList_RuneSet::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _list_Slots);
  OPTIONAL_FIELDS(f, _img_Selected, _text_Name, _toggle_Select);
}

void UIList_RuneSet::OnWake() { SafeAddClickEvent(_toggle_Select, {this, &UIList_RuneSet::OnToggleSelect}); }

void UIList_RuneSet::SetData(std::vector<Ptr<ServerData_Item_Rune>> vRunes, SelectCallback pOnSelected) {
  _runeList = std::move(vRunes);
  _onSelected = std::move(pOnSelected);
  // A redrawn row starts unpicked, as the effects it would show are hidden with every redraw.
  if (_toggle_Select) _toggle_Select->SetOnSilently(false);
  Ptr<RuneSetItemData> set;
  for (int i = 0; i < std::ssize(_list_Slots); ++i) {
    // Slots past the end of the list get null, so that no rune of an earlier call stays in them.
    const Ptr<ServerData_Item_Rune> rune = i < std::ssize(_runeList) ? _runeList[i] : nullptr;
    _list_Slots[i]->Init(rune, {}, true, -1);
  }
  // The list is by socket, so an empty socket is a gap in it.
  for (const auto& rune : _runeList) {
    if (!rune) continue;
    const auto row =
        GameTable_Item::Instance()->FindItemData(eItemType::RUNE, rune->tId, false).As<GameItemData_Rune>();
    if (row && row->setItemData) {
      set = row->setItemData;
      break;
    }
  }
  if (!set || !_text_Name) return;
  _text_Name->SetText(Localised("Item_Symbol_Text_Set_Rune_List", Localised(set->nameLocale), set->requireCount));
  _text_Name->SetColor(SetColour(set->requireCount));
}

void UIList_RuneSet::OnToggleSelect(bool bOn) {
  // Only switching on is reported.
  if (bOn) _onSelected(this);
}
