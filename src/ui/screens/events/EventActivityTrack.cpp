/*
 * Fills a pooled row of reward slots from an event's activity rows and keeps track of which of
 * them can be claimed. Init has to run before Reset, because it gives the pool its template and
 * parent. Reset recomputes the claimable state from scratch, so the getters describe the latest
 * call only.
 */
#include "ui/screens/events/EventActivityTrack.h"

#include "engine/ui/UI.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/content/boxes/RandomBoxTableData.h"
#include "ui/widgets/rewards/EventSlots.h"

void EventActivityTrack::Init(Ref<UIList_EventRewardSlot> pRow, Ref<RectTransform> pRoot) {
  _root = pRoot;
  _pool.Init(pRow, pRoot);
}

int EventActivityTrack::Reset(const EventActivities& rows, int claimed, int played, bool highlight,
                              const Callback<Ref<UIList_EntitySlot>>& onClick) {
  _firstClaimable = _lastClaimable = -1;
  _claimableBox.clear();
  _pool.ChangeObjectCount(static_cast<int>(rows.size()));

  int largest = 0;
  for (int i = 0; i < std::ssize(rows); ++i) {
    const EventActivityData& row = *rows[i];
    // With 10 claimed and 25 played, a row at 20 is claimable, while one at 10 is already taken
    // and one at 30 is still out of reach.
    const bool claimable = claimed < row.activityValue && row.activityValue <= played;
    if (claimable && _firstClaimable < 0) {
      _firstClaimable = i;
      if (row.rewardData) _claimableBox = row.rewardData->TId();
    }
    if (claimable) _lastClaimable = i;

    // A row counts as reached with the largest threshold up to it, so that an unordered sheet never shows a later
    // reward as taken before an earlier one.
    largest = std::max(largest, row.activityValue);
    const Ref<UIList_EventRewardSlot> slot = _pool.Item(i);
    slot->SetData(row.rewardData, 1, false, 0, eSlotDetailType::NONE);
    slot->SetCountText(std::to_string(row.activityValue));
    slot->onClicked = onClick;
    slot->SetOnFocus(highlight && claimable);
    using State = UIList_EventRewardSlot::eSlotState;
    const State state = largest <= claimed ? State::Rewarded : largest <= played ? State::Achieved : State::NotAchieved;
    slot->SetCompleteCount(row.activityValue, state);
    // Each rewarded row scrolls again, so the last one decides where the view ends up.
    if (state == State::Rewarded) ScrollTo(i, static_cast<int>(rows.size()));
  }
  return largest;
}

void EventActivityTrack::ScrollTo(int index, int count) {
  const Ref<LinearLayout> layout = _root ? _root->Object()->GetComponent<LinearLayout>() : nullptr;
  const Ref<RectTransform> viewport = _root ? _root->Object()->Parent()->GetComponent<RectTransform>() : nullptr;
  const Ref<ScrollView> scroll = viewport ? viewport->Object()->GetComponentInParent<ScrollView>() : nullptr;
  if (!layout || !scroll || count == 0) return;
  const float w = _pool.Item(0)->Object()->GetComponent<RectTransform>()->Width();
  const float s = layout->Gap();
  const float room = (w + s) * static_cast<float>(count) - viewport->Width();
  if (room <= 0) return;
  // Ten rows 100 wide with gaps of 10 in a viewport of 500 leave room for 600. Index 2 then gives
  // (300 + 20) / 600, about 0.53, and index 5 would give 1.08, which is capped at 1.
  scroll->SetHorizontalPosition(
      std::min(1.0f, (w * static_cast<float>(index + 1) + s * static_cast<float>(index)) / room));
}
