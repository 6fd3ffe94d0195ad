/*
 * Ties each arena, league and ranking request to an operation that can refuse it with an
 * `eServerResult` and can choose which parts of the player's data go into the snapshot. Prices,
 * caps and recharge times are read from `GameTable_EnvVars` on each call and not kept here, so a
 * check follows the table's current values. Requests that need no rule of their own use the plain
 * `ServerOperation` template under an alias. On the way back, replies that carry squads run
 * through `OwnCharacters` before their characters are used for stats.
 */
#include "net/calls/RankCalls.h"

#include <algorithm>

#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/StageChecks.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"

using namespace StageChecks;

namespace {

// The table's value times 1000, so 600 becomes 600000. The product is an `int`, so the table value
// has to stay at or below 2147483.
int TicketMillis() { return GameTable_EnvVars::GetVarInt(eGameEnvVar::AIPVP_TICKET_RECHARGE_TIME) * 1000; }

/// So that the stat calculator finds the squad's equipment and runes.
void OwnCharacters(const Ptr<ServerData_PvPSquad>& squad) {
  if (!squad) return;
  for (const auto& character : squad->characters) {
    // Points at the squad object itself, so this has to run once the squad and its characters are
    // in place. A character added afterwards gets no owner from here.
    if (character) character->owner = squad.Get();
  }
}

// Works for both kinds of ranking row, since all it needs is a `squard` member. The player's own
// row is a separate field of the reply and gets its own call; should it share a squad with the
// board, the second pass sets the same owner again.
template <class Row>
void OwnCharacters(const Records<Row>& board, const Ptr<Row>& ownRow) {
  for (const Ptr<Row>& row : board) {
    if (row) OwnCharacters(row->squard);
  }
  if (ownRow) OwnCharacters(ownRow->squard);
}

// A free search passes without a look at the balance. A paid one needs at least the price: at a
// price of 50, a balance of 50 passes and 49 gives `GameErr_NotEnoughMoney`.
eServerResult::e CheckSearch(bool isPaid, const User& target) {
  const Price price = RankPrices::OpponentSearch();
  return Unless(!isPaid || target.GetProcessCostValue(price.type) >= price.amount,
                eServerResult::GameErr_NotEnoughMoney);
}

struct ServerOperation_PvPSuggestOpponents : ServerOperation<ServerRequest_PvPSuggestOpponents> {
  eServerResult::e CheckBeforeUpdate(const User& target) const override { return CheckSearch(Request().paid, target); }
};

struct ServerOperation_SuggestOpponents : ServerOperation<ServerRequest_SuggestOpponents> {
  // The request derives from `ServerRequest_UpdateProfile`, but a search supplies no player
  // snapshot.
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override { return nullptr; }

  eServerResult::e CheckBeforeUpdate(const User& target) const override { return CheckSearch(Request().paid, target); }
};

struct ServerOperation_PvPPlayStart : ServerOperation<ServerRequest_PvPPlayStart> {
  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    // `playCount` counts upwards, so the comparison is strict: with a limit of 5, the fifth play
    // starts at a count of 4, and a count of 5 is refused.
    return Unless(target.arenaDungeonPlayCount->playCount <
                      GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_PVP_ARENA_TICKET_VALUE),
                  eServerResult::GameErr_NotEnoughToken);
  }
};

