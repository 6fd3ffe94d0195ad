#pragma once

#include "ui/screens/store/UIPopup_RandomBoxResult.h"

class Button;
class Image;
struct ServerData_AIRankEndInfo;

/// Tells how a season of the league has ended, from the old tier to the new one, or the final rank and best score of a
/// season of time attack, over the season's rewards.
class UIPopup_SettlementLeagueReward : public UIPopup_RandomBoxResult {
  COMPONENT(UIPopup_SettlementLeagueReward, UIPopup_RandomBoxResult)

  void Init(Ptr<ServerData_AIRankEndInfo> pRecord, Ptr<ServerData_CoreData> pReward);
  void OnClickNextStep();

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<SceneObject> _prevLeague, _currLeague;
  Ref<Text> _prevLeagueName, _prevLeagueScore, _currLeagueName, _currLeagueScore;
  Ref<Image> _prevLeagueIcon, _currLeagueIcon;
  Ref<Button> _nextStep;
  Ref<Text> _prevTimeAttackRank, _prevTimeAttackBestScore;
};
