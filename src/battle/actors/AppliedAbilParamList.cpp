/*
 * Applies abilities to an actor's stats and takes them back when they end. An application changes
 * the stat first and then raises the actor's handlers; an entry with a life time is listed after
 * that, and UpdateByTimeChange counts it down, repeats it if periodic and removes it when it runs
 * out. Since handlers may alter the list meanwhile, the loops that apply or remove entries go
 * through ForEachNewestFirst. Additions and removals both end in OnListChanged, which keeps the
 * newest-entry caches and the icon tickets in step with the list.
 */
#include "battle/actors/AppliedAbilParamList.h"

#include <algorithm>

#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor.h"
#include "battle/modes/RuleManager.h"
#include "framework/core/debug/QvDebug.h"

namespace {

// A mark with another value is neither changed nor counted as met.
enum BuffMark { kWanted = 1, kSeen = 2 };

template <class Test>
Ptr<AppliedAbilParam> NewestThat(const AppliedAbilParamList::Entries& entries, Test test) {
  // Entries stand in the order of their addition, so the first match from the back is the newest.
  const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const auto& entry) { return test(*entry); });
  return found == entries.rend() ? nullptr : *found;
}

/// A poison still reads the stats of a caster who has died.
bool RollCritical(Ref<GameActor> effecter) {
  const Ptr<ActorData> data = effecter.IsReadable() ? effecter->ActorDatas() : nullptr;
  return data && data->CheckCritical();
}

}  // namespace

// A visit may add and remove any entries. Each one that was listed at the start, and still is, gets exactly one visit.
template <class Visit>
void AppliedAbilParamList::ForEachNewestFirst(Visit visit) {
  for (uint64_t before = _nextSerial;;) {
    // No iterator is held across a visit; the list is searched again below the last serial. With
    // 3, 5 and 8 listed and 9 next, 8 comes first; if that visit adds 9 and removes 5, the next
    // one is 3.
    const auto entry =
        NewestThat(_appliedAbilParams, [before](const AppliedAbilParam& listed) { return listed._serial < before; });
    if (!entry) return;
    before = entry->_serial;
    visit(entry);
  }
}

Ptr<AppliedAbilParam> AppliedAbilParamList::ApplyAbilParam(Ref<GameActor> pEffecter, const std::string& szBuffTId,
                                                           eBuffType::e eType, bool bIsPositive,
                                                           Ptr<IconTableData> pIcon,
                                                           CalculatedAbilParam pCalculateParam, float fLifeTime,
                                                           float fTick, bool bIgnoreFirstTick) {
  // The old entry is reversed before the new one is applied. An empty id replaces nothing, so such
  // entries pile up.
  if (fLifeTime > 0 && !szBuffTId.empty()) {
    ForEachNewestFirst([&](const Ptr<AppliedAbilParam>& listed) {
      if (listed->CheckEqual(szBuffTId)) Remove(listed);
    });
  }

  const auto entry = New<AppliedAbilParam>(szBuffTId);
  entry->abilOwner = pEffecter;
  entry->buffType = eType;
  entry->param = pCalculateParam;
  entry->totalTime = entry->lifeTime = fLifeTime;
  entry->tick = entry->leastTick = fTick;
  entry->iconData = std::move(pIcon);
  entry->isPositive = bIsPositive;

  // Handlers run before the entry is listed, so clearing the list from one of them does not touch
  // it.
  if (!(entry->IsPeriodic() && bIgnoreFirstTick)) ApplyAbilParam(pEffecter, entry, true);
  if (fLifeTime > 0) AddToList(entry);
  return entry;
}

void AppliedAbilParamList::ApplyAbilParam(Ref<GameActor> pEffecter, Ptr<AppliedAbilParam> pAppliedParam, bool bApply) {
  const eAbilParameter::e parameter = pAppliedParam->param.param;
  // The reversal reads V1 again, so it must not change while the entry is listed: 30 added now has
  // to be -30 later.
  const float amount = bApply ? pAppliedParam->param.V1 : -pAppliedParam->param.V1;
  ChangeStat(parameter, amount);
  _actorData.onAbilEvent(pEffecter, parameter, RollCritical(pEffecter), amount, pAppliedParam);
  if (eAbilParameter::IsRequireUpdateInstantly(parameter)) _actorData.onUpdateStats();
}

