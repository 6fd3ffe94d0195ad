/*
 * Plays the arena and the league through the client's calls and checks ranks, scores, tickets,
 * search prices and the starts and results that the server refuses. A fight takes one path: ask
 * for opponents, start against the first one offered, report an outcome. Tests that must send
 * something other than what the client's own methods would send build the request themselves and
 * pass it to SendRaw. Cool-downs, days and seasons go by through Clock::Advance, and a new login
 * shows what the server has kept.
 */
#include "net/calls/RankCalls.h"

#include "base/Clock.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/SocialCalls.h"
#include "startup/OptionManager.h"
#include "support/game/ServerTest.h"

namespace {

using R = eServerResult;

struct RankCalls : ServerTest {
  RankCalls() {
    // The two modes open at account levels of their own, so the higher one opens both for every
    // test here.
    ReachAccountLevel(std::max(GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_PVP),
                               GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_AIPVP)));
  }

  // A squad has three places; the empty ones hold kNoID so that the list keeps its length.
  static std::vector<int64_t> Squad() { return {Me()->HeadCharacter()->uniqueID, kNoID, kNoID}; }

  /// Gives the opponent's rank before the duel.
  int FightInArena(eInGameResult::e outcome) {
    EXPECT_EQ(Call(&FullUserData::RequestPvpSuggestOpponents, false), R::OK_Success);
    // The search has to come first, as it fills this list; at(0) throws if it offered nobody.
    const auto opponent = Me()->Challange_Arena()->suggestedOpponents.at(0);
    EXPECT_EQ(Call(&FullUserData::RequestGamePlay_PvP, Squad(), opponent), R::OK_Success);
    Call(&FullUserData::RequestGameResult_PvP, nullptr, outcome, true);
    return opponent->rank;
  }

  // Takes the same path as FightInArena but returns the whole opponent, because a caller needs the
  // points that this opponent was worth for a win or a loss.
  Ptr<ServerData_AIPvPUserState> FightInLeague(eInGameResult::e outcome) {
    EXPECT_EQ(Call(&FullUserData::RequestAIPvpSuggestOpponents, false), R::OK_Success);
    const auto opponent = Me()->Challange_AIArena()->suggestedOpponents.at(0);
    EXPECT_EQ(Call(&FullUserData::RequestGamePlay_AIPvP, Squad(), opponent), R::OK_Success);
    Call(&FullUserData::RequestGameResult_AIPvP, nullptr, outcome, true);
    return opponent;
  }
};

TEST_F(RankCalls, ANewGuestIsUnrankedAmongComputerPlayers) {
  OptionManager::State()->currentChannelID = "1";
  EXPECT_TRUE(Call(&FullUserData::UpdateRankSeasonFinished)->ranks.empty());
  Me()->RequestPVPTotalRankInfo(nullptr);
  // The request above goes out without Call and with no callback, so its reply has to be settled
  // before the record is read.
  Settle();
  EXPECT_EQ(Me()->Challange_AIArena()->myRecord->posWorld, -1);

  EXPECT_EQ(Call(&FullUserData::Request_PvPTopPlayer), R::OK_Success);
  const auto& board = Me()->Challange_Arena()->leaderBoard;
  EXPECT_EQ(Me()->Challange_Arena()->currentRank, -1);
  EXPECT_GT(board.at(0)->attackPower, board.back()->attackPower);
  // Each character of a squad refers back to the squad that holds it, and this must be the very
  // same object, not an equal one.
  EXPECT_EQ(board[0]->squard->characters.at(2)->owner.Get(), board[0]->squard.Get());
  EXPECT_EQ(Call(&FullUserData::RequestGameResult_PvPGetSquard, board[0]->uid)->squard->characters.size(), 3u);

  EXPECT_EQ(Call(&FullUserData::Request_TimeAttackTopPlayer, eTierType::global, -1), R::OK_Success);
  EXPECT_FALSE(Me()->Challenge_TimeAttack()->leaderBoard.empty());
}

