/*
 * Loads the time-attack stages and works out which of them are open this week. The time since the
 * season row's start date, in whole weeks, gives an order from 1 to 4, and the stages with that
 * OpenOrder are open. The season row comes from GameTable_Rank.
 */
#include "game/content/seasons/GameTable_TimeAttack.h"

#include "game/content/ContentCells.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/stages/GameTable_Stage.h"

namespace {

// Korea is nine hours ahead of UTC all year, so a fixed offset is enough.
constexpr int64_t kKoreaOffsetMillis = 9 * 3'600'000;
constexpr int kWeeksInRotation = 4;

bool IsTimeAttackStage(const std::string& id) { return GameTable_Stage::Instance()->FindTimeAttack(id) != nullptr; }

Ptr<RankTableData> FindSeasons() {
  Ptr<RankTableData> seasons = GameTable_Rank::Instance()->GetRankData(GameTable_TimeAttack::kRankTid);
  if (!seasons) TableLog::Warning("LeagueTable is Null , Dosen't know when TimeAttack Start");
  return seasons;
}

}  // namespace

void GameTable_TimeAttack::Initialize() {
  for (const SheetRow& row : Sheet::Rows("timeAttack")) {
    TimeAttackData& stage = *_timeAttackDataList.emplace_back(New<TimeAttackData>(row.Tid()));
    stage.leagueTid = row.Text("LeagueTid");
    stage.stageTid = row.Id("StageTid", IsTimeAttackStage);
    stage.stageIndex = row.Int("StageIndex");
    stage.OpenOrder = row.Int("OpenOrder");
    stage.difficulty = row.Enum("Difficulty", eDifficulty::Normal);
    stage.bossImageTid = row.Id("BossImageTid", Cells::IsIcon);
    stage.bossNameTid = row.TextKey("BossNameTid");
  }
}

Ptr<TimeAttackData> GameTable_TimeAttack::GetTimeAttackData(std::string_view szTid, eDifficulty::e eDiff) const {
  const auto matches = FindRows(_timeAttackDataList, [&](const TimeAttackData& stage) {
    return stage.CheckEqual(szTid) && stage.difficulty == eDiff;
  });
  // If several rows share id and difficulty, the last in the sheet wins.
  return matches.empty() ? nullptr : matches.back();
}

std::vector<Ptr<TimeAttackData>> GameTable_TimeAttack::GetTimeAttackDataCurWeek(int openOrder) const {
  return FindRows(_timeAttackDataList, [&](const TimeAttackData& stage) { return stage.OpenOrder == openOrder; });
}

int GameTable_TimeAttack::GetOpenOrder(int64_t nowUtcMillis) {
  const Ptr<RankTableData> seasons = FindSeasons();
  if (!seasons) return -1;
  // The start date is a wall clock reading, so UTC is shifted before subtracting. Times before the
  // start count as 0 and give week 1; unclamped, eight days early would give order 0, outside the
  // rotation.
  const int64_t elapsed = std::max<int64_t>(nowUtcMillis + kKoreaOffsetMillis - seasons->startDateUTC, 0);
  // Ten days after the start is one whole week, so the order is 2; after 28 days, 4 % 4 + 1 brings
  // it back to 1.
  return static_cast<int>(elapsed / WEEK_MILLISEC % kWeeksInRotation) + 1;
}

bool GameTable_TimeAttack::CheckOpenOrderValid(std::string_view szTid, int64_t nowUtcMillis) const {
  const auto open = GetTimeAttackDataCurWeek(GetOpenOrder(nowUtcMillis));
  // Without a season row the order is -1. Unless a stage has that order, the list is empty and
  // every id passes, even an unknown one.
  return open.empty() || FindByExactTid(open, szTid);
}

int64_t GameTable_TimeAttack::GetLeastSeasonTime(DateTime now) {
  const Ptr<RankTableData> seasons = FindSeasons();
  return seasons ? seasons->GetLeastSeasonTime(now) : -1;
}
