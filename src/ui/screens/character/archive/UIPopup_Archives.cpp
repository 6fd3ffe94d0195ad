/*
 * Runs the three panels of the archive popup: the tokens held, the player's own things and the
 * transfer log. A panel button goes through ShowPanel, which notes the panel and clears the old
 * lists, and then through that panel's setting method, which fills a slot pool from a server reply
 * or from local user data. ShowEmptyNotice comes after that, because it judges by the slots in
 * use. Opening the popup asks for the wallet address, and its arrival loads the token panel.
 */
#include "ui/screens/character/archive/UIPopup_Archives.h"

#include <stack>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/items/GameItemData.h"
#include "game/content/items/GameTable_Item.h"
#include "net/calls/SocialCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ItemRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "player/records/ServiceRecords.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/RecordRows.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"

using namespace Drawing;
using Qv::QvUIManager;

DEFINE_COMPONENT(UIPopup_Archives)

namespace {

/// A wallet address is longer than this.
constexpr int kShortestAddress = 42;
/// Characters of this rarity and above can be recorded.
constexpr int kRecordableRarity = 3;

/// Shows exactly the records in the pool's first slots, in order.
template <class Slot, class Record, class OnClick>
void ShowAll(Qv::LocalObjectPool<Slot>& pool, const std::vector<Record>& records, OnClick onClick,
             const std::vector<std::string>& tokenIds = {}) {
  // The pool is sized first so that each index used below has a slot.
  pool.ChangeObjectCount(static_cast<int>(records.size()));
  for (int k = 0; k < std::ssize(records); ++k) {
    const Ref<Slot> slot = pool.Item(k);
    slot->Init(records[k], onClick);
    // The id is set even when there is none, so a reused slot does not keep the token of an
    // earlier record. The own-items panel passes no ids and relies on this.
    slot->SetTokenID(k < std::ssize(tokenIds) ? tokenIds[k] : std::string());
  }
}

}  // namespace

void UIPopup_Archives::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_slotEquipPrefab, m_slotActorPrefab, m_input_MyAddress, m_btnCopyAddr, m_panelGetRecord, m_getContentRoot,
         m_panelRecord, m_recordContentRoot, m_panelRecordHistroy, m_histroyConetnRoot, m_recordHistory, m_btnGetRecord,
         m_btnRecord, m_btnRecordHistroy, m_btnPanelRefresh);
  OPTIONAL_FIELDS(f, m_panelMyAddress, m_textMyAddr, m_emptyNotice, m_emptyNoticeText);
}

void UIPopup_Archives::OnAwake() {
  m_poolEquip[0].Init(m_slotEquipPrefab, m_getContentRoot);
  m_poolActor[0].Init(m_slotActorPrefab, m_getContentRoot);
  // The own-items panel clones the same templates under its own root.
  m_poolEquip[1].Init(m_slotEquipPrefab, m_recordContentRoot);
  m_poolActor[1].Init(m_slotActorPrefab, m_recordContentRoot);
  m_poolHistory.Init(m_recordHistory, m_histroyConetnRoot);
  // This listener is added once and stays, unlike the four that OnOpen adds and OnClose removes.
  // Added in OnOpen without a matching removal, it would reload the panel once more per press
  // after each opening.
  m_btnPanelRefresh->onClick.Add(this, &UIPopup_Archives::OnClick_PanelRefresh);
}

void UIPopup_Archives::OnOpen() {
  m_btnCopyAddr->onClick.Add(this, &UIPopup_Archives::OnClick_CopyAddr);
  m_btnGetRecord->onClick.Add(this, &UIPopup_Archives::OnClick_GetRecord);
  m_btnRecord->onClick.Add(this, &UIPopup_Archives::OnClick_Record);
  m_btnRecordHistroy->onClick.Add(this, &UIPopup_Archives::OnClick_RecrodHistory);
  // The address of an earlier opening is dropped before the new request, so a failed reply leaves
  // it empty and OnResponse_MyWalletAddress loads no panel.
  m_myWalletAddr.clear();
  m_input_MyAddress->SetTextSilently("");
  Refresh();
  MyAddressSetting();
}

