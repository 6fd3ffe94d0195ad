// A first guest's game killed at seeded random moments of the road of lessons, each followed by the next start on the
// same device and the rest of the road: the same account comes back, the lesson that was under way begins again or is
// found finished, and the account ends the road holding what an uninterrupted road leaves, nothing lost and nothing
// paid twice.

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <set>

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/platform/LaunchOptions.h"
#include "framework/core/data/FileUtils.h"
#include "net/LocalServer.h"
#include "server/storage/Accounts.h"
#include "server/storage/Database.h"
#include "startup/FaultyHost.h"
#include "support/base/DriverProcess.h"
#include "support/base/TemporaryFolder.h"
#include "support/framework/FrameworkTest.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

/// The kills, spread evenly over the road: the round of index r falls within its r-th share of the run.
constexpr int kKills = 20;
/// The rounds are split between this many tests, each with a server of its own, so that they run side by side.
constexpr int kParts = 10;
constexpr int kKillsPerPart = kKills / kParts;
constexpr int64_t kSeed = 2027;

/// The lessons of the road in order: the one that the server records last for each, and where the next start takes
/// it up. A lesson of the character's detail screen comes back once the player is there again.
struct Lesson {
  const char* recorded;
  const char* steps;
  const char* resumedBy = nullptr;
  /// A lesson whose only step left is the way back to the lobby, which a new start takes.
  bool endedByNewStart = false;
};
const Lesson kRoad[] = {
    {"InGame_Control", "steps/first_stage", "startup/resume_first_stage"},
    {"NicknameChange", "steps/name_the_guest"},
    {"Main", "steps/lesson_summon"},
    {"Main2", "steps/lesson_squad"},
    {"Main3", "steps/lesson_map"},
    {"Character_Equipment", "steps/lesson_gear"},
    {"Character_EquipmentReinforce", "steps/lesson_forge", "startup/resume_at_detail"},
    {"Character_LevelUp", "steps/lesson_level", "startup/resume_at_detail"},
    {"Basic_Tutorial_End", "steps/lesson_end", nullptr, true},
    {"QuestGuide", "steps/lesson_quest"},
    {"Team_TriggerAction", "steps/lesson_combos"},
    {"Nuclear", "steps/lesson_nuclear"},
};

/// What the device holds after a kill, which decides what its next start must show.
struct Leftovers {
  std::string guest;
  std::string channel;
  bool agreed = false;
  bool signedIn = false;
};

/// What the server keeps of the guest that does not depend on chance, as the genes, drops and gold of a stage do.
struct Holdings {
  std::set<std::string> lessons;
  std::multiset<std::string> characters;
  int64_t characterExperience = 0;
  /// Of the equipment, what the lessons reinforce with ingots, and the ingots left.
  int64_t equipmentExperience = 0;
  int ingots = 0;
  std::string gems;
  int64_t accountExperience = 0;
  int tutorialSummons = 0;
  /// Stages won on Normal.
  int stagesWon = 0;
  /// Whether any character wears a piece of equipment.
  bool armed = false;
  /// The characters placed in the first squad.
  int squadMembers = 0;
};

/// What one ingot gives the piece that it reinforces.
constexpr int64_t kIngotExperience = 500;

std::string Describe(const Holdings& held) {
  const auto list = [](const auto& items) { return Strings::Join(", ", {items.begin(), items.end()}); };
  return Format(
      "lessons {0}; characters {1} with {2} experience; equipment with {3} experience and {4} ingots; gems {5}; "
      "account experience {6}; tutorial summons {7}; stages won {8}; {9}; {10} in the first squad",
      list(held.lessons), list(held.characters), held.characterExperience, held.equipmentExperience, held.ingots,
      held.gems, held.accountExperience, held.tutorialSummons, held.stagesWon, held.armed ? "armed" : "unarmed",
      held.squadMembers);
}

