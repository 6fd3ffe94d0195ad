/*
 * Runs the clans: listing and ranking them, founding and editing, requests to join, positions,
 * expulsion and leaving. Clan records are not read singly but picked from the season's full
 * ranking, so that score and rank come with them. Handlers that change a clan first check the
 * caller's position or lack of a clan, then the request, and refuse by throwing, which undoes the
 * call. Joining and leaving go through `Clans`, while this code keeps the requests and the wait
 * after a withdrawal. Position values are ordered, with the master lowest, and several queries and
 * comparisons rely on that.
 */
#include <algorithm>

#include "base/Text.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "server/community/Bots.h"
#include "server/community/Clans.h"
#include "server/community/Profiles.h"
#include "server/community/Seasons.h"
#include "server/core/Content.h"
#include "server/core/Handler.h"

namespace Server {
namespace {

using Position = ClanMemberTypeEnum;

// Limits both the clans found by a search and the requests shown to an officer.
constexpr size_t kListLength = 50;
// Accepted and denied ids count together towards this.
constexpr size_t kMostIdsAtOnce = 100;
constexpr int kUnranked = -1;
constexpr int64_t kRejoinWaitMillis = 10 * 60'000;

// Kept with the player, since it must outlast membership. It is 0 until a first withdrawal, so a
// newcomer never waits. Only `ServerRequest_WithdrawClan` sets it, so players who are expelled or
// whose clan is dissolved may join another at once.
struct ClanHistory {
  static constexpr const char* kKey = "clan";
  UtcMillis left = 0;
  void Describe(Fields& f) { FIELDS(f, left); }
};

/// Every clan without its master's character, by this season's score.
Records<ServerData_Clan> RankedClans(Call& call) {
  const Season season(call, GameConstants::GAME_CLANBATTLE_RANKTID);
  Records<ServerData_Clan> clans;
  // The left join keeps members who have no standing this season, and `coalesce` turns a clan
  // without any score into 0. Equal totals are ordered by id, so that ranks do not change from one
  // call to the next. The count is of members only as long as an account has one standing per
  // ranking and season.
  for (const Row& row : call.db.Query(R"(
        SELECT id, name, takes_everyone, count(*), coalesce(sum(score), 0) AS total
        FROM clan JOIN clan_member AS member ON member.clan = id
        LEFT JOIN standing ON standing.account = member.account AND ranking = ? AND season = ?
        GROUP BY id ORDER BY total DESC, id)",
                                      GameConstants::GAME_CLANBATTLE_RANKTID, season.Number())) {
    ServerData_Clan& clan = *clans.emplace_back(New<ServerData_Clan>());
    clan.clanId = row.Long(0);
    clan.name = row.Text(1);
    clan.isAutoAccept = row.Int(2) != 0;
    clan.memberCount = row.Int(3);
    clan.battleScore = row.Long(4);
    // The clan is already in the list, so the size is its place: the third clan with 120 points
    // gets 3. Clans without points come last and get -1.
    clan.battleRank = clan.battleScore > 0 ? static_cast<int>(clans.size()) : kUnranked;
  }
  return clans;
}

Ptr<ServerData_Clan> RequireClan(Call& call, int64_t clan) {
  // Works out the whole ranking to find one clan, as its rank depends on the others.
  return Required(FindRecord(RankedClans(call), &ServerData_Clan::clanId, clan), eServerResult::GameErr_Clan_Not_Exist);
}

Ptr<ServerData_ClanMember> MemberRecord(Call& call, int64_t account, int position) {
  const Player& player = call.LoadPlayer(account);
  const ServerClock& clock = ServerClock::Current();
  const auto member = New<ServerData_ClanMember>();
  member->uid = account;
  member->nickName = player.state.nickName;
  member->accLv = player.state.GetUserLevel();
  member->empowerType = position;
  // Counts game days, not spans of 24 hours: someone last seen just before the day changed shows a
  // gap of 1 just after it.
  member->loginGap = static_cast<int>(clock.GameDay(call.now) - clock.GameDay(Profiles::LastSeen(player)));
  member->rank = kUnranked;
  member->headCharData = player.state.FindActorState(player.state.headCharID);
  return member;
}

void RequireMaster(Call& call, const Player& player, int64_t clan) {
  // The clan may come straight from a request, so this also keeps out the master of a different
  // clan.
  Require(Clans::PositionIn(call.db, clan, player.id) == Position::master, eServerResult::GameErr_Clan_Not_Master);
}

/// A master or a deputy.
Position::e RequireOfficer(Call& call, const Player& player, int64_t clan) {
  const Position::e position = Clans::PositionIn(call.db, clan, player.id);
  Require(position == Position::master || position == Position::subMaster, eServerResult::GameErr_Clan_Not_Auth);
  return position;
}

void RequireClanless(Call& call, Player& player) {
  Require(player.state.clanID == kNoID, eServerResult::GameErr_Clan_Not_Neutral);
  // The wait ends exactly 600,000 ms after the withdrawal.
  Require(call.now >= player.Private<ClanHistory>().left + kRejoinWaitMillis,
          eServerResult::GameErr_Clan_Not_Yet_Withdraw);
}

bool FitsLength(const std::string& text, int shortest, int longest) {
  // Counted in UTF-16 units rather than bytes, so a Hangul syllable counts as 1 and not 3. Both
  // bounds are allowed.
  const int length = Strings::Utf16Length(text);
  return length >= shortest && length <= longest;
}

/// `clan` is the one that may have the name already.
void RequireUsableTexts(Call& call, const std::string& name, const std::string& notice, int64_t clan) {
  // Screens would take angle brackets for markup.
  const auto isClean = [](const std::string& text) {
    return text.find_first_of("<>") == text.npos && !Settings::Get().HasForbiddenWord(text);
  };
  // Refuses spaces and control characters. The parameter must be unsigned: where `char` is signed,
  // the bytes of a Hangul name would be negative and count as below a space.
  const bool isOneWord = std::ranges::none_of(name, [](unsigned char c) { return c <= ' '; });
  Require(isOneWord && FitsLength(name, GameTable_EnvVars::GetVarInt(eGameEnvVar::CLAN_NAME_MIN_LENGTH),
                                  GameTable_EnvVars::GetVarInt(eGameEnvVar::CLAN_NAME_MAX_LENGTH)),
          eServerResult::GameErr_Clan_Name_Not_Suitable);
  Require(isClean(name) && isClean(notice) &&
              FitsLength(notice, GameTable_EnvVars::GetVarInt(eGameEnvVar::CLAN_NOTICE_MIN_LENGTH),
                         GameTable_EnvVars::GetVarInt(eGameEnvVar::CLAN_NOTICE_MAX_LENGTH)),
          eServerResult::GameErr_Clan_Not_Allowed_Words);
  // A name nobody has falls back to `clan` and passes, and so does a clan keeping its own name. A
  // clan still to be founded passes `kNoID`, so any holder of the name is a conflict.
  Require(Clans::FindByName(call.db, name).value_or(clan) == clan, eServerResult::GameErr_Clan_Name_Duplicate);
}

bool TakeRequest(Call& call, int64_t clan, int64_t account) {
  // The deletion doubles as the test: true means that a request was there and is now used up, so
  // the same account cannot be taken twice.
  return call.db.Execute("DELETE FROM clan_request WHERE clan = ? AND account = ?", clan, account) > 0;
}

}  // namespace

