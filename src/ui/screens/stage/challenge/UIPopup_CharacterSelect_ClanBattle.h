#pragma once

#include "ui/screens/stage/ready/UIPopup_CharacterSelect.h"

/// The clan battle's team-ready screen: the player's score, the time left in the season, and a practice start that
/// spends no ticket. Once the season is over nothing starts.
class UIPopup_CharacterSelect_ClanBattle : public UIPopup_CharacterSelect {
  COMPONENT(UIPopup_CharacterSelect_ClanBattle, UIPopup_CharacterSelect)

  void SetStageData(Ptr<SubStageTableData> pStageData, eGameRuleType::e eCurRuleType, StartCallback pCallback,
                    Callback<> pClickSweep) override;
  void SetStageInfo(int64_t nScore);
  /// Shows the settlement toast when the season is over.
  static bool IsFinishClanBattle();

  /// Whether the start spends a ticket; read by the opener's start callback.
  bool useTicket = true;

  void Describe(Fields& f) override;
  void OnEnable() override { useTicket = true; }
  void OnFixedStep() override;

 protected:
  void OnAwake() override;
  void OnRefreshSquad() override { Base::OnRefreshSquad(); }
  void OnClickStart() override;

 private:
  void OnClickPracticeStart();

  Ref<SceneObject> scorePanel;
  Ref<Text> myScore, clanBattleExplain, score, _leastSeasonTime;
  Ref<Button> _btn_Start_Practice;
};
