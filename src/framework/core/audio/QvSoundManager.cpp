/*
 * Turns a clip, or the key of one, into a playing pooled object. An effect first passes
 * MayStartSound, then gets a copy of the effect template, its volume and its place, and starts
 * through PlayMisc. Music takes the other template and skips both the gate and the placing. The
 * state is static and shared by all callers: the two templates that Init makes, the clips met so
 * far, and the frame in which each last started.
 */
#include "framework/core/audio/QvSoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/config/QvAfxPref.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/core/util/ObjectUtils.h"

namespace Qv {
namespace {

// The object is switched off before its components go on, so that the template is set up while
// hidden. OnEnable chooses its volume events by type, and only once, so the type has to be right
// before a copy is first shown.
Ref<QvGameAudioMisc> MakeTemplate(const char* name, eAudioMiscType type) {
  const Ref<SceneObject> object = SceneObject::Create(name);
  object->SetActive(false);
  Scene::KeepAcrossScenes(object);
  const Ref<QvGameAudioMisc> audio = object->AddComponent<QvGameAudioMisc>();
  audio->SetMiscType(type);
  audio->SetAudioSource(object->AddComponent<AudioSource>());
  return audio;
}

}  // namespace

void QvSoundManager::Init() {
  if (!_instance_SoundObject) _instance_SoundObject = MakeTemplate(SOUNDOBJ_INSTANCE_NAME, eAudioMiscType::SFX);
  if (!_instance_MusicObject) _instance_MusicObject = MakeTemplate(MUSICOBJ_INSTANCE_NAME, eAudioMiscType::BGM);
}

// Also records the start, so ask only when the sound will really be played. The total volume and
// the game's own sound option are not tested here: they act later, through the volume that
// RefreshVolume sets.
bool QvSoundManager::MayStartSound(const Ptr<AudioClip>& pClip) {
  if (!pClip) return false;
  // Comes before the preferences are asked, so a clip is remembered even while effects are off.
  AddToLoadedCachedClips(pClip);
  if (!QvAfxPref::Sound_EnableAll() || !QvAfxPref::Sound_EnableSFX() || QvAfxPref::Sound_VolumeSFX() <= 0) return false;

  // Twenty enemies hit at once should not be twenty times as loud.
  const uint64_t frame = QvFramework::AfxCycleFrame();
  // The first call for a clip in frame 100 stores 100 and passes. A second one in frame 100 gets
  // 100 back and is refused; one in frame 101 gets 100 back, stores 101 and passes.
  const auto [lastStart, isFirst] = _audioCallFrames.try_emplace(pClip.Get(), frame);
  return isFirst || std::exchange(lastStart->second, frame) != frame;
}

// Place is a position or a scene object, and its type picks the overload of Set3DSoundSetting.
// Volume and place must be set before PlayMisc, which works out the loudness and starts the source
// at once.
template <class Place>
Ref<QvGameAudioMisc> QvSoundManager::PlaySoundAt(const Ptr<AudioClip>& pClip, Place place, float fVolume) {
  if (!MayStartSound(pClip)) return nullptr;
  const Ref<QvGameAudioMisc> audio = InstantiateAudioObject(_instance_SoundObject, pClip);
  if (!audio) return nullptr;
  audio->SetCustomVolume(fVolume);
  Set3DSoundSetting(audio, place);
  audio->PlayMisc();
  return audio;
}

Ref<QvGameAudioMisc> QvSoundManager::PlaySound(const Ptr<AudioClip>& pClip, float fVolume) {
  // Without a camera the place is null, and the sound plays flat instead of being dropped.
  const Ref<Camera> camera = QvFramework::LastCamera();
  return PlaySoundAt(pClip, camera ? camera->Object() : nullptr, fVolume);
}

Ref<QvGameAudioMisc> QvSoundManager::PlaySound(const Ptr<AudioClip>& pClip, Ref<SceneObject> pTransform,
                                               float fVolume) {
  return PlaySoundAt(pClip, pTransform, fVolume);
}

Ref<QvGameAudioMisc> QvSoundManager::PlaySound(const Ptr<AudioClip>& pClip, Vector3 vPos, float fVolume) {
  return PlaySoundAt(pClip, vPos, fVolume);
}

Ref<QvGameAudioMisc> QvSoundManager::PlaySound(std::string_view szKey, float fVolume) {
  return PlaySound(ResourceUtils::Load<AudioClip>(szKey), fVolume);
}

Ref<QvGameAudioMisc> QvSoundManager::PlaySound(std::string_view szKey, Vector3 vPos, float fVolume) {
  return PlaySound(ResourceUtils::Load<AudioClip>(szKey), vPos, fVolume);
}

// There is no test of the preferences here: music started while it is switched off runs at volume
// 0, and is heard once the preference changes. PlayMisc fades out the music before it, even if
// that has the same clip.
Ref<QvGameAudioMisc> QvSoundManager::PlayMusic(const Ptr<AudioClip>& pClip, float fVolume) {
  if (!pClip) return nullptr;
  AddToLoadedCachedClips(pClip);
  const Ref<QvGameAudioMisc> music = InstantiateAudioObject(_instance_MusicObject, pClip);
  if (!music) return nullptr;
  music->SetCustomVolume(fVolume);
  music->PlayMisc();
  return music;
}

Ref<QvGameAudioMisc> QvSoundManager::PlayMusic(std::string_view szKey, float fVolume) {
  return PlayMusic(ResourceUtils::Load<AudioClip>(szKey), fVolume);
}

void QvSoundManager::RefreshVolume() {
  // Only music needs finding here; effects refresh themselves through the preference events they
  // subscribed to in OnEnable.
  if (const Ref<QvGameAudioMisc> music = QvGameAudioMisc::PlayingBGMSource()) music->RefreshVolume();
}

void QvSoundManager::Set3DSoundSetting(Ref<QvGameAudioMisc> pAudio, Vector3 vPos) {
  if (!pAudio) return;
  pAudio->SetPosition(vPos);
  Set3DSoundSetting(pAudio);
}

void QvSoundManager::Set3DSoundSetting(Ref<QvGameAudioMisc> pAudio, Ref<SceneObject> pTransform) {
  if (!pAudio) return;
  pAudio->SetPosition(pTransform);
  if (pTransform) {
    Set3DSoundSetting(pAudio);
  } else {
    // A sound with no place must not be heard from wherever its pooled object last stood.
    pAudio->AudioSource()->spatialBlend = 0;
  }
}

// Runs after the copy has been shown, so the configured rolloff replaces the linear one from
// OnEnable. Without settings the source keeps the values it has.
void QvSoundManager::Set3DSoundSetting(Ref<QvGameAudioMisc> pAudio) {
  const Ref<GEnv> settings = GEnv::Get();
  if (!pAudio || !pAudio->AudioSource() || !settings) return;
  pAudio->AudioSource()->maxDistance = settings->_3DSoundFallOffDistance;
  pAudio->AudioSource()->spatialBlend = settings->_3DSoundBlendRatio;
  pAudio->AudioSource()->rolloff = settings->_3DSoundRolloffMode;
}

void QvSoundManager::AddToLoadedCachedClips(const Ptr<AudioClip>& pClip) {
  if (pClip && std::ranges::count(_loadedAudioClips, pClip) == 0) _loadedAudioClips.push_back(pClip);
}

Ref<QvGameAudioMisc> QvSoundManager::InstantiateAudioObject(Ref<QvGameAudioMisc> pOriginal,
                                                            const Ptr<AudioClip>& pClip) {
  const Ref<QvGameAudioMisc> audio = Utils::InstantiateFromPool(pOriginal);
  // The clip must be in place before PlayMisc, which reads its length to time an effect's return
  // to the pool.
  if (audio) audio->AudioSource()->clip = pClip;
  return audio;
}

}  // namespace Qv
