/*
 * Declares what a projectile looks like, how it flies and when it ends, and the singleton table
 * that holds such rows by id. The effects and the sound are held as pointers to rows of other
 * tables, so forward declarations are enough here and the source file includes the full types.
 */
#pragma once

#include "base/Callback.h"
#include "base/Routine.h"
#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/definitions/loading/DefinitionRecord.h"
#include "game/definitions/loading/GameTableData.h"

class ParticleTableData;
class SFXTableData;

/// What a ranged skill fires. It reaches as far as `velocity` times `lifeTime`.
class ProjectileTableData : public GameTableData, public DefinitionRecord {
 public:
  using GameTableData::GameTableData;

  void Transfer(RecordIO& io) override;
  Routine Precache(Callback<> pOnComplete);
  void KillPrecache();

  Ptr<ParticleTableData> effectTrail;
  Ptr<ParticleTableData> effectDestroy;
  Ptr<SFXTableData> sfxDestroy;
  float velocity = 0;
  // With a velocity of 20 and a lifetime of 0.5, the projectile reaches 10.
  float lifeTime = 0;
  bool isParabola = false;
  float parabolaHeight = 0;
  // Agrees with the fallback that Transfer uses, so a projectile made in code and one read from a
  // record without the key behave alike.
  bool destroyWhenHit = true;
};

/// The projectiles that belong to no skill.
class GameTable_Projectile : public Qv::Singleton<GameTable_Projectile> {
 public:
  Ptr<ProjectileTableData> FindTableData(std::string_view szID) const { return _tableData[szID]; }
  const Qv::QvTableKeyFastHash<ProjectileTableData>& TableData() const { return _tableData; }

 protected:
  void Initialize() override;

 private:
  Qv::QvTableKeyFastHash<ProjectileTableData> _tableData;
};
