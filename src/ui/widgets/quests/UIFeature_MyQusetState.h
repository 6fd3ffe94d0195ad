#pragma once

#include <vector>

#include "base/Curve.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class MissionTableData_Quest;
class UIList_QusetState;
struct ServerData_MissionData_RewardTypeINT;
struct ServerResponse_RandomBox;

ENUM(eQuestState, Proceeding, AllClear);

/// The main quest at a glance, in the lobby and on the loading screen: the next two goals, or the episode's reward.
class UIFeature_MyQusetState : public Component {
  COMPONENT(UIFeature_MyQusetState, Component)

  /// On the loading screen there are no shortcuts and no folding, and the host calls `InitMyQuest`.
  bool IsLoading() const { return m_isLoading; }
  void SetIsLoading(bool bLoading) { m_isLoading = bLoading; }
  void InitMyQuest();
  /// Episodes count from 0.
  void QuestStateRefresh(int nEpisode);

  void SetButtonFold() { StartRoutine(Slide(!m_isFold)); }
  void OnClickReceiveBtn();
  static void OnClickListItem(const std::string& szMission);
  void OnResponseRewardQuest(Ptr<ServerResponse_RandomBox> pResponse);

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CheckQuest(int nEpisode, int nShownLines, eQuestState eState);
  void SetQusetElement(int nLine, const MissionTableData_Quest& pQuest, int64_t nProgress);
  /// The player's total, for a mission that counts what was done before it began.
  static Ptr<ServerData_MissionData_RewardTypeINT> CheckTotalData(const std::string& szMission);
  void TurnArrow(bool folded);
  Routine Slide(bool folds);

  Ref<SceneObject> m_panel_QuestState;
  std::vector<Ref<UIList_QusetState>> m_uIList_Quest_State;
  Ref<SceneObject> m_panel_QuestComplete;
  Ref<Text> m_text_Complete;
  Ref<Button> m_btn_ReceiveReward, m_btn_Fold;
  /// Only its length matters.
  Curve m_btn_Curve = Curve::Linear();
  /// What folding moves.
  Ref<RectTransform> m_slider;
  Vector2 m_unfoldPos, m_foldPos;
  float m_speed = 0.1f;
  Ref<Image> m_arrow;

  bool m_isFold = false;
  int _lastEpisodeGroup = 0;
  bool m_isLoading = false;
};