void AppliedAbilParamList::ChangeStat(eAbilParameter::e parameter, float amount) {
  const eActorStatType::e target = eAbilParameter::ApplyStatTarget(parameter);
  // Max means that no stat stands behind the parameter; only the handlers respond to it.
  if (target == eActorStatType::Max) return;
  ActorStatValue& stat = _actorData.GetStat(target);
  (eAbilParameter::IsRateModifier(parameter) ? stat.modifyRatio : stat.modifyConstant) += amount;
}

void AppliedAbilParamList::RebuildModifiers() {
  for (int index = 0; index < eActorStatType::Max; ++index) {
    ActorStatValue& stat = _actorData.GetStat(static_cast<eActorStatType::e>(index));
    stat.modifyConstant = stat.modifyRatio = 0;
  }
  for (const Ptr<AppliedAbilParam>& entry : _appliedAbilParams) {
    // Goes straight to the stat, so no handler is raised. A periodic entry is left out because its
    // removal takes nothing away.
    if (!entry->IsPeriodic()) ChangeStat(entry->param.param, entry->param.V1);
  }
}

void AppliedAbilParamList::RemoveAbilParam(eAbilParameter::e eParameter) {
  if (!FindFirstAbilParam(eParameter)) return;
  ForEachNewestFirst([&](const Ptr<AppliedAbilParam>& entry) {
    if (entry->param.param == eParameter) Remove(entry);
  });
}

void AppliedAbilParamList::ClearAllAbilParam(bool bCheckType, bool bCheckTypeIsBuff,
                                             const Callback<Ptr<AppliedAbilParam>>& pOnRemoveParam) {
  ForEachNewestFirst([&](const Ptr<AppliedAbilParam>& entry) {
    if (bCheckType && entry->isPositive != bCheckTypeIsBuff) return;
    // The entry is still listed and in force here. If the callback removes it, the Remove below
    // returns at once.
    pOnRemoveParam(entry);
    Remove(entry);
  });
}

void AppliedAbilParamList::UpdateByTimeChange(float fDelta) {
  if (_appliedAbilParams.empty()) return;
  // Life times and ticks stand still once the game has ended.
  if (const Ref<GameRule> rule = RuleManager::RunningRule(); rule && rule->ingameEnd) return;

  ForEachNewestFirst([&](const Ptr<AppliedAbilParam>& entry) {
    entry->lifeTime -= fDelta;
    // The tick comes before the expiry check, so one that falls due in the last step still counts.
    // With a life time of 3, a tick of 1 and steps of 0.5, it applies at 1, 2 and 3 and is then
    // removed.
    if (entry->leastTick > 0 && (entry->leastTick -= fDelta) <= 0) {
      // One update gives at most one tick and carries no remainder over: a tick of 1 with steps of
      // 0.6 comes at 1.2 and 2.4.
      entry->leastTick = entry->tick;
      ApplyAbilParam(entry->abilOwner, entry, true);
    }
    if (entry->lifeTime <= 0) Remove(entry);
  });
}

// Taken by value, so the entry outlives its erasure even when the caller passes the list's own
// element.
void AppliedAbilParamList::Remove(Ptr<AppliedAbilParam> entry) {
  // The reversal's handler still sees the entry listed, and may kill the actor and so come back here for it.
  if (std::exchange(entry->_isLeaving, true)) return;
  if (!entry->IsPeriodic()) ApplyAbilParam(entry->abilOwner, entry, false);
  RemoveFromList(entry);
}

void AppliedAbilParamList::AddToList(const Ptr<AppliedAbilParam>& entry) {
  entry->_serial = _nextSerial++;
  // Appending keeps the serials rising through the list, on which the search for the newest
  // relies.
  _appliedAbilParams.push_back(entry);
  OnListChanged(*entry);
}

void AppliedAbilParamList::RemoveFromList(const Ptr<AppliedAbilParam>& entry) {
  std::erase(_appliedAbilParams, entry);
  // Must follow the erasure, so that the caches fall back on the next older entry of the same
  // kind, or on null.
  OnListChanged(*entry);
}

