// The leader boards' rules: the score tracks' steps and claims, the league's own line and reward marks, and the
// arena's history ranks.

#include "base/Clock.h"
#include "base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/boxes/RandomBoxTableData.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/definitions/GameDefine.h"
#include "player/records/ClientRecords.h"
#include "player/records/ContentRecords.h"
#include "player/records/RankingRecords.h"
#include "player/records/ServerData_CoreData.h"
#include "server/player/Player.h"
#include "support/game/ServerTest.h"
#include "ui/screens/ranking/UIPopup_ClanBattle_Reward.h"
#include "ui/screens/ranking/UIPopup_PVPRank.h"
#include "ui/screens/ranking/UIPopup_PvPTopUserArena.h"
#include "ui/screens/ranking/UIPopup_PvPTopUserLeague.h"
#include "ui/screens/ranking/UIPopup_TopUserTimeAttack.h"
#include "ui/screens/social/UIPopup_SettlementArenaReward.h"
#include "ui/screens/social/UIPopup_SettlementLeagueReward.h"
#include "ui/widgets/ranking/UIList_TopRankUserInfo.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"

namespace {

using Qv::QvUIManager;
using Track = UIPopup_TopUserTimeAttack;

// Checks the ranking and settlement screens in two ways. The plain tests call the screens' static
// rules with small made-up tracks and histories, with no player or popup involved. The
// RankingScreensTest ones arrange records, open a screen and read its texts, marks and buttons.
// TrackOf builds a track from bare scores, without rewards, and States turns a track's steps into
// one letter each; the fixture's Shown uses the same letters for the drawn steps, so a rule and
// its drawing can be compared at sight.
GameTable_Rank::ScoreRewards TrackOf(std::initializer_list<int> scores) {
  GameTable_Rank::ScoreRewards track;
  for (const int score : scores) track.push_back(New<ScoreRewardData>(ScoreRewardData{score, nullptr}));
  return track;
}

// C is claimed, R is reached but not claimed, and - is neither. Claimed is asked first, since a
// claimed step has normally been reached too: a track with one of two reached steps claimed reads
// "CR-".
std::string States(const std::vector<Track::StepState>& steps) {
  std::string shown;
  for (const auto& step : steps) shown += step.claimed ? 'C' : step.reached ? 'R' : '-';
  return shown;
}

// Claims are kept as a count from the start of the track, not as a mark on each step. A score of
// 4000 reaches 2000 and 4000; with a count of 1 the first becomes C, and the second stays R and
// can be claimed.
TEST(ScoreTrackRules, StepsAreReachedAtTheirScoreAndClaimedBelowTheCount) {
  struct Case {
    std::initializer_list<int> track;
    int64_t score;
    int claimed;
    const char* states;
    bool canClaim;
  };
  // The scores sit on the edges: 1999 is one short of the first step, and 4000 meets the second
  // exactly. In each case a claim is possible just where the letters hold an R.
  for (const Case& c : {
           Case{{2000, 4000, 8000}, 1999, 0, "---", false},
           Case{{2000, 4000, 8000}, 4000, 0, "RR-", true},
           Case{{2000, 4000, 8000}, 4000, 1, "CR-", true},
           Case{{2000, 4000, 8000}, 4000, 2, "CC-", false},
           Case{{2000, 4000, 8000}, 90000, 3, "CCC", false},
           // Without any scores a step of nothing is reached.
           Case{{0, 4000}, 0, 0, "R-", true},
           Case{{-5, 0, 1}, 0, 0, "RR-", true},
           Case{{}, 500, 0, "", false},
       }) {
    const auto steps = Track::StepStates(TrackOf(c.track), c.score, c.claimed);
    EXPECT_EQ(States(steps), c.states) << c.score << " claimed " << c.claimed;
    EXPECT_EQ(Track::CanClaim(steps), c.canClaim) << c.score << " claimed " << c.claimed;
  }
}

// Positions are measured from the middle of the width. Five steps have four gaps, so over 800 they
// stand 200 apart, from -400 to 400. A single step has no gap to divide the width by and needs its
// own case.
TEST(ScoreTrackRules, StepsSpreadOverTheWidthAndASingleOneStandsInTheMiddle) {
  EXPECT_FLOAT_EQ(Track::StepX(0, 5, 800), -400);
  EXPECT_FLOAT_EQ(Track::StepX(2, 5, 800), 0);
  EXPECT_FLOAT_EQ(Track::StepX(4, 5, 800), 400);
  EXPECT_FLOAT_EQ(Track::StepX(0, 1, 800), 0);
}

// The two numbers must agree: 2 against 1 gives nothing. An index past the end gives nothing
// either, as 4 does in a track of four. Entries are compared by pointer, so the check can tell the
// two steps of 4000 apart.
TEST(ScoreTrackRules, AClaimAsksForTheStepAtTheClaimedCountOnly) {
  const auto track = TrackOf({2000, 4000, 4000, 8000});
  EXPECT_EQ(Track::ClaimedEntry(track, 1, 1), track[1]);
  // Of equal scores the first is asked for.
  EXPECT_EQ(Track::ClaimedEntry(track, 2, 2), track[1]);
  EXPECT_EQ(Track::ClaimedEntry(track, 2, 1), nullptr);
  EXPECT_EQ(Track::ClaimedEntry(track, 4, 4), nullptr);
}

// The list runs from the newest fight back. Row 0 takes the current rank, 14, and row 1 takes the
// rank that entry 0 started from, 20. Row 2 gives 0 because its own rank is -1, although entry 1
// holds 25; row 3 gives 0 because entry 2 is the unknown one.
TEST(ArenaHistoryRules, EachRowShowsTheRankThatTheNextFightStartedFrom) {
  const auto entry = [](int prevRank) {
    auto history = New<ServerData_PVPGetHistory>();
    history->prevRank = prevRank;
    return history;
  };
  const std::vector<Ptr<ServerData_PVPGetHistory>> history = {entry(20), entry(25), entry(-1), entry(40)};
  EXPECT_EQ(UIPopup_PvPTopUserArena::HistoryRank(history, 0, 14), 14);
  EXPECT_EQ(UIPopup_PvPTopUserArena::HistoryRank(history, 1, 14), 20);
  // Either neighbour's rank unknown gives none.
  EXPECT_EQ(UIPopup_PvPTopUserArena::HistoryRank(history, 2, 14), 0);
  EXPECT_EQ(UIPopup_PvPTopUserArena::HistoryRank(history, 3, 14), 0);
}

// Shared ground for the screens that need a player: it sets the language and the game's
// definitions up before any popup opens, and gives the tests short ways to read a screen's parts.
// Arrange changes the player on the server's side, while some tests write to Me() directly to fix
// what a screen will draw.
class RankingScreensTest : public ServerTest {
 protected:
  RankingScreensTest() {
    // The tests compare whole English texts such as "Rank 15" and "Silver", so the language can't
    // be left to the machine.
    Qv::QvLocaleTable::ChangeLanguage(SystemLanguage::English, true);
    Qv::Utils::Instantiate(GameDefine::kTemplateAddress, false)->GetComponent<GameDefine>()->ActivateThisDefine();
    QvUIManager::SetInitialize();
  }

