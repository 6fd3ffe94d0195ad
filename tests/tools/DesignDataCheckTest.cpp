/*
 * Damages a copy of the game's content and expects the packer's check stage to name each mistake
 * and its place. Damage answers the file and line of its change, which begins the expected
 * message, so the changes are all made before Faults runs the check. Several mistakes share one
 * run, so one fault must not hide another. The expected messages are regular expressions, matched
 * anywhere within a fault.
 */
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "support/base/CapturedLog.h"
#include "support/base/TemporaryFolder.h"
#include "tools/pack/Packer.h"

namespace Pack {
namespace {

using testing::Contains;
using testing::ContainsRegex;

/// A copy of the real content, to be damaged.
class DesignDataCheck : public testing::Test {
 protected:
  // The source path is relative, so the tests must run from the folder that holds `content`. Each
  // test gets a copy of its own.
  DesignDataCheck() { std::filesystem::copy("content", _root / "content", std::filesystem::copy_options::recursive); }

  /// Answers "file:line" of the change.
  std::string Damage(const std::string& file, std::string_view from, std::string_view to) {
    const Files::Path path = _root / ("content/" + file);
    std::string text = Files::ReadText(path).value();
    // Only the first occurrence is changed. When the content no longer holds the text, `replace`
    // throws on the position `npos`, so an outdated pattern cannot pass unnoticed.
    const size_t at = text.find(from);
    Files::WriteText(path, text.replace(at, from.size(), to));
    return file + ":" + std::to_string(1 + std::count(text.begin(), text.begin() + at, '\n'));
  }

  std::set<std::string> Faults() {
    const CapturedLog log;
    // With the build's cache, the pictures and sounds need not be made again.
    Packer packer(_root / "content", Resources::DataFolder() / "cache");
    packer.Run(Stage::Check);
    return packer.Faults();
  }

