// A summon and a real-money purchase, each with its game killed at random moments and started again on the same
// device: whatever the moment, the player is charged once or not at all, and gets what was paid for exactly once.

#include <gmock/gmock.h>

#include <chrono>
#include <iostream>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Random.h"
#include "framework/core/data/FileUtils.h"
#include "server/storage/Accounts.h"
#include "server/storage/Database.h"
#include "support/base/DriverProcess.h"
#include "support/base/TemporaryFolder.h"
#include "support/framework/FrameworkTest.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
using testing::AnyOf;
using testing::Eq;

constexpr int kKills = 20;
/// The rounds are split between this many tests, so that they run side by side.
constexpr int kParts = 4;
constexpr int kKillsPerPart = kKills / kParts;
constexpr int64_t kSeed = 2027;
/// The part of a run before this share of it is the start and the way to the screen, which other tests kill.
constexpr float kPurchaseBegins = 0.8f;

// What the veteran holds, and what the ten-draw and the handful of gems change.
const std::string kGemsBefore = "9,300";
const std::string kGemsAfterTenDraw = "7,950";
const std::string kGemsAfterTopUp = "9,420";
const std::string kMileageBefore = "45 / 50";
const std::string kMileageAfterTenDraw = "55 / 50";

class KilledPurchaseTest : public FrameworkTest, public testing::WithParamInterface<int> {
 protected:
  /// Starts the driver on the save folder, with the game's own server; its output goes to a file beside the saves.
  static pid_t Start(const std::string& script, const std::filesystem::path& saves) {
    std::filesystem::create_directories(saves);
    return DriverProcess::Start(
        {"tests/play/startup/" + script + ".play", "--data-dir", saves.string(), "--clock", DriverProcess::Clock()},
        saves.string() + ".log", DriverProcess::Log::Replace);
  }

  /// Plays the script to its end and gives what it printed, or fails.
  static std::string Play(const std::string& script, const std::filesystem::path& saves) {
    const int status = DriverProcess::Wait(Start(script, saves));
    const std::string printed = Files::ReadText(saves.string() + ".log").value_or("");
    EXPECT_EQ(status, 0) << script << ":\n" << printed;
    return printed;
  }

  /// The text of the first object of that name that a dump printed after `after`.
  static std::string Shown(const std::string& printed, const std::string& after, const std::string& name) {
    const size_t from = printed.find(after);
    const size_t at = printed.find(name + " \"", from == std::string::npos ? 0 : from);
    if (at == std::string::npos) return "";
    const size_t start = at + name.size() + 2;
    return printed.substr(start, printed.find('"', start) - start);
  }

  /// The veteran's device after the day's first lobby, which opens the check-in board by itself; the starts that
  /// follow on that day go straight to the lobby.
  std::filesystem::path Device(const std::string& name) {
    const std::filesystem::path saves = folder.path / name;
    Play("lobby_once", saves);
    return saves;
  }

  /// How long a whole run of the script takes here, so that the kills fall within it.
  SteadyClock::duration Measure(const std::string& script) {
    const std::filesystem::path saves = Device("whole_" + script);
    const auto start = SteadyClock::now();
    Play(script, saves);
    return SteadyClock::now() - start;
  }

  /// Kills the script at a random moment of the round's share of the purchase, in a run as long as `whole`.
  std::filesystem::path KillDuring(const std::string& script, SteadyClock::duration whole, int round) {
    const std::filesystem::path saves = Device(Format("{0}_{1}", script, round));
    const float share = (static_cast<float>(round) + RandomGenerator(kSeed + round).Range(0.0f, 1.0f)) / kKills;
    const auto moment =
        std::chrono::duration_cast<SteadyClock::duration>(whole * (kPurchaseBegins + (1 - kPurchaseBegins) * share));
    DriverProcess::KillAfter(Start(script, saves), moment);
    EXPECT_TRUE(DriverProcess::AwaitServerGone(saves / "server")) << "the game's own server outlived it";
    std::cout << Format("{0}: round {1}, killed after {2:F2} s\n", script, round,
                        std::chrono::duration<float>(moment).count());
    return saves;
  }

  /// Whether the app store holds a purchase of that device that the game has not yet handed in.
  static bool HoldsUndelivered(const std::filesystem::path& saves) {
    const std::string preferences = Files::ReadText(saves / "preferences.json").value_or("{}");
    const Json values = Json::Parse(preferences);
    return values.Contains(kOwnedKey) && Json::Parse(values[kOwnedKey].AsString()).Count() > 0;
  }