TEST_F(RankCalls, AnArenaWinTakesTheOpponentsRank) {
  const int beaten = FightInArena(eInGameResult::win);
  EXPECT_EQ(Me()->Challange_Arena()->currentRank, beaten);
  for (int i = 0; i < 4; ++i) FightInArena(eInGameResult::lose);
  EXPECT_EQ(Me()->Challange_Arena()->currentRank, beaten);
  // The win pays 20 tokens and each of the four losses 5, which makes 40.
  EXPECT_EQ(Me()->GetMoney(eMoneyType::TOKEN_PVP), 20 + 4 * 5);
  EXPECT_FALSE(Call(&FullUserData::RequestGameResult_PvP, nullptr, eInGameResult::win, true)->resultMoney)
      << "no duel runs";

  const auto history = Call(&FullUserData::PvPGetHistory)->history;
  ASSERT_EQ(history.size(), 5u);
  // The history runs from the newest duel to the oldest, so the win, fought first of the five,
  // stands at the back. The beaten opponent's rank is now a larger number than the one it lost.
  EXPECT_EQ(history.back()->didWin, "win");
  EXPECT_GT(history.back()->targetNowRank, beaten);

  const int64_t gems = Me()->GetCash();
  // The searches of the five duels were made at this same clock time, so the cool-down still runs
  // and a paid search is charged.
  Call(&FullUserData::RequestPvpSuggestOpponents, true);
  EXPECT_EQ(Me()->GetCash(), gems - RankPrices::OpponentSearch().amount);
  // The five duels have used up the tickets, so a sixth start is refused even against an offered
  // opponent. The token charge further down makes the last duel possible.
  EXPECT_EQ(Call(&FullUserData::RequestGamePlay_PvP, Squad(), Me()->Challange_Arena()->suggestedOpponents.at(0)),
            R::GameErr_NotEnoughToken);
  ExpectSameAsFreshLogin();
  EXPECT_EQ(Call(&FullUserData::RequestPvPTokenCharge), R::OK_Success);
  FightInArena(eInGameResult::draw);
}

TEST_F(RankCalls, ALeagueSeasonIsScoredAndSettledOnce) {
  Call(&FullUserData::RequestAIPvpMyRank);
  // Copied as a number before the fights, since the checks below need the score from before them.
  // With 1000 at the start, a win worth 20 and a loss worth 15, score would be 1005 and prevScore
  // 1020.
  const int start = Me()->Challange_AIArena()->myRecord->score;
  const int won = FightInLeague(eInGameResult::win)->winScore;
  const int lost = FightInLeague(eInGameResult::lose)->looseScore;
  const auto record = Me()->Challange_AIArena()->myRecord;
  EXPECT_EQ(record->score, start + won - lost);
  EXPECT_EQ(record->prevScore, start + won);
  EXPECT_EQ(LeagueTickets::Count(*Me()->ArenaAIPlayCount()), 3);
  Call(&FullUserData::Request_AIPvPTopPlayer, eTierType::global, record->season);
  // posWorld counts from 1 and the board from 0, hence the subtraction.
  EXPECT_EQ(Me()->Challange_AIArena()->leaderBoard.at(record->posWorld - 1)->uid, Me()->UniqueID());
  EXPECT_EQ(Call(&FullUserData::RequestAIPvPTokenCharge), R::OK_Success);
  // Two fights left three tickets and the charge adds five to them: 3 + 5 = 8.
  EXPECT_EQ(LeagueTickets::Count(*Me()->ArenaAIPlayCount()), 8);
  ExpectSameAsFreshLogin();

  // A week later the season is over. The first question after the new login returns its one
  // outcome and the second returns none, while the reward box lies in the mail once. The record
  // held from before the login still has the final position to compare with.
  Clock::Advance(TimeSpan::FromDays(7));
  LogInAgain();
  const auto outcomes = Call(&FullUserData::UpdateRankSeasonFinished)->ranks;
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0]->posWorld, record->posWorld);
  EXPECT_TRUE(Call(&FullUserData::UpdateRankSeasonFinished)->ranks.empty());
  const auto mail = Call(&FullUserData::RequestGetPostbox)->messages;
  EXPECT_EQ(std::ranges::count_if(mail, [](const auto& piece) { return piece->rboxid.starts_with("Box_Rank_League"); }),
            1);
}

