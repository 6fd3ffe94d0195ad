// A past arena fight in detail: who attacked, who won, the squads, and the revenge on an attacker.

#include "engine/scene/SceneObject.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameDefine.h"
#include "player/records/ActorRecords.h"
#include "player/records/ClientRecords.h"
#include "player/records/RankingRecords.h"
#include "startup/OptionManager.h"
#include "support/game/ServerTest.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/screens/pvp/UIPopup_PvPHistoryDetail.h"
#include "ui/screens/pvp/UIPopup_PvPLobby_Rematch.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/pvp/PvPHistoryDetail.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"

namespace {

using Drawing::Localised;
using Qv::QvUIManager;

// Fights are built in memory by Fight and shown by Open, and the tests read the popup's parts by
// path. Fight also writes to the shared Me(), so the rank given in the latest call holds for
// whatever is opened afterwards.
class HistoryDetailTest : public ServerTest {
 protected:
  HistoryDetailTest() {
    Qv::QvLocaleTable::ChangeLanguage(SystemLanguage::English, true);
    Qv::Utils::Instantiate(GameDefine::kTemplateAddress, false)->GetComponent<GameDefine>()->ActivateThisDefine();
    QvUIManager::SetInitialize();
  }

  /// A fight against that player, with the player's current arena rank.
  static Ptr<ServerData_PVPGetHistory> Fight(std::string challenged, std::string didWin, int targetNowRank,
                                             int myRank) {
    // The player's own rank is not part of the fight record, so it is set on the player. Call
    // Fight before opening the popup that should see this rank.
    Me()->Challange_Arena()->currentRank = myRank;
    const auto fight = New<ServerData_PVPGetHistory>();
    fight->targetUid = "1";
    fight->targetNickname = "Halyard";
    fight->challenged = std::move(challenged);
    fight->didWin = std::move(didWin);
    fight->targetNowRank = targetNowRank;
    fight->mySquard = New<ServerData_PvPSquad>();
    // One character here against two for the opponent: the uneven squads let a test tell the two
    // sides apart by their filled slots. All are the same head character, so only the number
    // differs.
    fight->mySquard->characters = {Me()->HeadCharacter()};
    fight->targetSquard = New<ServerData_PvPSquad>();
    fight->targetSquard->characters = {Me()->HeadCharacter(), Me()->HeadCharacter()};
    return fight;
  }

  Ref<UIPopup_PvPHistoryDetail> Open(const Ptr<ServerData_PVPGetHistory>& fight) {
    const auto detail = QvUIManager::OpenPopup<UIPopup_PvPHistoryDetail>();
    // The 1200 is the power on the user's side, read back as "Power 1200" in the test of the empty
    // slots.
    detail->Init(New<PvPHistoryDetail>(1200, 14, 900, fight));
    StepFor(1);
    return detail;
  }

