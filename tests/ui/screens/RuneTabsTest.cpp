/*
 * Drives the symbol and glyph pages of the bag, where two environment switches decide which covers
 * are shown and the buttons lead to a sale popup. The fixture sets the language, activates the
 * game's definitions and initialises the popup manager before a test starts. A test then sets
 * switches if it needs them, opens a page and presses or inspects its parts by name.
 */
#include <gtest/gtest.h>

#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "support/game/WealthyPlayerTest.h"
#include "ui/screens/character/UIPopup_Inventory.h"
#include "ui/screens/character/UIPopup_Sell.h"

namespace {

using Qv::QvUIManager;

/// The bag's symbol and glyph tabs, from the real template.
class RuneTabs : public WealthyPlayerTest {
 protected:
  RuneTabs() {
    Qv::QvLocaleTable::ChangeLanguage(SystemLanguage::English, true);
    Qv::Utils::Instantiate(GameDefine::kTemplateAddress, false)->GetComponent<GameDefine>()->ActivateThisDefine();
    QvUIManager::SetInitialize();
  }

  // This writes to the table's own row, so a value stays until it is written again. Both switches
  // are therefore set before a page is opened.
  static void Switch(eGameEnvVar::e variable, bool on) { GameTable_EnvVars::FindEnvVar(variable)->varValue = on; }

  /// Opens the bag on that page: 2 for the symbols, 3 for the glyphs.
  Ref<SceneObject> OpenPage(int number, std::string_view page) {
    const auto bag = QvUIManager::OpenPopup<UIPopup_Inventory>();
    Step(30);
    bag->ShowPage(number);
    Step(5);
    return bag->Object()->FindDescendant(page);
  }
  static void Press(Ref<SceneObject> part) {
    // A failed assertion leaves only this helper, without touching the null part. The calling test
    // goes on.
    ASSERT_TRUE(part);
    part->GetComponent<Button>()->Press();
    Step(5);
  }
  static bool Shows(Ref<SceneObject> page, std::string_view part) {
    // The parents count as well, so a cover on a page that is itself hidden is not taken as shown.
    return page->FindDescendant(part)->IsActiveInHierarchy();
  }
};

TEST_F(RuneTabs, TheCoversFollowTheCraftAndBreakDownSwitches) {
  // The two covers follow different rules. The one on crafting goes by the craft switch alone,
  // while the one on breaking down appears only when both switches are off: with craft on and
  // decompose off, neither is covered.
  const struct {
    bool craft, decompose, createCovered, decomposeCovered;
  } cases[] = {
      {true, false, false, false},
      {false, false, true, true},
      {false, true, true, false},
      {true, true, false, false},
  };
  for (const auto& c : cases) {
    Switch(eGameEnvVar::GAME_SYMBOL_CRAFT_UNLOCK, c.craft);
    Switch(eGameEnvVar::GAME_SYMBOL_DECOM_UNLOCK, c.decompose);
    const auto page = OpenPage(2, "SymbolsPage");
    EXPECT_EQ(Shows(page, "CreateLocked"), c.createCovered) << c.craft << c.decompose;
    EXPECT_EQ(Shows(page, "DecomposeLocked"), c.decomposeCovered) << c.craft << c.decompose;
    QvUIManager::CloseAllPopup();
    Step(5);
  }
}

TEST_F(RuneTabs, ACoverExplainsInsteadOfOpeningTheScreen) {
  // Crafting has to be off too, since it alone would lift the cover that is pressed below.
  Switch(eGameEnvVar::GAME_SYMBOL_CRAFT_UNLOCK, false);
  Switch(eGameEnvVar::GAME_SYMBOL_DECOM_UNLOCK, false);
  const auto page = OpenPage(3, "GlyphsPage");
  Press(page->FindDescendant("DecomposeLocked"));
  EXPECT_TRUE(QvUIManager::IsOpened("UIPopup_Notice"));
  EXPECT_FALSE(QvUIManager::IsOpened<UIPopup_Sell_ItemRune>());
}

TEST_F(RuneTabs, EachTabSellsAndBreaksDownItsOwnKind) {
  // Both kinds share one popup type, so the object's name tells symbol from glyph, and the sell
  // mode tells which button opened it.
  const struct {
    int tab;
    const char *page, *button, *sale;
    bool selling;
  } cases[] = {
      {2, "SymbolsPage", "Sell", "UIPopup_Sell_ItemRune_Symbol", true},
      {2, "SymbolsPage", "Decompose", "UIPopup_Sell_ItemRune_Symbol", false},
      {3, "GlyphsPage", "Sell", "UIPopup_Sell_ItemRune_Emblem", true},
      {3, "GlyphsPage", "Decompose", "UIPopup_Sell_ItemRune_Emblem", false},
  };
  for (const auto& c : cases) {
    const auto page = OpenPage(c.tab, c.page);
    Press(page->FindDescendant(c.button));
    const auto sale = QvUIManager::GetUIPopup<UIPopup_Sell_ItemRune>();
    ASSERT_TRUE(sale) << c.page << " " << c.button;
    EXPECT_EQ(sale->Object()->Name(), c.sale) << c.page << " " << c.button;
    EXPECT_EQ(sale->IsSellMode(), c.selling) << c.page << " " << c.button;
    QvUIManager::CloseAllPopup();
    Step(5);
  }
}

}  // namespace