void UIPopup_Archives::OnClose() {
  m_btnCopyAddr->onClick.Remove(this, &UIPopup_Archives::OnClick_CopyAddr);
  m_btnGetRecord->onClick.Remove(this, &UIPopup_Archives::OnClick_GetRecord);
  m_btnRecord->onClick.Remove(this, &UIPopup_Archives::OnClick_Record);
  m_btnRecordHistroy->onClick.Remove(this, &UIPopup_Archives::OnClick_RecrodHistory);
}

void UIPopup_Archives::OnFrame() {
  // The field shows the address; it cannot be edited into a shorter one.
  const std::string& shown = m_input_MyAddress->GetText();
  // With a 42-character address, deleting one character leaves 41 and the stored address is put
  // back. Until the address arrives, short typed text is replaced by the empty one. The second
  // test avoids setting the same text again in every frame.
  if (Strings::Utf16Length(shown) < kShortestAddress && shown != m_myWalletAddr) {
    m_input_MyAddress->SetTextSilently(m_myWalletAddr);
  }
}

void UIPopup_Archives::MyAddressSetting() {
  UserDataManager::MyUserData()->GetMyWalletAddr({this, &UIPopup_Archives::OnResponse_MyWalletAddress});
}

void UIPopup_Archives::OnResponse_MyWalletAddress(Ptr<ServerResponse_GetMyWalletAddr> pReply) {
  if (!pReply) return;
  if (pReply->IsSuccess()) {
    m_myWalletAddr = pReply->addr;
    m_input_MyAddress->SetTextSilently(Format("{0}", m_myWalletAddr));
  }
  // Raising the button's own event takes the same path as a press. OnClose has removed the
  // listener, so a reply that comes after closing loads nothing.
  if (!m_myWalletAddr.empty()) m_btnGetRecord->onClick();
}

void UIPopup_Archives::OnClick_CopyAddr() {
  // The stored address is copied and not the field's text, because OnFrame puts back only text
  // that is too short.
  Platform::Get().SetClipboardText(m_myWalletAddr);
  if (const auto toast = QvUIManager::OpenPopupWithoutEffect("UIPopup_BarNotice").As<UIPopup_BarNotice>()) {
    toast->AutoCloseSet(Localised("Archive_Text_Address_Copied"));
  }
}

void UIPopup_Archives::ShowPanel(eArchivePanel ePanel) {
  // The order matters: Refresh sets the buttons from m_nowPanel and hides all three panels, so the
  // panel is noted before it and shown after it.
  m_nowPanel = ePanel;
  Refresh();
  SafeActive(m_panelGetRecord, ePanel == eArchivePanel::GETRECORD);
  SafeActive(m_panelRecord, ePanel == eArchivePanel::RECORD);
  SafeActive(m_panelRecordHistroy, ePanel == eArchivePanel::RECORDHISTORY);
}

void UIPopup_Archives::OnClick_GetRecord() {
  ShowPanel(eArchivePanel::GETRECORD);
  GetRecordSetting();
}

void UIPopup_Archives::OnClick_Record() {
  ShowPanel(eArchivePanel::RECORD);
  RecordSetting();
}

void UIPopup_Archives::OnClick_RecrodHistory() {
  ShowPanel(eArchivePanel::RECORDHISTORY);
  RecordHistorySetting();
}

void UIPopup_Archives::OnClick_PanelRefresh() {
  // The current panel's own button is disabled, so this is the way to load it again. It runs the
  // same handler as that button and so clears and fills the panel in the same order.
  switch (m_nowPanel) {
    case eArchivePanel::GETRECORD: return OnClick_GetRecord();
    case eArchivePanel::RECORD: return OnClick_Record();
    case eArchivePanel::RECORDHISTORY: return OnClick_RecrodHistory();
  }
}

void UIPopup_Archives::Refresh() {
  // The notice stays hidden until the panel's list is known; otherwise it would show while a
  // request is still under way.
  SafeActive(m_emptyNotice, false);
  SafeActive(m_panelGetRecord, false);
  SafeActive(m_panelRecord, false);
  SafeActive(m_panelRecordHistroy, false);
  ChangeButtonState();
  // RecordSetting only appends to the equipment and character lists, so without this each visit to
  // its panel would list the same things once more.
  m_equipList.clear();
  m_actorList.clear();
  m_myArchivesList.clear();
}

