#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class MissionTableData_Quest;

/// A compact line for one goal of the main quest.
class UIList_QusetState : public Component {
  COMPONENT(UIList_QusetState, Component)

  /// Also forgets the shortcut.
  void Init(const MissionTableData_Quest& pQuest, int64_t nCurrent, int nTotal);
  void ShowQuickButton(bool bShow);
  void OnClick_QuickMove(const Callback<>& action);
  void RemoveAll_AddListener();

  void Describe(Fields& f) override;

 private:
  Ref<Text> m_textMission;
  Ref<Image> m_fileAmount;
  Ref<Text> m_qusetPercent;
  Ref<Button> m_btn_QuickMove;
};
