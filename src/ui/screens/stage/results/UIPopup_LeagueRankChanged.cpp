/*
 * Fills the popup that reports a change of league tier. `Set` picks the heading and guide by
 * direction and takes name and icon from `pTier`, which must not be null because it is read
 * unchecked.
 */
#include "ui/screens/stage/results/UIPopup_LeagueRankChanged.h"

#include "engine/ui/UI.h"
#include "game/content/seasons/RankTableData.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_LeagueRankChanged)

void UIPopup_LeagueRankChanged::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _subject, _description, _leagueName, _leagueIcon);
}

void UIPopup_LeagueRankChanged::Set(bool bUp, Ptr<RankTierData> pTier) {
  _subject->SetKey(bUp ? "AIPVP_Text_League_Tier_Up" : "AIPVP_Text_League_Tier_Down");
  _description->SetKey(bUp ? "AIPVP_Text_League_Tier_Up_Guide" : "AIPVP_Text_League_Tier_Down_Guide");
  _leagueIcon->SetSprite(SpriteOf(pTier->tierIcon));
  _leagueName->SetKey(pTier->tierName);
}
