/*
 * Puts the team-ready popup in front of prepared player states and checks what it makes of them:
 * whether sweeping is open, which rewards are listed and how the squad's power is tinted. A test
 * takes a stage from the table, may record a clear for it on the server side, then opens the popup
 * and reads its named parts. The popup is bound to its stage when it opens, so each change of
 * state is followed by a fresh Open.
 */
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameDefine.h"
#include "server/battle/StageClear.h"
#include "support/game/ServerTest.h"
#include "ui/screens/stage/ready/UIPopup_CharacterSelect.h"
#include "ui/widgets/Drawing.h"

namespace {

using Qv::QvUIManager;

constexpr int kRound = 4;

/// The team-ready screen of a story stage, opened as a stage row opens it.
class TeamReadyTest : public ServerTest {
 protected:
  TeamReadyTest() {
    Qv::QvLocaleTable::ChangeLanguage(SystemLanguage::English, true);
    Qv::Utils::Instantiate(GameDefine::kTemplateAddress, false)->GetComponent<GameDefine>()->ActivateThisDefine();
    QvUIManager::SetInitialize();
  }

  // Empty when the table has no such round; the reward test relies on that to end its search.
  static Ptr<SubStageTableData> Stage(bool isNuclear = false, int round = kRound) {
    return GameTable_Stage::Instance()->FindSubStageTableData(0, round, eDifficulty::Normal, isNuclear);
  }

  // Records the clear directly on the server's player, with no battle played. The stage is
  // dereferenced, so it must exist.
  void Clear(eGameClearRank::e rank, const Ptr<SubStageTableData>& stage = Stage()) {
    Arrange([&](Server::Player& player) { Server::StageClear(player, *stage, rank).RecordScenario(); });
  }

  // Closes the popups of earlier calls first, so read what you need from one screen before opening
  // the next.
  static Ref<UIPopup_CharacterSelect> Open(const Ptr<SubStageTableData>& stage) {
    QvUIManager::CloseAllPopup();
    StepFor(0.1f);
    const auto screen = QvUIManager::OpenPopup<UIPopup_CharacterSelect>();
    screen->SetStageData(stage, eGameRuleType::Scenario, {}, {});
    return screen;
  }

  // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns void. A
  // missing part is therefore reported by name and the empty reference still returned.
  static Ref<SceneObject> Part(const Ref<UIPopup_CharacterSelect>& screen, std::string_view name) {
    const Ref<SceneObject> part = screen->Object()->FindDescendant(name);
    EXPECT_TRUE(part) << name;
    return part;
  }

  // Takes the answer from the lock and checks the button against it: with the lock active the
  // button must not respond, and the other way round.
  static bool IsSweepOpen(const Ref<UIPopup_CharacterSelect>& screen) {
    const bool locked = screen->Btn_Sweep_Lock()->Object()->IsActiveSelf();
    EXPECT_NE(screen->Btn_Sweep()->IsInteractable(), locked) << "the lock covers the sweep exactly while it is shut";
    return !locked;
  }
};

// Sweeping needs the stage cleared above A, and a nuclear stage is never swept from here.
TEST_F(TeamReadyTest, SweepingOpensOnlyAboveAnAClear) {
  struct Case {
    eGameClearRank::e rank;
    bool isOpen;
  };
  // Ascending, since a clear never lowers the rank that is kept.
  const Case cases[] = {
      {eGameClearRank::Max, false},
      {eGameClearRank::A, false},
      {eGameClearRank::S, true},
      {eGameClearRank::Nuclear, true},
  };
  for (const Case& clear : cases) {
    // Max stands for no clear at all, so the first pass sees the stage as the new account has it.
    if (clear.rank != eGameClearRank::Max) Clear(clear.rank);
    EXPECT_EQ(IsSweepOpen(Open(Stage())), clear.isOpen) << Enums::Name(clear.rank);
  }
  ASSERT_TRUE(Stage(true));
  EXPECT_FALSE(IsSweepOpen(Open(Stage(true))));
}

// A stage never cleared lists what its first clear gives, without the characters that it may drop.
TEST_F(TeamReadyTest, AStageNeverClearedListsItsFirstClearRewards) {
  const auto rewardTitle = [](const Ref<UIPopup_CharacterSelect>& screen) {
    return Part(screen, "RewardTitle")->GetComponentInChildren<Text>()->GetText();
  };
  const auto characterSlots = [](const Ref<UIPopup_CharacterSelect>& screen) {
    return std::ssize(Part(screen, "Rewards")->GetComponentsInChildren<UIList_Slot_Actor>());
  };

  // The first round of the first episode that may drop a character.
  Ptr<SubStageTableData> stage;
  // Stops at the first round with a drop or at the first round the table lacks, so rounds are
  // expected to run from 0 without a gap.
  for (int round = 0; !stage && Stage(false, round); ++round) {
    if (!Stage(false, round)->dropActorInfo.empty()) stage = Stage(false, round);
  }
  ASSERT_TRUE(stage);

  const auto fresh = Open(stage);
  EXPECT_EQ(rewardTitle(fresh), Drawing::Localised("Ready_FirstClear_Reward_List"));
  EXPECT_EQ(characterSlots(fresh), 0);

  Clear(eGameClearRank::A, stage);
  const auto cleared = Open(stage);
  EXPECT_EQ(rewardTitle(cleared), Drawing::Localised("Ready_Reward_List_Title"));
  EXPECT_EQ(characterSlots(cleared), std::ssize(stage->dropActorInfo));
}

// The squad's power is good enough from the recommended power up.
TEST_F(TeamReadyTest, ASquadAsStrongAsRecommendedTakesThePositiveTint) {
  const auto squad = Me()->CurrentSquardState();
  const int power = squad ? squad->GetAttackPower(Me().Get()) : 0;
  // Works on a copy of the table row, so the recommended power of the shared row stays as it is
  // for other tests.
  const auto tintFor = [&](int recommended) {
    const auto stage = New<SubStageTableData>(*Stage());
    stage->recommendOverall = recommended;
    return Part(Open(stage), "Verdict")->GetComponent<Image>()->GetColor();
  };
  const Color weaker = tintFor(power + 1);
  const Color stronger = tintFor(power - 1);
  EXPECT_NE(weaker, stronger);
  // The boundary itself: with a power of 500, a recommendation of 501 gives the weaker tint, and
  // both 499 and 500 the stronger. Colours are only compared with each other, so the template may
  // change them.
  EXPECT_EQ(tintFor(power), stronger);
}

}  // namespace
