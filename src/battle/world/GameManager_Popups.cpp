/*
 * Opens the information popup that fits a character, an item, an amount of money or a UI slot, and
 * the sweep popup for a stage. The overloads narrow step by step: a slot hands on what it holds,
 * and the type of that picks the next overload, down to one that opens a screen and fills it.
 * Sweeps pass through CheckSweepTicket first, which opens the popup at once or hands the opening
 * over to the recharge dialogue.
 */
#include "battle/world/GameManager.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "game/Shortcuts.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "net/calls/SweepCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/screens/character/UIPopup_CharacterInfo.h"
#include "ui/screens/character/UIPopup_CharacterInfo_TimeAttack.h"
#include "ui/screens/character/UIPopup_SimpleInfo_Actor.h"
#include "ui/screens/character/items/UIPopup_ItemInfo.h"
#include "ui/screens/character/items/UIPopup_ItemInfoEntitySlot.h"
#include "ui/screens/character/items/UIPopup_ItemInfoEquip.h"
#include "ui/screens/character/items/UIPopup_ItemInfoRune.h"
#include "ui/screens/character/items/UIPopup_ItemInfo_NoDropInfo.h"
#include "ui/screens/character/items/UIPopup_ItemInfo_Select.h"
#include "ui/screens/stage/UIPopup_Sweep.h"
#include "ui/screens/store/rubyDiaLogic.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"
#include "ui/widgets/slots/UIList_Slot_Item.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"
#include "ui/widgets/slots/UIList_Slot_ItemRune.h"

using Qv::Utils::OpenScreen;

namespace {

// Fills the popup only if the screen could be opened; otherwise the request ends here without a
// sign to the caller. The argument types choose among the popup's Set overloads.
template <class Popup, class... Arguments>
void Show(Arguments&&... arguments) {
  if (const Ref<Popup> popup = OpenScreen<Popup>()) popup->Set(std::forward<Arguments>(arguments)...);
}

/// False for an item that is no select box.
bool ShowIfSelectBox(const ServerData_Item& item, bool use) {
  // Whether an item is a select box is decided by finding its ID among the SELECTBOX rows, not by
  // a type stored in the item.
  const Ptr<GameItemData> box = GameTable_Item::Instance()->FindItemData(eItemType::SELECTBOX, item.itemTid, false);
  if (box) Show<UIPopup_ItemInfo_Select>(box, use);
  // Tells whether the item is a box, not whether the popup opened. If the screen fails to open,
  // the result is still true and the caller shows no ordinary item popup instead.
  return static_cast<bool>(box);
}

/// A record that nobody owns, to show what the row describes.
template <class Record>
Ptr<Record> SampleOf(const GameItemData& row) {
  // Only the ID is set, so a popup showing a sample must not expect an owner or a unique ID.
  const auto record = New<Record>();
  record->tId = row.TId();
  return record;
}

// Takes and captures its arguments by value, because the popup may open only after the recharge
// dialogue, when the caller's variables are gone.
template <class... Arguments>
void OpenSweep(Arguments... arguments) {
  GameManager::CheckSweepTicket([=] {
    if (const auto popup = OpenScreen<UIPopup_Sweep>()) popup->Init(arguments...);
  });
}

}  // namespace

// Characters

void GameManager::OnShowCommonInfo(Ptr<ServerData_Actor_Client> pActor) {
  if (!pActor) return;
  const auto row = GameTable_PCActorList::Instance()->FindDataByActorTid(pActor->charTid);
  // Characters whose row has exclusiveOnlyExpProvide get the simple popup instead. One without a
  // row counts as ordinary and gets the full popup.
  if (row && row->exclusiveOnlyExpProvide) return OnShowSimpleInfo(pActor);

  const auto popup = OpenScreen<UIPopup_CharacterInfo>();
  if (!popup) return;
  popup->Init(pActor, false);
  // Comes after Init, so the tutorial check finds the popup open and filled.
  TutorialManager::Instance()->CheckCharacterTutorialExistanceByLevelUp();
}

