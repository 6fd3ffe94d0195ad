#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/Ref.h"
#include "game/definitions/loading/DefinitionRecord.h"

class GameActor;
class SFXTableData;
class SkillCutSceneTableData;

/// A sound that follows a cast after a delay.
struct SFXPresentData {
  void Play(Ref<GameActor> actor) const;

  Ptr<SFXTableData> sfxData;
  float delayTime = 0;
};

/// How a skill is presented: a cut-in, two sounds, and timed camera and screen effects.
class SkillDirectTableData : public DefinitionRecord {
 public:
  /// One of the numbers below, with its name and its key in the record.
  struct Setting {
    std::string_view name;
    std::string_view key;
    float SkillDirectTableData::*field;
  };
  static std::span<const Setting> Settings();

  void Transfer(RecordIO& io) override;

  std::string skillPresentUIName;
  Ptr<SkillCutSceneTableData> skillPresentUIFx;
  float skillPresentDelay = 0;
  Ptr<SFXPresentData> sfxA = New<SFXPresentData>();
  Ptr<SFXPresentData> sfxB = New<SFXPresentData>();

  float camDown = 0, camDownDelay = 0, camDownDuration = 0, camDownInSpeed = 0, camDownOutSpeed = 0;
  float camRot = 0, camRotDelay = 0, camRotDuration = 0, camRotInSpeed = 0, camRotOutSpeed = 0;
  float camHeight = 0, camHeightDelay = 0, camHeightDuration = 0, camHeightInSpeed = 0, camHeightOutSpeed = 0;
  float camShake = 0, camShakeDelay = 0;
  float camShakeDir = 0, camShakeDirDelay = 0;
  float camShakeRad = 0, camShakeRadDelay = 0;
  float radialBlurSize = 0, radialBlurWeight = 0, radialBlurDelay = 0, radialBlurFadeIn = 0, radialBlurFadeOut = 0;
  float timeScale = 0, timeScaleDelay = 0, timeScaleDuration = 0;
  float camZoom = 0, camZoomDelay = 0, camZoomDuration = 0, camZoomInSpeed = 0, camZoomOutSpeed = 0;
  float camZoomOut = 0, camZoomOutDelay = 0, camZoomOutDuration = 0, camZoomOutInSpeed = 0, camZoomOutOutSpeed = 0;
  float blackOut = 0, blackOutDelay = 0, blackOutDuration = 0;
};
