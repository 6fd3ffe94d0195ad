/*
 * Builds the views of a player that others see: opponents, board rows, friend entries and the
 * detailed profile. Nearly all of them go through SquadOf, which turns character ids into a squad
 * from the player's present state, so stored lineups hold ids only and follow later changes of
 * equipment. Request handlers can pass ids through RequireSquad before SetLineup, which itself
 * checks nothing.
 */
#include "server/community/Profiles.h"

#include <algorithm>

#include "game/content/missions/GameTable_Mission.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "server/community/Friends.h"
#include "server/community/Ladder.h"
#include "server/community/Seasons.h"
#include "server/core/Refusal.h"
#include "server/storage/Accounts.h"

namespace Server::Profiles {
namespace {

// Character ids chosen per ranking, keyed by the ranking's id. The ids may outlive the characters,
// so readers pass them through SquadOf.
struct Lineups {
  static constexpr const char* kKey = "lineups";
  std::map<std::string, std::vector<int64_t>> byRanking;
  void Describe(Fields& f) { FIELDS(f, byRanking); }
};

/// Null when the player holds none of them.
Ptr<ServerData_PvPSquad> SquadOf(const ServerData_UserFull& state, std::vector<int64_t> characters) {
  // Works on its own copy of the list, so characters that the player no longer holds drop out of
  // the result but stay in the stored lineup.
  std::erase_if(characters, [&](int64_t id) { return !state.FindActorState(id); });
  return ServerData_PvPSquad::FromMyUserData(
      characters, state.userExp, state, GameTable_Mission::Instance()->GetFieldGuideBuff(state.missionAndQuest->total));
}

/// Counts on through the difficulties; -1 before the first clear.
int FurthestStage(const ServerData_UserFull& state) {
  int furthest = -1;
  int index = 0;
  // `index` runs on across rows and also counts stages that are not cleared. With two rows of 10,
  // a clear in the third cell of the second row gives 12, whatever gaps lie before it.
  for (const Bytes& row : state.stageState) {
    for (const uint8_t rank : row) {
      if (eGameClearRank::IsCleared(eGameClearRank::ParseByte(rank))) furthest = index;
      ++index;
    }
  }
  return furthest;
}

}  // namespace

// `otherwise` is the refusal that the caller wants the client to see when no account matches.
int64_t RequireAccount(Call& call, const std::string& uniqueID, eServerResult::e otherwise) {
  const std::optional<int64_t> account = Accounts::Find(call.db, uniqueID);
  Require(account.has_value(), otherwise);
  return *account;
}

std::vector<int64_t> RequireSquad(const Player& player, const std::vector<int64_t>& slots) {
  Require(slots.size() <= ServerData_Squard::kSlots, eServerResult::Bad_Err_Request_ParameterError);
  std::vector<int64_t> characters;
  for (const int64_t id : slots) {
    // Empty slots are skipped, so the result may be shorter than `slots` but keeps its order.
    if (id == kNoID) continue;
    // The character must be the player's own and must not have been named already: slots 7, 0, 7
    // fail on the second 7 if 0 is kNoID.
    Require(player.state.FindActorState(id) && std::ranges::count(characters, id) == 0,
            eServerResult::GameErr_CantUseThatChar);
    characters.push_back(id);
  }
  // Reached with an empty list when every slot was empty or none were sent.
  Require(!characters.empty(), eServerResult::GameErr_SquadIsEmpty);
  return characters;
}

void SetLineup(Player& player, const std::string& rankID, std::vector<int64_t> characters) {
  player.Private<Lineups>().byRanking[rankID] = std::move(characters);
}

bool HasLineup(Player& player, const std::string& rankID) {
  const auto& lineups = player.Private<Lineups>().byRanking;
  // A recorded lineup counts only while SquadOf still finds someone in it.
  return lineups.contains(rankID) && SquadOf(player.state, lineups.at(rankID));
}

// Tries the chosen lineup, then the player's squads in order, then the head character alone. Each
// step is taken only if the one before yields nobody, and the result is null when the head
// character is not held either.
Ptr<ServerData_PvPSquad> Squad(Player& player, const std::string& rankID) {
  const auto& lineups = player.Private<Lineups>().byRanking;
  if (lineups.contains(rankID)) {
    if (const auto chosen = SquadOf(player.state, lineups.at(rankID))) return chosen;
  }
  for (const auto& squad : player.state.squadData) {
    if (const auto filled = SquadOf(player.state, squad->characters)) return filled;
  }
  return SquadOf(player.state, {player.state.headCharID});
}

// `squad` must not be null. Each character is given the whole squad when its power is worked out,
// so the total can differ from that of the characters taken singly.
int Power(const Ptr<ServerData_PvPSquad>& squad) {
  int power = 0;
  for (const auto& character : squad->characters) power += character->GetAttackPower(squad.Get());
  return power;
}

void FillOpponent(Player& player, const std::string& rankID, ServerData_PvPTeamState& opponent) {
  opponent.uniqueID = player.state.uniqueID;
  opponent.nickname = player.state.nickName;
  opponent.squard = Squad(player, rankID);
}

void FillBoardRow(Player& player, const std::string& rankID, int position, ServerData_PvPUserRank& row) {
  row.position = position;
  row.uid = player.state.uniqueID;
  row.name = player.state.nickName;
  row.squard = Squad(player, rankID);
  row.attackPower = Power(row.squard);
}

Ptr<ServerData_UserFriend> Brief(const Player& player) {
  const auto profile = New<ServerData_UserFriend>();
  // Assigns only the ServerData_User base part; the fields that ServerData_UserFriend adds are
  // filled below.
  static_cast<ServerData_User&>(*profile) = *player.state.ToUserData();
  profile->lastLoginTimestamp = LastSeen(player);
  // The equipment and runes shown are those of the head character alone, and stay unset when the
  // player does not hold it.
  if (const auto head = SquadOf(player.state, {player.state.headCharID})) {
    profile->mountedEquipments = head->mountedEquipments;
    profile->mountedRunes = head->mountedRunes;
  }
  return profile;
}

Ptr<ServerData_UserFriendDetail> Detail(Call& call, const Player& player) {
  const auto detail = New<ServerData_UserFriendDetail>();
  // Squads in which nobody is left are omitted, so positions in `totalSquard` need not match those
  // in `squadData`.
  for (const auto& squad : player.state.squadData) {
    if (const auto filled = SquadOf(player.state, squad->characters)) detail->totalSquard.push_back(filled);
  }
  ServerData_LeagueRank& arena = *detail->pvpRank.emplace_back(New<ServerData_LeagueRank>());
  arena.rankid = GameTable_EnvVars::GetVarString(eGameEnvVar::PVP_RANKGROUP_TID);
  // Gives kUnranked, -1, for a player who never joined the ladder.
  arena.rank = Ladder::RankOf(call.db, player.id);
  ServerData_LeagueTier& league = *detail->leagueTier.emplace_back(New<ServerData_LeagueTier>());
  league.rankid = GameTable_EnvVars::GetVarString(eGameEnvVar::AIPVP_RANKGROUP_TID);
  // StandingOf returns a standing even for a player without a row, so the tier can be read without
  // a null check.
  league.tier = Season(call, league.rankid).StandingOf(player.id)->tier;

  detail->stage = FurthestStage(player.state);
  detail->friendCount = Friends::Count(call.db, player.id);
  detail->achievements = 0;
  for (const auto& mission : player.state.missionAndQuest->total) detail->achievements += mission->rewarded;
  return detail;
}

UtcMillis LastSeen(const Player& player) {
  // A login time of 0 means that none is recorded, and the present time stands in for it.
  return player.activity.lastLogin != 0 ? player.activity.lastLogin : ServerClock::Current().NowUtcMillis();
}

}  // namespace Server::Profiles