void GameManager::OnShowCommonInfo_TimeAttack(Ptr<ServerData_Actor_Client> pActor, const std::string& szTimeAttackTid) {
  if (!pActor) return;
  if (const auto popup = OpenScreen<UIPopup_CharacterInfo_TimeAttack>()) popup->Init(pActor, szTimeAttackTid);
}

void GameManager::OnShowSimpleInfo(Ptr<ServerData_Actor_Client> pActor) { Show<UIPopup_SimpleInfo_Actor>(pActor); }

// Items

void GameManager::OnShowCommonInfo(Ptr<RandomBoxTableData> pBox) { Show<UIPopup_ItemInfoEntitySlot>(pBox); }

// Shows a table row rather than an owned item, so pItem must not be null. The equipment and rune
// popups take item records, which is why a sample is made for them; the other two can take the row
// itself.
void GameManager::OnShowCommonInfo(Ptr<GameItemData> pItem) {
  switch (pItem->GetItemType()) {
    case eItemType::EQUIPMENT: return OnShowCommonInfoSimple(SampleOf<ServerData_Item_Equip>(*pItem));
    case eItemType::RUNE: return OnShowCommonInfoSimple(SampleOf<ServerData_Item_Rune>(*pItem));
    case eItemType::SELECTBOX: return Show<UIPopup_ItemInfo_Select>(pItem, false);
    default: return Show<UIPopup_ItemInfo>(pItem);
  }
}

void GameManager::OnShowCommonInfo(Ptr<ServerData_Item> pItem) {
  if (pItem && !ShowIfSelectBox(*pItem, false)) Show<UIPopup_ItemInfo>(pItem);
}

// Differs from the plain version only in the `use` flag given to the select box popup; other items
// look the same in both.
void GameManager::OnShowCommonInfoSelectUse(Ptr<ServerData_Item> pItem) {
  if (pItem && !ShowIfSelectBox(*pItem, true)) Show<UIPopup_ItemInfo>(pItem);
}

void GameManager::OnShowCommonInfoWithNoDropInfo(Ptr<ServerData_Item> pItem) {
  if (!pItem) return;
  ShowIfSelectBox(*pItem, false);
  Show<UIPopup_ItemInfo_NoDropInfo>(pItem);
}

void GameManager::OnShowCommonInfo(eMoneyType::e eType, int64_t nAmount) { Show<UIPopup_ItemInfo>(eType, nAmount); }

void GameManager::OnShowCommonInfo(Ptr<ServerData_Item_Equip> pEquip) {
  Show<UIPopup_ItemInfoEquip>(pEquip, nullptr, false, true);
}

// Same popup as the full version above, with the third argument turned to true. The rune pair
// below is split in the same way.
void GameManager::OnShowCommonInfoSimple(Ptr<ServerData_Item_Equip> pEquip) {
  Show<UIPopup_ItemInfoEquip>(pEquip, nullptr, true, true);
}

void GameManager::OnShowCommonInfo(Ptr<ServerData_Item_Rune> pRune) {
  Show<UIPopup_ItemInfoRune>(pRune, nullptr, false);
}

void GameManager::OnShowCommonInfoSimple(Ptr<ServerData_Item_Rune> pRune) {
  Show<UIPopup_ItemInfoRune>(pRune, nullptr, true);
}

// Slots

void GameManager::OnShowCommonInfo(Ref<UIList_EntitySlot> pSlot) {
  // The order matters: a table row wins over an item record, and the slot itself is shown only
  // when it has neither.
  if (pSlot->ItemData()) return OnShowCommonInfo(pSlot->ItemData());
  if (pSlot->ItemState()) return OnShowCommonInfoWithNoDropInfo(pSlot->ItemState());
  Show<UIPopup_ItemInfoEntitySlot>(pSlot);
}