/// What a road with a kill in it must leave beside the uninterrupted road's. A lesson's record goes ahead of the call
/// that it teaches, so a kill between the two leaves that call unmade: its price kept, and what it gives not had.
void ExpectNothingLostOrPaidTwice(const Holdings& held, const Holdings& expected, const std::string& what) {
  EXPECT_EQ(held.lessons, expected.lessons) << what;
  EXPECT_EQ(held.characters, expected.characters) << what;
  EXPECT_LE(held.characterExperience, expected.characterExperience) << what << ": a level-up paid twice";
  EXPECT_GE(held.ingots, expected.ingots) << what << ": a reinforcement paid twice";
  EXPECT_EQ(held.equipmentExperience + kIngotExperience * held.ingots,
            expected.equipmentExperience + kIngotExperience * expected.ingots)
      << what << ": ingots lost";
  EXPECT_EQ(held.gems, expected.gems) << what;
  EXPECT_EQ(held.accountExperience, expected.accountExperience) << what;
  EXPECT_EQ(held.tutorialSummons, 1) << what;
  EXPECT_EQ(held.stagesWon, expected.stagesWon) << what;
  EXPECT_EQ(held.armed, expected.armed) << what;
  EXPECT_EQ(held.squadMembers, expected.squadMembers) << what;
}

class KilledGameTest : public FrameworkTest, public testing::WithParamInterface<int> {
 protected:
  /// Starts the driver on the round's save folder and gives its process; its output goes to a file beside the saves.
  pid_t Start(const std::string& script, const std::filesystem::path& saves) {
    const std::string& address = host ? host->Address() : server->Address();
    return DriverProcess::Start(
        {script, "--data-dir", saves.string(), "--server", address, "--clock", DriverProcess::Clock()},
        saves.string() + ".log", DriverProcess::Log::Append);
  }

  /// Passes when the script ends well; otherwise fails with what the driver printed.
  bool Play(const std::string& script, const std::filesystem::path& saves, const std::string& round) {
    const int status = DriverProcess::Wait(Start(script, saves));
    EXPECT_EQ(status, 0) << round << " " << script << ":\n" << Files::ReadText(saves.string() + ".log").value_or("");
    return status == 0;
  }

  static std::string Script(const std::string& name) {
    return std::filesystem::absolute("tests/play/" + name + ".play").string();
  }

  static Leftovers Inspect(const std::filesystem::path& saves) {
    const std::optional<Json> records = Qv::FileUtils::LoadJSONFromFile((saves / "logindata.dat").string());
    const bool signedIn = records && records->Contains("accout") && (*records)["accout"].Count() > 0;
    const std::optional<Json> settings = Qv::FileUtils::LoadJSONFromFile((saves / "userinfo.dat").string());
    if (!settings) return {.signedIn = signedIn};
    const auto flag = [&](const char* key) { return settings->Contains(key) && (*settings)[key].AsBool(); };
    const auto text = [&](const char* key) { return settings->Contains(key) ? (*settings)[key].AsString() : ""; };
    return {text("lastUserUniqueID"), text("currentChannelID"), flag("agree_Clause") && flag("agree_Policy"), signedIn};
  }

  /// The script that a player would follow on the next start, given what the killed game left.
  static std::string NextStart(const Leftovers& left, const std::filesystem::path& saves) {
    // The guest id is kept from the login on, before the sign-in record is written and the channel chosen: without
    // the record the player chooses the guest again, who comes back through the guest file or the saved token.
    if (!left.guest.empty() && !left.signedIn) return "startup/after_kill_before_account";
    if (!left.guest.empty())
      return left.channel.empty() ? "startup/after_kill_before_channel" : "startup/after_kill_with_account";
    if (!left.agreed) return "startup/after_kill_before_terms";
    return std::filesystem::exists(saves / "scenario") ? "startup/after_kill_before_account"
                                                       : "startup/after_kill_before_download";
  }

  /// The server's file is its own while it runs, so it is read between its runs.
  template <class Work>
  auto WithServerStopped(const Work& work) {
    server.reset();
    struct Restart {
      KilledGameTest& test;
      ~Restart() { test.StartServer(); }
    } restart{*this};
    Server::Database db(serverData / "server.db");
    return work(db);
  }

