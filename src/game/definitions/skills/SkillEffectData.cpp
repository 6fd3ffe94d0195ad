/*
 * Stores one effect slot among the keys of its skill's record, and decides at which moment of a
 * cast the effect appears.
 */
#include "game/definitions/skills/SkillEffectData.h"

#include "game/definitions/loading/Precache.h"
#include "game/definitions/loading/RecordIO.h"
#include "game/definitions/presentation/GameTable_Particle.h"

void SkillEffectData::Transfer(RecordIO& io, bool isReady, std::string_view suffix) {
  // Builds the key for one slot. For a ready slot with suffix "2", "PCT{0}D{1}" becomes "PCTRD2";
  // for a cast slot it becomes "PCTCD2".
  const auto key = [&](std::string_view format) { return Format(format, isReady ? "R" : "C", suffix); };
  io.Row(key("PCT{0}{1}"), particle);
  if (io.IsReading() || particle) io.OptionalText(key("PCT{0}D{1}"), particleDummy);
  io.Row(key("DCL{0}{1}"), decal);
  io.Value(key("PCCSTE{0}{1}"), isCastingEffect, !isReady);
  io.Value(key("PCWSE{0}{1}"), createWhenSkillEvent);
  io.Value(key("PCEVI{0}{1}"), eventIndex);
  io.Row(key("PTSFX{0}{1}"), sfxData);
  io.Value(key("{0}PTCFT{1}"), particleFollowTarget);
  // Falls back to the follow flag, so that flag must be transferred first.
  io.Value(key("{0}PTCRS{1}"), particleRotatingSync, particleFollowTarget);
  io.Value(key("PCOT{0}{1}"), offset);
  io.Value(key("PCOE{0}{1}"), eular);
}

// A ready effect ignores the index. A casting effect answers to one kind of event, and with
// eventIndex 2 just to its event number 2; values below 1 match every index.
bool SkillEffectData::CheckCreateEffect(eSkillAbilEnableType::e eEventType, int nIndex) const {
  if (!isCastingEffect) return eEventType == eSkillAbilEnableType::WhenReady;
  const auto ownEvent = createWhenSkillEvent ? eSkillAbilEnableType::SkillEvent : eSkillAbilEnableType::EffectEvent;
  return eEventType == ownEvent && (eventIndex < 1 || eventIndex == nIndex);
}

// The particle's id wins over the decal's; with neither, the id is empty.
std::string SkillEffectData::GetTid() const {
  if (particle) return particle->TId();
  return decal ? decal->TId() : "";
}

Routine SkillEffectData::Precache(Callback<> pOnComplete) {
  co_await PrecacheAndWait(particle);
  co_await PrecacheAndWait(decal);
  pOnComplete();
}

void SkillEffectData::KillCache() { KillPrecacheOf(particle, decal); }
