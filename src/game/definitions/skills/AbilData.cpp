/*
 * Carries abilities, their parameters and their buffs between records and memory, and warms up the
 * particles they need. One Transfer per type serves both reading and writing, and derived types
 * run the base Transfer first, so the shared keys are handled in one place. Where the two
 * directions must differ, the code asks the RecordIO which one it is in.
 */
#include "game/definitions/skills/AbilData.h"

#include "game/definitions/loading/Precache.h"
#include "game/definitions/loading/RecordIO.h"
#include "game/definitions/presentation/GameTable_Particle.h"

namespace {

// When writing, a buff without parameters is left out of the record. Reading always looks for the
// key.
void TransferBuff(RecordIO& io, std::string_view key, Ptr<AbilBuffData>& buff) {
  if (io.IsReading() || (buff && !buff->abilParam.empty())) io.Child(key, buff);
}

/// Records from before there were three phases have a flag in place of the phase.
eSkillAbilEnableType::e PhaseOfOlderRecord(const Json& record) {
  bool whenReady = false;
  Qv::JSONUtils::GetValue(record, "EWSC", whenReady);
  return whenReady ? eSkillAbilEnableType::WhenReady : eSkillAbilEnableType::SkillEvent;
}

}  // namespace

CalculatedAbilParam AbilParamData::CreateAbilParam(bool isPositive) const {
  return {abilParam, abilValue, abilTime, abilValue2, abilTime2, isPositive};
}

// With times 2, an amount of 10 raised by another's 5 becomes 20. The two time values scale in the
// same way, and the parameter kind is neither compared nor changed.
void AbilParamData::AddValues(const AbilParamData& other, float times) {
  abilValue += other.abilValue * times;
  abilTime += other.abilTime * times;
  abilValue2 += other.abilValue2 * times;
  abilTime2 += other.abilTime2 * times;
}

void AbilParamData::Transfer(RecordIO& io) {
  io.Value("AP", abilParam, eAbilParameter::HP_FIX_MODIFY);
  io.Value("AV", abilValue);
  io.Value("AT", abilTime);
  io.Value("AV2", abilValue2);
  io.Value("AT2", abilTime2);
}

void AbilData::Transfer(RecordIO& io) {
  // The parameters get this ability as their parent. weak_from_this yields null for an object that
  // no shared pointer owns yet, so calling this from a constructor would leave them without one.
  io.Children("APC", "AP", abilParam, Ptr<AbilData>(weak_from_this().lock()));
  io.Row("PTC", particle);
  // Reading tests the id text in the record and not the row found for it, so the dummy settings
  // are read even when the lookup gives no particle.
  if (io.IsReading() ? !io.Source()["PTC"].AsString().empty() : particle != nullptr) {
    io.Value("PTCD", particleDummy);
    io.Value("PTCFD", particleFollowDummy);
  }
  io.Row("SFX", sfx);
  io.Value("POS", isPositive);
  io.Value("BTP", buffType, eBuffType::Max);
}

Routine AbilData::Precache(Callback<> pOnComplete) {
  co_await PrecacheAndWait(particle);
  pOnComplete();
}

void AbilData::KillPrecache() { KillPrecacheOf(particle); }

void AbilBuffData::Transfer(RecordIO& io) {
  AbilData::Transfer(io);
  io.OptionalText("TP", typeID);
  io.Value("DR", duration);
  io.Value("TC", tick);
  io.Value("IGNFT", ignoreFirstTick);
}

void AbilTableData::Transfer(RecordIO& io) {
  AbilData::Transfer(io);
  io.Value("TT", targetType, eSkillTargetType::SELF);
  io.Value("RT", abilRangeType, eAbilRangeType::RANGE);
  io.Value("SR", skillRange);
  io.Value("SD", skillDegree);
  io.Value("IDOFS", indicatorDistOffset);
  // The older flag serves as the fallback for the phase, and the source record is consulted just
  // when reading.
  io.Value("AET", abilEnableType, io.IsReading() ? PhaseOfOlderRecord(io.Source()) : abilEnableType);
  io.Value("UCN", useChanneling);
  // Depends on the flag from the line above, so the two must stay in this order.
  if (useChanneling) io.Values("UCNC", "UCNI", useChannelingIndex);
  io.Row("ICN", abilIcon);
  TransferBuff(io, "BFE", buffEffect);
  io.Value("EXBRT", extraBuffReqTid, eBuffType::Stun);
  io.Value("EXBROB", extraBuffReplaceOrigin);
  TransferBuff(io, "EXBTGT", extraBuffTarget);
  TransferBuff(io, "EXBCST", extraBuffCaster);
}

Routine AbilTableData::Precache(Callback<> pOnComplete) {
  co_await AbilData::Precache(nullptr);
  if (buffEffect) co_await buffEffect->Precache(nullptr);
  pOnComplete();
}

void AbilTableData::KillPrecache() { KillPrecacheOf(particle, buffEffect); }

// Copies by way of JSON, so a field that Transfer doesn't carry would be lost from the copy.
Ptr<AbilTableData> AbilTableData::Copy() const {
  const auto copy = New<AbilTableData>();
  copy->ParseJSON(ToJSON());
  return copy;
}
