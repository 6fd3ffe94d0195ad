/*
 * Runs two kinds of duel against other players: the arena, where a ladder of places is fought
 * over, and the league, where scores rise and fall within a season. In both, a search stores an
 * offer of opponents, the start checks the chosen one against it and opens a battle, and the
 * finish closes that battle, settles the result and pays rewards. Arena handlers that depend on
 * current ranks first call ArenaDefences::CatchUp, and the season handlers call Seasons::CatchUp,
 * directly or through CurrentSeason. The remaining handlers show boards, squads, history and
 * standings.
 */
#include <algorithm>
#include <limits>

#include "base/Math.h"
#include "base/Random.h"
#include "game/content/boxes/RandomBoxProcessResult.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/RankCalls.h"
#include "server/battle/Battle.h"
#include "server/community/ArenaDefences.h"
#include "server/community/Ladder.h"
#include "server/community/Profiles.h"
#include "server/community/Seasons.h"
#include "server/core/Handler.h"
#include "server/player/Gates.h"
#include "server/storage/Mailbox.h"

namespace Server {
namespace {

constexpr int kOpponentsOffered = 3;
/// They are drawn from so many of the nearest players.
constexpr int kOpponentPool = 6;
constexpr int kBoardLength = 50;

std::string ArenaID() { return GameTable_EnvVars::GetVarString(eGameEnvVar::PVP_RANKGROUP_TID); }
std::string LeagueID() { return GameTable_EnvVars::GetVarString(eGameEnvVar::AIPVP_RANKGROUP_TID); }

/// The opponents that a player may choose from, until new ones are free or paid for.
struct Offer {
  std::vector<int64_t> opponents;
  UtcMillis made = 0;
  void Describe(Fields& f) { FIELDS(f, opponents, made); }

  /// Keeps the opponents who are still in the pool, or draws new ones. Only a paid search within the cool-down
  /// costs: once the cool-down is over, or before any offer was made, new opponents are free.
  void Refresh(Call& call, Player& player, bool isPaid, int freeAfterSeconds, std::vector<int64_t> pool) {
    // Seconds become milliseconds in 64 bits. An offer made at 1,000,000 with 60 seconds to wait
    // cools down until 1,060,000.
    const bool coolingDown = made > 0 && call.now < made + freeAfterSeconds * int64_t{1000};
    if (isPaid && coolingDown) player.Pay(RankPrices::OpponentSearch());
    std::erase_if(opponents, [&](int64_t account) { return std::ranges::count(pool, account) == 0; });
    // An unpaid search within the cool-down keeps the offer and its time as long as one opponent
    // is left. If the pool has lost them all, or a duel used them up, new ones are drawn.
    if (!isPaid && !opponents.empty() && coolingDown) return;

    Random::Global().Shuffle(pool);
    // Without the min, resize would pad a pool of two with an account 0.
    pool.resize(std::min<size_t>(pool.size(), kOpponentsOffered));
    *this = {pool, call.now};
  }
};

// Arena and league keep separate offers, so a search or duel in one leaves the other's opponents
// and cool-down alone.
struct Offers {
  static constexpr const char* kKey = "offers";
  Offer arena;
  Offer league;
  void Describe(Fields& f) { FIELDS(f, arena, league); }
};

/// One value for each way that a duel can end.
template <class T>
T ByOutcome(eInGameResult::e outcome, T win, T draw, T loss) {
  // The outcome comes from the client's request, so a value outside these three is refused and not
  // read as a loss.
  Require(outcome == eInGameResult::win || outcome == eInGameResult::draw || outcome == eInGameResult::lose,
          eServerResult::Bad_Err_Request_ParameterError);
  if (outcome == eInGameResult::draw) return draw;
  return outcome == eInGameResult::win ? win : loss;
}

/// The arena offers its opponents, and the history offers a revenge on whoever attacked the player.
bool MayChallengeInArena(Call& call, Player& player, int64_t opponent) {
  if (std::ranges::count(player.Private<Offers>().arena.opponents, opponent) > 0) return true;
  // A revenge needs a row that pairs the player with this opponent and whose record has 'f' for
  // challenged.
  return call.db
      .QueryOne(R"(SELECT 1 FROM arena_history
                   WHERE account = ? AND opponent = ? AND json_extract(record, '$.challenged') = 'f' LIMIT 1)",
                player.id, opponent)
      .has_value();
}

// Saves the lineup under the rank group and stores the opponent in the battle, where the finish
// handlers read it back, so the client does not name the opponent a second time.
void BeginDuel(Player& player, const std::string& rankID, int64_t opponent, const std::vector<int64_t>& squad) {
  Require(opponent != player.id, eServerResult::NetErr_NoMatchUser);
  Profiles::SetLineup(player, rankID, Profiles::RequireSquad(player, squad));
  Battle& duel = Battle::Begin(player, eGameRuleType::Arena, rankID);
  duel.opponent = opponent;
  if (const auto arena = GameTable_Stage::Instance()->GetPvPStageData(rankID == LeagueID()))
    duel.level = arena->scenarioName;
}

// The attacks of the day past may have moved the rank that is paid.
const OnNewDay payArenaRank([](Call& call, Player& player) {
  ArenaDefences::CatchUp(call, player);
  const int rank = Ladder::RankOf(call.db, player.id);
  if (rank == Ladder::kUnranked) return;
  if (const auto reward = GameTable_Rank::Instance()->GetArenaRewardData(rank))
    Mailbox::Send(call.db, player.id, reward->reward->TId());
  if (rank == 1) call.db.Execute("UPDATE ladder SET days_on_top = days_on_top + 1 WHERE account = ?", player.id);

  ServerData_PvPRankInfo& paid =
      *Ensure(Ensure(player.activity.untoldUpdate).pvpRankReward).ranks.emplace_back(New<ServerData_PvPRankInfo>());
  paid.rankID = ArenaID();
  paid.rank = rank;
});

/// What a league battle is worth. Beating the stronger brings more, and losing to them costs less.
struct Stakes {
  int win;
  // Held as a positive amount; the finish handler subtracts it.
  int loss;