  // Opens by name and doesn't close what is already open, so a test can have two screens up. Part
  // looks below one screen's own object, which keeps them apart.
  template <class T>
  Ref<T> Open(const char* name) {
    const auto screen = QvUIManager::OpenPopup<T>(name);
    EXPECT_TRUE(screen);
    StepFor(1);
    Settle();
    return screen;
  }

  // Takes any component, so a single row can be searched as well as a whole popup.
  static Ref<SceneObject> Part(Ref<Component> screen, std::string_view path) {
    return screen->Object()->FindDescendant(path);
  }
  // The underscore is needed: a member named Text would hide the component type that the body asks
  // for.
  static std::string Text_(Ref<Component> screen, std::string_view path) {
    return Part(screen, path)->GetComponent<Text>()->GetText();
  }
  // Inactive children are left out, so the result holds the steps on view, in the order of the
  // children.
  static std::vector<Ref<UIList_EntitySlot>> Steps(Ref<Component> screen) {
    std::vector<Ref<UIList_EntitySlot>> steps;
    for (const Ref<SceneObject> step : Part(screen, "Spread")->Children())
      if (step->IsActiveSelf()) steps.push_back(step->GetComponent<UIList_EntitySlot>());
    return steps;
  }
  // Focused is asked first, as claimed is in States, so "CR---" means the same for the drawn track
  // as for the rule.
  static std::string Shown(Ref<Component> screen) {
    std::string shown;
    for (const auto& step : Steps(screen)) shown += step->IsFocused() ? 'C' : step->IsOnFocused() ? 'R' : '-';
    return shown;
  }
  // Presses the button itself and then settles, so a claim's answer is in the player's records
  // when the next line reads them.
  void Press(Ref<Component> screen, std::string_view path) {
    Part(screen, path)->GetComponent<Button>()->Press();
    Settle();
  }

