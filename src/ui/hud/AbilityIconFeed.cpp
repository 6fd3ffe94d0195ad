/*
 * Keeps one row of icons in step with two sources and moves the drawing mark back only as far as
 * something changed.
 */
#include "ui/hud/AbilityIconFeed.h"

#include "battle/actors/AppliedAbilParamList.h"
#include "game/definitions/presentation/GameTable_BuffIcon.h"
#include "game/definitions/presentation/GameTable_Icon.h"

Ptr<Sprite> AbilityIconFeed::Icon::GetSprite() const {
  // A limit icon has no ability, so its picture is found by name.
  const Ptr<IconTableData> row =
      ability ? ability->iconData : GameTable_Icon::Instance()->FindIconData(limit->iconName);
  return row ? row->LoadedSprite() : nullptr;
}

void AbilityIconFeed::Update(const Ptr<AppliedAbilParamsWithIcon>& applied, LimitIcons limits, LimitIcons otherLimits) {
  if (applied) {
    Reset();
    _ticket = applied->newIndex;
    for (const Ptr<AppliedAbilParam>& ability : applied->abilParams) _icons.push_back({.ability = ability});
    _appliedCount = Count();
  }

  // Surviving places keep their old limit, which is what `put` compares with.
  _icons.resize(_appliedCount + limits.size() + otherLimits.size());
  int place = _appliedCount;
  const auto put = [&](const Ptr<BuffIconInfo>& limit) {
    // Everything from the first changed place on is drawn again.
    if (std::exchange(_icons[place].limit, limit) != limit) _drawn = std::min(_drawn, place);
    ++place;
  };
  // With limits a, b and other limits x, the order is a, x, b.
  for (size_t i = 0; i < std::max(limits.size(), otherLimits.size()); ++i) {
    if (i < limits.size()) put(limits[i]);
    if (i < otherLimits.size()) put(otherLimits[i]);
  }
}

void AbilityIconFeed::Reset() {
  _icons.clear();
  _ticket = kNoTicket;
  _appliedCount = _drawn = 0;
}