HANDLE_CALL(ServerRequest_GetClanList) {
  reply.clanList = Records<ServerData_Clan>::Empty();
  reply.clanRank = kUnranked;
  const std::string wanted = Strings::ToLower(request.clanName);
  // Goes on after the reply is full, because the player's own clan may stand further down and its
  // rank must still be found. An empty search matches every name.
  for (const auto& clan : RankedClans(call)) {
    if (clan->clanId == player.state.clanID) {
      reply.clanRank = clan->battleRank;
      reply.clanScore = clan->battleScore;
    }
    if (reply.clanList.size() == kListLength || Strings::ToLower(clan->name).find(wanted) == std::string::npos)
      continue;
    // The lowest position is the master's, so the first row is the master. There is always a row,
    // since the ranking holds only clans with members.
    const auto master =
        call.db.QueryOne("SELECT account FROM clan_member WHERE clan = ? ORDER BY position", clan->clanId);
    // Loads a player, so it is left until the clan is known to be shown.
    clan->headCharData = MemberRecord(call, master.value().Long(0), Position::master)->headCharData;
    reply.clanList.push_back(clan);
  }
}

HANDLE_CALL(ServerRequest_GetClanDetail) {
  const Ptr<ServerData_Clan> clan = RequireClan(call, request.clanId);
  // The ranking carries neither text nor rename time. The row must exist, as the clan was just
  // found.
  const Row texts = call.db.QueryOne("SELECT notice, renamed FROM clan WHERE id = ?", clan->clanId).value();
  reply.clanId = clan->clanId;
  reply.name = clan->name;
  reply.desc = texts.Text(0);
  reply.nameUpdateTimeStamp = texts.Long(1);
  reply.isAutoAccept = clan->isAutoAccept;
  reply.memberCount = clan->memberCount;
  reply.myClanRank = clan->battleRank;
  reply.myClanScore = clan->battleScore;

  const Season season(call, GameConstants::GAME_CLANBATTLE_RANKTID);
  for (const Row& row : call.db.Query(
           "SELECT account, position FROM clan_member WHERE clan = ? ORDER BY position, joined", clan->clanId)) {
    reply.members.emplace_back(MemberRecord(call, row.Long(0), row.Int(1)))->score =
        season.StandingOf(row.Long(0))->score;
  }
  // A second list is sorted, so that outside the clan battle the reply keeps its order by position
  // and time of joining.
  Records<ServerData_ClanMember> byScore = reply.members;
  std::ranges::stable_sort(byScore, std::greater(), [](const auto& member) { return member->score; });
  // Ranks stop at the first member without points: scores of 90, 40 and 0 give 1, 2 and -1. Equal
  // scores get different ranks, in the order that the stable sort preserved.
  for (int i = 0; i < std::ssize(byScore) && byScore[i]->score > 0; ++i) byScore[i]->rank = i + 1;
  if (!request.isClanBattle) return;
  reply.members = byScore;
  // The clan battle's tab shows a member's own place in the clan, beside the members' ranking.
  if (const auto me = FindRecord(byScore, &ServerData_ClanMember::uid, player.id)) {
    // Replaces the clan's own rank and score set above. Someone looking at a foreign clan is not
    // found and keeps the clan's figures.
    reply.myClanRank = me->rank;
    reply.myClanScore = me->score;
  }
}

