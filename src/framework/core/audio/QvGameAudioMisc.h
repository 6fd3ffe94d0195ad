#pragma once

#include "engine/scene/Component.h"

class AudioSource;

namespace Qv {

ENUM(eAudioMiscType, SFX, BGM, Max);

/// One playing sound effect or piece of music. It keeps its volume in step with the player's settings.
class QvGameAudioMisc : public Component {
  COMPONENT(QvGameAudioMisc, Component)

 public:
  static constexpr float SOUND_FADE_TIME = 1.0f;
  static constexpr float SOUND_DESTROY_DELAY = 0.1f;

  static Ref<QvGameAudioMisc> PlayingBGMSource() { return _playingBGMSource; }
  static void StopMusic(bool bInstantly);
  static void FadeOutMusic();
  static void FadeInMusic();

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnFrame() override;

  /// An effect goes back to its pool when it has ended; music loops and replaces the music before it.
  void PlayMisc();
  void RefreshVolume() { RefreshVolume_ByRatio(1); }
  void ProtectBGM() { RefreshVolume_ByRatio(1); }
  void RefreshVolume_ByRatio(float fRatio);
  void FadeOut() { StartFade(1, 0); }
  void FadeIn() { StartFade(0, 1); }

  void SetPosition(Vector3 vPos);
  /// Follows the object from now on.
  void SetPosition(Ref<SceneObject> pTarget);

  Ref<::AudioSource> AudioSource() const { return _audioSource; }
  void SetAudioSource(Ref<::AudioSource> pSource) { _audioSource = pSource; }
  eAudioMiscType MiscType() const { return _miscType; }
  void SetMiscType(eAudioMiscType eType) { _miscType = eType; }
  float CustomVolume() const { return _customVolume; }
  void SetCustomVolume(float fVolume) { _customVolume = fVolume; }

 private:
  bool IsMusic() const { return _miscType == eAudioMiscType::BGM; }
  bool IsSilenced() const;
  void StartFade(float fFrom, float fTo);
  Routine Fade(float fFrom, float fTo);

  static inline Ref<QvGameAudioMisc> _playingBGMSource;

  Ref<::AudioSource> _audioSource;
  eAudioMiscType _miscType = eAudioMiscType::SFX;
  float _customVolume = 1;
  float _originalVolume = 1;
  bool _isActionRegisted = false;
  Ref<SceneObject> _followTarget;
};

}  // namespace Qv