  TemporaryFolder _root;
};

// No replacement adds or removes a line break, so the answered lines stay true when one sheet is
// damaged twice, as trainCost is. Renaming MAX_FOOD_VALUE causes two faults: the new name is not
// known, and the old one is left without a value. The second belongs to no line, so it is expected
// without a place.
TEST_F(DesignDataCheck, NamesTheFileLineAndColumnOfABadCell) {
  const std::string faults[] = {
      Damage("tables/charBase.csv", "Limit_Guard,", "Limit_Gard,") +
          ": column CharacterLimit: 'Limit_Gard' names nothing",
      Damage("tables/trainCost.csv", "Lv3,DEFAULT,", "Lv3,DEFAULT,x") + ": column CostValue: .* is not a whole number",
      Damage("tables/trainCost.csv", "Lv5,DEFAULT", "Lv5,SILVER") + ": column CostType: .* is not a member",
      Damage("tables/charDNA.csv", "Stat_Dodge", "Stat_Doge") + ": column Icon: .*Stat_Doge",
      Damage("tables/charUpMat.csv", "Mat_Core_Fire", "Mat_Core_Ice") + ": column Material2_Type: .*Mat_Core_Ice",
      Damage("tables/deckBuff.csv", "Synergy_Patrol_Desc", "Nope") + ": .*'Nope'",
      Damage("tables/miscBgm.csv", "music/BGM_Boss", "music/Nope") + ": column Address",
      Damage("tables/dataEnvVar.csv", "MAX_FOOD_VALUE", "MAX_FOOD") + ": column Tid",
      "MAX_FOOD_VALUE has no value",
  };
  const std::set<std::string> found = Faults();
  for (const std::string& fault : faults) EXPECT_THAT(found, Contains(ContainsRegex(fault)));
}

// Besides misspelt keys and names, this covers a value of the wrong shape and a derived name:
// turning Heal into Hail is noticed through the icon Skill_Hail_Light, which does not exist.
TEST_F(DesignDataCheck, NamesTheFileAndLineOfABadDefinition) {
  const std::string faults[] = {
      Damage("definitions/actors/PC_001_Ivan.json", "\"launch\"", "\"lunch\"") + ": lunch: unknown key",
      Damage("definitions/actors/PC_003_Bram.json", "\"Guard\"", "\"Gard\"") + ": status: .*has no 'Gard'",
      Damage("definitions/actors/PC_004_Mirae.json", "\"Heal\"", "\"Hail\"") +
          ": icon: there is no asset 'Skill_Hail_Light'",
      Damage("definitions/actors/ENPC_002_Thug.json", "[8, 12]", "[8]") + ": cool: expected two numbers",
  };
  const std::set<std::string> found = Faults();
  for (const std::string& fault : faults) EXPECT_THAT(found, Contains(ContainsRegex(fault)));
}

// The answered place is not used, because the fault is reported against the actor whose skill
// needs the event, not against the animation file that lost it.
TEST_F(DesignDataCheck, NamesASkillWhoseClipLacksItsEvent) {
  Damage("animations/Figures/Blade.xml", R"(<Event t=".27" call="HitEvent"/>)", "");
  EXPECT_THAT(Faults(),
              Contains(ContainsRegex("PC_001_Ivan.json: .* needs 1 HitEvent, but the clip of Attack3 .* has 0")));
}

TEST_F(DesignDataCheck, NamesTheFileAndLineOfABadScript) {
  const auto damage = [&](const std::string& level, std::string_view from, std::string_view to) {
    return Damage("levels/" + level + ".json", from, to);
  };
  // Each change hits a different level file. Some leave a known word in a wrong place: a loop's
  // start becomes a second end, which closes nothing, and an action becomes a condition that
  // breaks the nesting.
  const std::string faults[] = {
      damage("chapter1/Stage_1_3", "PLAY_SFX", "PLAY_SXF") + ": PLAY_SXF: there is no such action",
      damage("chapter1/Stage_1_6", "STOPWATCH_END\"]", "STOPWATCH_OVER\"]") + ": .*no such condition",
      damage("chapter1/Stage_1_7", "open Gate1", "open Gate9") + ": ENABLE_TRIGGER: 'Gate9' is not a region",
      damage("chapter1/Stage_1_5", "VAR_INT LampsLit", "VAR_INT Fainted") + ": .*not a variable of type INT",
      damage("modes/Hunt", "DELAY 1", "DELAY time=1") +
          ": DELAY: 'time=1' fits no parameter; it takes seconds, realTime",
      damage("modes/Preview", "LOGIC_LOOP_INF", "LOGIC_LOOP_END") + ": LOGIC_LOOP_END: it closes nothing",
      damage("chapter2/Stage_2_1", "\"extends\": \"Stage_1_1\"", "\"extends\": \"Stage_2_1\"") +
          ": extends: the level extends itself",
      damage("groups/FireVent", "ACTOR_SET_DAMAGE Player 6 percent=true", "LOGIC_IF_RANDOM 5") + ": .*do not nest",
  };
  const std::set<std::string> found = Faults();
  for (const std::string& fault : faults) EXPECT_THAT(found, Contains(ContainsRegex(fault)));
}

// Six of the changes fall on one level, and each must still be reported at its own line.
// PC_001_Ivan is a real actor, but not of the kind asked for, so existing is not enough. The last
// change breaks the link from the stage table to its level, and the table is what gets named.
TEST_F(DesignDataCheck, NamesWhatALevelOrAStageLacks) {
  const std::string level = "levels/chapter1/Stage_1_3.json";
  const std::string faults[] = {
      Damage(level, "ENPC_005_Stalker", "ENPC_005_Walker") + ": there is no ACTOR_ENPC 'ENPC_005_Walker'",
      Damage(level, "ENPC_201_Crate", "PC_001_Ivan") + ": there is no ACTOR_ENPC 'PC_001_Ivan'",
      Damage(level, "SFX_Warning", "SFX_Warming") + ": there is no SOUND_SFX",
      Damage(level, "Stage_Goal_Clear", "Stage_Goal_Nope") + ": .*'Stage_Goal_Nope'",
      Damage(level, "MurkWall", "BrickWall") + ": there is no template 'Models/Object/BrickWall'",
      Damage(level, "\"Pier\"", "\"Peer\"") + ": there is no template 'Scenes/Levels/Peer'",
      Damage("tables/stages/stageSub.csv", ",Stage_1_2,", ",Stage_1_22,") + ": .*there is no level 'Stage_1_22'",
  };
  const std::set<std::string> found = Faults();
  for (const std::string& fault : faults) EXPECT_THAT(found, Contains(ContainsRegex(fault)));
}

}  // namespace
}  // namespace Pack
