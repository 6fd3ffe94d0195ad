#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "framework/core/audio/QvGameAudioMisc.h"

namespace Qv {

/// The one way to play sound effects and music. Each plays on a pooled object of its own.
class QvSoundManager {
 public:
  static constexpr const char* SOUNDOBJ_INSTANCE_NAME = "Instance_SoundObject";
  static constexpr const char* MUSICOBJ_INSTANCE_NAME = "Instance_MusicObject";

  /// Makes the two hidden templates, unless they are there.
  static void Init();
  static Ref<QvGameAudioMisc> GetSoundOriginal() { return _instance_SoundObject; }

  // These give nothing for a null clip, while effects are off, and for a clip that already started in this frame.
  // Without a place, the sound follows the camera.
  static Ref<QvGameAudioMisc> PlaySound(const Ptr<AudioClip>& pClip, float fVolume = 1);
  static Ref<QvGameAudioMisc> PlaySound(const Ptr<AudioClip>& pClip, Ref<SceneObject> pTransform, float fVolume);
  static Ref<QvGameAudioMisc> PlaySound(const Ptr<AudioClip>& pClip, Vector3 vPos, float fVolume);
  static Ref<QvGameAudioMisc> PlaySound(std::string_view szKey, float fVolume = 1);
  static Ref<QvGameAudioMisc> PlaySound(std::string_view szKey, Vector3 vPos, float fVolume);

  /// The music before it fades out.
  static Ref<QvGameAudioMisc> PlayMusic(const Ptr<AudioClip>& pClip, float fVolume = 1);
  static Ref<QvGameAudioMisc> PlayMusic(std::string_view szKey, float fVolume = 1);
  static void StopMusic(bool bInstantly) { QvGameAudioMisc::StopMusic(bInstantly); }
  static void FadeOutMusic() { QvGameAudioMisc::FadeOutMusic(); }
  static void FadeInMusic() { QvGameAudioMisc::FadeInMusic(); }
  /// Applies the volume settings to the playing music again.
  static void RefreshVolume();
  static bool BGMIsPlaying() { return static_cast<bool>(QvGameAudioMisc::PlayingBGMSource()); }

  static void Set3DSoundSetting(Ref<QvGameAudioMisc> pAudio, Vector3 vPos);
  static void Set3DSoundSetting(Ref<QvGameAudioMisc> pAudio, Ref<SceneObject> pTransform);
  static void Set3DSoundSetting(Ref<QvGameAudioMisc> pAudio);

  static void AddToLoadedCachedClips(const Ptr<AudioClip>& pClip);
  static Ref<QvGameAudioMisc> InstantiateAudioObject(Ref<QvGameAudioMisc> pOriginal, const Ptr<AudioClip>& pClip);

 private:
  template <class Place>
  static Ref<QvGameAudioMisc> PlaySoundAt(const Ptr<AudioClip>& pClip, Place place, float fVolume);
  static bool MayStartSound(const Ptr<AudioClip>& pClip);

  static inline std::vector<Ptr<AudioClip>> _loadedAudioClips;
  /// The frame in which each loaded clip last started as an effect.
  static inline std::unordered_map<const AudioClip*, uint64_t> _audioCallFrames;
  static inline Ref<QvGameAudioMisc> _instance_SoundObject, _instance_MusicObject;
};

}  // namespace Qv