HANDLE_CALL(ServerRequest_RegisterClan) {
  RequireClanless(call, player);
  RequireUsableTexts(call, request.clanName, request.desc, kNoID);
  player.Pay({eCostType::DEFAULT, GameTable_EnvVars::GetVarInt(eGameEnvVar::CLAN_REGISTRATION_NEEDMONEY)});
  reply.clanId = Clans::Found(call, player, request.clanName, request.desc, request.isAutoAccept);
  // Only a clan that approves its members has a use for requests.
  if (!request.isAutoAccept) Bots::AskToJoin(call, reply.clanId);
  // Read after the payment, so that the game is told the new balance.
  reply.moneyData = player.state.moneyData;
}

HANDLE_CALL(ServerRequest_UpdateClan) {
  RequireMaster(call, player, request.clanId);
  // Those who asked to join a clan that needs approval are answered before anything changes.
  const bool awaitsAnswers = call.db
                                 .QueryOne(R"(
      SELECT count(*) FROM clan JOIN clan_request ON clan_request.clan = id WHERE id = ? AND NOT takes_everyone)",
                                           request.clanId)
                                 ->Int(0) > 0;
  Require(!awaitsAnswers, eServerResult::GameErr_Clan_SignUp_List_Exist);
  RequireUsableTexts(call, request.clanName, request.desc, request.clanId);
  // An update's expressions see the row as it was, so `name = ?1` compares with the old name
  // although the same statement sets the new one. An unchanged name keeps its rename time, a new
  // one gets `call.now`, and `RETURNING` gives whichever was stored.
  reply.nameUpdateTimeStamp =
      call.db
          .QueryOne(R"(
      UPDATE clan SET renamed = iif(name = ?1, renamed, ?2), name = ?1, notice = ?3, takes_everyone = ?4
      WHERE id = ?5 RETURNING renamed)",
                    request.clanName, call.now, request.desc, request.isAutoAccept, request.clanId)
          .value()
          .Long(0);
  reply.clanName = request.clanName;
  reply.desc = request.desc;
}

HANDLE_CALL(ServerRequest_ClanRequest) {
  RequireClanless(call, player);
  const Ptr<ServerData_Clan> clan = RequireClan(call, request.clanId);
  Require(clan->memberCount < Clans::kMostMembers, eServerResult::GameErr_Clan_Slot_Is_Full);
  if (clan->isAutoAccept) {
    Clans::Join(call, player, clan->clanId);
    // Set only when the player is in at once; a request that awaits an answer leaves it untouched.
    reply.clanId = clan->clanId;
    return;
  }
  // A request that is already there makes the insert change no row, which is how a repeat is
  // recognised.
  Require(call.db.Execute("INSERT OR IGNORE INTO clan_request VALUES (?, ?)", clan->clanId, player.id) > 0,
          eServerResult::GameErr_Clan_Already_Requested);
}

