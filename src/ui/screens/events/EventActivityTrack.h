#pragma once

#include <string>

#include "base/Callback.h"
#include "engine/ui/Forward.h"
#include "framework/core/util/LocalObjectPool.h"
#include "game/content/events/EventTableData.h"

class UIList_EntitySlot;
class UIList_EventRewardSlot;

/// The reward track beside an event's game: a reward for so many plays (or laps), claimed one row at a time, in the
/// order of the rows.
class EventActivityTrack {
 public:
  /// The rows' parent is a grid inside a viewport inside a scroll view, as the templates lay it out.
  void Init(Ref<UIList_EventRewardSlot> pRow, Ref<RectTransform> pRoot);

  /// Redraws the rows for `claimed` (the threshold up to which rewards were taken) and `played`; returns the largest
  /// threshold, 0 for no rows. `highlight` marks the claimable rows; a tap on a row calls `onClick`.
  int Reset(const EventActivities& rows, int claimed, int played, bool highlight,
            const Callback<Ref<UIList_EntitySlot>>& onClick);

  /// The first claimable row's reward box; empty when none can be claimed.
  const std::string& ClaimableBox() const { return _claimableBox; }
  int FirstClaimable() const { return _firstClaimable; }
  int LastClaimable() const { return _lastClaimable; }

 private:
  void ScrollTo(int index, int count);

  Qv::LocalObjectPool<UIList_EventRewardSlot> _pool;
  Ref<RectTransform> _root;
  int _firstClaimable = -1;
  int _lastClaimable = -1;
  std::string _claimableBox;
};
