/*
 * Handles friend lists, requests and their answers, borrowing a friend's character for a battle,
 * friendship points and raid invitations. A request waits as a row in friend_request until the
 * receiver answers it, while a friendship is a pair of rows in friend, one for each side with its
 * own favorite flag and loan time. Most calls turn the ids in the request into account numbers
 * first and then work on those tables directly. Some treat an unknown id as an error and others
 * pass over it.
 */
#include <algorithm>

#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/SocialCalls.h"
#include "net/calls/StagePlayCalls.h"
#include "server/battle/Battle.h"
#include "server/community/Bots.h"
#include "server/community/Friends.h"
#include "server/community/Invitations.h"
#include "server/community/Profiles.h"
#include "server/core/Handler.h"
#include "server/storage/Accounts.h"

namespace Server {
namespace {

constexpr int kSuggestions = 8;
constexpr size_t kMostIdsAtOnce = 100;
constexpr size_t kRandomInvitations = 5;
constexpr size_t kLongestInvitation = 1000;

// Hands back the same list, so it can wrap a list right where it is used. 100 ids pass; 101 refuse
// the whole call, not just the surplus.
template <class Id>
const std::vector<Id>& Bounded(const std::vector<Id>& ids) {
  Require(ids.size() <= kMostIdsAtOnce, eServerResult::Bad_Err_Request_ParameterError);
  return ids;
}

// An unknown id and the player's own get the same answer, so callers can rely on a real account
// that is someone else's.
int64_t RequireOther(Call& call, const Player& player, const std::string& uniqueID) {
  const int64_t account = Profiles::RequireAccount(call, uniqueID, eServerResult::GameErr_FriendNotFound);
  Require(account != player.id, eServerResult::GameErr_FriendNotFound);
  return account;
}

// Looks in one direction only: a request from the receiver to the sender does not count.
bool HasAsked(Call& call, int64_t sender, int64_t receiver) {
  return call.db.QueryOne("SELECT 1 FROM friend_request WHERE sender = ? AND receiver = ?", sender, receiver)
      .has_value();
}

/// Accepts one request if it can, and gives the list of the reply in which it belongs.
NullableList<std::string>& Accept(Call& call, Player& player, const std::string& uniqueID,
                                  ServerResponse_FriendReply& reply) {
  const std::optional<int64_t> sender = Accounts::Find(call.db, uniqueID);
  if (!sender || !HasAsked(call, *sender, player.id)) return reply.failedIds;
  // The request stays in the table here, so the player can make room and accept it later. When it
  // is the sender whose list is full, it is deleted instead.
  if (!Friends::HasRoom(call.db, player)) return reply.failedMySlotIsFull;
  if (!Friends::HasRoom(call.db, call.LoadPlayer(*sender))) {
    call.db.Execute("DELETE FROM friend_request WHERE sender = ? AND receiver = ?", *sender, player.id);
    return reply.failedFriendsSlotIsFull;
  }
  Friends::Make(call, player, call.LoadPlayer(*sender));
  return reply.acceptedIds;
}

/// The people, as against computer players, who logged in last.
std::vector<int64_t> ActiveStrangers(Call& call, const Player& player, const std::vector<int64_t>& leftOut) {
  std::vector<int64_t> accounts;
  // Asks for more rows than are needed, because those in leftOut are dropped afterwards. If 98 of
  // the 100 latest are left out, 2 remain. Friends of the player are not filtered out.
  for (const Row& row : call.db.Query(R"(SELECT id FROM account WHERE session IS NOT NULL AND id != ?
                                         ORDER BY json_extract(private, '$.activity.lastLogin') DESC LIMIT ?)",
                                      player.id, kMostIdsAtOnce)) {
    if (accounts.size() < kRandomInvitations && std::ranges::count(leftOut, row.Long(0)) == 0)
      accounts.push_back(row.Long(0));
  }
  return accounts;
}

}  // namespace

HANDLE_CALL(ServerRequest_GetFriendList) {
  // The account number settles ties in the date, which keeps the order the same from call to call.
  for (const Row& row : call.db.Query(
           "SELECT other, favorite, since, borrowed FROM friend WHERE account = ? ORDER BY since, other", player.id)) {
    ServerData_Friend& entry = *reply.friends.emplace_back(New<ServerData_Friend>());
    entry.friendUid = std::to_string(row.Long(0));
    entry.favorite = row.Int(1);
    entry.regtime = row.Long(2);
    entry.usetime = row.Long(3);
  }
  for (const Row& row :
       call.db.Query("SELECT sender, sent FROM friend_request WHERE receiver = ? ORDER BY sent", player.id)) {
    ServerData_FriendRequest& entry = *reply.friendRequests.emplace_back(New<ServerData_FriendRequest>());
    entry.frid = std::to_string(row.Long(0));
    entry.receivedtime = row.Long(1);
  }
}