void UIPopup_Archives::ChangeButtonState() {
  m_btnGetRecord->SetInteractable(m_nowPanel != eArchivePanel::GETRECORD);
  m_btnRecord->SetInteractable(m_nowPanel != eArchivePanel::RECORD);
  m_btnRecordHistroy->SetInteractable(m_nowPanel != eArchivePanel::RECORDHISTORY);
}

void UIPopup_Archives::GetRecordSetting() {
  // Emptying the pools before the request removes the old slots during the wait. It also makes the
  // count in ShowEmptyNotice zero if the reply fails.
  m_poolEquip[0].ChangeObjectCount(0);
  m_poolActor[0].ChangeObjectCount(0);
  UserDataManager::MyUserData()->GetNftList({this, &UIPopup_Archives::OnResponse_MyRecordInventory});
}

void UIPopup_Archives::OnResponse_MyRecordInventory(Ptr<ServerResponse_GetNftList> pReply) {
  if (!pReply || !pReply->IsSuccess() || pReply->nfts.empty()) return ShowEmptyNotice();
  // Two quick refreshes can bring two replies; clearing here makes the later one replace the list
  // instead of doubling it.
  m_myArchivesList.clear();
  for (const auto& token : pReply->nfts) {
    if (!token) continue;
    // A token that names both is taken as a piece, and one that names neither is left out. Each
    // stored entry therefore has exactly one of the two pointers, which SetGetRecordObjectPool
    // relies on.
    if (token->equipment) {
      m_myArchivesList.emplace_back(token->equipment, nullptr, token->tokenId);
    } else if (token->character) {
      m_myArchivesList.emplace_back(nullptr, token->character, token->tokenId);
    }
  }
  SetGetRecordObjectPool();
  ShowEmptyNotice();
}

// Splits the mixed list by slot type and keeps each id at the same index as its record. Tokens
// piece A (7), character B (8), piece C (9) become pieces A, C with ids 7, 9 and characters B with
// id 8.
void UIPopup_Archives::SetGetRecordObjectPool() {
  std::vector<Ptr<ServerData_Item_Equip>> pieces;
  std::vector<Ptr<ServerData_Actor>> characters;
  std::vector<std::string> pieceTokens, characterTokens;
  for (const MyArchives& token : m_myArchivesList) {
    if (token.m_myEquipData) {
      pieces.push_back(token.m_myEquipData);
      pieceTokens.push_back(token.m_tokenID);
    } else {
      characters.push_back(token.m_myActorData);
      characterTokens.push_back(token.m_tokenID);
    }
  }
  ShowAll(m_poolEquip[0], pieces, UIList_Slot_ItemEquip::ClickCallback(this, &UIPopup_Archives::OnClick_RecordEquip),
          pieceTokens);
  ShowAll(m_poolActor[0], characters, UIList_Slot_Actor::ClickCallback(this, &UIPopup_Archives::OnClick_RecordActor),
          characterTokens);
}

// Works from user data already held, without a request, so the slots and the notice are settled
// before it returns. The lists must be empty on entry, which ShowPanel sees to.
void UIPopup_Archives::RecordSetting() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  for (const auto& piece : me->ItemListEquips()) {
    const auto row = GameTable_Item::Instance()->FindItemData(piece->tId, false).As<GameItemData_Equipment>();
    // A piece without an equipment row in the item table is skipped, as is one whose exclusive
    // field is empty.
    if (row && !row->exclusive.empty()) m_equipList.push_back(piece);
  }
  for (const auto& character : me->CharacterList()) {
    if (character->GetCharacterRarity() >= kRecordableRarity) m_actorList.push_back(character);
  }
  SetRecordObjectPool();
  ShowEmptyNotice();
}

void UIPopup_Archives::SetRecordObjectPool() {
  ShowAll(m_poolEquip[1], m_equipList,
          UIList_Slot_ItemEquip::ClickCallback(this, &UIPopup_Archives::OnClick_RecordEquip));
  ShowAll(m_poolActor[1], m_actorList, UIList_Slot_Actor::ClickCallback(this, &UIPopup_Archives::OnClick_RecordActor));
}