  /// A server of its own for each device, since every guest of the road takes the same nickname.
  void UseServer(const std::string& name) {
    server.reset();
    serverData = folder.path / name;
    std::filesystem::create_directories(serverData);
    StartServer();
  }

  /// On the clock of the games that it serves, which it keeps to as they tell it.
  void StartServer() {
    LaunchOptions::Get().clock = DriverProcess::Clock();
    LaunchOptions::Get().serverFollowsClock = true;
    server.emplace(serverData);
  }

  int Accounts() {
    return WithServerStopped([](Server::Database& db) { return db.QueryOne("SELECT count(*) FROM account")->Int(0); });
  }

  Holdings Held(const std::string& guest) {
    return WithServerStopped([&](Server::Database& db) {
      Holdings held;
      const std::optional<int64_t> account = Server::Accounts::Find(db, guest);
      if (!account) return held;
      const auto part = [&](Server::Sql sql) {
        const std::optional<Server::Row> row = db.QueryOne(sql, *account);
        return row ? Json::Parse(row->Text(0)) : Json();
      };
      const Json properties = part("SELECT value FROM account_part WHERE account = ? AND name = 'property'");
      const Json characters = part("SELECT value FROM account_part WHERE account = ? AND name = 'charData'");
      const Json equipment = part("SELECT value FROM account_part WHERE account = ? AND name = 'itemDataEquip'");
      const Json money = part("SELECT value FROM account_part WHERE account = ? AND name = 'moneyData'");
      const Json experience = part("SELECT value FROM account_part WHERE account = ? AND name = 'userExp'");
      const Json bought =
          part("SELECT value FROM account_part WHERE account = ? AND name = 'limitedItemPurchaseHistory'");
      for (const Json& property : properties["properties"].Items()) {
        const std::string& key = property["key"].AsString();
        if (key.starts_with("tutorial_progress_") && property["val"].AsString() == "true")
          held.lessons.insert(key.substr(std::string_view("tutorial_progress_").size()));
      }
      for (const Json& character : characters.Items()) {
        held.characters.insert(Format("{0} grade {1}", character["charTid"].AsString(), character["grade"].AsInt()));
        held.characterExperience += character["exp"].AsLong();
        for (const Json& piece : character["equipment"].Items())
          held.armed = held.armed || (piece.IsNumber() && piece.AsLong() != -1);
      }
      for (const Json& item : equipment.Items()) {
        if (item["tId"].AsString().starts_with("Equip_Ingot"))
          ++held.ingots;
        else
          held.equipmentExperience += item["exp"].AsLong();
      }
      held.gems = money["cashState"].Dump();
      const Json squads = part("SELECT value FROM account_part WHERE account = ? AND name = 'squadData'");
      if (squads.Count() > 0) {
        for (const Json& member : squads[0]["characters"].Items())
          held.squadMembers += member.IsNumber() && member.AsLong() != -1;
      }
      held.accountExperience = experience.AsLong();
      const Json stages = part("SELECT value FROM account_part WHERE account = ? AND name = 'stageState'");
      if (stages.Count() > 0) {
        for (const uint8_t rank : Crypto::FromBase64(stages[0].AsString()).value_or(Bytes{}))
          held.stagesWon += rank > 0;
      }
      for (const Json& product : bought["list"].Items())
        if (product["id"].AsString() == "Static_TutorialSummon")
          held.tutorialSummons += product["lastTimeStamp"].Count();
      return held;
    });
  }