  // With winRankPoint and rankWeightPoint both 20, a favour of 0.25 gives 20 * 1.75 = 35 for a win
  // and 20 * 0.25 = 5 for a loss; a favour of 0.75 gives 25 and 15.
  Stakes(const RankTableData& rules, const ServerData_AIRankInfo& standing, int opponentScore) {
    const float favour = GameTable_EnvVars::GetELOwinRate(standing.score, opponentScore);
    // The win at stake counts as part of the streak: with winBonusStart at 3, a chainWinCount of 2
    // already earns the bonus.
    const int streakBonus = standing.chainWinCount + 1 >= rules.winBonusStart
                                ? GameTable_EnvVars::GetVarInt(eGameEnvVar::AIPVP_SUCCESSIVE_WIN_POINT)
                                : 0;
    win = std::max(1, Math::RoundToInt(rules.winRankPoint * (2 - favour))) + streakBonus;
    // The cap keeps a loss from pushing the score below zero: at a score of 4, a computed loss of
    // 9 takes only 4.
    loss = std::min(standing.score, Math::RoundToInt(rules.rankWeightPoint * favour));
  }
};

// Catches up before it opens the season, so handlers that go through here need no catch-up of
// their own.
Season CurrentSeason(Call& call, Player& player, const std::string& rankID) {
  Seasons::CatchUp(call, player);
  return Season(call, rankID);
}

Ptr<ServerData_AIPvPUserRank> BoardRow(Player& player, const std::string& rankID, int position, int score) {
  const auto row = New<ServerData_AIPvPUserRank>();
  Profiles::FillBoardRow(player, rankID, position, *row);
  row->score = score;
  return row;
}

}  // namespace

// The arena

HANDLE_CALL(ServerRequest_PvPSuggestOpponents) {
  ArenaDefences::CatchUp(call, player);
  reply.myPos = Ladder::RankOf(call.db, player.id);
  // An unranked player is placed below everyone, so the nearest players are those at the bottom of
  // the ladder.
  const int place = reply.myPos == Ladder::kUnranked ? std::numeric_limits<int>::max() : reply.myPos;
  std::vector<int64_t> pool;
  // The comparison sorts false first, so players ahead come first, the nearest leading, and those
  // behind only fill up the rest. Rank 3 gets 2, 1, 4, 5, 6, 7; an unranked player on a ladder of
  // 100 gets 100 down to 95.
  for (const Row& row :
       call.db.Query("SELECT account FROM ladder WHERE rank != ?1 ORDER BY rank > ?1, abs(rank - ?1) LIMIT ?2", place,
                     kOpponentPool)) {
    pool.push_back(row.Long(0));
  }

  Offer& offer = player.Private<Offers>().arena;
  offer.Refresh(call, player, request.paid, GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_PVP_ARENA_SEARCH_TIME_VALUE),
                pool);
  for (const int64_t account : offer.opponents) {
    ServerData_PvPUserState& opponent = *reply.opponents.emplace_back(New<ServerData_PvPUserState>());
    Profiles::FillOpponent(call.LoadPlayer(account), ArenaID(), opponent);
    opponent.rank = Ladder::RankOf(call.db, account);
  }
  std::ranges::sort(reply.opponents, {}, [](const auto& opponent) { return opponent->rank; });
  reply.updatedTimestamp = offer.made;
  if (request.paid) reply.cashState = player.state.moneyData->cashState;
}

