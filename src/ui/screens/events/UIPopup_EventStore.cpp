/*
 * Lists an event's reward boxes and takes a purchase from the tapped row to the result grid. Init
 * finds the store and fills the pooled rows; a tap opens the purchase popup, whose confirmation
 * comes back to OnConfirmPurchase, where the tokens are checked before the request goes out. A
 * successful reply shows the rewards and runs Refresh, so balance and purchase counts are redrawn
 * from the player's data.
 */
#include "ui/screens/events/UIPopup_EventStore.h"

#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/boxes/RandomBoxTableData.h"
#include "game/content/events/GameTable_Event.h"
#include "net/calls/EventCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/store/UIPopup_Purchase_Item.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/EventSlots.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_EventStore)

void UIPopup_EventStore::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _text_Ticket, _contentRoot, _contentInstance);
}

void UIPopup_EventStore::Init(const std::string& szTid) {
  vPool.Init(_contentInstance, _contentRoot);
  _eventStore = GameTable_Event::Instance()->EventStores().Retrieve(szTid);
  // On false the popup is already closing, so no rows are built.
  if (!OpenEvent(szTid, _eventStore != nullptr, "Event_Stage_Store_Title")) return;
  Refresh();
}

std::string UIPopup_EventStore::TicketKey() const {
  // The balance on display follows the first entry's token; the purchase check further down uses
  // the chosen entry's own.
  return _eventStore && !_eventStore->eventStoreData.empty() ? _eventStore->eventStoreData.front()->eventTokenName
                                                             : std::string();
}

void UIPopup_EventStore::Refresh() {
  // A text change also leads here, possibly before Init has found a store.
  if (!_eventStore) return;
  _text_Ticket->SetText(TicketText(TicketKey(), true));
  const auto& entries = _eventStore->eventStoreData;
  // The pool must match the entries before the loop asks it for a row by index.
  vPool.ChangeObjectCount(static_cast<int>(entries.size()));
  for (int i = 0; i < std::ssize(entries); ++i) {
    const Ref<UIList_EventStoreSlot_Item> row = vPool.Item(i);
    row->SetData(entries[i], GameTable_RandomBox::Instance()->FindRandomBoxData(entries[i]->itemValue));
    row->SetCompleteCount(_eventStore->TId(), entries[i]);
    row->onClickAction = {this, &UIPopup_EventStore::OnClickPurchase};
  }
}

void UIPopup_EventStore::OnClickPurchase(Ref<UIList_EventStoreSlot_Item> pRow) {
  if (!pRow || !pRow->RandomBoxTableData() || !_eventStore) return;
  // Kept in a member because the request is sent later, from the confirmation.
  _purchaseTID = {pRow->RandomBoxTableData()->TId()};
  // A second purchase popup in the same frame is refused, so two quick taps buy nothing twice.
  const auto purchase = Qv::QvUIManager::OpenPopup<UIPopup_Purchase_Item>("UIPopup_Purchase_Item", true);
  if (!purchase) return;
  purchase->OnOpen(_eventStore->TId(), pRow);
  purchase->onClicked = {this, &UIPopup_EventStore::OnConfirmPurchase};
}

void UIPopup_EventStore::OnConfirmPurchase(Ref<UIPopup_Purchase_Item> pPurchase) {
  const Ref<UIList_EntitySlot> row = pPurchase ? pPurchase->slotProduct() : nullptr;
  const Ptr<EventStoreListData> entry = row ? row->EventStoreListData() : nullptr;
  if (!entry || !_eventStore) return;
  const int count = pPurchase->cnt;
  // Widened before the multiplication: a price of 50000 times a count of 50000 is 2.5 billion,
  // more than a 32-bit int holds.
  if (Tickets(entry->eventTokenName) < static_cast<int64_t>(entry->purchaseValue) * count) {
    if (const auto notice = Qv::Utils::OpenScreen<UIPopup_Notice>()) notice->Set(Localised("GameErr_NotEnoughEvent"));
    return;
  }
  UserDataManager::MyUserData()->RequestEventStore(_eventStore->TId(), *entry, _purchaseTID, count,
                                                   {this, &UIPopup_EventStore::OnResponsePurchase});
}

void UIPopup_EventStore::OnResponsePurchase(Ptr<ServerResponse_EventStore> pReply) {
  // A failed reply leaves the rows and the balance as they were.
  if (!pReply || pReply->Code() != eServerResult::OK_Success || !pReply->rewards) return;
  if (const auto result = Qv::Utils::OpenScreen<UIPopup_RandomBoxResult>()) {
    result->OnOpen(pReply->rewards, "Store_Text_Buy_Success", true);
  }
  Refresh();
}

void UIPopup_EventStore::OnFixedStep() {
  if (_eventStore) CountDown();
}
