#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Routine.h"
#include "base/Vector.h"
#include "game/definitions/enums/CombatEnums.h"

class ParticleTableData;
class RecordIO;
class SFXTableData;

/// One visual effect of a skill, with its sound and the moment at which it appears.
class SkillEffectData {
 public:
  /// Its keys lie in the skill's own record, told apart by the kind of slot and a suffix.
  void Transfer(RecordIO& io, bool isReady, std::string_view suffix);

  bool CheckCreateEffect(eSkillAbilEnableType::e eEventType, int nIndex) const;
  std::string GetTid() const;
  Routine Precache(Callback<> pOnComplete);
  void KillCache();

  Ptr<ParticleTableData> particle;
  Ptr<ParticleTableData> decal;
  std::string particleDummy;
  bool isCastingEffect = true;
  bool createWhenSkillEvent = false;
  /// The one event on which it appears, or 0 for every one.
  int eventIndex = 0;
  Ptr<SFXTableData> sfxData;
  bool particleFollowTarget = false;
  bool particleRotatingSync = false;
  Vector3 offset;
  Vector3 eular;
};
