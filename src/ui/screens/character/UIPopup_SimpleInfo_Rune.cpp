/*
 * Shows the runes a character wears, one pooled view per slot, each with the count of its rune
 * set. Rune ids come from the character, the records behind them from the owner's data.
 */
#include "ui/screens/character/UIPopup_SimpleInfo_Rune.h"

#include "engine/ui/UI.h"
#include "game/content/items/GameItemData_Rune.h"
#include "game/content/items/GameTable_Item.h"
#include "player/records/ActorRecords.h"
#include "player/records/IUserDataConstruct.h"
#include "player/records/ItemRecords.h"
#include "ui/widgets/character/UIElement_RuneSlotActor.h"

DEFINE_COMPONENT(UIPopup_SimpleInfo_Rune)

void UIPopup_SimpleInfo_Rune::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _runeSlotRoot, _runeSlotInstance);
}

void UIPopup_SimpleInfo_Rune::OnAwake() { _objectPool.Init(_runeSlotInstance, _runeSlotRoot); }

void UIPopup_SimpleInfo_Rune::Init(Ref<IUserDataConstruct> pUserData, Ptr<ServerData_Actor> pActor) {
  _objectPool.ChangeObjectCount(ServerData_Actor::kRuneSlots);
  for (int s = 0; s < ServerData_Actor::kRuneSlots; ++s) {
    // A null character or a rune list that ends early gives `kNoID`, and the slot is drawn without
    // a rune.
    const int64_t id = pActor && s < std::ssize(pActor->rune) ? pActor->rune[s] : kNoID;
    const Ptr<ServerData_Item_Rune> rune = pUserData && id != kNoID ? pUserData->FindRuneItemState(id) : nullptr;
    const auto row = rune ? GameTable_Item::Instance()->TableData_Rune().Retrieve(rune->tId) : nullptr;
    // A row exists only if a rune was found, which requires `pActor`, so its rune list can be read
    // here. The count takes the whole list, not just this slot.
    const int setCount = row && row->setItemData && pUserData
                             ? row->setItemData->GetSetItemCount(*pUserData, std::span<const int64_t>(pActor->rune))
                             : 0;
    _objectPool.Item(s)->Set(pActor, pUserData, rune, s, setCount, true);
  }
}
