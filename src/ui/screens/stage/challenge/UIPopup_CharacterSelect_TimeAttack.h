#pragma once

#include <string>
#include <vector>

#include "ui/screens/stage/ready/UIPopup_CharacterSelect.h"

class TimeAttackData;
class UIElement_SquadView_TimeAttack;
struct ServerData_Actor_Client;
struct ServerData_TimeAttackState;

/// The time attack's team-ready screen: the stage, its best score, and the stage's own squad, in which every member
/// that another stage's record already uses is marked and bars the start.
class UIPopup_CharacterSelect_TimeAttack : public UIPopup_CharacterSelect {
  COMPONENT(UIPopup_CharacterSelect_TimeAttack, UIPopup_CharacterSelect)

  /// Whether to start, the concentrates, the striker, and the squad.
  using TimeAttackCallback =
      Callback<bool, std::vector<std::string>, Ptr<UserData>, std::vector<Ptr<ServerData_Actor_Client>>>;

  void SetStageData(Ptr<SubStageTableData> pStageData, eGameRuleType::e eCurRuleType, TimeAttackCallback pCallback,
                    Callback<> pClickSweep);
  void SetStageInfo(Ptr<TimeAttackData> pTimeAttackData, int64_t nBestScore);
  void CheckSquad();
  /// No member of the squad is used by another stage's record.
  bool CanTimeAttack() const;
  /// Whether the squad differs from the one in this stage's record.
  bool CheckNew() const;

  void Describe(Fields& f) override;

 protected:
  void OnRefreshSquad() override;
  void OnClickStart() override;
  void StartGame() override;

 private:
  Ref<UIElement_SquadView_TimeAttack> Viewer() const;
  std::vector<Ptr<ServerData_Actor_Client>> CurrentSquad() const;
  Ptr<ServerData_TimeAttackState> OwnRecord() const;

  Ref<Text> m_stageBestScore;
  std::vector<Ref<Image>> m_exceptionList;
  Ptr<TimeAttackData> m_timeAttackData;
  TimeAttackCallback m_callback;
};
