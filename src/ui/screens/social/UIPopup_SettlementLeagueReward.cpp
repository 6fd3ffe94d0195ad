/*
 * Fills the season summary from the ended season's record, then hands the rewards to the base
 * popup's OnOpen. The record's rank group chooses between two layouts: the league prepares the old
 * and the new tier together and shows the old one until the next-step button swaps them, while
 * time attack writes a rank and a score.
 */
#include "ui/screens/social/UIPopup_SettlementLeagueReward.h"

#include "engine/ui/UI.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/seasons/RankTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/records/RankingRecords.h"
#include "player/records/ServerData_CoreData.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_SettlementLeagueReward)

namespace {

void ShowTier(const Ptr<RankTierData>& tier, int score, Ref<Text> name, Ref<Text> scoreText, Ref<Image> icon) {
  SafeSetText(name, tier ? Localised(tier->tierName) : std::string());
  // Measured after the text is set, so that the width fits this tier's name.
  if (name) name->Transform()->SetWidth(name->PreferredWidth());
  SafeSetText(scoreText, Format("{0}", score));
  SafeSetImage(icon, tier ? SpriteOf(tier->tierIcon) : nullptr);
}

}  // namespace

void UIPopup_SettlementLeagueReward::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _prevLeague, _prevLeagueName, _prevLeagueScore, _prevLeagueIcon, _nextStep, _currLeague,
                  _currLeagueName, _currLeagueScore, _currLeagueIcon, _prevTimeAttackRank, _prevTimeAttackBestScore);
}

void UIPopup_SettlementLeagueReward::OnWake() {
  Base::OnWake();
  if (_nextStep) _nextStep->onClick.Add(this, &UIPopup_SettlementLeagueReward::OnClickNextStep);
}

void UIPopup_SettlementLeagueReward::Init(Ptr<ServerData_AIRankEndInfo> pRecord, Ptr<ServerData_CoreData> pReward) {
  // A null record, or one of another rank group, matches neither branch below, and the popup shows
  // just the rewards.
  const std::string rankId = pRecord ? std::string(pRecord->rankId) : std::string();
  const auto ranks = GameTable_Rank::Instance();
  if (pRecord && rankId == GameTable_EnvVars::GetVarString(eGameEnvVar::AIPVP_RANKGROUP_TID)) {
    SafeActive(_prevLeague, true);
    ShowTier(ranks->GetTierData(rankId, std::string(pRecord->tier)), pRecord->score, _prevLeagueName, _prevLeagueScore,
             _prevLeagueIcon);
    SafeActive(_currLeague, false);
    // A new score below 1 counts as not given, and the old one is used: 1200 followed by 0 shows
    // 1200 again. The new tier is found from this score, whereas the old tier is named in the
    // record.
    const int newScore = pRecord->newScore < 1 ? pRecord->score : pRecord->newScore;
    ShowTier(ranks->GetTierData(rankId, newScore), newScore, _currLeagueName, _currLeagueScore, _currLeagueIcon);
    SafeActive(_nextStep, true);
  } else if (pRecord && rankId == GameTable_EnvVars::GetVarString(eGameEnvVar::TIMEATTACK_RANKGROUP_TID)) {
    // Ranks and scores are whole numbers: grouped, without decimals.
    SafeSetText(_prevTimeAttackRank, Format("{0:N0}", pRecord->posRegion));
    SafeSetText(_prevTimeAttackBestScore, Format("{0:N0}", pRecord->prevScore));
  }
  OnOpen(pReward, "UI_Reward", true);
}

void UIPopup_SettlementLeagueReward::OnClickNextStep() {
  SafeActive(_prevLeague, false);
  SafeActive(_currLeague, true);
  SafeActive(_nextStep, false);
}
