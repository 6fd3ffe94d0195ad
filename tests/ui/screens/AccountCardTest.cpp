/*
 * Checks what an account card offers and tells: the clan commands that depend on the positions of
 * member and viewer, and the story progress worked out from a round count. The fixture sets the
 * language and activates the game definitions before a test opens a screen.
 */
#include "engine/scene/SceneObject.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameDefine.h"
#include "net/calls/ClanCalls.h"
#include "support/game/ServerTest.h"
#include "ui/screens/social/ScenarioProgress.h"
#include "ui/screens/social/UIPopup_FriendInfo.h"

namespace {

using Qv::QvLocaleTable;
using Qv::QvUIManager;
using Position = ClanMemberTypeEnum;

class AccountCardTest : public ServerTest {
 protected:
  AccountCardTest() {
    // One expectation below is a literal English text, so the language is fixed here.
    QvLocaleTable::ChangeLanguage(SystemLanguage::English, true);
    Qv::Utils::Instantiate(GameDefine::kTemplateAddress, false)->GetComponent<GameDefine>()->ActivateThisDefine();
    QvUIManager::SetInitialize();
  }

  /// The clan commands that the card offers, in the order of the template.
  static std::string Commands(const Ref<UIPopup_FriendInfo>& card) {
    // Active buttons are joined by single spaces, as in "HandOver Grant Expel"; with none active
    // the result is empty.
    std::string shown;
    for (const char* name : {"HandOver", "Grant", "Revoke", "Expel"}) {
      if (!card->Object()->FindDescendant(name)->IsActiveSelf()) continue;
      if (!shown.empty()) shown += " ";
      shown += name;
    }
    return shown;
  }
};

TEST_F(AccountCardTest, ClanCommandsFollowBothPositions) {
  // Any id will do that differs from the player's own, which marks the viewer's own card.
  constexpr int64_t kOther = 1;
  const int64_t me = std::stoll(Me()->UniqueID());
  struct Case {
    int64_t member;
    int memberPosition;
    Position::e viewer;
    const char* commands;
  };
  // A master sees Grant for a general member and Revoke for a subMaster, while a subMaster may
  // only expel general members.
  const Case cases[] = {
      {kOther, Position::general, Position::master, "HandOver Grant Expel"},
      {kOther, Position::subMaster, Position::master, "HandOver Revoke Expel"},
      {kOther, Position::general, Position::subMaster, "Expel"},
      {kOther, Position::subMaster, Position::subMaster, ""},
      {kOther, Position::master, Position::subMaster, ""},
      {kOther, Position::master, Position::general, ""},
      // One who asked to join is shown with no position of the viewer's.
      {kOther, Position::none, Position::none, ""},
      // Nobody commands their own card.
      {me, Position::master, Position::master, ""},
  };
  const auto card = Qv::Utils::OpenScreen<UIPopup_FriendInfo>("UIPopup_ClanMemberInfo");
  ASSERT_TRUE(card);
  // One card serves all the cases, so SetUser also has to hide what the case before had shown.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.memberPosition) + " seen by " + std::to_string(c.viewer));
    card->SetUser(nullptr, c.member, 10, "Halyard", c.memberPosition, c.viewer, {});
    EXPECT_EQ(Commands(card), c.commands);
  }
}

TEST_F(AccountCardTest, StoryProgressCountsOnThroughTheDifficulties) {
  const auto& stages = GameTable_Stage::Instance()->SerializedStages();
  const int count = static_cast<int>(stages.size());
  ASSERT_GT(count, 4);
  // Rounds pass through all stages of one difficulty before the next. With 10 stages, 9 is the
  // last on Normal, 10 the first on Hard, and 2 * 10 + 3 = 23 is index 3 on Hell. A count of -1
  // reads like 0.
  const std::tuple<int, eDifficulty::e, int> cases[] = {
      {-1, eDifficulty::Normal, 0},  {0, eDifficulty::Normal, 0},           {count - 1, eDifficulty::Normal, count - 1},
      {count, eDifficulty::Hard, 0}, {2 * count + 3, eDifficulty::Hell, 3},
  };
  for (const auto& [rounds, difficulty, index] : cases) {
    SCOPED_TRACE(rounds);
    EXPECT_EQ(ScenarioProgress::FromRoundCount(rounds), ScenarioProgress::Text(difficulty, *stages.at(index)));
  }
  // The loop compares two functions of the same class, so a mistake shared by both would pass;
  // this pins the actual wording.
  EXPECT_EQ(ScenarioProgress::FromRoundCount(count), "Hard 1-1");
}

}  // namespace
