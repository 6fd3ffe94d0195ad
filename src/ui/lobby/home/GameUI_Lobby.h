#pragma once

#include "engine/ui/Forward.h"
#include "framework/core/shell/SingletonBehaviour.h"

class FullUserData;

/// The home screen: how far the player has come, the main quest, their ranks, and the lessons that begin here.
/// It is enabled anew each time that a full screen stops covering it.
class GameUI_Lobby : public Qv::LocalBehaviour<GameUI_Lobby> {
  COMPONENT(GameUI_Lobby, Qv::LocalBehaviour<GameUI_Lobby>)

  /// The last stage cleared on the hardest difficulty that has a clear, such as "Hard 2-5".
  static std::string LastProgressText(const FullUserData& me);

  void SetUserArenaRanks();
  void SetArenaRank();

  void Describe(Fields& f) override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnAwake() override;

 private:
  void OnClickMission();
  void OnClickSubscribe();
  void StartLessons();
  void InitMyQuest();
  void StageSearch();
  Routine UpdateRank();

  Ref<Button> _btn_Subscribe, _mission, _btn_RewardVideo;
  Ref<Text> m_text_pvpRank, m_text_LeagueRank, m_stageText;
  Ref<SceneObject> _questScenario;
  RoutineHandle m_setArenaRankCor;
};
