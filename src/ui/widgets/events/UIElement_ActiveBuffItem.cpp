/*
 * Draws an icon for each buff item that is switched on for one game mode, and opens the picker for
 * that mode. Init must come before ShowActiveBuff, as it sets up the image pool and the mode that
 * the saved options are asked for. The picker gets the same mode.
 */
#include "ui/widgets/events/UIElement_ActiveBuffItem.h"

#include "game/Shortcuts.h"
#include "game/content/items/GameTable_Item.h"
#include "startup/OptionManager.h"
#include "ui/screens/stage/ready/UIPopup_ActiveBuffItem.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIElement_ActiveBuffItem)

void UIElement_ActiveBuffItem::Describe(Fields& f) {
  FIELDS(f, m_buffActiveBtn, m_contentRoot_BuffItem, m_contentInstance_BuffItem, m_activeBuffBtnBG, m_activeBuffImgs);
}

void UIElement_ActiveBuffItem::OnStart() {
  m_buffActiveBtn->onClick.Add(this, &UIElement_ActiveBuffItem::OnClick_ActiveBuff);
}

void UIElement_ActiveBuffItem::Init(eGameRuleType::e eRuleType) {
  m_objectPool_ActiveBuff.Init(m_contentInstance_BuffItem, m_contentRoot_BuffItem);
  m_curRuleType = eRuleType;
}

void UIElement_ActiveBuffItem::ShowActiveBuff() {
  const auto options = OptionManager::Instanced();
  if (!options) return;
  const std::vector<BuffItemState> active = options->GetActiveBuffList(m_curRuleType);
  // The pool is sized to the list first, so that image i and buff i share an index.
  m_objectPool_ActiveBuff.ChangeObjectCount(static_cast<int>(active.size()));
  for (int i = 0; i < m_objectPool_ActiveBuff.ActivatedCount(); ++i) {
    const auto item = GameTable_Item::Instance()->FindItemData(active[i].m_tid);
    // An item missing from the table clears the sprite, as a pooled image may still carry an
    // earlier one.
    m_objectPool_ActiveBuff.Item(i)->SetSprite(item ? SpriteOf(item->iconData) : nullptr);
  }
  // Needs two sprites in the list, since at() throws for a missing index.
  m_activeBuffBtnBG->SetSprite(m_activeBuffImgs.at(active.empty() ? 0 : 1));
}

void UIElement_ActiveBuffItem::OnClick_ActiveBuff() {
  const auto picker = Qv::Utils::OpenScreen<UIPopup_ActiveBuffItem>();
  if (!picker) return;
  picker->Refresh(m_curRuleType);
  picker->InitUI();
}
