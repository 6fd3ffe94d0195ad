/*
 * Checks how a milestone track marks its rows and which of them it offers for claiming, given a
 * claimed threshold and a number of plays. The fixture hangs one template row under a scene root
 * and initialises the track on both. Each test then passes thresholds to Reset and reads back the
 * claimable indices, the box or the marks on the rows. Track and root are shared, so what a test
 * reads belongs to its latest Reset.
 */
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/definitions/GameDefine.h"
#include "support/game/ServerTest.h"
#include "ui/screens/events/EventActivityTrack.h"
#include "ui/widgets/rewards/EventSlots.h"

namespace {

using Qv::QvUIManager;

/// The milestone track beside the roulette, the dice and the bingo, on rows of their real template.
class EventActivityTrackTest : public ServerTest {
 protected:
  EventActivityTrackTest() {
    ReadyScreens();
    const Ref<SceneObject> root = SceneObject::Create("Track");
    root->SetParent(QvUIManager::UiHelperCanvas()->Object());
    root->AddComponent<RectTransform>();
    const Ref<SceneObject> row = Qv::Utils::Instantiate("Slots/EventReward", false);
    row->SetParent(root);
    _track.Init(row->GetComponent<UIList_EventRewardSlot>(), root->GetComponent<RectTransform>());
    _root = root;
  }

  static EventActivities Steps(std::initializer_list<int> thresholds) {
    EventActivities rows;
    for (const int threshold : thresholds) {
      const auto row = New<EventActivityData>();
      row->activityValue = threshold;
      row->rewardData = GameTable_RandomBox::Instance()->FindRandomBoxData("Reward_Cash_x50");
      rows.push_back(row);
    }
    return rows;
  }

  /// Taken, ready or still ahead, as row `i` shows it.
  std::string StateOf(int i) const {
    // Child 0 is the template row that the constructor put under the root, so data row 0 is child
    // 1. "Rewarded" is asked first: a row with both marks counts as taken.
    const Ref<SceneObject> row = _root->Children().at(i + 1);
    if (row->FindDescendant("Rewarded")->IsActiveSelf()) return "taken";
    return row->FindDescendant("Available")->IsActiveSelf() ? "ready" : "ahead";
  }

  EventActivityTrack _track;
  Ref<SceneObject> _root;
  Callback<Ref<UIList_EntitySlot>> _noClick;
};

TEST_F(EventActivityTrackTest, ClaimsTheFirstRowPastTheClaimedThresholdThatThePlaysReach) {
  // With 5 claimed and 12 played, 5 is taken, 10 is reached and 20 is not, so index 1 is both
  // first and last.
  const int largest = _track.Reset(Steps({5, 10, 20}), 5, 12, true, _noClick);
  EXPECT_EQ(largest, 20);
  EXPECT_EQ(_track.FirstClaimable(), 1);
  EXPECT_EQ(_track.LastClaimable(), 1);
  EXPECT_EQ(_track.ClaimableBox(), "Reward_Cash_x50");
  EXPECT_EQ(StateOf(0), "taken");
  EXPECT_EQ(StateOf(1), "ready");
  EXPECT_EQ(StateOf(2), "ahead");
}

TEST_F(EventActivityTrackTest, OffersNothingOnceEveryReachedRowIsTaken) {
  struct Case {
    int claimed, played;
    int first, last;
  };
  // In turn: 4 plays reach no row; 10 is claimed and 19 falls short of 20; 25 plays reach all
  // three, indices 0 to 2; all are claimed, so 99 plays add nothing.
  for (const Case& c : {Case{0, 4, -1, -1}, Case{10, 19, -1, -1}, Case{0, 25, 0, 2}, Case{20, 99, -1, -1}}) {
    _track.Reset(Steps({5, 10, 20}), c.claimed, c.played, false, _noClick);
    EXPECT_EQ(_track.FirstClaimable(), c.first) << c.claimed << " claimed, " << c.played << " played";
    EXPECT_EQ(_track.LastClaimable(), c.last) << c.claimed << " claimed, " << c.played << " played";
    EXPECT_EQ(_track.ClaimableBox().empty(), c.first < 0);
  }
}

TEST_F(EventActivityTrackTest, ARowOfAnUnorderedSheetIsReachedOnlyWithTheLargestThresholdBeforeIt) {
  // The second row's own threshold is reached, but the first's is not: it shows as still ahead.
  _track.Reset(Steps({10, 3}), 0, 5, false, _noClick);
  EXPECT_EQ(StateOf(0), "ahead");
  EXPECT_EQ(StateOf(1), "ahead");
  // The claim goes by the row's own threshold, 0 < 3 <= 5, although its mark still waits for 10.
  EXPECT_EQ(_track.FirstClaimable(), 1);
}

TEST_F(EventActivityTrackTest, ATrackWithoutRowsHasNoLargestThreshold) {
  EXPECT_EQ(_track.Reset({}, 0, 10, true, _noClick), 0);
  EXPECT_EQ(_track.FirstClaimable(), -1);
}

}  // namespace
