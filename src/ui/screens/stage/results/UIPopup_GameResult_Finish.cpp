/*
 * Shows the end of a clan battle run in two steps. Init chooses the box for in or out of season,
 * sets the scores to zero and begins the shared ending flow; SetResultPacket later fills in the
 * scores and ends the wait. Init must come first, as it would otherwise wipe the scores and raise
 * the wait again.
 */
#include "ui/screens/stage/results/UIPopup_GameResult_Finish.h"

#include "engine/ui/UI.h"
#include "game/content/seasons/GameTable_ClanBattle.h"
#include "net/calls/SweepCalls.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_GameResult_Finish)

void UIPopup_GameResult_Finish::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _obj_scoreBox, _obj_noSeasonBox, _score, _bestScore, _totalScore);
}

void UIPopup_GameResult_Finish::Init(ResultCallback pCallback, eStageType::e eType, Ptr<SubStageTableData> pStage) {
  _waitForMainTween = true;
  SafeActive(_btn_continue, false);
  const bool inSeason = GameTable_ClanBattle::GetIsSeasonTime();
  _obj_scoreBox->SetActive(inSeason);
  _obj_noSeasonBox->SetActive(!inSeason);
  SetClanBattleScore(0, 0, 0);
  Begin(std::move(pCallback), eType, std::move(pStage));
}

void UIPopup_GameResult_Finish::SetResultPacket(Ptr<ServerResponse_ClanBattleFinish> pResult) {
  // Cleared before the reply is examined, so a missing reply or state also ends the wait, with
  // zeros for scores.
  _waitForMainTween = false;
  const Ptr<ServerData_ClanBattleState> state = pResult ? pResult->ClanBattleState : nullptr;
  if (!state) return SetClanBattleScore(0, 0, 0);
  SetClanBattleScore(state->score, state->bestScore, state->totalScore);
}

void UIPopup_GameResult_Finish::SetClanBattleScore(int64_t nScore, int64_t nBestScore, int64_t nTotalScore) {
  _score->SetText(Amount(nScore));
  _bestScore->SetText(Amount(nBestScore));
  _totalScore->SetText(Amount(nTotalScore));
}