void AppliedAbilParamList::OnListChanged(const AppliedAbilParam& entry) {
  if (entry.iconData) {
    ++_cacheTicketNums[kAll];
    ++_cacheTicketNums[entry.isPositive ? kBuffs : kDebuffs];
  }
  if (const auto parameter = entry.param.param; eAbilParameter::IsValid(parameter)) {
    // Searched for rather than set to the entry, because this serves removals as well as
    // additions.
    _cacheMapByAbilParam[parameter] =
        NewestThat(_appliedAbilParams, [&](const auto& other) { return other.param.param == parameter; });
  }
  if (const auto type = entry.buffType; eBuffType::IsValid(type)) {
    _cacheMapByBuffType[type] =
        NewestThat(_appliedAbilParams, [&](const auto& other) { return other.buffType == type; });
  }
}

Ptr<AppliedAbilParam> AppliedAbilParamList::FindFirstAbilParam(eAbilParameter::e eParameter) const {
  return eAbilParameter::IsValid(eParameter) ? _cacheMapByAbilParam[eParameter] : nullptr;
}

bool AppliedAbilParamList::AttackAvoidByAbilParam() const {
  return _cacheMapByAbilParam[eAbilParameter::FEAR] || _cacheMapByAbilParam[eAbilParameter::SILENT];
}

bool AppliedAbilParamList::CheckHasBuffType(eBuffType::e eType) const {
  return eBuffType::IsValid(eType) && _cacheMapByBuffType[eType];
}

bool AppliedAbilParamList::CheckAndGetBuffMark(std::span<int> total, int& notFoundCount) const {
  bool isAnyMet = false;
  for (const Ptr<AppliedAbilParam>& entry : _appliedAbilParams) {
    // The cast turns a negative type into a huge number, so one comparison guards both ends.
    if (static_cast<size_t>(entry->buffType) >= total.size()) continue;
    int& mark = total[entry->buffType];
    // Counts a type once, however many entries have it. With two types wanted and two entries of
    // the first, notFoundCount goes from 2 to 1 and the answer is true.
    if (mark == kWanted) {
      mark = kSeen;
      --notFoundCount;
    }
    isAnyMet |= mark == kSeen;
  }
  return isAnyMet;
}

float AppliedAbilParamList::GetTotalAbilParamValue(eAbilParameter::e eParameter) const {
  if (!FindFirstAbilParam(eParameter)) return 0;
  float total = 0;
  for (const Ptr<AppliedAbilParam>& entry : _appliedAbilParams) {
    if (entry->param.param == eParameter) total += entry->param.V1;
  }
  // The character's own share of a parameter that scales a stat is in that stat already.
  const eActorStatParam::e own = eActorStatParam::Parse(eParameter);
  // Without such a stat the own share scales the total: 0.2 listed and 0.5 of its own give 0.2 *
  // 1.5 = 0.3.
  return eActorStatParam::GetEffectiveStat(own) == eActorStatType::Max ? total * (1 + _actorData.GetOriginalStat(own))
                                                                       : total;
}

Ptr<AppliedAbilParamsWithIcon> AppliedAbilParamList::GetListWithIcons(int type, int lastTicketNum) const {
  // Types -1, 0 and 1 become the indices 0, 1 and 2 of the debuffs, all and the buffs.
  const int category = type + kAll;
  if (category < 0 || category >= kCategoryCount) {
    Qv::QvDebug::PrintLog(Qv::eMessageType::Error, "Wrong type!!!" + std::to_string(type));
    return nullptr;
  }
  if (lastTicketNum == _cacheTicketNums[category]) return nullptr;

  // A bar asks again after every change, which in a fight is many times a second.
  Ptr<AppliedAbilParamsWithIcon>& snapshot = _snapshots[category];
  // A count above 1 means that an asker still holds the last answer, which must not change under
  // it.
  if (!snapshot || snapshot.Shared().use_count() > 1) snapshot = New<AppliedAbilParamsWithIcon>();
  snapshot->abilParams.clear();
  snapshot->newIndex = _cacheTicketNums[category];
  for (const Ptr<AppliedAbilParam>& entry : _appliedAbilParams) {
    if (entry->iconData && (category == kAll || entry->isPositive == (category == kBuffs)))
      snapshot->abilParams.push_back(entry);
  }
  return snapshot;
}
