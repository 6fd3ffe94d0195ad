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
  DesignDataCheck() { std::filesystem::copy("content", _root / "content", std::filesystem::copy_options::recursive); }

  /// Answers "file:line" of the change.
  std::string Damage(const std::string& file, std::string_view from, std::string_view to) {
    const Files::Path path = _root / ("content/" + file);
    std::string text = Files::ReadText(path).value();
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

TEST_F(DesignDataCheck, NamesASkillWhoseClipLacksItsEvent) {
  Damage("animations/Figures/Blade.xml", R"(<Event t=".27" call="HitEvent"/>)", "");
  EXPECT_THAT(Faults(),
              Contains(ContainsRegex("PC_001_Ivan.json: .* needs 1 HitEvent, but the clip of Attack3 .* has 0")));
}

}  // namespace
}  // namespace Pack