  // Reads the part's own active flag and not that of its parents, so a part under a hidden parent
  // can still count as shown.
  static bool Shows(Ref<Component> screen, std::string_view path) {
    return screen->Object()->FindDescendant(path)->IsActiveSelf();
  }
};

TEST_F(HistoryDetailTest, TheMarksTellWhoAttackedAndWhoWonAndRevengeIsOfferedOnAnAttackerAtOrAbove) {
  struct Case {
    const char* challenged;
    const char* didWin;
    int targetNowRank, myRank;
    bool won, attacked, revenge;
  };
  // The first two cases differ only in letter case and expect the same marks. A draw is marked as
  // lost for the user and won for the opponent. Revenge is expected twice, both times after an
  // attack by the opponent that the user did not win: at equal ranks, 14 and 14, and against the
  // better rank 3. It is not expected where the user attacked, where the user won against rank 15,
  // or where the user's own rank is -1.
  for (const Case& c : {
           Case{"t", "win", 3, 14, true, true, false},
           Case{"T", "WIN", 3, 14, true, true, false},
           Case{"t", "lose", 3, 14, false, true, false},
           Case{"f", "draw", 14, 14, false, false, true},
           Case{"f", "lose", 3, 14, false, false, true},
           Case{"f", "win", 15, 14, true, false, false},
           Case{"f", "lose", 3, -1, false, false, false},
       }) {
    const auto detail = Open(Fight(c.challenged, c.didWin, c.targetNowRank, c.myRank));
    const std::string label = std::string(c.challenged) + " " + c.didWin + " " + std::to_string(c.targetNowRank);
    EXPECT_EQ(Shows(detail, "User/Won"), c.won) << label;
    EXPECT_EQ(Shows(detail, "User/Lost"), !c.won) << label;
    EXPECT_EQ(Shows(detail, "Opponent/Won"), !c.won) << label;
    EXPECT_EQ(Shows(detail, "Opponent/Lost"), c.won) << label;
    EXPECT_EQ(Shows(detail, "User/Atk"), c.attacked) << label;
    EXPECT_EQ(Shows(detail, "User/Def"), !c.attacked) << label;
    EXPECT_EQ(Shows(detail, "Opponent/Atk"), !c.attacked) << label;
    EXPECT_EQ(Shows(detail, "Opponent/Def"), c.attacked) << label;
    EXPECT_EQ(Shows(detail, "Revenge"), c.revenge) << label;
    EXPECT_TRUE(Shows(detail, "Okay")) << label;
    // Each case closes its popup and steps once, so that the next one does not open on top of it.
    detail->ClosePopup();
    StepFor(1);
  }
}

TEST_F(HistoryDetailTest, SlotsBeyondASquadShowNobody) {
  const auto detail = Open(Fight("f", "lose", 3, 14));
  const auto actorIn = [&](std::string_view path) {
    return detail->Object()->FindDescendant(path)->GetComponent<UIList_Slot_Actor>()->CurActor();
  };
  // The user's squad has one character, so slots 1 and 2 stay empty; the opponent's has two, so
  // only slot 2 does.
  EXPECT_TRUE(actorIn("User/Character0"));
  EXPECT_FALSE(actorIn("User/Character1"));
  EXPECT_FALSE(actorIn("User/Character2"));
  EXPECT_TRUE(actorIn("Opponent/Character1"));
  EXPECT_FALSE(actorIn("Opponent/Character2"));
  EXPECT_EQ(detail->Object()->FindDescendant("User/Power")->GetComponent<Text>()->GetText(), "Power 1200");
}

TEST_F(HistoryDetailTest, ARevengeBelowTheLastRankedPlaceIsRefused) {
  // The opponent at 10001 still stands above the player at 20000, so the refusal comes from the
  // place itself and not from the order of the two. The handler is called directly, whether or not
  // the button is shown.
  Open(Fight("f", "lose", 10001, 20000))->OnClick_Revenge();
  StepFor(1);
  ASSERT_TRUE(QvUIManager::IsOpened<UIPopup_BarNotice>());
  EXPECT_EQ(QvUIManager::GetUIPopup<UIPopup_BarNotice>()
                ->Object()
                ->FindDescendant("Message")
                ->GetComponent<Text>()
                ->GetText(),
            Localised("PVP_Text_Rematch_Impossible"));
  EXPECT_FALSE(QvUIManager::IsOpened<UIPopup_PvPLobby_Rematch>());
  // A refusal leaves the detail open under the notice, while an accepted revenge closes it, as the
  // next test checks.
  EXPECT_TRUE(QvUIManager::IsOpened<UIPopup_PvPHistoryDetail>());
}

// The rematch has the attacker alone, chosen at once, with the squad that the server tells.
TEST_F(HistoryDetailTest, ARevengeAtTheLastRankedPlaceOpensTheRematchWithTheAttackerAlone) {
  OptionManager::State()->currentChannelID = "1";
  // This request fills the leaderboard from which the attacker is taken, so it has to succeed
  // before entry 0 is read.
  ASSERT_EQ(Call(&FullUserData::Request_PvPTopPlayer), eServerResult::OK_Success);
  const Ptr<ServerData_PvPUserRank> attacker = Me()->Challange_Arena()->leaderBoard.at(0);
  // Place 10000 is accepted where 10001 was refused, so the limit includes 10000. Both ranks are
  // equal, which still allows a revenge.
  const auto fight = Fight("f", "lose", 10000, 10000);
  // The rematch gets its squad from the server, so the uid that Fight filled in gives way to one
  // from the server's own leaderboard.
  fight->targetUid = attacker->uid;
  fight->targetNickname = attacker->name;

  Open(fight)->OnClick_Revenge();
  StepFor(1);
  // Settling between the two steps lets the server's answer arrive before the rematch screen is
  // read.
  Settle();
  StepFor(1);
  ASSERT_TRUE(QvUIManager::IsOpened<UIPopup_PvPLobby_Rematch>());
  EXPECT_FALSE(QvUIManager::IsOpened<UIPopup_BarNotice>());
  EXPECT_FALSE(QvUIManager::IsOpened<UIPopup_PvPHistoryDetail>());
  const Ref<SceneObject> rematch = QvUIManager::GetUIPopup<UIPopup_PvPLobby_Rematch>()->Object();
  EXPECT_EQ(rematch->FindDescendant("Title")->GetComponent<Text>()->GetText(), Localised("PVP_Text_Rematch"));
  EXPECT_TRUE(rematch->FindDescendant("Opponent0")->IsActiveSelf());
  EXPECT_EQ(rematch->FindDescendant("Opponent0/Nickname")->GetComponent<Text>()->GetText(), attacker->name);
  // The second opponent's part must not exist at all. This differs from the unknown attacker
  // below, where the part for the first opponent exists but is inactive.
  EXPECT_FALSE(rematch->FindDescendant("Opponent1")) << "one opponent only";
  EXPECT_TRUE(rematch->FindDescendant("Start")->GetComponent<Button>()->IsInteractable()) << "the attacker is chosen";
}

// Opened again for an attacker whom the server does not know, it shows nobody, and nobody can be fought.
TEST_F(HistoryDetailTest, ARematchWhoseSquadIsNotToldShowsNoOpponent) {
  OptionManager::State()->currentChannelID = "1";
  ASSERT_EQ(Call(&FullUserData::Request_PvPTopPlayer), eServerResult::OK_Success);
  // Runs a whole revenge on the given uid and returns the rematch popup, or nothing if none
  // opened, which the callers assert on first.
  const auto revenge = [this](const std::string& uid) {
    const auto fight = Fight("f", "lose", 3, 14);
    fight->targetUid = uid;
    Open(fight)->OnClick_Revenge();
    StepFor(1);
    Settle();
    StepFor(1);
    return QvUIManager::GetUIPopup<UIPopup_PvPLobby_Rematch>();
  };
  const auto first = revenge(Me()->Challange_Arena()->leaderBoard.at(0)->uid);
  ASSERT_TRUE(first);
  // The first rematch must really show an opponent; otherwise the second could pass without having
  // had anything to clear.
  ASSERT_TRUE(first->Object()->FindDescendant("Opponent0")->IsActiveSelf());
  first->ClosePopup();
  StepFor(1);

  const auto second = revenge("987654321");
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->Object()->FindDescendant("Opponent0")->IsActiveSelf());
  // With no opponent shown there is nobody to choose, so Start must be disabled too, although it
  // was usable for a known attacker.
  EXPECT_FALSE(second->Object()->FindDescendant("Start")->GetComponent<Button>()->IsInteractable());
}

}  // namespace