TEST_F(RankCalls, OnlyAPaidSearchWithinTheCoolDownCosts) {
  using Search = void (FullUserData::*)(bool, FullUserData::ResultCallback);
  const int64_t price = RankPrices::OpponentSearch().amount;
  // Each search has its own cool-down setting, chosen here by comparing the pointer to the member
  // function.
  const auto coolDownOf = [](Search search) {
    return GameTable_EnvVars::GetVarInt(search == &FullUserData::RequestPvpSuggestOpponents
                                            ? eGameEnvVar::GAME_PVP_ARENA_SEARCH_TIME_VALUE
                                            : eGameEnvVar::AIPVP_FINDOPPNENT_COOLTIME);
  };
  for (const Search search :
       {Search(&FullUserData::RequestPvpSuggestOpponents), Search(&FullUserData::RequestAIPvpSuggestOpponents)}) {
    // Read anew for each kind of search, because the pass before has spent one price. Within a
    // pass the balance goes from gems to gems, gems, gems - price and gems - price: the first
    // search is free although it offers to pay, and so is the last, one second after the
    // cool-down.
    const int64_t gems = Me()->GetCash();
    EXPECT_EQ(Call(search, true), R::OK_Success) << "the first search";
    EXPECT_EQ(Me()->GetCash(), gems);
    EXPECT_EQ(Call(search, false), R::OK_Success);
    EXPECT_EQ(Me()->GetCash(), gems);
    EXPECT_EQ(Call(search, true), R::OK_Success) << "within the cool-down";
    EXPECT_EQ(Me()->GetCash(), gems - price);
    Clock::Advance(TimeSpan::FromSeconds(coolDownOf(search) + 1));
    EXPECT_EQ(Call(search, true), R::OK_Success) << "after the cool-down";
    EXPECT_EQ(Me()->GetCash(), gems - price);
  }
}

TEST_F(RankCalls, AFightUsesUpItsOffer) {
  const int64_t gems = Me()->GetCash();
  FightInArena(eInGameResult::win);
  EXPECT_EQ(Call(&FullUserData::RequestPvpSuggestOpponents, true), R::OK_Success);
  EXPECT_EQ(Me()->GetCash(), gems - RankPrices::OpponentSearch().amount) << "a fight does not end the cool-down";

  // A fight in the league uses up the offered opponents. The next search brings new ones without
  // payment, although no time has passed since the last.
  FightInLeague(eInGameResult::lose);
  const int64_t before = Me()->GetCash();
  EXPECT_EQ(Call(&FullUserData::RequestAIPvpSuggestOpponents, false), R::OK_Success);
  EXPECT_FALSE(Me()->Challange_AIArena()->suggestedOpponents.empty()) << "new opponents for free";
  EXPECT_EQ(Me()->GetCash(), before);
}

// The client counts the day's plays from its last snapshot, which another device may have left behind.
TEST_F(RankCalls, TheArenaRefusesAStartOnceTheDaysTicketsAreUsed) {
  // Read from the table, so that the loop uses up exactly one day's tickets whatever their number
  // is.
  const int tickets = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_PVP_ARENA_TICKET_VALUE);
  for (int i = 0; i < tickets; ++i) FightInArena(eInGameResult::lose);
  ASSERT_EQ(Call(&FullUserData::RequestPvpSuggestOpponents, false), R::OK_Success);
  const auto start = New<ServerRequest_PvPPlayStart>();
  // This opponent has really been offered, which leaves the missing ticket as the reason for the
  // refusal.
  start->opponentUniqueID = Me()->Challange_Arena()->suggestedOpponents.at(0)->uniqueID;
  start->squard = Squad();
  EXPECT_EQ(SendRaw(start)->Code(), R::GameErr_NotEnoughToken);
  EXPECT_FALSE(Call(&FullUserData::RequestGameResult_PvP, nullptr, eInGameResult::win, true)->resultMoney)
      << "no duel was begun";
  ExpectSameAsFreshLogin();
  // The refused start is not counted as a play: the count stays at the day's number of tickets.
  EXPECT_EQ(Me()->Challange_Arena()->arenaInfo->playCount, tickets);

  Clock::Advance(TimeSpan::FromDays(1));
  LogInAgain();
  FightInArena(eInGameResult::win);
}

