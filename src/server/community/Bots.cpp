#include "server/community/Bots.h"

#include "game/content/seasons/GameTable_TimeAttack.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "server/community/Clans.h"
#include "server/community/Ladder.h"
#include "server/community/Seasons.h"
#include "server/core/Content.h"
#include "server/core/Handler.h"
#include "server/storage/Accounts.h"

namespace Server::Bots {
namespace {

constexpr size_t kAskers = 3;
/// Between two of their requests, so that the newest one is plain to see.
constexpr UtcMillis kAskingGap = 60'000;

struct Bot {
  std::string nickname;
  int accountLevel = 1;
  /// Of all three characters.
  int level = 1;
  std::vector<std::string> squad;
  /// The scenario's rounds that are cleared, counted on through the difficulties.
  int rounds = 0;
  int league = 0;
  int timeAttack = 0;
  /// The first member of a clan is its master.
  std::string clan;
  int clanBattle = 0;
  void Describe(Fields& f) {
    FIELDS(f, nickname, accountLevel, level, squad, rounds, league, timeAttack, clan, clanBattle);
  }
};

struct Roster {
  /// Each clan's notice, by its name.
  std::map<std::string, std::string> clans;
  /// In the order of the arena's ladder.
  std::vector<Bot> players;
  void Describe(Fields& f) { FIELDS(f, clans, players); }
};

void Equip(Call& call, Player& player, const Bot& bot) {
  ServerData_UserFull& state = player.state;
  state.nickName = bot.nickname;
  state.userExp = GameTable_EnvVars::GetUserExpByUserLv(bot.accountLevel - 1);

  const int grade = (bot.level - 1) / GameTable_EnvVars::GetVarInt(eGameEnvVar::ACTOR_STAR_PER_LV) + 1;
  for (size_t slot = 0; slot < bot.squad.size(); ++slot) {
    const auto character = Required(ServerData_Actor::Create(bot.squad[slot], bot.level, grade));
    state.squadData.at(0)->characters.at(slot) = character->uniqueID = call.NewUniqueID();
    state.AddActorData(character);
  }
  state.headCharID = state.squadData.at(0)->characters.at(0);

  int roundsLeft = bot.rounds;
  for (Bytes& row : state.stageState) {
    for (uint8_t& rank : row) rank = eGameClearRank::ToByte(roundsLeft-- > 0 ? eGameClearRank::S : eGameClearRank::Max);
  }
}

void Enrol(Call& call, Player& player, const Bot& bot, const Roster& roster) {
  Ladder::Join(call.db, player.id);
  Seasons::SetStandingScore(call.db, player.id, GameConstants::GAME_AIPVP_RANKTID, bot.league);
  if (bot.timeAttack > 0) Seasons::SetStandingScore(call.db, player.id, GameTable_TimeAttack::kRankTid, bot.timeAttack);
  if (bot.clan.empty()) return;

  Seasons::SetStandingScore(call.db, player.id, GameConstants::GAME_CLANBATTLE_RANKTID, bot.clanBattle);
  if (const auto clan = Clans::FindByName(call.db, bot.clan)) return Clans::Join(call, player, *clan);
  // Nobody would answer a request to join, so these clans take everyone.
  Clans::Found(call, player, bot.clan, roster.clans.at(bot.clan), true);
}

const OnServerStart createBots([](Call& call) {
  const Roster& roster = Document<Roster>("Bots");
  for (const Bot& bot : roster.players) {
    if (Accounts::FindByNickname(call.db, bot.nickname)) continue;
    Player& player = call.CreatePlayer();
    Equip(call, player, bot);
    Enrol(call, player, bot, roster);
  }
});

}  // namespace

bool IsBot(Database& db, int64_t account) { return Accounts::SignInTypes(db, account).empty(); }

// The weakest ask, being the nearest to a newcomer's level; the last of them asked most recently.
void AskNewcomer(Call& call, const Player& newcomer) {
  const std::vector<Bot>& players = Document<Roster>("Bots").players;
  const size_t count = std::min(kAskers, players.size());
  for (size_t i = 0; i < count; ++i) {
    const auto bot = Accounts::FindByNickname(call.db, players[players.size() - 1 - i].nickname);
    if (!bot || *bot == newcomer.id) continue;
    call.db.Execute("INSERT OR IGNORE INTO friend_request VALUES (?, ?, ?)", newcomer.id, *bot,
                    call.now - static_cast<UtcMillis>(count - 1 - i) * kAskingGap);
  }
}

void AskToJoin(Call& call, int64_t clan) {
  constexpr size_t kClanAskers = 3;
  std::vector<int64_t> askers;
  for (const Row& row : call.db.Query("SELECT id FROM account WHERE id NOT IN (SELECT account FROM clan_member) "
                                      "ORDER BY id")) {
    if (askers.size() == kClanAskers) break;
    if (IsBot(call.db, row.Long(0))) askers.push_back(row.Long(0));
  }
  for (const int64_t account : askers)
    call.db.Execute("INSERT OR IGNORE INTO clan_request VALUES (?, ?)", clan, account);
}

}  // namespace Server::Bots
