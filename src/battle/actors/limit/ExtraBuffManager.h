#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/enums/CombatEnums.h"

class GameActor;
class GameActorSkillInfo;

/// A squad skill that does more against a target with a certain debuff.
struct ExtraBuff {
  std::string charTid;
  std::string skillTid;
};

/// Knows, for one battle, which of the debuffs that the squad's skills feed on are on a living actor.
class ExtraBuffManager {
 public:
  static constexpr int kNoView = -1;

  ExtraBuffManager() { actorNumForNetworkPlay.fill(kNoView); }

  void AddBuff(eBuffType::e buff, const std::string& charTid, const Ptr<GameActorSkillInfo>& skillInfo);
  /// A squad character has put that debuff on the actor.
  void AddActor(Ref<GameActor> actor, eBuffType::e buff, Ref<GameActor> attacker);

  // Cheap enough to ask every frame; the answers are up to a tenth of a second old.
  bool CheckExtraBuffEnabled(std::string_view skillTid);
  /// Only a skill that is off cooldown counts.
  bool CheckExtraBuffEnabledByCharTid(std::string_view charTid);

  /// In a raid, the view of whoever applied that debuff last.
  int GetAttackerViewId(eBuffType::e buff) const { return actorNumForNetworkPlay.at(buff); }

 private:
  static constexpr int kSlots = eBuffType::Max + 1;
  enum Mark { kAbsent, kPresent, kSeen };

  void RecountIfDue();
  void CalcInternal();
  bool IsDebuffPresentFor(std::string_view skillTid) const;

  std::array<std::vector<ExtraBuff>, kSlots> buffs;
  Qv::QvTableKeyFastHash<std::vector<Ptr<GameActorSkillInfo>>> skillByCharTid;
  Qv::QvTableKeyFastHash<Qv::QvTableKeyHashInt> buffIndexBySkillTid;
  /// A `Mark` for each buff type.
  std::array<int, kSlots> actorExists{};
  std::array<int, kSlots> actorNumForNetworkPlay;
  std::vector<Ref<GameActor>> actors;
  int buffCount = 0;
  int64_t lastCalcTime = 0;
};
