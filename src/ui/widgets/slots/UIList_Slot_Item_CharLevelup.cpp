/*
 * Lets the player pick units of one owned material, one per tap, and put them back with a second
 * button. Init_Material resets the slot, then reads the owned count that limits the picking.
 * MatSelect and CancelMatSelect change the count in m_itemInfo, redraw it and then tell the host
 * through m_callback. The host can set the experience cap flag, which turns taps into a notice.
 */
#include "ui/widgets/slots/UIList_Slot_Item_CharLevelup.h"

#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/items/GameItemData.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/slots/TutorialReports.h"

using namespace Drawing;

DEFINE_COMPONENT(UIList_Slot_Item_CharLevelup)

void UIList_Slot_Item_CharLevelup::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, m_removeBtn, m_selectMatCount, m_disable);
}

void UIList_Slot_Item_CharLevelup::OnWake() {
  Base::OnWake();
  Qv::UIUtils::SafeAddClickEvent(m_removeBtn, {this, &UIList_Slot_Item_CharLevelup::CancelMatSelect});
}

// With both counts at 0, neither picking nor cancelling gets as far as the callback that is
// emptied here.
void UIList_Slot_Item_CharLevelup::Refresh() {
  m_itemInfo = {};
  m_isMaxExp = false;
  m_callback = {};
  m_curItemData = nullptr;
  m_isNoticeEnd = true;
  ShowSelection();
  SafeActive(m_disable, false);
}

// The item must not be null, as its id is read below. Refresh has to come first, because it would
// wipe the callback and the item.
void UIList_Slot_Item_CharLevelup::Init_Material(Ptr<GameItemData> pItem, ChangeCallback pCallback) {
  Refresh();
  m_callback = std::move(pCallback);
  m_curItemData = pItem;
  Init(pItem);

  const auto stack = UserDataManager::MyUserData()->GetMaterialItemState(pItem->TId());
  // Having no stack of the material counts as owning 0, which disables the slot.
  m_itemInfo.ownedCount = stack ? static_cast<int>(stack->stackCount) : 0;
  m_itemInfo.isEnable = m_itemInfo.ownedCount > 0;
  SetButtonEnable(m_itemInfo.isEnable);
  SafeActive(m_disable, !m_itemInfo.isEnable);
  SafeSetText(_reinforce, Format("x {0:N0}", m_itemInfo.ownedCount));
}

void UIList_Slot_Item_CharLevelup::OnClickButton() {
  if (m_curItemData) MatSelect();
}

// The tutorial hears of the tap even if nothing gets picked. With 3 units owned, three taps each
// raise the count and call the host, and a fourth changes nothing.
void UIList_Slot_Item_CharLevelup::MatSelect() {
  ReportToTutorial(eTutorialSequence::Character_LevelUp, {eTutorialCondition::Select_Character_LevelUp_Material,
                                                          eTutorialCondition::Select_Character_LevelUp_Material_Done});
  if (m_isMaxExp) return AnnounceLevelCap();
  if (m_itemInfo.nowSelectedCount >= m_itemInfo.ownedCount) return;
  ++m_itemInfo.nowSelectedCount;
  ShowSelection();
  m_callback(this);
}

// Units cannot be put back while the level-up tutorial is pending. The cap flag is not checked, so
// at the cap they still can.
void UIList_Slot_Item_CharLevelup::CancelMatSelect() {
  if (IsTutorialPending(eTutorialSequence::Character_LevelUp) || m_itemInfo.nowSelectedCount < 1) return;
  --m_itemInfo.nowSelectedCount;
  ShowSelection();
  m_callback(this);
}

void UIList_Slot_Item_CharLevelup::ShowSelection() {
  // The focused slot must go on taking taps, or only one unit could be picked.
  SetFocus(m_itemInfo.nowSelectedCount > 0, false);
  SafeSetText(m_selectMatCount, Amount(m_itemInfo.nowSelectedCount));
}

void UIList_Slot_Item_CharLevelup::AnnounceLevelCap() {
  // One notice at a time: further taps are swallowed until the popup's callback reports the end,
  // or Refresh resets the flag.
  if (!m_isNoticeEnd) return;
  m_isNoticeEnd = false;
  Qv::QvUIManager::OpenPopup<UIPopup_BarNotice>()->AutoCloseSet(Localised("Character_Text_Level_Capped"),
                                                                {this, [this](bool ended) { m_isNoticeEnd = ended; }});
}
