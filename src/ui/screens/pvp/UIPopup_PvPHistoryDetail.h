#pragma once

#include <vector>

#include "framework/presentation/popup/UIPopup.h"

class Button;
class Image;
class Text;
class UIList_Slot_Actor;
struct PvPHistoryDetail;

/// One past arena fight: both squads and their power, who attacked and who won. A player who was attacked by someone
/// who now ranks no lower may take revenge.
class UIPopup_PvPHistoryDetail : public Qv::UIPopup {
  COMPONENT(UIPopup_PvPHistoryDetail, Qv::UIPopup)

  /// Revenge is offered up to this rank.
  static constexpr int PVPRANK_MAX_COUNT = 10000;

  void Describe(Fields& f) override;

  void Init(Ptr<PvPHistoryDetail> pDetail);
  void Refresh();
  void OnClick_Revenge();

 protected:
  void OnAwake() override;
  void OnTextSetting() override;

 private:
  void ShowPowers();

  Ref<Text> m_userNickName, m_opponentNickName, m_userCP, m_opponentCP;
  std::vector<Ref<UIList_Slot_Actor>> m_myTeam, m_opponentTeam;
  Ref<Image> m_userVictory, m_userLose, m_opponentVictory, m_opponentLose;
  Ref<SceneObject> m_userAtk, m_userDef, m_opponentAtk, m_opponentDef;
  Ref<SceneObject> m_arrow;
  Ref<Button> m_revenge, m_okay;
  Ptr<PvPHistoryDetail> m_historyDetail;
};
