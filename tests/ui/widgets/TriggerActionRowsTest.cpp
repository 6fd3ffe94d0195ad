/*
 * Checks the row that pairs a trigger skill with the skills it strengthens: its height, its marks
 * and how it treats bad input. SetData takes the group, the index of the trigger skill, the tids
 * of the owned characters and those of the squad.
 */
#include "engine/ui/UI.h"
#include "game/definitions/actors/GameTable_TriggerActionList.h"
#include "support/base/CapturedLog.h"
#include "support/game/WidgetTest.h"
#include "ui/widgets/squad/TriggerActionRows.h"

namespace {

class TriggerActionRowsTest : public WidgetTest {
 protected:
  static Ptr<TriggerActionSkillData> Skill(std::string charTid) {
    const auto skill = New<TriggerActionSkillData>("Skill");
    skill->charTid = std::move(charTid);
    skill->desc = "UI_Raid";
    return skill;
  }
  /// A group set off by Ivan, strengthening that many skills of Seora.
  static Ptr<TriggerActionGroupData> Group(int amplified) {
    // There is exactly one trigger skill, so 0 is the only valid index.
    const auto group = New<TriggerActionGroupData>("Group");
    group->triggerSkills = {Skill("PC_001_Ivan")};
    for (int i = 0; i < amplified; ++i) group->amplifiedSkills.push_back(Skill("PC_002_Seora"));
    return group;
  }
  static bool Shows(Ref<Component> widget, std::string_view path) {
    return widget->Object()->FindDescendant(path)->IsActiveSelf();
  }

  const Ref<UIList_TriggerActionTriggerSkill> _row = Make<UIList_TriggerActionTriggerSkill>("Rows/Squad/TriggerAction");
  // Declared after the row because it is measured from it, before any data is set.
  const float _subRow = Part<RectTransform>(_row, "Amplified/Skill")->Height();
};

TEST_F(TriggerActionRowsTest, ARowLeavesRoomForTwoStrengthenedSkillsAtLeast) {
  ASSERT_GT(_subRow, 0);
  const auto height = [&] { return _row->Object()->GetComponent<RectTransform>()->Height(); };
  struct Case {
    int amplified;
    int room;
  };
  // The height is the larger of 2 and the number of skills, times the sub-row, plus 16: none, one
  // or two skills all give two sub-rows, five give five.
  for (const Case c : {Case{0, 2}, Case{1, 2}, Case{2, 2}, Case{5, 5}}) {
    _row->SetData(Group(c.amplified), 0, {}, {});
    EXPECT_FLOAT_EQ(height(), _subRow * static_cast<float>(c.room) + 16) << c.amplified;
  }
}

TEST_F(TriggerActionRowsTest, TheMarksSayWhoIsOwnedAndWhoIsInTheSquad) {
  // Both characters are owned but only Ivan is in the squad, whose empty places are empty tids.
  _row->SetData(Group(1), 0, {"PC_001_Ivan", "PC_002_Seora"}, {"PC_001_Ivan", "", ""});
  EXPECT_TRUE(Shows(_row, "Trigger/Owned"));
  EXPECT_TRUE(Shows(_row, "Trigger/InSquad"));
  const auto amplified =
      _row->Object()->FindDescendant("Amplified")->GetComponentsInChildren<UIList_TriggerActionAmplifiedSkill>();
  ASSERT_EQ(amplified.size(), 1u);
  EXPECT_TRUE(amplified[0]->Object()->FindDescendant("Owned")->IsActiveSelf());
  EXPECT_FALSE(amplified[0]->Object()->FindDescendant("InSquad")->IsActiveSelf());
  // The description is a text key, shown as its translation.
  EXPECT_EQ(Part<Text>(_row, "Trigger/Desc")->GetText(), "Raid");
}

TEST_F(TriggerActionRowsTest, ATriggerIndexPastTheListIsLoggedAndChangesNothing) {
  // Three sub-rows to start with: had the bad call below been applied, the row would shrink to two
  // and lose its owned mark.
  _row->SetData(Group(3), 0, {"PC_001_Ivan"}, {});
  const float before = _row->Object()->GetComponent<RectTransform>()->Height();
  const CapturedLog log;
  _row->SetData(Group(0), 1, {}, {});
  EXPECT_TRUE(log.Contains("trigger skill has no index=1"));
  EXPECT_TRUE(Shows(_row, "Trigger/Owned"));
  EXPECT_EQ(_row->Object()->GetComponent<RectTransform>()->Height(), before);
  _row->SetData(nullptr, 0, {}, {});
  EXPECT_TRUE(log.Contains("group is null"));
}

}  // namespace
