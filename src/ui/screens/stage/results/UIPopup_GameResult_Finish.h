#pragma once

#include "ui/screens/stage/results/UIPopup_GameResult_Ending.h"

class Text;
struct ServerResponse_ClanBattleFinish;

/// The end of a run in the clan battle. In season its scores follow with the server's reply.
class UIPopup_GameResult_Finish : public UIPopup_GameResult_Ending {
  COMPONENT(UIPopup_GameResult_Finish, UIPopup_GameResult_Ending)

  void Init(ResultCallback pCallback, eStageType::e eType, Ptr<SubStageTableData> pStage);
  void SetResultPacket(Ptr<ServerResponse_ClanBattleFinish> pResult);
  void SetClanBattleScore(int64_t nScore, int64_t nBestScore, int64_t nTotalScore);
  /// Until the scores are shown.
  bool WaitForMainTween() const { return _waitForMainTween; }

  void Describe(Fields& f) override;

 private:
  Ref<SceneObject> _obj_scoreBox, _obj_noSeasonBox;
  Ref<Text> _score, _bestScore, _totalScore;
  bool _waitForMainTween = false;
};
