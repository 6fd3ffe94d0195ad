#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "services/attribution/Attribution.h"
#include "support/game/ServerTest.h"
#include "ui/screens/stage/results/UIPopup_AccountLevelUp.h"

namespace {

using Qv::QvUIManager;

class AccountLevelUpTest : public ServerTest {
 protected:
  AccountLevelUpTest() { ReadyScreens(); }

  /// The popup as the player sees it after a rise from `previous` to `level`.
  Ref<UIPopup_AccountLevelUp> Rise(int previous, int level) {
    ReachAccountLevel(level);
    const auto popup = QvUIManager::OpenPopup<UIPopup_AccountLevelUp>();
    popup->Init(previous);
    return popup;
  }

  static Ref<SceneObject> Part(const Ref<UIPopup_AccountLevelUp>& popup, std::string_view name) {
    const Ref<SceneObject> part = popup->Object()->FindDescendant(name);
    EXPECT_TRUE(part) << name;
    return part;
  }

  /// The shown gain of a row, or nothing when the row is hidden.
  static std::optional<std::string> Gain(const Ref<UIPopup_AccountLevelUp>& popup, std::string_view row) {
    const Ref<SceneObject> root = Part(popup, row);
    if (!root->IsActiveSelf()) return std::nullopt;
    return root->FindDescendant("Value")->GetComponent<Text>()->GetText();
  }

  static std::optional<std::string> Opened(const Ref<UIPopup_AccountLevelUp>& popup) {
    const Ref<SceneObject> line = Part(popup, "Opened");
    if (!line->IsActiveSelf()) return std::nullopt;
    return line->GetComponent<Text>()->GetText();
  }

  /// What the levels above `previous` up to `level` grant, read level by level from the curve.
  static int Granted(int previous, int level, int UserExpTableData::*gain) {
    int total = 0;
    for (int l = previous + 1; l <= level; ++l) total += (*GameTable_EnvVars::GetUseExpDataByLevel(l)).*gain;
    return total;
  }
};

// A rise of two levels at once adds up both levels' grants, and checks what opens against the new level alone.
TEST_F(AccountLevelUpTest, ASeveralLevelRiseReportsAllItGrantsAndOnlyTheNewLevelsUnlock) {
  const std::string eventsBefore = Attribution::SentEvents();
  const auto popup = Rise(4, 6);
  EXPECT_EQ(Part(popup, "Level")->GetComponent<Text>()->GetText(), "LV.6");
  const int stamina = Granted(4, 6, &UserExpTableData::provFoodCnt);
  ASSERT_GT(stamina, 0);
  EXPECT_EQ(Gain(popup, "info_Food_Root"), "+" + std::to_string(stamina));
  const int room = Granted(4, 6, &UserExpTableData::provInvenCnt);
  EXPECT_EQ(Gain(popup, "info_ItemInven_Root"), room > 0 ? std::optional("+" + std::to_string(room)) : std::nullopt);
  // Level 5 opens the hunt and counts as a milestone, but it was passed over.
  EXPECT_EQ(Opened(popup), "Training is open!");
  EXPECT_EQ(Attribution::SentEvents(), eventsBefore);
}

TEST_F(AccountLevelUpTest, TheOpenedLineFollowsTheNewLevel) {
  const struct {
    int previous, level;
    std::optional<std::string> opened;
    bool raid;
  } cases[] = {
      {4, 5, "The Hunt is open!", false},
      // The raid's first stage opens together with the runes, and the raid is the one told.
      {7, 8, std::nullopt, true},
      // The idle patrol opens here, but it is not among what the popup announces.
      {8, 9, std::nullopt, false},
  };
  for (const auto& c : cases) {
    const auto popup = Rise(c.previous, c.level);
    const std::optional<std::string> opened = Opened(popup);
    if (c.raid) {
      ASSERT_TRUE(opened) << c.level;
      EXPECT_TRUE(opened->starts_with("A new raid is open: ")) << *opened;
      EXPECT_GT(opened->size(), std::string("A new raid is open: ").size()) << *opened;
    } else {
      EXPECT_EQ(opened, c.opened) << c.level;
    }
    popup->DoCloseInstant();
  }
  EXPECT_NE(Attribution::SentEvents().find("progression_1"), std::string::npos);
}

}  // namespace
