/*
 * Specialises the rune socket for a character and adds the progress of the rune's set. Set keeps
 * the owner, lets the base class store and draw the rune, then fills in the set's name, count and
 * effect rows. Choosing and changing a rune both go through the same picker screen, which needs
 * the owner. Releasing hands the owner to the base class's socket search.
 */
#include "ui/widgets/character/UIElement_RuneSlotActor.h"

#include "game/Shortcuts.h"
#include "game/content/items/GameItemData_Rune.h"
#include "game/content/items/GameTable_Item.h"
#include "player/FullUserData.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/screens/character/UIPopup_CharacterRuneSet.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/slots/UIList_Slot_ItemRune.h"
#include "ui/widgets/status/UIElement_CharStatus.h"

using namespace Drawing;

namespace {

const char* SlotKindKey(eRuneEquipSlot::e slot) {
  switch (slot) {
    case eRuneEquipSlot::ALL: return "Item_Emblem_Equip_Slot_All";
    case eRuneEquipSlot::ARMOR: return "Item_Emblem_Equip_Slot_Armor";
    case eRuneEquipSlot::WEAPON: return "Item_Emblem_Equip_Slot_Weapon";
    // Null tells the caller to show no slot text.
    default: return nullptr;
  }
}

}  // namespace

DEFINE_COMPONENT(UIElement_RuneSlotActor)

void UIElement_RuneSlotActor::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _setItemEffectName, _setItemActivateCount, _setItemStats);
}

void UIElement_RuneSlotActor::Set(Ptr<ServerData_Actor> pOwner, Ref<IUserDataConstruct> pUser,
                                  Ptr<ServerData_Item_Rune> pRune, int nSlot, int nSetCount, bool bIgnoreClick) {
  _curOwner = pOwner ? pOwner.As<ServerData_Actor_Client>() : nullptr;
  // Comes before the set progress, which looks up its table row through the rune stored here.
  UIElement_RuneSlot::Set(std::move(pRune), nSlot, bIgnoreClick);
  ShowSetProgress(pUser, nSetCount);
}

void UIElement_RuneSlotActor::ShowSetProgress(Ref<IUserDataConstruct> user, int setCount) {
  // Rows and texts are cleared first, so nothing of a previous rune remains when the method
  // returns early.
  for (const Ref<UIElement_CharStatus> row : _setItemStats) SafeActive(row->Object(), false);
  const auto row = RuneRow();
  SafeSetText(_setItemEffectName, {});
  SafeSetText(_setItemActivateCount, {});
  if (!row) return;
  const auto& set = row->setItemData;
  // A rune outside any set shows the equipment slot it fits instead, if that slot has a text.
  if (!set) {
    if (const char* key = SlotKindKey(row->equipSlot)) {
      SafeSetText(_setItemEffectName, Format("<color=#FF7458>- {0} -</color>", Localised(key)));
    }
    return;
  }
  SafeSetText(_setItemEffectName, Localised("Item_Symbol_Set_count", Localised(set->nameLocale)));
  SafeSetText(_setItemActivateCount, Localised("Item_Symbol_Set_Symbol", setCount, set->requireCount));
  // Without an owner or user data no effect counts as active, though the rows still appear.
  const int active =
      _curOwner && user ? GameTable_Item::Instance()->GetSetItemActivatedEffectCount(*_curOwner, user, set->TId()) : 0;
  // A rune shows one row fewer than its grade, limited by the rows available: grade 4 gives three,
  // grade 1 none.
  const int shown = std::min<int>(row->grade - 1, std::ssize(_setItemStats));
  for (int i = 0; i < shown; ++i) {
    SafeActive(_setItemStats[i]->Object(), true);
    // With two active effects and three rows shown, rows 0 and 1 are marked active and row 2
    // isn't.
    _setItemStats[i]->Init(set, i, i < active);
  }
}

void UIElement_RuneSlotActor::OnClickSet() {
  if (!_curOwner) return;
  if (const auto picker = Qv::Utils::OpenScreen<UIPopup_CharacterRuneSet>()) {
    picker->Init(_curOwner, _slotIndex, {this, &UIElement_RuneSlotActor::Refresh});
  }
}

void UIElement_RuneSlotActor::OnClickChange() { OnClickSet(); }

bool UIElement_RuneSlotActor::Request_UnEquip(Callback<eServerResult::e> pOnResult) {
  // Without an owner this returns false, so the base class doesn't wait for a reply.
  return RequestRelease(_curOwner, std::move(pOnResult));
}
