/*
 * Lists the usable buff items that the player owns, one row each, and saves the rows' switches
 * when the player applies them. Refresh has to run before InitUI, because it creates the rows into
 * which InitUI loads the saved switches. In this code, only OnClickApply writes the switches to
 * the settings. After that it has the open team-ready screen redraw its icons.
 */
#include "ui/screens/stage/ready/UIPopup_ActiveBuffItem.h"

#include "engine/ui/UI.h"

#include <typeinfo>

#include "battle/modes/RuleManager.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/items/GameItemData.h"
#include "game/content/items/GameTable_Item.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ItemRecords.h"
#include "startup/OptionManager.h"
#include "ui/screens/stage/ready/UIPopup_CharacterSelect.h"
#include "ui/screens/store/UIPopup_Store.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/events/EventRows.h"

using namespace Qv;
using namespace Drawing;

DEFINE_COMPONENT(UIPopup_ActiveBuffItem)

void UIPopup_ActiveBuffItem::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_allSelectToggle, m_contentRoot, m_contentInstance, m_storeBtn, m_buffApplyBtn, m_noBuffText);
}

void UIPopup_ActiveBuffItem::OnAwake() {
  Base::OnAwake();
  m_allSelectToggle->SetOnSilently(false);
  m_storeBtn->onClick.Add(this, &UIPopup_ActiveBuffItem::OnClickStore);
  m_buffApplyBtn->onClick.Add(this, &UIPopup_ActiveBuffItem::OnClickApply);
  // The pool has to be set up before the first Refresh, which takes its rows from it.
  m_buffItemPool.Init(m_contentInstance, m_contentRoot);
}

void UIPopup_ActiveBuffItem::OnOpen() {
  Base::OnOpen();
  m_allSelectToggle->SetOnSilently(false);
  // The listener lives only from opening to closing, and AddUnique keeps it single if the popup
  // opens again without having closed.
  m_allSelectToggle->onValueChanged.AddUnique(this, &UIPopup_ActiveBuffItem::OnAllSelect);
}

void UIPopup_ActiveBuffItem::OnClose() {
  m_allSelectToggle->onValueChanged.Remove(this, &UIPopup_ActiveBuffItem::OnAllSelect);
  Base::OnClose();
}

void UIPopup_ActiveBuffItem::Refresh(eGameRuleType::e eRuleType) {
  m_buffItemList.clear();
  // Kept so that a click on a row can rebuild the list for the same mode.
  m_ruleType = eRuleType;
  const Ref<GameRule> running = RuleManager::RunningRule();
  // With no rule running, the exclusion check is made as for a battle that isn't nuclear.
  const bool nuclear = running && running->IsNuclearMode();
  const Ref<GameTable_Item> items = GameTable_Item::Instance();
  for (const auto& stack : UserDataManager::MyUserData()->ItemListBuffItem()) {
    if (!stack || items->CheckExclusion_BuffItem(eRuleType, stack->itemTid, nuclear)) continue;
    const Ptr<GameItemData> row = items->FindItemData(stack->itemTid, false);
    // An item that is missing from the table, or whose stack is used up, gets no row.
    if (!row || stack->stackCount <= 0) continue;
    const auto buff = row.As<GameItemData_BuffItem>();
    const GameItemData& item = *row;
    // The cast also accepts subclasses, so the exact type is compared too: an item of a class
    // derived from GameItemData_BuffItem is left out.
    if (!buff || typeid(item) != typeid(GameItemData_BuffItem)) continue;
    // Two stacks of the same item share one row.
    if (std::ranges::find(m_buffItemList, buff) != m_buffItemList.end()) continue;
    m_buffItemList.push_back(buff);
  }

  // The pool gets exactly one row per item, so an index means the same in both: three items use
  // rows 0 to 2.
  m_buffItemPool.ChangeObjectCount(static_cast<int>(m_buffItemList.size()));
  for (size_t index = 0; index < m_buffItemList.size(); ++index) {
    const Ref<UIList_BuffItem> row = m_buffItemPool.Item(static_cast<int>(index));
    row->SetData(m_buffItemList[index]);
    row->onClicked = {this, &UIPopup_ActiveBuffItem::OnClickRow};
    row->SetFocus(m_buffItemList[index] == m_selectedBuff);
  }
  SafeActive(m_noBuffText, m_buffItemList.empty());
}

// Loads the saved switches into the rows that Refresh made. An item with no saved entry keeps the
// switch that its row already has.
void UIPopup_ActiveBuffItem::InitUI() {
  const Ref<OptionManager> options = OptionManager::Instanced();
  for (int index = 0; index < m_buffItemPool.ActivatedCount(); ++index) {
    const Ref<UIList_BuffItem> row = m_buffItemPool.Item(index);
    row->SetFocus(false);
    if (!options || !row->BuffItem()) continue;
    const auto& saved = OptionManager::State()->m_buffItemStateList;
    const auto found = std::ranges::find(saved, row->BuffItem()->TId(), &BuffItemState::m_tid);
    if (found != saved.end()) row->SetToggleImg(found->m_isBuffOn);
  }
}

void UIPopup_ActiveBuffItem::OnClickRow(Ptr<GameItemData_BuffItem> pItem) {
  // A second click on the selected row clears the selection. The rebuild then moves the focus
  // mark.
  m_selectedBuff = pItem == m_selectedBuff ? nullptr : pItem;
  Refresh(m_ruleType);
}

void UIPopup_ActiveBuffItem::OnAllSelect(bool bOn) {
  for (int index = 0; index < m_buffItemPool.ActivatedCount(); ++index) m_buffItemPool.Item(index)->SetToggleImg(bOn);
}

void UIPopup_ActiveBuffItem::OnClickApply() {
  // The switches are saved before the team-ready screen is asked to redraw, as its icons follow
  // the settings.
  if (const Ref<OptionManager> options = OptionManager::Instanced()) {
    for (int index = 0; index < m_buffItemPool.ActivatedCount(); ++index) {
      const Ref<UIList_BuffItem> row = m_buffItemPool.Item(index);
      if (row->BuffItem()) options->SetComsumableBuffState(row->BuffItem()->TId(), row->IsBuffOn());
    }
  }
  // Only the plain team-ready screen shows the buffs; the forms of other modes have none.
  for (const Ref<UIPopup>& popup : QvUIManager::OpenedPopupList()) {
    // Compares the types themselves, so a screen derived from UIPopup_CharacterSelect doesn't
    // match.
    if (!popup || &popup->Type() != &UIPopup_CharacterSelect::StaticType()) continue;
    popup.As<UIPopup_CharacterSelect>()->ShowActiveBuff();
    break;
  }
  ClosePopup();
}

void UIPopup_ActiveBuffItem::OnClickStore() {
  if (const auto store = QvUIManager::OpenPopup<UIPopup_Store>("UIPopup_Store_Item")) store->OnClickCharge();
}
