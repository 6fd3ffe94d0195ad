/*
 * Opens the clan settings and clan founding popups and checks, for each attempt, whether
 * CheckConditionForUpdateClan accepts it and which toast it leaves. The fixture's constructor
 * fixes the language to English and activates the game's definitions before a test opens a popup.
 * Expected sentences are looked up by key in the same locale table the tests load, so rewording a
 * text breaks nothing here. Toast reads the notice and closes it, so the check has to run first
 * and each toast can be read once.
 */
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "support/game/ServerTest.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/screens/social/UIPopup_ClanRegistration.h"
#include "ui/screens/social/UIPopup_ClanSetting.h"

namespace {

using Qv::QvLocaleTable;
using Qv::QvUIManager;

class ClanSettingTest : public ServerTest {
 protected:
  ClanSettingTest() {
    QvLocaleTable::ChangeLanguage(SystemLanguage::English, true);
    Qv::Utils::Instantiate(GameDefine::kTemplateAddress, false)->GetComponent<GameDefine>()->ActivateThisDefine();
    QvUIManager::SetInitialize();
  }

  /// What the toast says, or nothing when none is open; the toast is put away.
  static std::string Toast() {
    // The text is copied out before the bar is closed, and closing it at once keeps one case's
    // refusal from being taken for the answer to the next.
    const auto bar = QvUIManager::GetUIPopup<UIPopup_BarNotice>();
    if (!bar) return {};
    const std::string said = bar->Object()->FindDescendant("Message")->GetComponent<Text>()->GetText();
    bar->DoCloseInstant();
    return said;
  }

  static std::string Said(std::string_view key) { return QvLocaleTable::GetLocalstring(key, true); }
};

TEST_F(ClanSettingTest, TheSettingsRefuseTextsInOrderAndPendingRequestsOfAManualClan) {
  const int longest = GameTable_EnvVars::GetVarInt(eGameEnvVar::CLAN_NAME_MAX_LENGTH);
  struct Case {
    std::string name, notice;
    bool wasAutomatic, hadRequests;
    const char* refusal;
  };
  // The twelve syllables take 36 bytes in UTF-8, so a byte count would give another length than
  // the one meant. The rows with pending requests differ only in wasAutomatic: the requests block
  // a clan that was manual and leave an automatic one alone.
  const std::vector<Case> cases = {
      {"", "Welcome", false, false, "Friend_Text_Error_Word"},
      {"Night Owls", "Welcome", false, false, "Friend_Text_Error_Word"},
      {std::string(longest + 1, 'a'), "Welcome", false, false, "GameErr_Clan_Name_Length"},
      // Counted in UTF-16 units: twelve Korean syllables fit.
      {"가나다라마바사아자차카타", "Welcome", false, false, nullptr},
      {"Owls", "W", false, false, "GameErr_Clan_Notice_Length"},
      {"Owls", "Welcome", false, true, "GameErr_Clan_SignUp_List_Exist"},
      {"Owls", "Welcome", true, true, nullptr},
      {"Owls", "Welcome", false, false, nullptr},
  };
  const auto settings = QvUIManager::OpenPopup<UIPopup_ClanSetting>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " / " + c.notice);
    settings->Init(1, c.name, c.notice, c.wasAutomatic, c.hadRequests, {});
    EXPECT_EQ(settings->CheckConditionForUpdateClan(), c.refusal == nullptr);
    EXPECT_EQ(Toast(), c.refusal ? Said(c.refusal) : "");
  }
}

TEST_F(ClanSettingTest, FoundingAsksForTheMoneyFirstAndStartsEmptyAndManual) {
  const int price = GameTable_EnvVars::GetVarInt(eGameEnvVar::CLAN_REGISTRATION_NEEDMONEY);
  const auto founding = QvUIManager::OpenPopup<UIPopup_ClanRegistration>();
  founding->Init({});
  // The order of refusals can only be seen while the money is short, so a starting balance that
  // covers the price has to stop the test here.
  ASSERT_LT(Me()->GetMoney(eCostType::DEFAULT), price) << "a new player cannot pay for a clan";
  EXPECT_FALSE(founding->CheckConditionForUpdateClan());
  EXPECT_EQ(Toast(), Said("UI_NotEnoughMoney"));

  Arrange([price](Server::Player& player) { player.GrantMoney(eMoneyType::DEFAULT, price); });
  founding->Init({});
  EXPECT_FALSE(founding->CheckConditionForUpdateClan());
  EXPECT_EQ(Toast(), Said("Friend_Text_Error_Word")) << "the name comes next, and starts empty";

  const auto icon = founding->Object()->FindDescendant("CostIcon")->GetComponent<Image>()->GetSprite();
  EXPECT_EQ(icon, GameDefine::GetMoneyIcon(eCostType::DEFAULT)) << "the price is in the money that it is paid in";
}

}  // namespace
