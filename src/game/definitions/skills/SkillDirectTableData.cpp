/*
 * Moves a skill's presentation to and from its record. The camera and screen numbers aren't
 * handled one by one: Settings lists them with their keys and member pointers, and Transfer walks
 * that list in both directions. After reading, the cut-in's name is resolved to its row.
 */
#include "game/definitions/skills/SkillDirectTableData.h"

#include "game/definitions/loading/RecordIO.h"
#include "game/definitions/presentation/GameTable_Particle.h"
#include "game/definitions/presentation/GameTable_SFX.h"

// A presentation without a sound stays silent. The delay is passed on to the sound, so this
// returns without a handle to what will play.
void SFXPresentData::Play(Ref<GameActor> actor) const {
  if (sfxData) sfxData->Play(delayTime, actor);
}

// A number added to the class must also be listed here, or Transfer will neither read nor write
// it. The name is made from the member's own, so renaming the member changes it, while the key
// that records depend on stays as written.
std::span<const SkillDirectTableData::Setting> SkillDirectTableData::Settings() {
#define SETTING(name, key) \
  Setting { #name, key, &SkillDirectTableData::name }
  // Static storage keeps the returned span valid after the call. The entry for camDown, for
  // example, holds the name "camDown", the key "CDN" and a pointer to that member.
  static constexpr Setting kSettings[] = {
      SETTING(camDown, "CDN"),
      SETTING(camDownDelay, "CDNDL"),
      SETTING(camDownDuration, "CDNDR"),
      SETTING(camDownInSpeed, "CDNIS"),
      SETTING(camDownOutSpeed, "CDNOS"),
      SETTING(camRot, "CRT"),
      SETTING(camRotDelay, "CRTDL"),
      SETTING(camRotDuration, "CRTDR"),
      SETTING(camRotInSpeed, "CRTIS"),
      SETTING(camRotOutSpeed, "CRTOS"),
      SETTING(camHeight, "CHT"),
      SETTING(camHeightDelay, "CHTDL"),
      SETTING(camHeightDuration, "CHTDR"),
      SETTING(camHeightInSpeed, "CHTIS"),
      SETTING(camHeightOutSpeed, "CHTOS"),
      SETTING(camShake, "CS"),
      SETTING(camShakeDelay, "CSD"),
      SETTING(camShakeDir, "CSI"),
      SETTING(camShakeDirDelay, "CSID"),
      SETTING(camShakeRad, "CSR"),
      SETTING(camShakeRadDelay, "CSRD"),
      SETTING(radialBlurSize, "RBS"),
      SETTING(radialBlurWeight, "RBW"),
      SETTING(radialBlurDelay, "RBD"),
      SETTING(radialBlurFadeIn, "RBFI"),
      SETTING(radialBlurFadeOut, "RBFO"),
      SETTING(timeScale, "TS"),
      SETTING(timeScaleDelay, "TSDL"),
      SETTING(timeScaleDuration, "TSDR"),
      SETTING(camZoom, "CZS"),
      SETTING(camZoomDelay, "CZDL"),
      SETTING(camZoomDuration, "CZDR"),
      SETTING(camZoomInSpeed, "CZIS"),
      SETTING(camZoomOutSpeed, "CZOS"),
      SETTING(camZoomOut, "CZO"),
      SETTING(camZoomOutDelay, "CZODL"),
      SETTING(camZoomOutDuration, "CZODR"),
      SETTING(camZoomOutInSpeed, "CZOIS"),
      SETTING(camZoomOutOutSpeed, "CZOOS"),
      SETTING(blackOut, "BLO"),
      SETTING(blackOutDelay, "BLODL"),
      SETTING(blackOutDuration, "BLODR"),
  };
#undef SETTING
  return kSettings;
}

void SkillDirectTableData::Transfer(RecordIO& io) {
  io.OptionalText("SPI", skillPresentUIName);
  io.Value("SPD", skillPresentDelay);
  // Goes through sfxA and sfxB without a check, so both holders must exist even when neither has a
  // sound; the class creates them with the object.
  io.Row("SFXA", sfxA->sfxData);
  io.Value("SFXAD", sfxA->delayTime);
  io.Row("SFXB", sfxB->sfxData);
  io.Value("SFXBD", sfxB->delayTime);
  for (const Setting& setting : Settings()) io.Value(setting.key, this->*setting.field);
  // What follows derives state from a record just read, and writing must not alter the object.
  if (io.IsWriting()) return;

  // Needs the name read at the top of this method.
  skillPresentUIFx = GameTable_Particle::Instance()->FindCutSceneData(skillPresentUIName);
  // A black-out has no strength, only a delay and a duration.
  blackOut = 0;
}