  /// How many characters the device's player owns, read from the game's own server once it has stopped.
  static int Characters(const std::filesystem::path& saves) {
    const std::optional<Json> settings = Qv::FileUtils::LoadJSONFromFile((saves / "userinfo.dat").string());
    if (!settings || !settings->Contains("lastUserUniqueID")) return -1;
    Server::Database db(saves / "server" / "server.db");
    const std::optional<int64_t> account = Server::Accounts::Find(db, (*settings)["lastUserUniqueID"].AsString());
    if (!account) return -1;
    const std::optional<Server::Row> row =
        db.QueryOne("SELECT value FROM account_part WHERE account = ? AND name = 'charData'", *account);
    return row ? Json::Parse(row->Text(0)).Count() : -1;
  }

  static constexpr const char* kOwnedKey = "StandIn.Billing.Owned";
  TemporaryFolder folder;
};

TEST_P(KilledPurchaseTest, ASummonIsPaidOnceWithOneSetOfDraws) {
  const auto whole = Measure("summon_to_kill");
  if (HasFailure()) return;
  // A draw of seeded rolls brings the same characters each time, which a whole run has brought.
  const int before = Characters(Device("before"));
  const int after = Characters(folder.path / "whole_summon_to_kill");
  for (int round = GetParam() * kKillsPerPart; round < (GetParam() + 1) * kKillsPerPart; ++round) {
    const std::filesystem::path saves = KillDuring("summon_to_kill", whole, round);
    const std::string printed = Play("summon_after_kill", saves);
    const std::string gems = Shown(printed, "CashCounter", "Label");
    const std::string mileage = Shown(printed, "Mileage", "text_Gacha_Mileage");
    const int characters = Characters(saves);
    std::cout << "  then " << gems << " gems, mileage " << mileage << ", " << characters << " characters\n";
    // The mileage counts the characters drawn, so it moves exactly when the gems do, and so do the characters owned.
    const bool drawn = gems == kGemsAfterTenDraw;
    EXPECT_THAT(gems + " " + mileage,
                AnyOf(Eq(kGemsBefore + " " + kMileageBefore), Eq(kGemsAfterTenDraw + " " + kMileageAfterTenDraw)))
        << "round " << round;
    EXPECT_EQ(characters, drawn ? after : before) << "round " << round;
  }
}

TEST_P(KilledPurchaseTest, ARealMoneyPurchaseIsDeliveredOnce) {
  const auto whole = Measure("top_up_to_kill");
  if (HasFailure()) return;
  for (int round = GetParam() * kKillsPerPart; round < (GetParam() + 1) * kKillsPerPart; ++round) {
    const std::filesystem::path saves = KillDuring("top_up_to_kill", whole, round);
    const bool paid = HoldsUndelivered(saves);
    const std::string first = Shown(Play("top_up_after_kill", saves), "CashCounter", "Label");
    std::cout << "  then " << first << " gems" << (paid ? ", paid for before the kill" : "") << "\n";
    EXPECT_THAT(first, AnyOf(Eq(kGemsBefore), Eq(kGemsAfterTopUp))) << "round " << round;
    // Paid for and not yet handed in, as when the game died between the app store and the server.
    if (paid) EXPECT_EQ(first, kGemsAfterTopUp) << "round " << round;
    // A further start finds nothing more to deliver.
    const std::string second = Shown(Play("top_up_after_kill", saves), "CashCounter", "Label");
    EXPECT_EQ(second, first) << "round " << round;
    EXPECT_FALSE(HoldsUndelivered(saves)) << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(Shares, KilledPurchaseTest, testing::Range(0, kParts));

}  // namespace

namespace {

// The game ends in the moment between the app store's charge and the server's receipt: the next start delivers it.
TEST_F(KilledPurchaseTest, APurchaseThatTheServerNeverSawIsDeliveredOnTheNextStart) {
  const std::filesystem::path saves = Device("cut_short");
  Play("top_up_cut_short", saves);
  ASSERT_TRUE(HoldsUndelivered(saves));
  EXPECT_EQ(Shown(Play("top_up_after_kill", saves), "CashCounter", "Label"), kGemsAfterTopUp);
  EXPECT_FALSE(HoldsUndelivered(saves));
  EXPECT_EQ(Shown(Play("top_up_after_kill", saves), "CashCounter", "Label"), kGemsAfterTopUp);
}

}  // namespace
