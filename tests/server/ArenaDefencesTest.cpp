/*
 * Checks the attacks that computer players make on a player in the arena. A test enters the arena,
 * moves the clock and asks for the history; that call carries out the attacks that have come due
 * and returns them newest first. Ladder() reads the ranks straight from the database, so a test
 * can compare them before and after such a call. An attack needs both a place on the ladder and a
 * squad chosen for the arena.
 */
#include <map>

#include "base/Clock.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/RankCalls.h"
#include "server/community/ArenaDefences.h"
#include "server/community/Ladder.h"
#include "server/core/Call.h"
#include "server/storage/Accounts.h"
#include "support/game/ServerTest.h"

namespace {

using R = eServerResult;
using Server::ArenaDefences::kEvery;
using Server::ArenaDefences::kMostAtOnce;

const TimeSpan kGap = TimeSpan::FromMilliseconds(static_cast<double>(kEvery));

struct ArenaDefences : ServerTest {
  // Raises the account to the level that opens the arena, but does not enter it; tests that need a
  // fighting player call EnterArena().
  ArenaDefences() { ReachAccountLevel(GameTable_EnvVars::GetVarInt(eGameEnvVar::OPEN_ACCOUNT_LEVEL_PVP)); }

  // One character in the first slot, with kNoID marking the two empty ones.
  static std::vector<int64_t> Squad() { return {Me()->HeadCharacter()->uniqueID, kNoID, kNoID}; }

  // Plays one fight and loses it, which leaves the ranks alone. The opponent comes from the
  // suggestions, so those are requested first. The squad sent here is the one that later defends.
  void EnterArena() {
    ASSERT_EQ(Call(&FullUserData::RequestPvpSuggestOpponents, false), R::OK_Success);
    const auto opponent = Me()->Challange_Arena()->suggestedOpponents.at(0);
    ASSERT_EQ(Call(&FullUserData::RequestGamePlay_PvP, Squad(), opponent), R::OK_Success);
    Call(&FullUserData::RequestGameResult_PvP, nullptr, eInGameResult::lose, true);
  }

  Ptr<ServerResponse_PVPGetHistory> History() { return Call(&FullUserData::PvPGetHistory); }

  /// Every rank on the ladder, by unique id, as it stands on the server without running anyone's attacks.
  std::map<std::string, int> Ladder() {
    std::map<std::string, int> ranks;
    OnServer([&](Server::Call& call) {
      for (const Server::Row& row : call.db.Query("SELECT account, rank FROM ladder")) {
        // IDs are kept as text because the history names its accounts that way.
        ranks[std::to_string(row.Long(0))] = row.Int(1);
      }
    });
    return ranks;
  }

