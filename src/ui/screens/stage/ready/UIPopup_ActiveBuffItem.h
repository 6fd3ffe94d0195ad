#pragma once

#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/SystemEnums.h"

class GameItemData_BuffItem;
class UIList_BuffItem;

/// Switches the buff items for the next battle on and off: the ones the player owns that the coming mode allows. The
/// switches are kept in the settings, and the team-ready screen's icons follow them.
class UIPopup_ActiveBuffItem : public Qv::UIPopup {
  COMPONENT(UIPopup_ActiveBuffItem, Qv::UIPopup)

  void Refresh(eGameRuleType::e eRuleType);
  /// Sets each row's switch as the settings have it.
  void InitUI();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void OnClickRow(Ptr<GameItemData_BuffItem> pItem);
  void OnAllSelect(bool bOn);
  void OnClickApply();
  void OnClickStore();

  Ref<Toggle> m_allSelectToggle;
  Ref<RectTransform> m_contentRoot;
  Ref<UIList_BuffItem> m_contentInstance;
  Ref<Button> m_storeBtn, m_buffApplyBtn;
  Ref<Text> m_noBuffText;
  Qv::LocalObjectPool<UIList_BuffItem> m_buffItemPool;
  std::vector<Ptr<GameItemData_BuffItem>> m_buffItemList;
  Ptr<GameItemData_BuffItem> m_selectedBuff;
  eGameRuleType::e m_ruleType = eGameRuleType::Max;
};
