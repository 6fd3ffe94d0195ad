#include "support/game/ContentTest.h"
#include "ui/hud/tutorial/TutorialData.h"
#include "ui/hud/tutorial/TutorialManager.h"

namespace {

using Condition = eTutorialCondition;
using Sequence = eTutorialSequence;

class TutorialData_Shipped : public ContentTest {
 protected:
  static std::vector<const TutorialData*> StepsOf(Sequence::e sequence) {
    std::vector<const TutorialData*> steps;
    while (const TutorialData* step = TutorialManager::Instance()->GetTutorialDataByStep(sequence, int(steps.size())))
      steps.push_back(step);
    return steps;
  }
};

// A lesson that no step stores comes back at every start, and a step that waits for a touch after a step that ended
// on something else waits for a touch that its overlay does not offer.
TEST_F(TutorialData_Shipped, EveryLessonIsStoredAndEachTouchFollowsAStepThatAskedForIt) {
  int lessons = 0;
  for (int value = 0; value < Sequence::Max; ++value) {
    const auto sequence = Sequence::e(value);
    const std::vector<const TutorialData*> steps = StepsOf(sequence);
    if (steps.empty()) continue;
    ++lessons;
    SCOPED_TRACE(Enums::ToString(sequence));
    // The key of the way to the second stage is also that of the battle's lessons, which store it. The ways back
    // are never stored, since each is due only for as long as its guard holds: to the first stage until it is won,
    // and to the first Warden while arming is stored and levelling is not.
    constexpr Sequence::e kUnstored[] = {Sequence::Main3, Sequence::Stage_Clear_1_1,
                                         Sequence::Character_Detail_LevelUp};
    if (std::ranges::find(kUnstored, sequence) == std::end(kUnstored)) {
      EXPECT_TRUE(std::ranges::any_of(steps, [](const TutorialData* step) { return step->_complete; }));
    }
    EXPECT_NE(steps.front()->_startCondition, Condition::Touch_For_NextStep);
    for (size_t index = 1; index < steps.size(); ++index) {
      if (steps[index]->_startCondition != Condition::Touch_For_NextStep) continue;
      EXPECT_EQ(steps[index - 1]->_endCondition, Condition::Touch_For_NextStep) << "step " << index;
    }
  }
  EXPECT_GT(lessons, 0);
}

// The lobby and the store join their lessons at the second step, so those lessons need one before it.
TEST_F(TutorialData_Shipped, LessonsJoinedAtTheirSecondStepStartThereOnTheirCondition) {
  const std::pair<Sequence::e, Condition::e> joined[] = {{Sequence::Main, Condition::Enter_StoreActor_Done},
                                                         {Sequence::QuestGuide, Condition::QuestGuide_Touch_Icon}};
  for (const auto& [sequence, condition] : joined) {
    SCOPED_TRACE(Enums::ToString(sequence));
    const std::vector<const TutorialData*> steps = StepsOf(sequence);
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[1]->_startCondition, condition);
  }
}

}  // namespace
