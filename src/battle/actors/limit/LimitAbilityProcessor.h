#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "game/definitions/growth/GameTable_Limit.h"
#include "game/definitions/skills/AbilData.h"

class GameActor;

/// A limit ability whose condition has passed.
struct RegistedLimitAbilityParam {
  Ptr<LimitCondition> limityAbilityCondition;
  Ptr<LimitAbility> limitAbility;
  Ref<GameActor> limitAbilityCaster;
  /// Empty for every actor of the container's kind.
  Ref<GameActor> limitAbilityApplyTarget;
  /// The limit-break or equipment step that it came from.
  std::string limitListTid;
  float leastTime = 0;
  /// The passive is wanted.
  bool isOn = false;
  /// The passive is in force.
  bool isApplyNow = false;
  bool isEquipmentAbility = false;
};

/// The limit abilities of one kind of actor: passives that come and go, and buffs that wait for their frame.
class LimitAbilityContainer {
 public:
  using Entry = Ptr<RegistedLimitAbilityParam>;

  explicit LimitAbilityContainer(eActorType::e eType = eActorType::Max) : _containerApplyActorType(eType) {}

  const std::vector<Entry>& CachedRegistedPassive() const { return _cachedRegistedPassive; }
  const std::deque<Entry>& CachedRegistedBuff() const { return _cachedRegistedBuff; }
  eActorType::e ContainerApplyActorType() const { return _containerApplyActorType; }

  void AddPassiveLimitAbility(Entry pEntry) { _cachedRegistedPassive.push_back(std::move(pEntry)); }
  void AddBuffLimitAbility(Entry pEntry) { _cachedRegistedBuff.push_back(std::move(pEntry)); }
  void Clear();

  void UpdateLimitAbility(float fDelta);

  static CalculatedAbilParam GetApplyCalculatedAbilparam(const Entry& pEntry);
  static eBuffType::e GetBuffType(const Entry& pEntry);

 private:
  void UpdatePassiveLimitAbility();
  void UpdateBuffLimitAbility();
  void UpdateBuffItem() const;
  static bool CheckValid(const Entry& entry);
  void ApplySetPassive(bool valid, bool showIcon, const Entry& entry) const;
  static void ApplyBuff(Ref<GameActor> target, const Entry& entry);
  static void CraeteEffectParticle(Ref<GameActor> target, const LimitAbility& ability, bool showIcon);

  std::vector<Entry> _cachedRegistedPassive;
  std::deque<Entry> _cachedRegistedBuff;
  eActorType::e _containerApplyActorType;
};

/// Applies the battle's registered limit abilities, once a frame.
class LimitAbilityProcessor {
 public:
  using Entry = LimitAbilityContainer::Entry;

  LimitAbilityProcessor() { Init(); }

  void Init();
  void ClearCache();
  void Tick(float deltaTime);

  /// A passive that is there already is only switched back on.
  void AddPassiveLimitAbilParam(Entry pEntry, eActorType::e eType);
  void AddBuffLimitAbilParam(Entry pEntry, eActorType::e eType);
  static Entry FindDuplicationLimitAbility(const std::vector<Entry>& passives, const Entry& pEntry);

  const LimitAbilityContainer& Container(eActorType::e eType) const { return _limitAbilityContainerList.at(eType); }

 private:
  std::array<LimitAbilityContainer, eActorType::Max> _limitAbilityContainerList;
};