HANDLE_CALL(ServerRequest_GetFriendDetail) {
  // Unknown ids are skipped, so the reply can be shorter than the request and must not be matched
  // to it by position.
  for (const std::string& uniqueID : Bounded(request.friends)) {
    if (const auto account = Accounts::Find(call.db, uniqueID))
      reply.friends.push_back(Profiles::Brief(Player(call, *account)));
  }
}

HANDLE_CALL(ServerRequest_GetFriendMoreDetail) {
  reply.friendInfo = Profiles::Detail(
      call, call.LoadPlayer(Profiles::RequireAccount(call, request.uid, eServerResult::GameErr_FriendNotFound)));
}

// They are also the strikers on offer, so they are those nearest to the player's own level. A state that no call has
// changed since it was read from an older file still has its experience in the whole text.
HANDLE_CALL(ServerRequest_GetSuggestedFriends) {
  reply.friends = Records<ServerData_UserFriend>::Empty();
  // Sorts by distance in experience, in either direction: for a player with 500, someone with 450
  // (50 away) comes before someone with 600 (100 away). The coalesce takes the separate part
  // first, then the whole text, then 0. The id settles ties.
  for (const Row& row : call.db.Query(R"(SELECT id FROM account
        WHERE id != ?1 AND id NOT IN (SELECT other FROM friend WHERE account = ?1)
        ORDER BY abs(coalesce((SELECT value FROM account_part WHERE account = id AND name = 'userExp'),
                              json_extract(state, '$.userExp'), 0) - ?2), id
        LIMIT ?3)",
                                      player.id, player.state.userExp, kSuggestions)) {
    reply.friends.push_back(Profiles::Brief(Player(call, row.Long(0))));
  }
}

// The search offers a friend request, so it tells at once when there is none to make.
HANDLE_CALL(ServerRequest_FindFriendByNickname) {
  // An unknown nickname falls back to the player's own account, so the next check refuses both
  // cases.
  const int64_t account = Accounts::FindByNickname(call.db, request.nickname).value_or(player.id);
  Require(account != player.id, eServerResult::GameErr_FriendNotFound);
  Require(!Friends::Are(call.db, player.id, account), eServerResult::GameErr_FriendAlreadyExist);
  Require(!HasAsked(call, player.id, account), eServerResult::GameErr_FriendAlreadyRequested);
  reply.friends = {Profiles::Brief(Player(call, account))};
}

HANDLE_CALL(ServerRequest_FriendRequest) {
  Player& other = call.LoadPlayer(RequireOther(call, player, request.friendid));
  Require(!Friends::Are(call.db, player.id, other.id), eServerResult::GameErr_FriendAlreadyExist);
  // The sender's room is checked now and again on acceptance; the receiver's is checked only on
  // acceptance.
  Require(Friends::HasRoom(call.db, player), eServerResult::GameErr_FriendSlotIsFull);
  Require(!HasAsked(call, player.id, other.id), eServerResult::GameErr_FriendAlreadyRequested);
  // A computer player never answers a request, so the friendship is made at once and no row is
  // left waiting.
  if (Bots::IsBot(call.db, other.id)) return Friends::Make(call, player, other);

  // A count always yields one row, so the result can be read without a check. With a maximum of
  // 30, the request is let in at 29 waiting and refused at 30.
  const int waiting = call.db.QueryOne("SELECT count(*) FROM friend_request WHERE receiver = ?", other.id)->Int(0);
  Require(waiting < GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_FRIEND_RECEIVE_REQUEST_MAX_COUNT_VALUE),
          eServerResult::GameErr_FriendRecieveSlotFull);
  // The statement names no columns, so the values depend on the table's order: receiver, sender,
  // time.
  call.db.Execute("INSERT INTO friend_request VALUES (?, ?, ?)", other.id, player.id, call.now);
}

HANDLE_CALL(ServerRequest_FriendReply) {
  // Accept picks the list of the reply and the id is added to it here, so each id is reported
  // once. Room is checked afresh for each, as friends made earlier in the loop take up places.
  for (const std::string& uniqueID : Bounded(request.acceptIds))
    Accept(call, player, uniqueID, reply).push_back(uniqueID);
  for (const std::string& uniqueID : Bounded(request.denyIds)) {
    // An unknown id becomes kNoID, which matches no request, and so ends up among the failed ones.
    const int64_t sender = Accounts::Find(call.db, uniqueID).value_or(kNoID);
    const bool wasWaiting =
        call.db.Execute("DELETE FROM friend_request WHERE sender = ? AND receiver = ?", sender, player.id) > 0;
    (wasWaiting ? reply.deniedIds : reply.failedIds).push_back(uniqueID);
  }
}

