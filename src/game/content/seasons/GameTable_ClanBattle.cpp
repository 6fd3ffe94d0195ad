/*
 * Answers the clan battle's season questions from that mode's row in GameTable_Rank and keeps no
 * state of its own. Without the row each query logs a warning.
 */
#include "game/content/seasons/GameTable_ClanBattle.h"

#include "game/content/seasons/GameTable_Rank.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/loading/Sheet.h"

namespace {

Ptr<RankTableData> FindSeasons() {
  Ptr<RankTableData> seasons = GameTable_Rank::Instance()->GetRankData(GameConstants::GAME_CLANBATTLE_RANKTID);
  if (!seasons) TableLog::Warning("LeagueTable is Null , Dosen't know when ClanBattle Start");
  return seasons;
}

}  // namespace

int64_t GameTable_ClanBattle::GetLeastSeasonTime(DateTime now) {
  const Ptr<RankTableData> seasons = FindSeasons();
  // The -1 is below zero, so GetIsSeasonTime reads a missing row as no season running.
  return seasons ? seasons->GetLeastSeasonTime(now) : -1;
}

bool GameTable_ClanBattle::CheckSeasonTime() { return FindSeasons() != nullptr; }
