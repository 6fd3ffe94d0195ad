/*
 * Fills the projectile table and moves a projectile's fields to and from its record. The id comes
 * from the outer entry and the fields from its nested record, so Transfer doesn't handle the id.
 */
#include "game/definitions/skills/GameTable_Projectile.h"

#include "game/definitions/loading/Precache.h"
#include "game/definitions/loading/RecordIO.h"
#include "game/definitions/presentation/GameTable_Particle.h"
#include "game/definitions/presentation/GameTable_SFX.h"

void ProjectileTableData::Transfer(RecordIO& io) {
  io.Row("EFT", effectTrail);
  io.Row("EFD", effectDestroy);
  io.Row("SFXD", sfxDestroy);
  io.Value("VEL", velocity);
  io.Value("LT", lifeTime);
  io.Value("PB", isParabola);
  io.Value("PBH", parabolaHeight);
  // A record that says nothing here gives a projectile that ends on its first hit.
  io.Value("DWH", destroyWhenHit, true);
}

Routine ProjectileTableData::Precache(Callback<> pOnComplete) {
  co_await PrecacheAndWait(effectTrail);
  co_await PrecacheAndWait(effectDestroy);
  // This is a plain call with nothing to await, and it goes straight through the pointer, hence
  // the null check.
  if (sfxDestroy) sfxDestroy->Precache();
  pOnComplete();
}

void ProjectileTableData::KillPrecache() { KillPrecacheOf(effectTrail, effectDestroy, sfxDestroy); }

void GameTable_Projectile::Initialize() {
  for (const Json& entry : DefinitionLists::Projectiles.Load()) {
    const auto projectile = New<ProjectileTableData>(entry["TID"].AsString());
    projectile->ParseJSON(entry["DTND"]);
    _tableData.Add(projectile->TId(), projectile);
  }
}