  // Each score becomes a run on a stage of its own, numbered from 1: {1500, 2500} gives
  // TimeAttack_1 and TimeAttack_2. The screen can then add up one best score for each stage.
  void BestScores(std::initializer_list<int64_t> scores) {
    Arrange([&](Server::Player& player) {
      int stage = 0;
      for (const int64_t score : scores) {
        const auto run = New<ServerData_TimeAttackState>();
        run->timeAttackTid = "TimeAttack_" + std::to_string(++stage);
        run->bestScore = score;
        Ensure(player.state.timeAttackInfo).timeAttackState.push_back(run);
      }
    });
  }
};

// The time attack's track is 2000, 4000, 8000, 13000 and 18000 points.
TEST_F(RankingScreensTest, TheTimeAttackTrackAddsUpTheBestScoresAndClaimsTheLowerStepFirst) {
  // Neither run reaches 4000 alone, but together they meet the second step exactly, so "RR---"
  // proves the sum.
  BestScores({1500, 2500});
  const auto screen = Open<UIPopup_TopUserTimeAttack>("UIPopup_TopUserTimeAttack");
  screen->Set(false);
  Settle();
  EXPECT_EQ(Text_(screen, "MyScore"), "4000 / 18000");
  EXPECT_EQ(Shown(screen), "RR---");
  EXPECT_TRUE(Part(screen, "Receive")->GetComponent<Button>()->IsInteractable());

  // One press claims one step. The count goes from 0 to 1 to 2, and then the button locks, because
  // 8000 is out of reach.
  Press(screen, "Receive");
  EXPECT_EQ(Me()->TimeAttackInfo()->rewardedCount, 1);
  EXPECT_EQ(Shown(screen), "CR---");

  Press(screen, "Receive");
  EXPECT_EQ(Me()->TimeAttackInfo()->rewardedCount, 2);
  EXPECT_EQ(Shown(screen), "CC---");
  EXPECT_FALSE(Part(screen, "Receive")->GetComponent<Button>()->IsInteractable());
}

TEST_F(RankingScreensTest, ASumAboveTheLastStepShowsTheLastStepOnBothSidesAndAFullTrack) {
  // The sum is 24500, over the last step's 18000, while the best single run would reach just the
  // third step. The label is held at 18000 and the gauge at full. Nothing has been claimed, so all
  // five steps read R.
  BestScores({9000, 9500, 6000});
  const auto screen = Open<UIPopup_TopUserTimeAttack>("UIPopup_TopUserTimeAttack");
  screen->Set(false);
  Settle();
  EXPECT_EQ(Text_(screen, "MyScore"), "18000 / 18000");
  EXPECT_FLOAT_EQ(Part(screen, "Progress/Fill")->GetComponent<Image>()->FillAmount(), 1);
  EXPECT_EQ(Shown(screen), "RRRRR");
}

// No score is arranged, so the track starts at 0 with no step reached and nothing to claim. The
// missing gauge is checked by looking for its part and finding none.
TEST_F(RankingScreensTest, TheClanBattleTrackReadsTheBestScoreAloneAndShowsNoGauge) {
  const auto screen = Open<UIPopup_ClanBattle_Reward>("UIPopup_ClanBattle_Reward");
  EXPECT_EQ(Text_(screen, "MyScore"), "0");
  EXPECT_FALSE(Part(screen, "Progress"));
  EXPECT_EQ(Shown(screen), "-----");
  EXPECT_FALSE(Part(screen, "Receive")->GetComponent<Button>()->IsInteractable());
}

// The boards are fetched at most once a minute; a refresh inside it redraws the board that the player state holds.
TEST_F(RankingScreensTest, ARefreshWithinTheRefreshTimeFetchesNothing) {
  const auto screen = Open<UIPopup_PvPTopUserLeague>("UIPopup_PvPTopUserLeague");
  screen->Init(UIPopup_PvPTopUserLeague::ShowRank);
  Settle();
  // Taken by reference, so the checks below read the list as it stands after each refresh.
  const auto& board = Me()->Challange_AIArena()->leaderBoard;
  ASSERT_FALSE(board.empty());
  // A name that the server doesn't hold serves as a marker: it lasts while the local board is
  // redrawn and is gone once a board is fetched.
  board.front()->name = "Kept";

  Clock::Advance(TimeSpan::FromSeconds(59));
  Press(screen, "Refresh");
  EXPECT_EQ(std::string(board.front()->name), "Kept");

  // 59 and 2 seconds make 61, just over the minute, so this press may fetch again.
  Clock::Advance(TimeSpan::FromSeconds(2));
  Press(screen, "Refresh");
  EXPECT_NE(std::string(board.front()->name), "Kept");
}

// With no season of its own to ask for, the board is not fetched, and the one that the player state holds is drawn.
TEST_F(RankingScreensTest, ATimeAttackBoardWithoutAnOwnRecordIsDrawnWithoutAFetch) {
  // Written straight to the local player state and not through Arrange. The three empty rows can
  // then come from nowhere else, and a count of 3 shows that nothing replaced them.
  const auto& timeAttack = Me()->Challenge_TimeAttack();
  timeAttack->myRecord = nullptr;
  timeAttack->leaderBoard.clear();
  for (int i = 0; i < 3; ++i) timeAttack->leaderBoard.push_back(New<ServerData_AIPvPUserRank>());
  const auto screen = Open<UIPopup_TopUserTimeAttack>("UIPopup_TopUserTimeAttack");
  screen->Set(true);
  Settle();
  EXPECT_EQ(Part(screen, "Rows")->GetComponent<RecyclingScrollView>()->TotalCount(), 3);
  EXPECT_TRUE(Part(screen, "Rows")->IsActiveInHierarchy());

  // The combined boards' time attack category likewise, once its refresh time has passed.
  const auto combined = Open<UIPvPRank::UIPopup_PVPRank>("UIPopup_PVPRank");
  // The screen asks for the player's own standing as it opens.
  timeAttack->myRecord = nullptr;
  timeAttack->leaderBoard.resize(3);
  // The refresh time is over, so it can't be what holds the fetch back; the missing record must
  // be.
  Clock::Advance(TimeSpan::FromSeconds(61));
  combined->OnClick_ButtonCategory(UIPvPRank::TimeAttack);
  Settle();
  EXPECT_EQ(Part(combined, "TimeAttackBoard/Board/Rows")->GetComponent<RecyclingScrollView>()->TotalCount(), 3);
}

TEST_F(RankingScreensTest, TheLeaguesOwnLineShowsUpToTheHundredthPlace) {
  const auto screen = Open<UIPopup_PvPTopUserLeague>("UIPopup_PvPTopUserLeague");
  const auto record = New<ServerData_AIRankInfo>();
  // The record is shared with the player state, so changing posWorld below needs no new
  // assignment, just another call to lay the screen out.
  Me()->Challange_AIArena()->myRecord = record;
  const auto board = Part(screen, "Board")->GetComponent<RectTransform>();
  const Ref<SceneObject> myLine = Part(screen, "MyInfo");

  record->posWorld = 100;
  screen->RefreshRectTransformByMyRank();
  EXPECT_TRUE(myLine->IsActiveSelf());
  // The board gives up height while the player's own line is shown. The shorter height is taken at
  // place 100, and at 101 the board must have grown by 216.
  const float shortened = board->SizeDelta().y;

  record->posWorld = 101;
  screen->RefreshRectTransformByMyRank();
  EXPECT_FALSE(myLine->IsActiveSelf());
  EXPECT_FLOAT_EQ(board->SizeDelta().y - shortened, 216);
}

TEST_F(RankingScreensTest, TheLeaguesRewardsMarkThePlaceAndTheTierThatHoldThePlayer) {
  const auto screen = Open<UIPopup_PvPTopUserLeague>("UIPopup_PvPTopUserLeague");
  const auto record = New<ServerData_AIRankInfo>();
  Me()->Challange_AIArena()->myRecord = record;
  const auto& places = GameTable_Rank::Instance()->LeagueRewardData();
  // The second range is read just below, so the table must have at least two.
  ASSERT_GE(places.size(), 2u);
  // At exactly the last place of the second range, with the score at the top of Silver (1100 to 1299).
  record->posWorld = places[1]->rankLow;
  record->score = 1299;
  screen->Init(UIPopup_PvPTopUserLeague::ShowReward);
  Settle();

  // Places and tiers are rows of one list, so one pass gathers both marks, the place before the
  // tier.
  std::vector<std::string> marked;
  for (const Ref<SceneObject> row : Part(screen, "RewardRows")->Children()) {
    if (row->IsActiveSelf() && row->FindDescendant("Focused")->IsActiveSelf())
      marked.push_back(row->FindDescendant("Rank")->GetComponent<Text>()->GetText());
  }
  EXPECT_EQ(marked, (std::vector<std::string>{"Rank 2 ~ Rank 3", "Silver"}));

  // Unranked, no place is marked.
  record->posWorld = 0;
  screen->Init(UIPopup_PvPTopUserLeague::ShowReward);
  Settle();
  int placesMarked = 0;
  // Place rows come first in the list, so counting stops at their number. The score is still 1299,
  // and a tier's mark must not be counted here.
  for (size_t i = 0; i < places.size(); ++i)
    placesMarked += Part(screen, "RewardRows")->Children().at(i)->FindDescendant("Focused")->IsActiveSelf();
  EXPECT_EQ(placesMarked, 0);
}

// Rank 2 shows the icon with no text, rank 15 shows both, and rank 0, which stands for unranked,
// shows neither. The same row is reused, so each call must also undo what the one before it
// showed.
TEST_F(RankingScreensTest, TheTimeAttackRowShowsATrophyAloneForTheFirstThree) {
  const auto row = QvUIManager::OpenPopup<UIPopup_TopUserTimeAttack>("UIPopup_TopUserTimeAttack")
                       ->Object()
                       ->FindDescendant("MyInfo")
                       ->GetComponent<UIList_TopRankUserInfoTimeAttack>();
  row->SetRank(2);
  EXPECT_TRUE(Part(row, "RankIcon")->IsActiveSelf());
  EXPECT_EQ(Text_(row, "RankText"), "");
  row->SetRank(15);
  EXPECT_TRUE(Part(row, "RankIcon")->IsActiveSelf());
  EXPECT_EQ(Text_(row, "RankText"), "Rank 15");
  row->SetRank(0);
  EXPECT_FALSE(Part(row, "RankIcon")->IsActiveSelf());
  EXPECT_EQ(Text_(row, "RankText"), "");
}

// The arena opens at account level 7 and the time attack at 11.
TEST_F(RankingScreensTest, ACategoryBelowItsOpeningLevelShowsTheLockLineAndAtItHidesIt) {
  const auto screen = Open<UIPvPRank::UIPopup_PVPRank>("UIPopup_PVPRank");
  // Looked up at each call, since the line changes as categories are clicked.
  const auto locked = [&] { return Part(screen, "Locked")->IsActiveSelf(); };
  EXPECT_TRUE(locked());
  // The category is clicked after the level is reached, because the click is what makes the screen
  // judge the lock again.
  ReachAccountLevel(7);
  screen->OnClick_ButtonCategory(UIPvPRank::Arena);
  Settle();
  EXPECT_FALSE(locked());
  screen->OnClick_ButtonCategory(UIPvPRank::TimeAttack);
  Settle();
  // A locked category is still selected and its board swapped in; the lock line is shown as well,
  // not instead.
  EXPECT_EQ(screen->NowRankType(), UIPvPRank::TimeAttack);
  EXPECT_TRUE(locked());
  EXPECT_TRUE(Part(screen, "TimeAttackBoard")->IsActiveSelf());
  EXPECT_FALSE(Part(screen, "ArenaBoard")->IsActiveSelf());
  ReachAccountLevel(11);
  screen->OnClick_ButtonCategory(UIPvPRank::TimeAttack);
  Settle();
  EXPECT_FALSE(locked());
}

// Rows are updated by an index from 0, so 19 is the twentieth row and 20 the twenty-first. All
// entries carry position 5, which shows that the squad is hidden by the row's index and not by the
// position in the record.
TEST_F(RankingScreensTest, ArenaRowsFromTheTwentyFirstOnHideTheSquadAndComputerPlayersSumTheirPower) {
  const auto screen = Open<UIPopup_PvPTopUserArena>("UIPopup_PvPTopUserArena");
  const auto row = Part(screen, "MyInfo")->GetComponent<UIList_TopRankUserInfoArena>();
  const auto entry = [](const std::string& uid) {
    auto line = New<ServerData_PvPUserRank>();
    line->uid = uid;
    line->name = "Halyard";
    line->position = 5;
    line->attackPower = 777;
    line->squard = New<ServerData_PvPSquad>();
    line->squard->characters = {ServerData_Actor::Create("PC_001_Ivan", 10, 1)};
    return line;
  };
  auto& board = Me()->Challange_Arena()->leaderBoard;
  board.clear();
  for (int i = 0; i < 21; ++i) board.push_back(entry("100000000"));
  // The two ids are neighbours, 99999999 and 100000000, so the line between computer players and
  // people is tested right where it runs.
  board[19] = entry("99999999");

  row->onUpdateItem(19);
  EXPECT_FALSE(Part(row, "SquadHidden")->IsActiveSelf());
  // The expected power is worked out from the squad's one character, since the 777 in the record
  // is not what a computer player's row shows.
  const int summed = board[19]->squard->characters[0]->GetAttackPower(board[19]->squard.Get());
  EXPECT_EQ(Text_(row, "Power"), Format("Power\n<color=#FFF84B>{0:N0}</color>", summed));

  row->onUpdateItem(20);
  EXPECT_TRUE(Part(row, "SquadHidden")->IsActiveSelf());
  EXPECT_FALSE(Part(row, "Power")->IsActiveSelf());
  // With hiding switched off, the same row shows its power after a refresh. Its id is a person's,
  // so the recorded 777 is used as it is.
  row->SetHideUserSquad(false);
  row->Refresh();
  EXPECT_EQ(Text_(row, "Power"), "Power\n<color=#FFF84B>777</color>");
}

/// What a box gives, as a settlement shows it; a settlement without rewards closes at once.
Ptr<ServerData_CoreData> Rewards(const std::string& boxTid) {
  // The box is rolled and its result turned into the record that a settlement takes. The lookup is
  // dereferenced at once, so boxTid must name a box in the table.
  RandomBoxProcessResult rolled;
  GameTable_RandomBox::Instance()->CreateRandomBoxProcessResult(
      *GameTable_RandomBox::Instance()->FindRandomBoxData(boxTid), rolled);
  const auto rewards = New<ServerData_CoreData>();
  rolled.ToInsertData(*rewards);
  return rewards;
}

/// The counts that the reward grid shows, in its order.
std::vector<std::string> GridCounts(Ref<Component> screen) {
  // Slots that are inactive or show no count are passed over, so the list can be shorter than the
  // number of slots.
  std::vector<std::string> counts;
  for (const Ref<SceneObject> slot : screen->Object()->FindDescendant("Rewards")->Children()) {
    if (!slot->IsActiveSelf()) continue;
    if (const Ref<SceneObject> count = slot->FindDescendant("Count"); count && count->IsActiveInHierarchy())
      counts.push_back(count->GetComponent<Text>()->GetText());
  }
  return counts;
}

// Place 99999 is still shown as it is; just the reward falls back to the default box.
TEST_F(RankingScreensTest, AnArenaRankOutsideEveryRangeSettlesWithTheDefaultReward) {
  const auto screen = Open<UIPopup_SettlementArenaReward>("UIPopup_SettlementArenaReward");
  screen->Init(99999);
  StepFor(1);
  EXPECT_EQ(Text_(screen, "Rank"), "Rank 99999");
  // The default box holds 10 cash and 30 arena tokens.
  EXPECT_EQ(GridCounts(screen), (std::vector<std::string>{"10", "30"}));
}

// A newScore of 0 means that there is none, so 1320 appears on both pages. The first page takes
// the tier that the record names, Silver. The second works it out from the score: Silver ends at
// 1299, so 1320 is Gold.
TEST_F(RankingScreensTest, ALeagueSettlementWithoutANewScoreShowsTheOldOneAsNew) {
  const auto screen = Open<UIPopup_SettlementLeagueReward>("UIPopup_SettlementLeagueReward");
  const auto record = New<ServerData_AIRankEndInfo>();
  record->rankId = "AI_PVP_RANK";
  record->tier = "Tier_Silver";
  record->score = 1320;
  record->newScore = 0;
  screen->Init(record, Rewards("Reward_Cash_x150"));
  StepFor(1);
  EXPECT_EQ(Text_(screen, "Before/Tier"), "Silver");
  EXPECT_EQ(Text_(screen, "Before/Score"), "1320");
  // The press turns from the old standing to the new one. There is no third page, so the button
  // goes as well.
  Press(screen, "Tiers/Next");
  EXPECT_FALSE(Part(screen, "Before")->IsActiveSelf());
  EXPECT_FALSE(Part(screen, "Tiers/Next")->IsActiveSelf());
  // The tier follows the score, not the tier that the record names.
  EXPECT_EQ(Text_(screen, "After/Tier"), "Gold");
  EXPECT_EQ(Text_(screen, "After/Score"), "1320");
}

// The rankId is not the league's, so the score of 5000 must not appear and no second page is
// shown. The rewards don't depend on the category and still fill the grid.
TEST_F(RankingScreensTest, ASettlementOfAnotherCategoryShowsOnlyTheRewards) {
  const auto screen = Open<UIPopup_SettlementLeagueReward>("UIPopup_SettlementLeagueReward");
  const auto record = New<ServerData_AIRankEndInfo>();
  record->rankId = "CLAN_BATTLE";
  record->score = 5000;
  screen->Init(record, Rewards("Reward_Cash_x150"));
  StepFor(1);
  EXPECT_EQ(Text_(screen, "Before/Tier"), "");
  EXPECT_EQ(Text_(screen, "Before/Score"), "");
  EXPECT_FALSE(Part(screen, "After")->IsActiveSelf());
  EXPECT_EQ(GridCounts(screen), (std::vector<std::string>{"150"}));
}

}  // namespace
