/*
 * Loads the competitive modes from their sheets and looks up their tiers and rewards. Categories
 * are read first, then tiers are hung on the category they name, and then each mode's rewards go
 * into a ladder of rank ranges or a list of score steps. Lookups by score or tier id first find
 * the category and then search its own tiers. Lists keep the order of the sheets, and the tier
 * lookups depend on it.
 */
#include "game/content/seasons/GameTable_Rank.h"

#include "game/content/ContentCells.h"

namespace {

// Searches the categories loaded so far, so it can only accept an id once LoadCategories has run.
bool IsCategory(const std::string& id) { return GameTable_Rank::Instance()->GetRankData(id) != nullptr; }

// The sheets give lengths in seconds, while season arithmetic is in milliseconds: 604800 becomes
// 604800000.
int64_t SecondsAsMillis(const SheetRow& row, const SheetColumn& column) { return row.Long(column) * 1000; }

// Fills the part that ranked modes and the arena share. The term's column is a parameter because
// the two sheets name it differently.
void ReadSeasons(SeasonTableData& seasons, const SheetRow& row, const SheetColumn& termColumn) {
  seasons.startDateUTC = Cells::Millis(row, "ValidStartDateSecUTC");
  seasons.endDateUTC = Cells::Millis(row, "ValidEndDateSecUTC");
  seasons.seasonTerm = SecondsAsMillis(row, termColumn);
  seasons.useSuggestOpponent = row.Bool("UseSuggestOpponent");
}

/// In some reward sheets a row without an id ends the list, and what follows it in that sheet is a draft.
std::vector<SheetRow> RowsUpToGap(std::string_view key) {
  std::vector<SheetRow> rows;
  bool pastGap = false;
  for (const SheetRow& row : Sheet::AllRows(key)) {
    // Index 0 marks the start of a sheet, so a gap in one sheet does not hide the rows of the
    // next. The reset comes before the id test so that a first row without an id still closes its
    // own sheet.
    if (row.Index() == 0) pastGap = false;
    // The flag stays set for later rows that do have ids: with ids A, B, none, C, only A and B are
    // kept.
    if (!GameTableData::IsAvailableID(row.Tid())) pastGap = true;
    if (!pastGap) rows.push_back(row);
  }
  return rows;
}

Ptr<RankRewardData> ReadRankReward(const SheetRow& row, const SheetColumn& boxColumn) {
  // "RankMax" is the best place and so the smaller number. A row with RankMax 1 and RankMin 3
  // covers places 1 to 3; swapping the two would make a range that holds no rank.
  return New<RankRewardData>(RankRewardData{row.Int("RankMax"), row.Int("RankMin"), Cells::Box(row, boxColumn)});
}

GameTable_Rank::ScoreRewards ReadScoreRewards(std::string_view key) {
  GameTable_Rank::ScoreRewards rewards;
  for (const SheetRow& row : RowsUpToGap(key)) {
    rewards.push_back(New<ScoreRewardData>(ScoreRewardData{row.Int("ScoreValue"), Cells::Box(row, "RamdomboxID")}));
  }
  return rewards;
}

}  // namespace

void GameTable_Rank::RewardLadder::Add(Ptr<RankRewardData> reward) {
  // The default is kept out of `ranges`, so lists shown to callers hold real places only. If
  // several rows are 0 to 0, the last one stays.
  if (reward->rankHigh == 0 && reward->rankLow == 0) {
    defaultReward = std::move(reward);
  } else {
    ranges.push_back(std::move(reward));
  }
}

Ptr<RankRewardData> GameTable_Rank::RewardLadder::Find(int rank) const {
  const auto reward = FindRow(ranges, [rank](const RankRewardData& range) { return range.Holds(rank); });
  // The result is null when no range holds the rank and the ladder has no default.
  return reward ? reward : defaultReward;
}

// Categories must come before tiers, because LoadTiers finds each tier's owner among them and
// drops a tier whose owner is not there.
void GameTable_Rank::Initialize() {
  LoadCategories();
  LoadTiers();
  LoadRewards();
}

