/*
 * Checks how the game's tables are loaded and searched, and what happens to damaged, missing or
 * repeated entries. Most tests swap a file or some rows before they ask for a table, since its
 * contents are settled when it is loaded. The last test takes the download pool under the tables
 * by itself, with counted downloads in place of real ones.
 */
#include "base/Clock.h"
#include "battle/actors/ActorData.h"
#include "game/definitions/GameTable.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_DeckBuffList.h"
#include "game/definitions/enums/eMissionType.h"
#include "game/definitions/loading/ServerDataPool.h"
#include "game/definitions/skills/GameTable_Buff.h"
#include "game/definitions/system/GameTable_LocalPush.h"
#include "player/records/ClientRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "support/game/ContentTest.h"

namespace {

using TableLoadTest = ContentTest;
using testing::ElementsAre;

TEST_F(TableLoadTest, EveryTableLoadsWithoutAnError) {
  const CapturedLog log;
  GameTable::LoadDesignTables();

  EXPECT_THAT(log.Errors(), ElementsAre());
  // The exact number is pinned, so adding or removing a table means changing it here as well.
  EXPECT_EQ(GameTable::GetTableLoadOrderActions().size(), 44);
  EXPECT_GE(GameTable_Actor::Instanced()->TableData_ENPC().Count(), 10);
  // These settings hold the names of buffs as plain text, so a name without a matching buff would
  // come to light only when it is looked up.
  for (const auto name :
       {eGameEnvVar::GAME_COMBO_BUFFNAME, eGameEnvVar::GAME_DASH_DODGE_BUFFNAME, eGameEnvVar::GAME_MULTIHIT_BUFFNAME,
        eGameEnvVar::GAME_TAG_BUFFNAME, eGameEnvVar::GAME_SPECIAL_SKILL_BUFFNAME}) {
    EXPECT_TRUE(GameTable_Buff::Instanced()->FindTableData(GameTable_EnvVars::GetVarString(name))) << Enums::Name(name);
  }
}

TEST_F(TableLoadTest, AListIsReadUpToItsCountAndALaterRowReplacesAnEarlier) {
  // DC limits the reading to T0 up to T3, so T4 is left out, and the gap at T1 is skipped. Ids
  // ignore case: T3's a replaces T0's A, the key takes the later spelling, and a lookup by either
  // one finds the duration of 2.
  ReplaceFile("CacheData/BuffList",
              AsBytes(R"({"DC": "4", "T0": {"DTND": {"TID": "A", "DR": "1"}}, "T2": {"DTND": {"TID": "B"}},
      "T3": {"DTND": {"TID": "a", "DR": "2"}}, "T4": {"DTND": {"TID": "Beyond"}}})"));
  const auto& buffs = GameTable_Buff::Instance()->TableData();

  EXPECT_THAT(buffs.Keys(), ElementsAre("a", "B"));
  EXPECT_EQ(buffs["A"]->duration, 2);
}

TEST_F(TableLoadTest, ADamagedActorIsReportedAndTheOthersStillLoad) {
  // The damaged file has to be in place before the table is first asked for. The actor found at
  // the end shows that loading goes on after the failure, and that ids match in lower case too.
  Resources::Provide("Tables/ActorData/ENPC_002_Thug.bytes", "not a container");
  const CapturedLog log;
  const auto actors = GameTable_Actor::Instance();

  EXPECT_TRUE(log.Contains("[ActorTable] Actor Tables/ActorData/ENPC_002_Thug load failed!"));
  EXPECT_FALSE(actors->FindActorData(eActorType::ENPC, "ENPC_002_Thug", false));
  EXPECT_TRUE(actors->FindActorData(eActorType::ENPC, "enpc_003_gunner"));
}

TEST_F(TableLoadTest, EveryCharacterHasItsMissionCounters) {
  const auto actors = GameTable_Actor::Instance();
  for (const auto& [id, character] : actors->TableData_PC()) {
    // The two lookups must be inverses: the character's id gives the name of a mission type, and
    // that name leads back to the same character.
    const std::string mission = GameTable_Actor::FindFieldBuffMissionIdByCharTid(id);
    EXPECT_TRUE(Enums::Parse<eMissionType::e>(mission)) << mission;
    EXPECT_EQ(actors->FindPCActorDataByMissionTid(mission), character);
  }
  EXPECT_FALSE(actors->FindPCActorDataByMissionTid("short"));
}

TEST_F(TableLoadTest, ASquadGetsTheFirstSynergyThatItMeets) {
  const auto synergyOf = [](std::vector<std::string> ids) {
    const auto squad = New<UserSquadState>();
    for (size_t slot = 0; slot < ids.size(); ++slot) {
      // An empty id leaves its slot unfilled, so a case can place a gap between members or before
      // them.
      if (!ids[slot].empty())
        squad->actors.at(slot) = ServerData_Actor::Create(ids[slot], 1, 0)->CreateClientData(nullptr);
    }
    const auto synergy = GameTable_DeckBuffList::Instance()->CheckCondition(eGameRuleType::Raid, squad);
    return synergy ? synergy->tid : "";
  };
  // The first two squads share Jessica and Ivan. With Mirae added the result is
  // Synergy_NightShift, and without her Synergy_Patrol, in spite of the gap. Seora alone meets
  // Synergy_LoneTide, but two of her beside Ivan meet none.
  EXPECT_EQ(synergyOf({"PC_004_Mirae", "PC_019_Jessica", "PC_001_Ivan"}), "Synergy_NightShift");
  EXPECT_EQ(synergyOf({"PC_019_Jessica", "", "PC_001_Ivan"}), "Synergy_Patrol");
  EXPECT_EQ(synergyOf({"PC_009_Noa", "PC_004_Mirae"}), "Synergy_Twilight");
  EXPECT_EQ(synergyOf({"", "PC_002_Seora"}), "Synergy_LoneTide");
  EXPECT_EQ(synergyOf({"PC_002_Seora", "PC_002_Seora", "PC_001_Ivan"}), "");
  EXPECT_EQ(synergyOf({}), "");
}

TEST_F(TableLoadTest, ANotificationFirstFiresOnItsNextWeekdayTodayIncluded) {
  const auto push = [](const char* week) {
    return Row{{"tid", week},        {"Week", week},        {"StartDate", "2030-01-01"}, {"EndDate", "2031-01-01"},
               {"PushTIme", "9:05"}, {"StartTIme", "0:00"}, {"EndTime", "1:00"}};
  };
  ReplaceRows("localPush", {push("Wed"), push("Fri"), push("Max")});
  const DateTime friday(2030, 3, 1);
  // It is Friday, eight in the evening, local time. The push at 9:05 has already gone by, yet Fri
  // and Max still get today's date, so only the day is compared and not the hour. Wed moves on to
  // 6 March.
  Clock::Set(friday.AddHours(20).ToUniversalTime());
  const auto table = GameTable_LocalPush::Instance();
  // The clock can be reset at once because the firing times were worked out while the table was
  // loaded.
  Clock::Reset();

  EXPECT_EQ(table->FindPushData("Wed")->pushTIme.ToString(), "2030-03-06 09:05:00");
  EXPECT_EQ(table->FindPushData("Fri")->pushTIme.ToString(), "2030-03-01 09:05:00");
  EXPECT_EQ(table->FindPushData("Max")->pushTIme.ToString(), "2030-03-01 09:05:00");
}

TEST(ServerDataPool, KeepsTheFirstDownloadThroughForcedAndFailedOnes) {
  // Each download returns its own number as its single byte, so a result tells which download it
  // came from. The third one fails.
  struct CountingPool : ServerDataPool {
    Bytes DoLoadData_Internal(const std::string&, bool) override {
      if (++downloads == 3) throw DataError("offline");
      return {downloads};
    }
    uint8_t downloads = 0;
  } pool;
  const CapturedLog log;

  EXPECT_EQ(pool.LoadData("file", false, false), Bytes{1});
  EXPECT_EQ(pool.LoadData("file", false, true), Bytes{2});
  // A failed forced download gives nullopt and one logged error instead of an exception, and it
  // does not fall back to the stored bytes.
  EXPECT_EQ(pool.LoadData("file", false, true), std::nullopt);
  // The forced download returned 2 to its caller but did not replace the stored 1, which is what
  // comes back here without another download.
  EXPECT_EQ(pool.LoadData("file", false, false), Bytes{1});
  EXPECT_EQ(log.Errors().size(), 1);
}

}  // namespace