// An empty slot needs no check here, as the actor overload returns on null.
void GameManager::OnShowCommonInfo(Ref<UIList_Slot_Actor> pSlot) {
  OnShowCommonInfo(pSlot->CurActor().As<ServerData_Actor_Client>());
}

void GameManager::OnShowSimpleInfo(Ref<UIList_Slot_Actor> pSlot) {
  // Checked here because the actor overload of OnShowSimpleInfo passes its argument straight to
  // the popup.
  if (pSlot->CurActor()) OnShowSimpleInfo(pSlot->CurActor().As<ServerData_Actor_Client>());
}

// For this and the slots below, the declared type of CurItem() selects the overload at compile
// time, so changing that type changes the popup.
void GameManager::OnShowCommonInfo(Ref<UIList_Slot_Item> pSlot) { OnShowCommonInfo(pSlot->CurItem()); }

void GameManager::OnShowCommonInfo(Ref<UIList_Slot_ItemEquip> pSlot) { OnShowCommonInfo(pSlot->CurItem()); }

void GameManager::OnShowCommonInfo(Ref<UIList_Slot_ItemRune> pSlot) { OnShowCommonInfo(pSlot->CurItem()); }

void GameManager::OnShowCommonInfoWithNoDropInfo(Ref<UIList_Slot_Item> pSlot) {
  OnShowCommonInfoWithNoDropInfo(pSlot->CurItem());
}

void GameManager::OnShowCommonInfoSimple(Ref<UIList_Slot_ItemEquip> pSlot) { OnShowCommonInfoSimple(pSlot->CurItem()); }

void GameManager::OnShowCommonInfoSimple(Ref<UIList_Slot_ItemRune> pSlot) { OnShowCommonInfoSimple(pSlot->CurItem()); }

// Plain items have no simple popup, so this leads to the common one.
void GameManager::OnShowSimpleInfo(Ref<UIList_Slot_Item> pSlot) { OnShowCommonInfo(pSlot->CurItem()); }

void GameManager::OnShowSimpleInfo(Ref<UIList_Slot_ItemEquip> pSlot) { OnShowSimpleInfo(pSlot->CurItem()); }

void GameManager::OnShowSimpleInfo(Ref<UIList_Slot_ItemRune> pSlot) { OnShowSimpleInfo(pSlot->CurItem()); }

// Sweeps

void GameManager::CheckSweepTicket(Callback<> pShowPopup) {
  // One ticket is enough to go on, and pShowPopup then runs before this returns. With 0 left, the
  // callback goes to the recharge dialogue instead. No ticket is taken here.
  if (SweepTicketsLeft(*UserDataManager::MyUserData()->StageSweep()) >= 1) return pShowPopup();
  rubyDiaLogic::RechageSweep(Qv::QvLocaleTable::GetLocalstring("GameContents_Sweep_Count_Reset"), nullptr, pShowPopup);
}

// Forwarded in the order UIPopup_Sweep::Init takes them. The two stage numbers are both int, so
// swapping them would compile unnoticed.
void GameManager::OpenSweepPopup(Ptr<SubStageTableData> pStage, int nMainStage, int nSubStage, eDifficulty::e eDiff,
                                 Callback<> pOnSweepResult) {
  OpenSweep(pStage, nMainStage, nSubStage, eDiff, pOnSweepResult);
}

// The week type in second place leads to a different Init than the overload above. Stage group and
// round are neighbouring ints, which again makes their order easy to get wrong.
void GameManager::OpenSweepPopup(Ptr<SubStageTableData> pStage, eWeekType::e eWeek, eDifficulty::e eDiff,
                                 int nStageGroup, int nRound, Callback<> pOnSweepResult) {
  OpenSweep(pStage, eWeek, eDiff, nStageGroup, nRound, pOnSweepResult);
}

void GameManager::OpenSweepPopup(Ptr<EventStageData> pStage, Ptr<EventDungeonData> pDungeonData,
                                 Callback<> pOnSweepResult) {
  OpenSweep(pStage, pDungeonData, pOnSweepResult);
}