HANDLE_CALL(ServerRequest_ClanRequestReceived) {
  RequireOfficer(call, player, request.clanId);
  reply.requestList = Records<ServerData_ClanMember>::Empty();
  // Insertion order, so those who have waited longest are answered first and later ones move up.
  for (const Row& row : call.db.Query("SELECT account FROM clan_request WHERE clan = ? ORDER BY rowid LIMIT ?",
                                      request.clanId, kListLength)) {
    reply.requestList.push_back(MemberRecord(call, row.Long(0), Position::none));
  }
}

HANDLE_CALL(ServerRequest_ClanRequestReply) {
  const int64_t clan = player.state.clanID;
  RequireOfficer(call, player, clan);
  // An empty reply is refused too, as the count must be at least 1.
  RequireCount(request.acceptIds.size() + request.denyIds.size(), kMostIdsAtOnce);
  ServerData_ClanReplyList& outcome = Ensure(reply.replyList);
  for (const int64_t account : request.acceptIds) {
    // The members are counted anew for each account, since the one before may have taken the last
    // place. With one place free and two accepted, the second fails; the count is tested first, so
    // that its request is not used up and can be accepted later.
    const bool joins = Clans::MemberCount(call.db, clan) < Clans::kMostMembers && TakeRequest(call, clan, account);
    if (joins) Clans::Join(call, call.LoadPlayer(account), clan);
    (joins ? outcome.acceptIds : outcome.failedIds).push_back(account);
  }
  // An account named in both lists has no request left once it has joined, and is then also
  // reported as failed.
  for (const int64_t account : request.denyIds)
    (TakeRequest(call, clan, account) ? outcome.denyIds : outcome.failedIds).push_back(account);
}

HANDLE_CALL(ServerRequest_GetClanMemberDetail) {
  reply.memberInfo = Profiles::Detail(call, call.LoadPlayer(request.uid));
}

HANDLE_CALL(ServerRequest_SetClanMemberEmpower) {
  RequireMaster(call, player, player.state.clanID);
  Require(request.empowerType >= Position::master && request.empowerType < Position::Max,
          eServerResult::Bad_Err_Request_ParameterError);
  // Masters cannot change their own position, so a clan loses its master only by naming another.
  Require(request.uid != player.id && Clans::PositionIn(call.db, player.state.clanID, request.uid) != Position::none,
          eServerResult::GameErr_Clan_Not_Exist_Member);
  Clans::SetPosition(call.db, request.uid, static_cast<Position::e>(request.empowerType));
  // Handing over the clan makes the old master an ordinary member, so that there are never two.
  if (request.empowerType == Position::master) Clans::SetPosition(call.db, player.id, Position::general);
  reply.uid = request.uid;
  reply.empowerType = request.empowerType;
}

HANDLE_CALL(ServerRequest_ExpelClanMember) {
  const Position::e own = RequireOfficer(call, player, player.state.clanID);
  RequireCount(request.uids.size(), kMostIdsAtOnce);
  for (const int64_t account : request.uids) {
    // A higher value is a lower position. The comparison is strict, so a deputy can expel neither
    // the master, another deputy nor themselves. Each account is judged alone, and a denied one
    // does not stop the rest.
    const bool isBelow = Clans::PositionIn(call.db, player.state.clanID, account) > own;
    if (isBelow) Clans::Leave(call, call.LoadPlayer(account));
    (isBelow ? reply.acceptIds : reply.denyIds).push_back(account);
  }
}

HANDLE_CALL(ServerRequest_WithdrawClan) {
  // Checks the clan that the request names, so an outdated screen cannot make a player leave a
  // different one.
  Require(Clans::PositionIn(call.db, request.clanId, player.id) != Position::none,
          eServerResult::GameErr_Clan_Not_Exist_Member);
  Clans::Leave(call, player);
  player.Private<ClanHistory>().left = call.now;
}

HANDLE_CALL(ServerRequest_GetClanId) { reply.clanId = player.state.clanID; }

HANDLE_CALL(ServerRequest_DeleteClan) {
  RequireMaster(call, player, request.clanId);
  // Members leave one at a time, the master among them, so each player's own state is brought up
  // to date. None of them gets the wait that a withdrawal brings.
  for (const Row& row : call.db.Query("SELECT account FROM clan_member WHERE clan = ?", request.clanId))
    Clans::Leave(call, call.LoadPlayer(row.Long(0)));
}

}  // namespace Server
