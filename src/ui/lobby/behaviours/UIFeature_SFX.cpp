/*
 * Starts the chosen sound and remembers it, so that disabling the object can cut it short.
 */
#include "ui/lobby/behaviours/UIFeature_SFX.h"

#include "engine/audio/AudioSource.h"
#include "framework/core/audio/QvGameAudioMisc.h"
#include "game/definitions/presentation/GameTable_SFX.h"

DEFINE_COMPONENT(UIFeature_SFX)

void UIFeature_SFX::Play() {
  // Max silences even a direct call.
  if (!_sfxTid.empty() && _type != eType::Max) _sfx = GameTable_SFX::PlaySound(_sfxTid);
}

void UIFeature_SFX::PlayAt(eType moment) {
  if (_type == moment) Play();
}

void UIFeature_SFX::OnDisable() {
  // Returns at once, as the stop below would end the sound just started.
  if (_type == eType::Disable) return Play();
  if (const auto source = _sfx ? _sfx->GetComponent<AudioSource>() : nullptr) source->Stop();
}