  /// A script of the next start followed by the rest of the road from the first lesson that the server has not
  /// recorded, begun where a player would find it. A stage whose lessons were recorded before the game was killed in
  /// it is played again without them.
  static std::string RestOfTheRoad(const std::string& nextStart, const Holdings& atKill,
                                   const std::filesystem::path& saves) {
    // A game killed between a lesson's record and the call that it teaches gives the lesson again where the next one
    // needs what the call gives: the first summon, the squad and arming.
    const auto recorded = [&](const char* lesson) {
      if (std::string_view(lesson) == "Character_Equipment" && !atKill.armed) return false;
      if (std::string_view(lesson) == "Main" && atKill.tutorialSummons == 0) return false;
      if (std::string_view(lesson) == "Main2" && atKill.squadMembers < 2) return false;
      // The map's lesson is recorded with the battle lessons ahead of the second stage's victory: a game killed
      // before that victory is led to the stage again.
      if (std::string_view(lesson) == "Main3" && atKill.stagesWon < 2 &&
          !atKill.lessons.contains("Character_Equipment"))
        return false;
      return atKill.lessons.contains(lesson);
    };
    const std::string file = saves.string() + ".play";
    std::ofstream script(file);
    const auto include = [&](const std::string& steps) { script << "include " << Script(steps) << "\n"; };
    include(nextStart);
    bool first = true;
    for (const Lesson& lesson : kRoad) {
      if (recorded(lesson.recorded) || (first && lesson.endedByNewStart)) continue;
      if (first && lesson.resumedBy) include(lesson.resumedBy);
      if (first && std::string_view(lesson.recorded) == "NicknameChange" && atKill.stagesWon == 0)
        include("startup/win_first_stage");
      first = false;
      // The in-game lessons are recorded as they end, ahead of the map's, which is recorded with their set: a game
      // killed between the two takes the player over the map again, and only to the lessons still unrecorded.
      if (std::string_view(lesson.recorded) == "Main3" && recorded("InGame_Auto")) {
        include("steps/map_to_stage_two");
        include(recorded("InGame_Tag") ? "steps/stage_two_victory" : "steps/lesson_tag");
        continue;
      }
      include(lesson.steps);
    }
    return file;
  }

  TemporaryFolder folder;
  std::filesystem::path serverData;
  std::optional<LocalServer> server;
  /// In front of a server of its own, in place of `server`, for a test that holds back an answer.
  std::optional<FaultyHost> host;
};

TEST_P(KilledGameTest, TheNextStartResumesTheRoadWithTheSameAccountAndEndsItHoldingTheSame) {
  const int part = GetParam();
  UseServer("server_whole");
  const auto start = SteadyClock::now();
  Play(Script("startup/first_battles"), folder.path / "whole", "the uninterrupted run");
  const auto whole = SteadyClock::now() - start;
  if (HasFailure()) return;
  const Holdings expected = Held(Inspect(folder.path / "whole").guest);
  ASSERT_EQ(expected.tutorialSummons, 1) << Describe(expected);

  RandomGenerator dice(kSeed + part);
  for (int index = 0; index < kKillsPerPart; ++index) {
    const int round = part * kKillsPerPart + index;
    const std::filesystem::path saves = folder.path / std::to_string(round);
    UseServer(Format("server_{0}", round));
    const int accountsBefore = Accounts();
    const float share = (static_cast<float>(round) + dice.Range(0.0f, 1.0f)) / kKills;
    const auto moment = std::chrono::duration_cast<SteadyClock::duration>(whole * share);
    DriverProcess::KillAfter(Start(Script("startup/first_battles"), saves), moment);

    const Leftovers left = Inspect(saves);
    const Holdings atKill = left.guest.empty() ? Holdings{} : Held(left.guest);
    const std::string next = NextStart(left, saves);
    const std::string what =
        Format("round {0} (seed {1}), killed after {2:F1} s with {3} lessons recorded, then {4}", round, kSeed + part,
               std::chrono::duration<float>(moment).count(), atKill.lessons.size(), next);
    std::cout << what << "\n" << Describe(atKill) << "\n";
    if (!Play(RestOfTheRoad(next, atKill, saves), saves, what)) continue;

    const Leftovers after = Inspect(saves);
    if (!left.guest.empty()) EXPECT_EQ(after.guest, left.guest) << what;
    // The next start comes back as the guest that the killed game kept. A game killed before it kept the id that
    // the server gave may leave that account unused behind it.
    const int made = Accounts() - accountsBefore;
    EXPECT_TRUE(made == 1 || (left.guest.empty() && made == 2)) << what << ": " << made << " accounts made";
    const Holdings held = Held(after.guest);
    EXPECT_TRUE(std::ranges::includes(held.lessons, atKill.lessons)) << what;
    ExpectNothingLostOrPaidTwice(held, expected, what);
  }
}