  static size_t Defences(const ServerResponse_PVPGetHistory& reply) {
    // "f" marks an entry in which the player was attacked, "t" one in which the player attacked.
    return std::ranges::count_if(reply.history, [](const auto& entry) { return entry->challenged == "f"; });
  }
};

TEST_F(ArenaDefences, NobodyAttacksAPlayerOutsideTheArenaOrWithoutASquadThere) {
  Clock::Advance(TimeSpan::FromDays(3));
  EXPECT_TRUE(History()->history.empty()) << "never entered";

  // On the ladder, but without a squad chosen for it.
  OnServer([](Server::Call& call) { Server::Ladder::Join(call.db, std::stoll(Me()->UniqueID())); });
  Clock::Advance(TimeSpan::FromDays(3));
  const auto reply = History();
  EXPECT_TRUE(reply->history.empty());
  // The player does hold a rank, so the empty history is due to the missing squad.
  EXPECT_NE(reply->myCurrentRank, Server::Ladder::kUnranked);
}

TEST_F(ArenaDefences, AttacksComeAtTheHoursOfTheirPaceOnceThePlayerHasFought) {
  const UtcMillis entered = Clock::UtcNow().ToUnixMilliseconds();
  // The next multiple of kEvery strictly after entering. With a pace of 10, entering at 25 gives
  // 30, and entering at 30 gives 40.
  const UtcMillis first = (entered / kEvery + 1) * kEvery;
  EnterArena();
  Clock::Advance(TimeSpan::FromMilliseconds(static_cast<double>(first - entered - 1000)));
  EXPECT_EQ(Defences(*History()), 0u);

  Clock::Advance(TimeSpan::FromSeconds(1));
  auto reply = History();
  ASSERT_EQ(reply->history.size(), 2u) << "the fight and one attack";
  const auto& attack = reply->history.at(0);
  EXPECT_EQ(attack->challenged, "f");
  EXPECT_EQ(attack->timestamp, first);
  EXPECT_NE(attack->targetUid, Me()->UniqueID());
  ASSERT_TRUE(attack->mySquard && attack->targetSquard);
  EXPECT_EQ(attack->mySquard->characters.at(0)->uniqueID, Squad().at(0)) << "the arena squad defends";
  EXPECT_FALSE(attack->targetSquard->characters.empty());

  EXPECT_EQ(Defences(*History()), 1u) << "asking again brings no attack";
  Clock::Advance(kGap + kGap);
  EXPECT_EQ(Defences(*History()), 3u) << "one attack for each gap";
}

// The arena's rule: an attacker who wins from below takes the defender's rank; any other outcome moves nobody.
TEST_F(ArenaDefences, EachAttackMovesTheRanksAsADuelDoes) {
  EnterArena();
  // From the top, where every attacker comes from below.
  OnServer([](Server::Call& call) {
    const int64_t top = call.db.QueryOne("SELECT account FROM ladder WHERE rank = 1").value().Long(0);
    Server::Ladder::Swap(call.db, std::stoll(Me()->UniqueID()), top);
  });
  int moved = 0;
  for (int i = 0; i < 8; ++i) {
    // Must be read before the clock moves and the history is asked for, since that request may
    // change the ranks. A single gap brings a single attack, so the two snapshots differ by one
    // duel at most.
    const std::map<std::string, int> before = Ladder();
    Clock::Advance(kGap);
    const auto reply = History();
    const auto& attack = reply->history.at(0);
    ASSERT_EQ(attack->challenged, "f");
    ASSERT_EQ(Defences(*reply), static_cast<size_t>(i + 1));

    const std::map<std::string, int> after = Ladder();
    const std::string& me = Me()->UniqueID();
    const std::string& attacker = attack->targetUid;
    // A larger number is a lower place. If an attacker at 40 beats the player at 1, they trade
    // places; an attacker at 12 who then beats the player at 40 gains nothing.
    const bool fromBelow = before.at(attacker) > before.at(me);
    // The result is told from the player's side, so "lose" means that the attacker won.
    const bool swaps = attack->didWin == "lose" && fromBelow;
    EXPECT_EQ(attack->prevRank, before.at(me));
    EXPECT_EQ(after.at(me), swaps ? before.at(attacker) : before.at(me));
    EXPECT_EQ(after.at(attacker), swaps ? before.at(me) : before.at(attacker));
    EXPECT_EQ(reply->myCurrentRank, after.at(me));
    EXPECT_EQ(Me()->Challange_Arena()->currentRank, after.at(me)) << "where the player stands now, beside the attacker";
    EXPECT_EQ(attack->targetNowRank, after.at(attacker));
    // Nobody else moves.
    for (const auto& [account, rank] : before) {
      if (account != me && account != attacker) EXPECT_EQ(after.at(account), rank) << account;
    }
    moved += swaps ? 1 : 0;
  }
  EXPECT_GT(moved, 0) << "the computer players' squads are stronger than a new guest's";
  EXPECT_LT(moved, 8) << "a stronger squad does not always win";
}

TEST_F(ArenaDefences, ALongAbsenceBringsOnlyTheLatestAttacks) {
  EnterArena();
  Clock::Advance(TimeSpan::FromDays(30));
  const auto reply = History();
  ASSERT_EQ(Defences(*reply), static_cast<size_t>(kMostAtOnce));
  const UtcMillis now = Clock::UtcNow().ToUnixMilliseconds();
  EXPECT_LE(reply->history.at(0)->timestamp, now);
  // The newest attack lies within the last gap, so it is the oldest ones that a long absence
  // drops. The entries carry the time each attack was due, not the time of the request, hence the
  // even spacing checked below.
  EXPECT_GT(reply->history.at(0)->timestamp, now - kEvery);
  for (int i = 1; i < kMostAtOnce; ++i) {
    EXPECT_EQ(reply->history.at(i - 1)->timestamp - reply->history.at(i)->timestamp, kEvery) << i;
  }
}

// A revenge is a fight against someone who was not offered; won from below, it takes back the rank.
TEST_F(ArenaDefences, ARevengeOnAnAttackerAboveTakesItsRank) {
  EnterArena();
  Ptr<ServerData_PVPGetHistory> attack;
  int myRank = 0;
  for (int i = 0; i < 20 && !attack; ++i) {
    Clock::Advance(kGap);
    const auto reply = History();
    // Kept from the same reply as the attack, because the revenge will change it.
    myRank = reply->myCurrentRank;
    // Looks for an attacker who now stands above the player, that is, with a smaller rank. The
    // loop stops there, before another attack can move either of them.
    if (reply->history.at(0)->targetNowRank < myRank) attack = reply->history.at(0);
  }
  ASSERT_TRUE(attack) << "no attacker stands above the player";

  // Built by hand with nothing but the ID, as this opponent does not come from the suggestions.
  const auto opponent = New<ServerData_PvPUserState>();
  opponent->uniqueID = attack->targetUid;
  ASSERT_EQ(Call(&FullUserData::RequestGamePlay_PvP, Squad(), opponent), R::OK_Success);
  Call(&FullUserData::RequestGameResult_PvP, nullptr, eInGameResult::win, true);
  EXPECT_EQ(Me()->Challange_Arena()->currentRank, attack->targetNowRank);
  const auto after = History();
  EXPECT_EQ(after->history.at(0)->challenged, "t");
  EXPECT_EQ(after->history.at(0)->targetUid, attack->targetUid);
  // The two have traded places: with the player at 40 and the attacker at 12, the player ends at
  // 12 and the attacker at 40. The clock has not moved since, so the revenge is still the newest
  // entry.
  EXPECT_EQ(after->history.at(0)->targetNowRank, myRank);
}

}  // namespace