HANDLE_CALL(ServerRequest_PvPPlayStart) {
  Gates::RequireLevel(player, eGameEnvVar::OPEN_ACCOUNT_LEVEL_PVP);
  const int64_t opponent = Profiles::RequireAccount(call, request.opponentUniqueID);
  Require(Ladder::RankOf(call.db, opponent) != Ladder::kUnranked, eServerResult::NetErr_NoMatchUser);
  // Reads the offer, so it has to come before the opponents are cleared below.
  Require(MayChallengeInArena(call, player, opponent), eServerResult::GameErr_NotSelectItem);
  BeginDuel(player, ArenaID(), opponent, request.squard);
  Ladder::Join(call.db, player.id);
  ArenaDefences::CatchUp(call, player);
  // The chosen opponents are used up; the cool-down of the search goes on.
  player.Private<Offers>().arena.opponents.clear();
  player.CountMission(eMissionType::MISSION_CLEAR_ALENA_PLAY);
  // Counts up with each duel begun, and a recharge sets it back to zero; league tickets are
  // counted down instead.
  reply.ticketCount = ++player.state.arenaDungeonPlayCount->playCount;
}

HANDLE_CALL(ServerRequest_PvPPlayFinish) {
  const Battle duel = Battle::End(player, eGameRuleType::Arena, ArenaID());
  Player& opponent = call.LoadPlayer(duel.opponent);
  ArenaDefences::CatchUp(call, player);
  Ladder::Settle(call, player, opponent, request.didWin, call.now);
  reply.newRank = Ladder::RankOf(call.db, player.id);

  CountBattleMissions(player, duel, request.questProg);
  player.CountMission(ByOutcome(request.didWin, eMissionType::MISSION_CLEAR_ALENA_WIN, eMissionType::Max,
                                eMissionType::MISSION_CLEAR_ALENA_LOOSE));
  RandomBoxProcessResult gains;
  gains.money[eMoneyType::TOKEN_PVP] =
      ByOutcome(request.didWin, GameTable_EnvVars::GetVarInt(eGameEnvVar::PVP_WIN_PVPPOINT),
                GameTable_EnvVars::GetVarInt(eGameEnvVar::PVP_DRAW_PVPPOINT),
                GameTable_EnvVars::GetVarInt(eGameEnvVar::PVP_LOSE_PVPPOINT));
  reply.rewards = player.ForClientToAdd(player.Grant(gains));
}

HANDLE_CALL(ServerRequest_PvPTokenCharge) {
  player.Pay(RankPrices::TicketRecharge());
  player.state.arenaDungeonPlayCount->playCount = 0;
}

HANDLE_CALL(ServerRequest_PvPGetTopRank) {
  ArenaDefences::CatchUp(call, player);
  ServerData_RewardRecord& record = Ensure(reply.rewardRecord);
  for (const Row& row :
       call.db.Query("SELECT account, rank, days_on_top FROM ladder ORDER BY rank LIMIT ?", kBoardLength)) {
    ServerData_PvPUserRank& line = *reply.leadersboard.emplace_back(New<ServerData_PvPUserRank>());
    Profiles::FillBoardRow(call.LoadPlayer(row.Long(0)), ArenaID(), row.Int(1), line);
    line.rewardsRecord = row.Int(2);
    if (line.rewardsRecord == 0) continue;
    record.nickName = line.name;
    record.count = line.rewardsRecord;
  }
  reply.myPos = Ladder::RankOf(call.db, player.id);
  // The player's own line is filled apart from the board, since a place beyond the 50 listed would
  // not show there.
  Profiles::FillBoardRow(player, ArenaID(), reply.myPos, Ensure(reply.mySquard));
}

HANDLE_CALL(ServerRequest_PvPGetSquard) {
  reply.squard = Profiles::Squad(call.LoadPlayer(Profiles::RequireAccount(call, request.uid)), ArenaID());
}

