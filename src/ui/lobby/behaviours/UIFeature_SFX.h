/*
 * Ties a sound to a component's life: each hook names its moment to PlayAt(), which ignores all
 * but the chosen one.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Qv {
class QvGameAudioMisc;
}

/// Plays one sound at one moment of its object's life.
class UIFeature_SFX : public Component {
  COMPONENT(UIFeature_SFX, Component)

  ENUM(eType, Awake, Start, Enable, Disable, Max);

  void Play();
  // Affects later moments only; choosing Awake after OnWake() plays nothing.
  void SetType(eType playType) { _type = playType; }

  void Describe(Fields& f) override { FIELDS(f, _type, _sfxTid); }
  void OnWake() override { PlayAt(eType::Awake); }
  void OnStart() override { PlayAt(eType::Start); }
  void OnEnable() override { PlayAt(eType::Enable); }
  void OnDisable() override;

 private:
  void PlayAt(eType moment);

  eType _type = eType::Awake;
  std::string _sfxTid;
  // The latest sound from Play(), which OnDisable() may stop.
  Ref<Qv::QvGameAudioMisc> _sfx;
};
