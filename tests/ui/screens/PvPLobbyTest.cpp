// The arena's lobby and what its searches cost.

#include "base/Clock.h"
#include "base/Format.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/records/ClientRecords.h"
#include "player/records/MoneyRecords.h"
#include "server/core/Call.h"
#include "server/player/Player.h"
#include "support/game/BattleTest.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/pvp/UIPopup_PvPLobby.h"
#include "ui/widgets/Drawing.h"

using namespace Qv;

namespace {

class PvPLobbyTest : public BattleTest {
 protected:
  void Gems(int64_t gems) {
    Arrange([gems](Server::Player& player) {
      player.state.userExp = GameTable_EnvVars::GetUserExpByUserLv(30);
      player.state.moneyData->SetState(eCashType::FREE, gems);
    });
  }

  void OpenArena() {
    _lobby = QvUIManager::OpenPopup("UIPopup_PvPLobby_Arena").As<UIPopup_PvPLobby>();
    ASSERT_TRUE(PlayUntil([] { return !Me()->Challange_Arena()->suggestedOpponents.empty(); }));
    Settle();
    Play(1);
  }

  static std::vector<std::string> Offered() {
    std::vector<std::string> ids;
    for (const auto& opponent : Me()->Challange_Arena()->suggestedOpponents) ids.emplace_back(opponent->uniqueID);
    return ids;
  }
  static bool AsksToPay() { return QvUIManager::IsOpened<UIPopup_Notice>(); }
  static int SearchCoolDown() { return GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_PVP_ARENA_SEARCH_TIME_VALUE); }
  Ref<SceneObject> Part(std::string_view name) const { return _lobby->Object()->FindDescendant(name); }
  /// The button is locked and shows the price and the time left, not the mark of a free search.
  void ExpectCoolingDown() const {
    EXPECT_FALSE(Part("Search")->GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(Part("Free")->IsActiveSelf());
    EXPECT_TRUE(Part("Cost")->IsActiveSelf());
    EXPECT_FALSE(Part("Wait")->GetComponent<Text>()->GetText().empty());
  }

  Ref<UIPopup_PvPLobby> _lobby;
};

TEST_F(PvPLobbyTest, ASearchWithinTheCoolDownIsPaidOnlyOnceThePlayerAgrees) {
  const int price = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_PVP_ARENA_SEARCH_COST_VALUE);
  Gems(100);
  OpenArena();
  EXPECT_EQ(Me()->GetCash(), 100) << "the first offer is free";
  // Until the player has searched from this lobby, its button is the way to new opponents at once, whatever the
  // cool-down; within it the search is paid for.
  EXPECT_TRUE(Part("Search")->GetComponent<Button>()->IsInteractable());
  EXPECT_TRUE(Part("Free")->IsActiveSelf());

  Click("UIPopup_PvPLobby_Arena/Search");
  ASSERT_TRUE(PlayUntil(AsksToPay, 3));
  EXPECT_EQ(Me()->GetCash(), 100);
  Click("UIPopup_Notice/Accept");
  Settle();
  EXPECT_EQ(Me()->GetCash(), 100 - price);
  ExpectCoolingDown();
}

TEST_F(PvPLobbyTest, ASearchAfterTheCoolDownIsFreeEvenWithoutGems) {
  Gems(0);
  OpenArena();
  const std::vector<std::string> before = Offered();

  Clock::Advance(TimeSpan::FromSeconds(SearchCoolDown() + 1));
  Play(0.5f);
  Click("UIPopup_PvPLobby_Arena/Search");
  Settle();
  EXPECT_FALSE(AsksToPay());
  EXPECT_NE(Offered(), before) << "the search was refused";
  EXPECT_EQ(Me()->GetCash(), 0);
}

TEST_F(PvPLobbyTest, OpeningTheLobbyWithinTheCoolDownAsksForNothing) {
  Gems(100);
  ASSERT_EQ(Call(&FullUserData::RequestPvpSuggestOpponents, false), eServerResult::OK_Success);
  OpenArena();
  EXPECT_FALSE(AsksToPay());
  EXPECT_EQ(Me()->GetCash(), 100);
  // The opponents were offered before the lobby was made, so its button shows the cool-down that they started.
  ExpectCoolingDown();
}

// The lobby counts the day's plays from the player's last state; another device may have used them since.
TEST_F(PvPLobbyTest, AStartThatTheServerFindsWithoutATicketSaysSoAndStaysInTheLobby) {
  Gems(0);
  OpenArena();
  const int tickets = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_PVP_ARENA_TICKET_VALUE);
  OnServer([&](Server::Call& call) {
    call.LoadPlayer(std::stoll(Me()->UniqueID())).state.arenaDungeonPlayCount->playCount = tickets;
  });
  ASSERT_EQ(Part("Tickets")->GetComponent<Text>()->GetText(), Format("{0} / {0}", tickets));

  Click("UIPopup_PvPLobby_Arena/Opponent0");
  Click("UIPopup_PvPLobby_Arena/Start");
  Settle();
  Play(0.5f);
  ASSERT_TRUE(QvUIManager::IsOpened<UIPopup_Notice>());
  EXPECT_EQ(QvUIManager::GetUIPopup<UIPopup_Notice>()
                ->Object()
                ->FindDescendant("description")
                ->GetComponent<Text>()
                ->GetText(),
            Drawing::Localised("GameErr_NotEnoughToken"));
  EXPECT_TRUE(QvUIManager::IsOpened<UIPopup_PvPLobby_Arena>());
  EXPECT_FALSE(Rule()) << "no battle began";
}

}  // namespace