HANDLE_CALL(ServerRequest_PVPGetHistory) {
  ArenaDefences::CatchUp(call, player);
  reply.history = Records<ServerData_PVPGetHistory>::Empty();
  for (const Row& row :
       call.db.Query("SELECT record, opponent FROM arena_history WHERE account = ? ORDER BY id DESC", player.id)) {
    ServerData_PVPGetHistory& battle = *reply.history.emplace_back(New<ServerData_PVPGetHistory>());
    JsonMapping::FromJson(Json::Parse(row.Text(0)), battle);
    // Set after the parse: the record tells of the battle as it was stored, while this is the
    // opponent's rank at present.
    battle.targetNowRank = Ladder::RankOf(call.db, row.Long(1));
  }
  reply.myCurrentRank = Ladder::RankOf(call.db, player.id);
}

// The league

HANDLE_CALL(ServerRequest_SuggestOpponents) {
  const Season season = CurrentSeason(call, player, LeagueID());
  std::vector<int64_t> pool;
  for (const Season::Entry& entry : season.Near(player.id, kOpponentPool)) pool.push_back(entry.account);

  Offer& offer = player.Private<Offers>().league;
  offer.Refresh(call, player, request.paid, GameTable_EnvVars::GetVarInt(eGameEnvVar::AIPVP_FINDOPPNENT_COOLTIME),
                pool);
  for (const int64_t account : offer.opponents) {
    ServerData_AIPvPUserState& opponent = *reply.opponents.emplace_back(New<ServerData_AIPvPUserState>());
    Profiles::FillOpponent(call.LoadPlayer(account), LeagueID(), opponent);
    opponent.score = season.StandingOf(account)->score;
    // A preview: the finish works the stakes out again from the standings at that time, so they
    // may differ by then.
    const Stakes stakes(season.Rules(), *season.StandingOf(player.id), opponent.score);
    opponent.winScore = stakes.win;
    opponent.looseScore = stakes.loss;
  }
  std::ranges::stable_sort(reply.opponents, std::greater(), [](const auto& opponent) { return opponent->score; });
  reply.updatedTimestamp = offer.made;
  if (request.paid) reply.cashState = player.state.moneyData->cashState;
}

HANDLE_CALL(ServerRequest_RankPlayStart) {
  Gates::RequireLevel(player, eGameEnvVar::OPEN_ACCOUNT_LEVEL_AIPVP);
  Require(CurrentSeason(call, player, LeagueID()).Rules().GetLeastSeasonTime() > 0,
          eServerResult::GameErr_NoPvPSeasonRunning);
  const int64_t opponent = Profiles::RequireAccount(call, request.opponentUniqueID);
  // std::exchange empties the offer while its old content is searched, so one offer serves one
  // duel. Unlike the arena, the league accepts no revenge from a history.
  Require(std::ranges::count(std::exchange(player.Private<Offers>().league.opponents, {}), opponent) > 0,
          eServerResult::GameErr_NotSelectItem);
  BeginDuel(player, LeagueID(), opponent, request.squard);

  ServerData_Food& tickets = *player.state.arenaAIPlayCount;
  Require(LeagueTickets::Count(tickets) >= 1, eServerResult::GameErr_NoPvPRankTicket);
  LeagueTickets::Add(tickets, -1);
  player.CountMission(eMissionType::MISSION_CLEAR_ALENA_BOT_PLAY);
  reply.ticketCount = tickets.stack;
  reply.ticketTimeout = tickets.updatedTimeMillis;
}

HANDLE_CALL(ServerRequest_RankPlayFinish) {
  const Battle duel = Battle::End(player, eGameRuleType::Arena, LeagueID());
  const int64_t opponent = duel.opponent;
  Season season = CurrentSeason(call, player, LeagueID());
  const Ptr<ServerData_AIRankInfo> standing = season.StandingOf(player.id);
  // Stakes and tier are taken before the standing changes: they depend on the old score and
  // streak, and the reward is that of the tier in which the battle was fought.
  const Stakes stakes(season.Rules(), *standing, season.StandingOf(opponent)->score);
  const auto tier = Required(season.Rules().GetTier(standing->score));
  const bool hasWon = request.didWin == eInGameResult::win;

  standing->prevScore = standing->score;
  // From 100 points, stakes of 35 and 5 lead to 135 on a win, 95 on a loss and 100 on a draw.
  standing->score += ByOutcome(request.didWin, stakes.win, 0, -stakes.loss);
  standing->tryCount += 1;
  standing->winCount += hasWon ? 1 : 0;
  // A draw ends the streak just as a loss does.
  standing->chainWinCount = hasWon ? standing->chainWinCount + 1 : 0;
  season.Store(player.id, *standing);
  player.state.arenaAI->score = standing->score;
  // Fetched again after Store, so that the reply goes by the stored result and not by the copy
  // changed above.
  reply.myNewRecord = season.StandingOf(player.id);

  CountBattleMissions(player, duel, request.questProg);
  player.CountMission(ByOutcome(request.didWin, eMissionType::MISSION_CLEAR_ALENA_BOT_WIN, eMissionType::Max,
                                eMissionType::MISSION_CLEAR_ALENA_BOT_LOOSE));
  // Where the tier has no box for the outcome, the rewards are left unset.
  if (const auto box = ByOutcome(request.didWin, tier->winReward, tier->drawReward, tier->loseReward)) {
    reply.rewards = player.ForClientToAdd(player.GrantBoxes({box->TId()}));
  }
}