// A revenge on an attacker from the history is the other way in, which the arena's defences test.
TEST_F(RankCalls, TheArenaTakesOnlyOfferedOpponents) {
  OptionManager::State()->currentChannelID = "1";
  ASSERT_EQ(Call(&FullUserData::Request_PvPTopPlayer), R::OK_Success);
  const std::string top = Me()->Challange_Arena()->leaderBoard.at(0)->uid;
  ASSERT_EQ(Call(&FullUserData::RequestPvpSuggestOpponents, false), R::OK_Success);
  // If the top player happened to be among the offered ones, the start below would be allowed and
  // the test would prove nothing, so this is asserted first.
  for (const auto& offered : Me()->Challange_Arena()->suggestedOpponents) ASSERT_NE(offered->uniqueID, top);

  const auto start = New<ServerRequest_PvPPlayStart>();
  start->opponentUniqueID = top;
  start->squard = Squad();
  EXPECT_EQ(SendRaw(start)->Code(), R::GameErr_NotSelectItem);
  EXPECT_FALSE(Call(&FullUserData::RequestGameResult_PvP, nullptr, eInGameResult::win, true)->resultMoney)
      << "no duel was begun";
  ExpectSameAsFreshLogin();
  EXPECT_EQ(Me()->Challange_Arena()->currentRank, -1);
  FightInArena(eInGameResult::win);
}

// A duel brings out no boss, and no more foes than the opponent's squad holds.
TEST_F(RankCalls, ADuelCountsNoMoreKillsThanTheOpponentFields) {
  const auto kills = [this] {
    // Logging in again fetches the server's own total. A player without an entry for this mission
    // has counted no kill yet, which is zero.
    LogInAgain();
    const auto total = Me()->GetMissionAndQuest_Total("MISSION_KILL_ENPC");
    return total ? total->progress : 0;
  };
  const auto duel = [&](int felled, int bosses) {
    EXPECT_EQ(Call(&FullUserData::RequestPvpSuggestOpponents, false), R::OK_Success);
    const auto opponent = Me()->Challange_Arena()->suggestedOpponents.at(0);
    EXPECT_EQ(Call(&FullUserData::RequestGamePlay_PvP, Squad(), opponent), R::OK_Success);
    // The duel starts through the client's call, but its result is written by hand so that the
    // test can choose the kill counts.
    const auto result = New<ServerRequest_PvPPlayFinish>();
    result->didWin = eInGameResult::win;
    result->rankId = GameTable_EnvVars::GetVarString(eGameEnvVar::PVP_RANKGROUP_TID);
    result->questProg = {New<ServerData_QuestProgress>(eMissionIngameData::MISSION_KILL_ENPC, felled),
                         New<ServerData_QuestProgress>(eMissionIngameData::MISSION_KILL_BOSS, bosses)};
    return SendRaw(result)->Code();
  };
  const int before = kills();
  // An opponent's squad holds three. The first duel claims three and a boss, the second four, and
  // both are refused whole: the three believable kills of the first do not count either.
  EXPECT_EQ(duel(3, 1), R::Bad_Err_Request_ValidationError);
  EXPECT_EQ(duel(4, 0), R::Bad_Err_Request_ValidationError);
  EXPECT_EQ(kills(), before);
  EXPECT_EQ(duel(3, 0), R::OK_Success);
  EXPECT_EQ(kills(), before + 3);
}

TEST_F(RankCalls, TheLeagueTakesOnlyOfferedOpponents) {
  const auto start = New<ServerRequest_RankPlayStart>();
  // No search has been made in this test, so no opponent has been offered yet.
  start->opponentUniqueID = "1";
  start->squard = Squad();
  start->ticket = New<ServerData_Food>();
  EXPECT_EQ(SendRaw(start)->Code(), R::GameErr_NotSelectItem);
}

}  // namespace