struct ServerOperation_RankPlayStart : ServerOperation<ServerRequest_RankPlayStart> {
  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    // Looks at the ticket counter inside the request, not at `target`. The null test has to come
    // first because `Count` takes a reference; a missing counter and one with no ticket left give
    // the same error.
    return Unless(Request().ticket && LeagueTickets::Count(*Request().ticket) >= 1,
                  eServerResult::GameErr_NotEnoughToken);
  }

  // Holds the request against the opponents last offered to the player. The squad is looked at
  // only once the chosen opponent has been found, so an unknown opponent is reported ahead of an
  // empty squad.
  eServerResult::e CheckClientState() const override {
    // Each refusal made here returns the same code, so the log text is what tells the causes
    // apart.
    const auto refuse = [](Qv::eMessageType level, const std::string& reason) {
      Qv::QvDebug::PrintLog(level, "#로그 [ServerOperation_RankPlayStart] " + reason);
      return eServerResult::GameErr_NotSelectItem;
    };
    const auto league = UserDataManager::MyUserData()->Challange_AIArena();
    if (!league) return refuse(Qv::eMessageType::Error, "User Arena State is Null !");
    const auto& offered = league->suggestedOpponents;
    if (offered.IsNull()) return refuse(Qv::eMessageType::Error, "User suggestedOpponents is Null !");
    if (offered.empty()) return refuse(Qv::eMessageType::Error, "User suggestedOpponents Length is 0 !");

    const std::string& chosen = Request().opponentUniqueID;
    if (FindRecord(offered, &ServerData_AIPvPUserState::uniqueID, chosen)) {
      // One id other than `kNoID` is enough. An empty list fails too, because `any_of` is false
      // when there is nothing to test.
      return Unless(std::ranges::any_of(Request().squard, [](int64_t id) { return id != kNoID; }),
                    eServerResult::GameErr_SquadIsEmpty);
    }
    // Called for its log line alone; the result is dropped. Listing the offered ids lets the log
    // show how the requested one differs.
    for (const auto& opponent : offered)
      refuse(Qv::eMessageType::Warning, "suggestedOpponents UID : " + opponent->uniqueID);
    return refuse(Qv::eMessageType::Warning, " suggestedOpponents is not vaild! Requset UID : " + chosen);
  }
};

struct ServerOperation_PvPTokenCharge : ServerOperation<ServerRequest_PvPTokenCharge> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    // The charge concerns the money and the play count, so the snapshot is cut down to these two.
    return Reduce(*source, &User::moneyData, &User::arenaDungeonPlayCount);
  }

  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    return RankPrices::TicketRecharge().Check(target);
  }
};

struct ServerOperation_AIPvPTokenCharge : ServerOperation<ServerRequest_AIPvPTokenCharge> {
  Ptr<User> GenerateParseUserData(const Ptr<User>& source) const override {
    return Reduce(*source, &User::moneyData, &User::arenaAI, &User::arenaAIPlayCount);
  }

  // The league charges the same price as the arena; a change to `TicketRecharge` moves both.
  eServerResult::e CheckBeforeUpdate(const User& target) const override {
    return RankPrices::TicketRecharge().Check(target);
  }
};

using ServerOperation_PvPPlayFinish = ServerOperation<ServerRequest_PvPPlayFinish>;
using ServerOperation_PvPGetTopRank = ServerOperation<ServerRequest_PvPGetTopRank>;
using ServerOperation_PvPGetSquard = ServerOperation<ServerRequest_PvPGetSquard>;
using ServerOperation_PVPGetHistory = ServerOperation<ServerRequest_PVPGetHistory>;
using ServerOperation_RankPlayFinish = ServerOperation<ServerRequest_RankPlayFinish>;
using ServerOperation_AIPvPGetSquard = ServerOperation<ServerRequest_AIPvPGetSquard>;
using ServerOperation_GetMyRank = ServerOperation<ServerRequest_GetMyRank>;
using ServerOperation_GetTopRank = ServerOperation<ServerRequest_GetTopRank>;
using ServerOperation_GetMyTotalRankInfo = ServerOperation<ServerRequest_GetMyTotalRankInfo>;
using ServerOperation_GetRankSeasonFinished = ServerOperation<ServeRequest_GetRankSeasonFinished>;

}  // namespace

// Goes through `WithCash()`, which the search price does not. Callers test this price with
// `Price::Check`, while `CheckSearch` compares type and amount itself.
Price RankPrices::TicketRecharge() {
  return Price(GameTable_EnvVars::GetVarCostType(eGameEnvVar::AIPVP_TICKET_BUY_COST_TYPE, eCostType::DEFAULT),
               GameTable_EnvVars::GetVarInt(eGameEnvVar::AIPVP_TICKET_BUY_COST_VALUE))
      .WithCash();
}

