#pragma once

#include <span>
#include <vector>

#include "base/Ptr.h"

class AppliedAbilParam;
class BuffIconInfo;
class Sprite;
struct AppliedAbilParamsWithIcon;

/// The icons of a row of buffs: an actor's applied abilities, then its limit abilities. It hands them out one at a time
/// and only after a change, which spreads the cost of a crowd over frames.
class AbilityIconFeed {
 public:
  using LimitIcons = std::span<const Ptr<BuffIconInfo>>;

  /// One of the two is set.
  struct Icon {
    Ptr<AppliedAbilParam> ability;
    Ptr<BuffIconInfo> limit;

    Ptr<Sprite> GetSprite() const;
  };

  /// What to ask the actor's data with.
  int Ticket() const { return _ticket; }
  /// `applied` is null when that list has not changed. The two limit lists take turns.
  void Update(const Ptr<AppliedAbilParamsWithIcon>& applied, LimitIcons limits, LimitIcons otherLimits = {});
  /// For another actor, whose tickets mean something else.
  void Reset();

  int Count() const { return static_cast<int>(_icons.size()); }
  bool HasUndrawn() const { return _drawn < Count(); }
  /// The place of the next icon to draw.
  int TakeNext() { return _drawn++; }
  const Icon& At(int index) const { return _icons.at(index); }

 private:
  static constexpr int kNoTicket = -1;

  std::vector<Icon> _icons;
  int _ticket = kNoTicket;
  int _appliedCount = 0;
  int _drawn = 0;
};