HANDLE_CALL(ServerRequest_FavoriteFriend) {
  for (const std::string& uniqueID : Bounded(request.friendIds)) {
    // No changed row means that the two are not friends. Unlike deletion, one such id refuses the
    // call.
    const int changed = call.db.Execute("UPDATE friend SET favorite = ? WHERE account = ? AND other = ?",
                                        request.favorite, player.id, RequireOther(call, player, uniqueID));
    Require(changed > 0, eServerResult::GameErr_FriendNotFound);
  }
}

// Someone who has ended the friendship first is still on the player's screen, so that is no refusal.
HANDLE_CALL(ServerRequest_DeleteFriend) {
  for (const std::string& uniqueID : Bounded(request.friendIds)) {
    // Both sides' rows go in one statement, so neither player keeps a one-sided friendship.
    call.db.Execute("DELETE FROM friend WHERE (account = ?1 AND other = ?2) OR (account = ?2 AND other = ?1)",
                    player.id, Accounts::Find(call.db, uniqueID).value_or(kNoID));
  }
}

HANDLE_CALL(ServerRequest_UseFriendCharacter) {
  const int64_t lender = RequireOther(call, player, request.friendid);
  Battle& battle = player.Private<Battle>();
  // The exchange marks the loan while testing for an earlier one, so a second loan in the same
  // battle is refused. It runs only if the battle is running.
  Require(battle.IsRunning() && !std::exchange(battle.hasBorrowed, true), eServerResult::GameErr_CantPlayStage);

  // The amount for strangers is the default, and a friend's row replaces it. With 5 for strangers
  // and 10 for friends, a friend earns 10 on the first loan of a game day and 0 on later ones that
  // day.
  reply.friendshipPointEarn = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_USE_NOTFRIEND_GIFT_POINT_COUNT_VALUE);
  if (const auto row =
          call.db.QueryOne("SELECT borrowed FROM friend WHERE account = ? AND other = ?", player.id, lender)) {
    // Compares game days, not elapsed hours, using the loan time from before the update below.
    const bool isFirstToday = ServerClock::Current().GameDay(row->Long(0)) < ServerClock::Current().GameDay(call.now);
    call.db.Execute("UPDATE friend SET borrowed = ? WHERE account = ? AND other = ?", call.now, player.id, lender);
    reply.isFriend = true;
    reply.friendUsingTime = call.now;
    reply.friendshipPointEarn =
        isFirstToday ? GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_USE_FRIEND_GIFT_POINT_COUNT_VALUE) : 0;
  }
  // The points are the battle's, paid when it ends: a battle left for another entry earns none.
  battle.friendshipDue = reply.friendshipPointEarn;
  // A preview for the screen: the player's own total is not changed here.
  reply.friendshipPointTotal = player.state.friendship->friendshipPointTotal + reply.friendshipPointEarn;
  player.CountMission(eMissionType::MISSION_STRIKER_USE);
}

HANDLE_CALL(ServerRequest_UseFriendshipPoint) {
  ServerData_Friendship& points = *player.state.friendship;
  // The total is never reduced; what is left is the total minus the used points. With a total of
  // 250, 100 used and a gauge of 100, this call reaches 200 and passes, while the next would reach
  // 300 and is refused.
  points.friendshipPointUsed += GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_USE_FRIEND_GIFT_MAX_GAUGE_VALUE);
  Require(points.friendshipPointUsed <= points.friendshipPointTotal, eServerResult::GameErr_NotEnoughToken);
  reply.rewards =
      player.GrantBoxes({GameTable_EnvVars::GetVarString(eGameEnvVar::GAME_RANDOMBOX_FRIENDSHIP_REWARD_01)});
}

HANDLE_CALL(ServerRequest_RaidInvite) {
  Require(request.desc.size() + request.message.size() <= kLongestInvitation,
          eServerResult::Bad_Err_Request_ParameterError);
  std::vector<int64_t> guests = Bounded(request.inviteFriendUids);
  // Ids that are not friends are dropped silently, and the reply shows who was left.
  std::erase_if(guests, [&](int64_t guest) { return !Friends::Are(call.db, player.id, guest); });
  // A random invitation replaces the chosen friends altogether. Strangers may turn out to be
  // friends, so the loop asks again for each guest.
  if (request.isRandomInvite) guests = ActiveStrangers(call, player, request.alreadyInvitedUids);
  for (const int64_t guest : guests) {
    Invitations::Send(call.db, player.id, player.state.nickName, guest, Friends::Are(call.db, player.id, guest),
                      request.desc, request.message);
  }
  reply.invitedUids = guests;
}

}  // namespace Server
