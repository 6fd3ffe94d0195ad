/*
 * Checks the character codex against the real tables: which character a step leads to, what the
 * made-up character looks like, and how the preview level is cut. The tests change rows and
 * settings of the shared tables in place, so each one that does so puts the values back before it
 * ends.
 */
#include "battle/modes/GameRule_Preview.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/growth/GameTable_ActorSkillUpgrade.h"
#include "player/records/ServerData_Actor_Client.h"
#include "support/game/WidgetTest.h"
#include "ui/screens/character/book/UIPopup_CharBook.h"
#include "ui/screens/character/book/UIPopup_CharbookInfo.h"

namespace {

/// The codex's list, its steps and the characters that it makes up, against the real tables.
class CharBookTest : public WidgetTest {
 protected:
  // The ids in the order of the character table, which is the order the steps are expected to
  // follow.
  static std::vector<std::string> TableOrder() {
    std::vector<std::string> tids;
    for (const auto& actor : GameTable_Actor::Instance()->TableData_PC().Values()) tids.push_back(actor->TId());
    return tids;
  }
  static Ptr<PCActorListData> Row(const std::string& tid) {
    return GameTable_PCActorList::Instance()->FindDataByActorTid(tid);
  }
};

TEST_F(CharBookTest, SteppingWrapsAtBothEndsAndPassesCharactersTheCodexHides) {
  const std::vector<std::string> tids = TableOrder();
  // Four is the least at which first, second, third and last are all different characters.
  ASSERT_GE(tids.size(), 4u);
  const std::string &first = tids.front(), &second = tids[1], &third = tids[2], &last = tids.back();

  EXPECT_EQ(UIPopup_CharbookInfo::StepTid(last, +1), first);
  EXPECT_EQ(UIPopup_CharbookInfo::StepTid(first, -1), last);
  EXPECT_EQ(UIPopup_CharbookInfo::StepTid(first, +1), second);

  // One that is never offered, and one that only gives experience, are both passed by.
  Row(second)->enableSuggestOnPVP = false;
  Row(last)->exclusiveOnlyExpProvide = true;
  EXPECT_EQ(UIPopup_CharbookInfo::StepTid(first, +1), third);
  EXPECT_EQ(UIPopup_CharbookInfo::StepTid(third, -1), first);
  // The last is hidden now, so stepping back from the first wraps and goes one further, to the
  // last but one; in a table of four that is index 2.
  EXPECT_EQ(UIPopup_CharbookInfo::StepTid(first, -1), tids[tids.size() - 2]);
  EXPECT_FALSE(
      UIPopup_CharBook::IsBookCharacter(*GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(second)));

  // With nobody left to show, the walk ends after one round.
  for (const std::string& tid : tids) Row(tid)->enableSuggestOnPVP = false;
  EXPECT_EQ(UIPopup_CharbookInfo::StepTid(first, +1), "");
  // Later tests read the same rows, so both flags are set back here.
  for (const std::string& tid : tids) Row(tid)->enableSuggestOnPVP = true;
  Row(last)->exclusiveOnlyExpProvide = false;
}

TEST_F(CharBookTest, TheMadeUpCharacterHasEverySkillAtItsTopWhateverItsLevel) {
  const std::string tid = TableOrder().at(1);
  const Ptr<ServerData_Actor_Client> character = UIPopup_CharBook::GetServerDataActorClient(tid);
  ASSERT_TRUE(character);
  EXPECT_EQ(character->charTid, tid);
  EXPECT_EQ(character->GetCurLevel(), GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_DOCUMENT_EXPERIENCE_CHAR_LEVEL));
  int checked = 0;
  // An index without an upgrade group or without a skill is skipped, and the counter makes sure
  // that at least one was really compared. The top grade equals the number of entries in the
  // group's growth list.
  for (int index = 0; index < 4; ++index) {
    const auto group = GameTable_ActorSkillUpgrade::Instance()->FindUpgradeGroup(eSkillIndexType::e(index));
    const auto& skill = character->skillState.at(index);
    if (!group || !skill) continue;
    EXPECT_EQ(skill->grade, group->growTableList.size()) << index;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST_F(CharBookTest, APreviewLevelKeepsOnlyItsLowEightBits) {
  const auto setting = GameTable_EnvVars::FindEnvVar(eGameEnvVar::GAME_DOCUMENT_EXPERIENCE_CHAR_LEVEL);
  ASSERT_TRUE(setting);
  // Kept for the end of the test. The checks in between are EXPECT and not ASSERT, so a failed one
  // still reaches the line that restores the setting.
  const EnvVarTableData::Value kept = setting->varValue;
  setting->varValue = 300;
  // 300 - 256 = 44, while 255 is the largest level that passes unchanged.
  EXPECT_EQ(GameRule_Preview::PreviewLevel(), 44);
  setting->varValue = 255;
  EXPECT_EQ(GameRule_Preview::PreviewLevel(), 255);
  setting->varValue = kept;
}

}  // namespace
