/*
 * Draws the league ladder from the rank table and marks where the player's score lies. Refresh
 * reads the tiers and the score, cuts the tiers into leagues of equal length and gives each pooled
 * league widget a start position; the league widget then passes single tiers on to its range
 * widgets. The table has to run from low to high scores, since a league's span is taken from its
 * first and last tier.
 */
#include "ui/widgets/pvp/UIFeature_RankTierInfo.h"

#include "base/Format.h"
#include "engine/ui/UI.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/seasons/RankTableData.h"
#include "game/definitions/GameConstants.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "player/records/RankingRecords.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIElement_LeagueRangeInfo)
DEFINE_COMPONENT(UIElement_LeagueInfo)
DEFINE_COMPONENT(UIFeature_RankTierInfo)

namespace {

/// No player holds this score, so it marks nothing.
constexpr int kNoScore = -1;

// A missing user, league or record gives kNoScore, so the ladder can be drawn before there is a
// score.
int MyLeagueScore() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const Ptr<ServerData_ContentAIArena_Client> league = me ? me->Challange_AIArena() : nullptr;
  return league && league->myRecord ? league->myRecord->score : kNoScore;
}

void ShowAll(const std::vector<Ref<SceneObject>>& objects, bool shown) {
  for (const Ref<SceneObject>& object : objects) SafeActive(object, shown);
}

}  // namespace

// A tier

void UIElement_LeagueRangeInfo::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _leagueName, _rangeInfo);
  OPTIONAL_FIELDS(f, _myLeagueFocuses);
}

std::string UIElement_LeagueRangeInfo::RangeText(const RankTierData& pTierData) {
  // With bounds 1200 and 1299 the text is "1200 ~ 1299"; an upper bound of exactly 32767 is still
  // written out, and 32768 is not.
  if (pTierData.scoreMax > kOpenTopScore) return Format("{0}", pTierData.scoreMin);
  return Format("{0} ~ {1}", pTierData.scoreMin, pTierData.scoreMax);
}

bool UIElement_LeagueRangeInfo::Holds(const RankTierData& pTierData, int nScore) {
  return pTierData.scoreMin <= nScore && nScore <= pTierData.scoreMax;
}

void UIElement_LeagueRangeInfo::Init(const RankTierData& pTierData, int nMyELO) {
  SafeSetText(_leagueName, Localised(pTierData.tierName));
  SafeSetText(_rangeInfo, RangeText(pTierData));
  ShowAll(_myLeagueFocuses, Holds(pTierData, nMyELO));
}

// A league

void UIElement_LeagueInfo::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _leagueRanges);
  OPTIONAL_FIELDS(f, _leagueIcon, _myLeagueFocuses);
}

void UIElement_LeagueInfo::Init(const std::vector<Ptr<RankTierData>>& vList, int nStartPos, int nMyScore) {
  const int perLeague = static_cast<int>(_leagueRanges.size());
  // With no places, the index of the last tier would fall one before nStartPos.
  if (perLeague == 0) return;
  const Ptr<RankTierData>& first = vList.at(nStartPos);
  // The caller must leave perLeague tiers from nStartPos on, since at() throws past the end.
  // Refresh ensures it by passing starts of whole leagues.
  const Ptr<RankTierData>& last = vList.at(nStartPos + perLeague - 1);
  const bool hasIcon = first->tierIcon && first->tierIcon->TId() != "EMPTY";
  ShowSprite(_leagueIcon, hasIcon ? SpriteOf(first->tierIcon) : nullptr);
  for (int k = 0; k < perLeague; ++k) {
    if (_leagueRanges[k]) _leagueRanges[k]->Init(*vList.at(nStartPos + k), nMyScore);
  }
  // Tests the span from the lowest bound to the highest, so a score in a gap between two tiers
  // marks the league but none of its tiers.
  ShowAll(_myLeagueFocuses, first->scoreMin <= nMyScore && nMyScore <= last->scoreMax);
}

// The ladder

void UIFeature_RankTierInfo::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _leagueRoot, _leagueInfo);
}

// Refresh takes its widgets from this pool, so the pool has to be set up before the first enable.
void UIFeature_RankTierInfo::OnWake() { _objectPool.Init(_leagueInfo, _leagueRoot); }

void UIFeature_RankTierInfo::OnEnable() { Refresh(); }

void UIFeature_RankTierInfo::Refresh() {
  const Ptr<RankTableData> rules = GameTable_Rank::Instance()->GetRankData(GameConstants::GAME_AIPVP_RANKTID);
  const std::vector<Ptr<RankTierData>> tiers = rules ? rules->rankTierData : std::vector<Ptr<RankTierData>>{};
  // The template that the pool was given also tells the league's length. With 17 tiers and 5
  // places there are 3 leagues, starting at 10, 5 and 0.
  const int perLeague = static_cast<int>(_leagueInfo->LeagueRanges().size());
  // Tiers left over after the last whole league are not shown.
  const int leagues = perLeague > 0 ? static_cast<int>(tiers.size()) / perLeague : 0;
  const int score = MyLeagueScore();
  _objectPool.ChangeObjectCount(leagues);
  // The first league shown holds the highest tiers.
  for (int i = 0; i < leagues; ++i) _objectPool.Item(i)->Init(tiers, perLeague * (leagues - 1 - i), score);
}
