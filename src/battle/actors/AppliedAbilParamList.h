#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/Callback.h"
#include "game/definitions/loading/GameTableData.h"
#include "game/definitions/skills/AbilData.h"

class ActorData;
class GameActor;

/// One ability at work on an actor. Its id is that of the buff it came from, and may be empty.
class AppliedAbilParam : public GameTableData {
 public:
  using GameTableData::GameTableData;

  bool IsPeriodic() const { return tick > 0; }

  eBuffType::e buffType = eBuffType::Max;
  /// Who applied it.
  Ref<GameActor> abilOwner;
  CalculatedAbilParam param;
  Ptr<IconTableData> iconData;
  float totalTime = 0;
  /// Seconds left.
  float lifeTime = 0;
  float tick = 0;
  /// Seconds to the next periodic application.
  float leastTick = 0;
  bool isPositive = false;

 private:
  friend class AppliedAbilParamList;
  /// Rises with each entry that is added to a list.
  uint64_t _serial = 0;
  bool _isLeaving = false;
};

/// The entries that have an icon, and the ticket to ask with next time.
struct AppliedAbilParamsWithIcon {
  std::vector<Ptr<AppliedAbilParam>> abilParams;
  int newIndex = 0;
};

/// The buffs, debuffs and other lasting abilities on one actor. It keeps the actor's live stats in step with them.
///
/// Every application raises the actor's handlers, which may add to the list or clear it.
class AppliedAbilParamList {
 public:
  using Entries = std::vector<Ptr<AppliedAbilParam>>;

  explicit AppliedAbilParamList(ActorData& actorData) : _actorData(actorData) {}

  /// Replaces any entry with the same id. Without a life time it is applied once, for good, and not listed.
  Ptr<AppliedAbilParam> ApplyAbilParam(Ref<GameActor> pEffecter, const std::string& szBuffTId, eBuffType::e eType,
                                       bool bIsPositive, Ptr<IconTableData> pIcon, CalculatedAbilParam pCalculateParam,
                                       float fLifeTime, float fTick, bool bIgnoreFirstTick);
  /// One application, or with `bApply` false its reversal.
  void ApplyAbilParam(Ref<GameActor> pEffecter, Ptr<AppliedAbilParam> pAppliedParam, bool bApply);

  // Removal reverses an entry, unless it is periodic.
  void RemoveAbilParam(int nIndex) { Remove(_appliedAbilParams.at(nIndex)); }
  void RemoveAbilParam(eAbilParameter::e eParameter);
  /// With `bCheckType`, only the buffs or only the debuffs.
  void ClearAllAbilParam(bool bCheckType, bool bCheckTypeIsBuff, const Callback<Ptr<AppliedAbilParam>>& pOnRemoveParam);

  void UpdateByTimeChange(float fDelta);
  /// Sets the stats' modifiers to exactly what the listed entries will take away again.
  void RebuildModifiers();

  /// The newest entry of that parameter.
  Ptr<AppliedAbilParam> FindFirstAbilParam(eAbilParameter::e eParameter) const;
  /// Whether fear or silence keeps the actor from attacking.
  bool AttackAvoidByAbilParam() const;
  bool CheckHasBuffType(eBuffType::e eType) const;
  /// `total` has a mark for each buff type and for `Max`: 1 is wanted, 2 is seen. Answers whether any was met here.
  bool CheckAndGetBuffMark(std::span<int> total, int& notFoundCount) const;
  float GetTotalAbilParamValue(eAbilParameter::e eParameter) const;
  const Entries& GetAllAppliedAbilParams() const { return _appliedAbilParams; }

  // Null while nothing has changed since the snapshot with that ticket.
  Ptr<AppliedAbilParamsWithIcon> GetListWithAllIcons(int lastTicketNum) const {
    return GetListWithIcons(0, lastTicketNum);
  }
  Ptr<AppliedAbilParamsWithIcon> GetListWithBuffIcons(int lastTicketNum) const {
    return GetListWithIcons(1, lastTicketNum);
  }
  Ptr<AppliedAbilParamsWithIcon> GetListWithDebuffIcons(int lastTicketNum) const {
    return GetListWithIcons(-1, lastTicketNum);
  }
  Ptr<AppliedAbilParamsWithIcon> GetListWithIcons(int type, int lastTicketNum) const;

 private:
  enum IconCategory { kDebuffs, kAll, kBuffs, kCategoryCount };

  template <class Visit>
  void ForEachNewestFirst(Visit visit);
  void ChangeStat(eAbilParameter::e parameter, float amount);
  void Remove(Ptr<AppliedAbilParam> entry);
  void AddToList(const Ptr<AppliedAbilParam>& entry);
  void RemoveFromList(const Ptr<AppliedAbilParam>& entry);
  void OnListChanged(const AppliedAbilParam& entry);

  ActorData& _actorData;
  Entries _appliedAbilParams;
  uint64_t _nextSerial = 0;
  std::array<int, kCategoryCount> _cacheTicketNums{};
  /// The last answer of each category, filled again in place once its asker has let it go.
  mutable std::array<Ptr<AppliedAbilParamsWithIcon>, kCategoryCount> _snapshots;
  /// The newest entry of each kind.
  std::array<Ptr<AppliedAbilParam>, eAbilParameter::Max> _cacheMapByAbilParam;
  std::array<Ptr<AppliedAbilParam>, eBuffType::Max> _cacheMapByBuffType;
};