void UIPopup_Archives::RecordHistorySetting() {
  m_poolHistory.ChangeObjectCount(0);
  UserDataManager::MyUserData()->GetNftLog("", {this, &UIPopup_Archives::OnResponse_GetNFTLog});
}

std::vector<Ptr<ServerData_NftLogItemData>> UIPopup_Archives::ShownLog(
    const std::vector<Ptr<ServerData_NftLogItemData>>& logs) {
  std::stack<Ptr<ServerData_NftLogItemData>> waiting;
  // With 25 entries this starts at index 5 and keeps 5 to 24. The size test comes first because
  // subtracting from a smaller unsigned size would wrap to a huge index.
  const size_t first = logs.size() > kLogEntries ? logs.size() - kLogEntries : 0;
  for (size_t i = first; i < logs.size(); ++i) {
    if (logs[i]) waiting.push(logs[i]);
  }
  std::vector<Ptr<ServerData_NftLogItemData>> shown;
  // Popping the stack turns the order round, so the last entry of the reply comes out first. The
  // limit was applied before this filter: if 3 of the last 20 entries name nothing, 17 rows are
  // shown and older ones do not fill in.
  for (; !waiting.empty(); waiting.pop()) {
    if (waiting.top()->character || waiting.top()->equipment) shown.push_back(waiting.top());
  }
  return shown;
}

void UIPopup_Archives::OnResponse_GetNFTLog(Ptr<ServerResponse_GetNftLog> pReply) {
  // A missing, failed or empty reply skips the rows; RecordHistorySetting has already emptied the
  // pool, so the notice then appears.
  if (pReply && pReply->IsSuccess() && !pReply->logs.empty())
    SetHistoryObjectPool(ShownLog({pReply->logs.begin(), pReply->logs.end()}));
  ShowEmptyNotice();
}

// Counts the slots in use on the current panel, so it must run after the pools are filled. The
// text is chosen even when the notice stays hidden.
void UIPopup_Archives::ShowEmptyNotice() {
  int shown = 0;
  switch (m_nowPanel) {
    case eArchivePanel::GETRECORD:
      shown = m_poolEquip[0].ActivatedCount() + m_poolActor[0].ActivatedCount();
      if (m_emptyNoticeText) m_emptyNoticeText->SetKey("Archive_Empty_Tokens");
      break;
    case eArchivePanel::RECORD:
      shown = m_poolEquip[1].ActivatedCount() + m_poolActor[1].ActivatedCount();
      if (m_emptyNoticeText) m_emptyNoticeText->SetKey("Archive_Empty_Own");
      break;
    case eArchivePanel::RECORDHISTORY:
      shown = m_poolHistory.ActivatedCount();
      if (m_emptyNoticeText) m_emptyNoticeText->SetKey("Archive_Empty_Log");
      break;
  }
  SafeActive(m_emptyNotice, shown == 0);
}

void UIPopup_Archives::SetHistoryObjectPool(const std::vector<Ptr<ServerData_NftLogItemData>>& shown) {
  m_poolHistory.ChangeObjectCount(static_cast<int>(shown.size()));
  for (int i = 0; i < std::ssize(shown); ++i) {
    // The entries are dereferenced unchecked; ShownLog has already dropped the null ones.
    const ServerData_NftLogItemData& entry = *shown[i];
    m_poolHistory.Item(i)->Init(entry.equipment, entry.character, entry.tonft, entry.timemillis, entry.addr);
  }
}

void UIPopup_Archives::OnClick_RecordEquip(Ref<UIList_Slot_ItemEquip> pSlot) {
  const auto details = QvUIManager::OpenPopup<UIPopup_RecordItemInfo>();
  if (!details || !pSlot) return;
  // The panel is handed over before EquipInit, because that call sets up the buttons according to
  // the panel. OnClick_RecordActor keeps the same order.
  details->SetPanelState(m_nowPanel);
  details->EquipInit(pSlot->CurItem(), pSlot->TokenID(), "");
}

void UIPopup_Archives::OnClick_RecordActor(Ref<UIList_Slot_Actor> pSlot) {
  const auto details = QvUIManager::OpenPopup<UIPopup_RecordItemInfo>();
  if (!details || !pSlot) return;
  details->SetPanelState(m_nowPanel);
  details->ActorInit(pSlot->CurActor(), pSlot->TokenID(), "");
}