INSTANTIATE_TEST_SUITE_P(Shares, KilledGameTest, testing::Range(0, kParts));

}  // namespace

namespace {

/// A game killed at one chosen point of the road, then started again on the same device to play `after`: the script
/// `toKill` prints `marker` when the game stands at that point.
class KilledAtTest : public KilledGameTest {
 protected:
  void KillAtAndResume(const std::string& toKill, const std::string& marker, const std::string& after) {
    UseServer("server");
    const std::filesystem::path saves = folder.path / "device";
    const std::string log = saves.string() + ".log";
    ASSERT_TRUE(DriverProcess::KillWhenPrinted(Start(Script(toKill), saves), log, marker))
        << toKill << " did not reach its point:\n"
        << Files::ReadText(log).value_or("");
    ASSERT_EQ(NextStart(Inspect(saves), saves), "startup/after_kill_with_account");
    Play(Script(after), saves, "the next start");
  }
};

// The prologue is noted as seen before it shows, and a game killed after it does not show it again.
TEST_F(KilledAtTest, AGameKilledInTheFirstStagesLessonGivesTheLessonAgainWithoutThePrologue) {
  KillAtAndResume("startup/kill_in_first_stage", "Message \"", "startup/resume_first_stage_lesson");
}

// The second stage's lessons record the map's lesson with theirs ahead of the stage's victory: a game killed in
// between is led to the stage again, and goes on to arming only after it is won.
TEST_F(KilledAtTest, AGameKilledInTheSecondStageAfterItsLessonsIsLedToTheStageAgain) {
  KillAtAndResume("startup/kill_after_stage_two_lessons", "Tag0", "startup/resume_stage_two");
  if (HasFailure()) return;
  const Holdings held = Held(Inspect(folder.path / "device").guest);
  EXPECT_EQ(held.stagesWon, 2) << Describe(held);
  EXPECT_TRUE(held.armed) << Describe(held);
  EXPECT_TRUE(held.lessons.contains("Main3")) << Describe(held);
}

// The server holds the nickname from the moment that it sets it: a game killed before it heard so, and so before it
// recorded the lesson of the name, is not asked for a name again and goes on to the first summon.
TEST_F(KilledAtTest, AGameKilledAsItsNicknameIsSetIsNotAskedForItAgain) {
  serverData = folder.path / "server";
  host.emplace(serverData);
  host->HoldOnce("/game/setnickname");
  const std::filesystem::path saves = folder.path / "device";
  const pid_t game = Start(Script("startup/name_to_kill"), saves);
  int status = 0;
  while (!host->Holds() && waitpid(game, &status, WNOHANG) != game)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(host->Holds()) << "the game ended before it set the nickname:\n"
                             << Files::ReadText(saves.string() + ".log").value_or("");
  DriverProcess::KillAfter(game, {});
  ASSERT_EQ(NextStart(Inspect(saves), saves), "startup/after_kill_with_account");
  Play(Script("startup/resume_after_nickname"), saves, "the next start");
  host.reset();
  const std::string guest = Inspect(saves).guest;
  const Holdings held = Held(guest);
  EXPECT_TRUE(held.lessons.contains("NicknameChange")) << Describe(held);
  EXPECT_EQ(held.tutorialSummons, 1) << Describe(held);
  EXPECT_EQ(WithServerStopped([&](Server::Database& db) {
              return db
                  .QueryOne("SELECT nickname FROM account WHERE id = ?", Server::Accounts::Find(db, guest).value())
                  ->Text(0);
            }),
            "Lantern");
}

}  // namespace