void GameTable_Rank::LoadCategories() {
  for (const SheetRow& row : Sheet::Rows("rankCategory")) {
    // The row is stored first and then filled in place through the reference.
    RankTableData& category = *_tableData.emplace_back(New<RankTableData>(row.Tid()));
    ReadSeasons(category, row, "SeasonTermSec");
    category.seasonPeriod = SecondsAsMillis(row, "SeasonPeriodSec");
    category.seasonStatTime = SecondsAsMillis(row, "SeasonStatisticSec");
    category.seasonRewardTime = SecondsAsMillis(row, "SeasonRewardSec");
    category.tierChangable = row.Bool("TierChangeDuringSeason");
    category.calcGlobalRank = row.Bool("CalcGlobalRank");
    category.calcRegionalRank = row.Bool("CalcRegionalRank");
    category.winRankPoint = row.Int("WinRankPoint");
    category.rankWeightPoint = row.Int("RankWeightPoint");
    category.resetRankMinGrade = row.Text("ResetRankMinGrade");
    category.degradeMaxCount = row.Int("DegradeMaxCount");
    category.winBonusStart = row.Int("WinBonusStart");
  }
  for (const SheetRow& row : Sheet::Rows("arenaCategory")) {
    ArenaTableData& arena = *_tableDataArena.emplace_back(New<ArenaTableData>(row.Tid()));
    // For the arena this column serves as the season term, the length after which its time starts
    // over.
    ReadSeasons(arena, row, "ValidPlayFinishSec");
    arena.ticketID = row.Text("Ticketid");
  }
}

void GameTable_Rank::LoadTiers() {
  for (const SheetRow& row : Sheet::Rows("rankTier")) {
    const Ptr<RankTableData> category = GetRankData(row.Id("RankId", IsCategory));
    // A tier that names no known category is skipped, and the rest still load.
    if (!category) continue;
    // Tiers are appended in sheet order. RankTableData::GetTier needs them by rising scoreMin, and
    // the lookup by tier id falls back to the first.
    RankTierData& tier = *category->rankTierData.emplace_back(New<RankTierData>(row.Tid()));
    tier.scoreMin = row.Int("ScoreMin");
    tier.scoreMax = row.Int("ScoreMax");
    tier.tierName = row.TextKey("RankNameId");
    tier.tierIcon = row.Icon("RankIconId");
    tier.tierInitScore = row.Int("TierInitScore");
    tier.transferedLastScoreRatio = row.Float("TransferedLastScoreRatio");
    tier.degradePreventPlayCount = row.Int("DegradePreventPlayCount");
    tier.degradePreventWinRate = static_cast<float>(row.Int("DegradePreventWinRate"));
    tier.winReward = Cells::Box(row, "WinRewardRandomboxId");
    tier.drawReward = Cells::Box(row, "DrawRewardRandomboxId");
    tier.loseReward = Cells::Box(row, "LoseRewardRandomboxId");
    tier.seasonReward = Cells::Box(row, "SeasonRewardRandomboxId");
    // Ends as the highest entry score of the category: tiers starting at 0, 1000 and 2000 give
    // 2000. It starts from 0, so it is never negative.
    category->maxTierPoint = std::max(category->maxTierPoint, tier.scoreMin);
  }
}

void GameTable_Rank::LoadRewards() {
  for (const SheetRow& row : Sheet::Rows("rankReward")) _league.Add(ReadRankReward(row, "RankReward"));
  // Dropped after the loop, since Add may have set it. A league rank outside every range therefore
  // gets null, not a default reward.
  _league.defaultReward = nullptr;
  for (const SheetRow& row : Sheet::Rows("pvpReward")) _arena.Add(ReadRankReward(row, "RankReward"));
  // This sheet and the time attack's are cut at the first gap, while the league and arena rows
  // above are not.
  for (const SheetRow& row : RowsUpToGap("clanBattleReward")) _clanBattle.Add(ReadRankReward(row, "RamdomboxID"));
  for (const SheetRow& row : RowsUpToGap("pvpTimeAttackReward")) _timeAttack.Add(ReadRankReward(row, "RankReward"));
  _timeAttackScoreRewardData = ReadScoreRewards("pvpLeagueScoreReward");
  _clanBattleScoreRewardData = ReadScoreRewards("clanBattleScoreReward");
}

Ptr<RankTableData> GameTable_Rank::GetRankData(std::string_view szTid) const {
  return FindByExactTid(_tableData, szTid);
}

Ptr<ArenaTableData> GameTable_Rank::GetArenaData(std::string_view szTid) const {
  return FindByExactTid(_tableDataArena, szTid);
}

Ptr<RankTierData> GameTable_Rank::GetTierData(std::string_view szRankTid, int score) const {
  const Ptr<RankTableData> category = GetRankData(szRankTid);
  // Null comes back for an unknown category and for one without tiers.
  return category ? category->GetTier(score) : nullptr;
}

Ptr<RankTierData> GameTable_Rank::GetTierData(std::string_view szRankTid, std::string_view szTierTid) const {
  const Ptr<RankTableData> category = GetRankData(szRankTid);
  // An empty tier id means no tier and gives null; only a non-empty id that is not found falls
  // back to the first tier.
  if (!category || szTierTid.empty()) return nullptr;
  const Ptr<RankTierData> tier = FindByExactTid(category->rankTierData, szTierTid);
  return tier ? tier : RowAt(category->rankTierData, 0);
}