Price RankPrices::OpponentSearch() {
  return {GameTable_EnvVars::GetVarCostType(eGameEnvVar::GAME_PVP_ARENA_SEARCH_COST_TYPE, eCostType::DEFAULT),
          GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_PVP_ARENA_SEARCH_COST_VALUE)};
}

int LeagueTickets::Count(const ServerData_Food& tickets) {
  return tickets.GetCount(GameTable_EnvVars::GetVarInt(eGameEnvVar::AIPVP_TICKET_VALUE), TicketMillis());
}

// Cap, count and recharge time are all plain integers, so swapped arguments would still compile.
// Cap and time must match those in `Count`, or the two would treat one counter by different rules.
void LeagueTickets::Add(ServerData_Food& tickets, int count) {
  tickets.AddFood(GameTable_EnvVars::GetVarInt(eGameEnvVar::AIPVP_TICKET_VALUE), count, TicketMillis());
}

void ServerResponse_PvPGetTopRank::OnDeserialized(const Json&) { OwnCharacters(leadersboard, mySquard); }

void ServerResponse_GetTopRank::OnDeserialized(const Json&) { OwnCharacters(leadersboard, mySquard); }

void ServerResponse_PvPGetSquard::OnDeserialized(const Json&) { OwnCharacters(squard); }

// Each battle holds two squads, the player's and the opponent's, and both need owners. A null
// battle is skipped, and a null squad is handled by `OwnCharacters`.
void ServerResponse_PVPGetHistory::OnDeserialized(const Json&) {
  for (const auto& battle : history) {
    if (!battle) continue;
    OwnCharacters(battle->mySquard);
    OwnCharacters(battle->targetSquard);
  }
}

// To give a request a check later, replace its alias above with a struct of the same name; its
// line here can stay as it is.
DEFINE_SERVER_CALL(ServerRequest_PvPSuggestOpponents, ServerOperation_PvPSuggestOpponents);
DEFINE_SERVER_CALL(ServerRequest_PvPPlayStart, ServerOperation_PvPPlayStart);
DEFINE_SERVER_CALL(ServerRequest_PvPPlayFinish, ServerOperation_PvPPlayFinish);
DEFINE_SERVER_CALL(ServerRequest_PvPTokenCharge, ServerOperation_PvPTokenCharge);
DEFINE_SERVER_CALL(ServerRequest_PvPGetTopRank, ServerOperation_PvPGetTopRank);
DEFINE_SERVER_CALL(ServerRequest_PvPGetSquard, ServerOperation_PvPGetSquard);
DEFINE_SERVER_CALL(ServerRequest_PVPGetHistory, ServerOperation_PVPGetHistory);
DEFINE_SERVER_CALL(ServerRequest_SuggestOpponents, ServerOperation_SuggestOpponents);
DEFINE_SERVER_CALL(ServerRequest_RankPlayStart, ServerOperation_RankPlayStart);
DEFINE_SERVER_CALL(ServerRequest_RankPlayFinish, ServerOperation_RankPlayFinish);
DEFINE_SERVER_CALL(ServerRequest_AIPvPTokenCharge, ServerOperation_AIPvPTokenCharge);
DEFINE_SERVER_CALL(ServerRequest_AIPvPGetSquard, ServerOperation_AIPvPGetSquard);
DEFINE_SERVER_CALL(ServerRequest_GetMyRank, ServerOperation_GetMyRank);
DEFINE_SERVER_CALL(ServerRequest_GetTopRank, ServerOperation_GetTopRank);
DEFINE_SERVER_CALL(ServerRequest_GetMyTotalRankInfo, ServerOperation_GetMyTotalRankInfo);
DEFINE_SERVER_CALL(ServeRequest_GetRankSeasonFinished, ServerOperation_GetRankSeasonFinished);