HANDLE_CALL(ServerRequest_AIPvPTokenCharge) {
  player.Pay(RankPrices::TicketRecharge());
  // Adds to the tickets that are left, whereas the arena's recharge resets its count.
  LeagueTickets::Add(*player.state.arenaAIPlayCount, GameTable_EnvVars::GetVarInt(eGameEnvVar::AIPVP_TICKET_VALUE));
}

HANDLE_CALL(ServerRequest_AIPvPGetSquard) {
  reply.squard = Profiles::Squad(call.LoadPlayer(Profiles::RequireAccount(call, request.uid)), request.rankId);
}

// All rankings

HANDLE_CALL(ServerRequest_GetMyRank) {
  const Season season = CurrentSeason(call, player, request.rankId);
  reply.myRecord = season.StandingOf(player.id);
  // Season 0 has no forerunner: the max keeps the number from going negative, and the check below
  // keeps season 0 from being reported as its own predecessor. A previous season without a battle
  // is left out too.
  const auto previous = Season(call, request.rankId, std::max(season.Number() - 1, 0)).StandingOf(player.id);
  if (season.Number() > 0 && previous->tryCount > 0) reply.myPrevSeasonRecord = previous;
}

HANDLE_CALL(ServerRequest_GetTopRank) {
  Seasons::CatchUp(call, player);
  const Season season(call, request.rankId, request.season);
  const Ptr<ServerData_AIRankInfo> standing = season.StandingOf(player.id);
  // Null for a board of the whole season, which then takes scores from 0 up to the largest int.
  const auto tier = request.rankType == eTierType::tier ? season.Rules().GetTier(standing->score) : nullptr;

  reply.leadersboard = Records<ServerData_AIPvPUserRank>::Empty();
  for (const auto& entry :
       season.Top(kBoardLength, tier ? tier->scoreMin : 0, tier ? tier->scoreMax : std::numeric_limits<int>::max())) {
    // Places are counted within this list, so a tier's board starts at 1 whatever the world rank
    // of its first player.
    const int position = static_cast<int>(reply.leadersboard.size()) + 1;
    reply.leadersboard.push_back(BoardRow(call.LoadPlayer(entry.account), request.rankId, position, entry.score));
  }
  // The player's own place has to be of the same kind as the board's: within the tier, or in the
  // world.
  reply.mySquard = BoardRow(player, request.rankId, tier ? standing->posTier : standing->posWorld, standing->score);
  reply.mySquard->retryCount = standing->tryCount;
}

HANDLE_CALL(ServerRequest_GetMyTotalRankInfo) {
  ArenaDefences::CatchUp(call, player);
  ServerData_RankInfo_PVP& arena = *reply.pvp.emplace_back(New<ServerData_RankInfo_PVP>());
  arena.rankID = ArenaID();
  arena.rank = Ladder::RankOf(call.db, player.id);
  for (const auto& rules : GameTable_Rank::Instance()->TableData()) {
    const auto standing = CurrentSeason(call, player, rules->TId()).StandingOf(player.id);
    ServerData_RankInfo_League& league = *reply.league.emplace_back(New<ServerData_RankInfo_League>());
    league.rankID = rules->TId();
    league.posWorld = standing->posWorld;
    league.posTier = standing->posTier;
    league.posRegion = standing->posRegion;
    league.tier = standing->tier;
  }
}

HANDLE_CALL(ServeRequest_GetRankSeasonFinished) {
  // Comes first, so that a season that ended since the last call can be among the outcomes taken.
  Seasons::CatchUp(call, player);
  reply.ranks = Seasons::TakeOutcomes(player);
}

}  // namespace Server
