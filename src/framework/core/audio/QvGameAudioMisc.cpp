#include "framework/core/audio/QvGameAudioMisc.h"

#include "engine/audio/AudioSource.h"
#include "framework/core/GameHooks.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/config/QvAfxPref.h"
#include "framework/core/shell/ShellState.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/core/util/SafeInvoke.h"

namespace Qv {

DEFINE_COMPONENT(QvGameAudioMisc)

namespace {

/// The changes of preference that bear on the volume of music, or of effects.
std::array<Event<>*, 4> VolumeEvents(bool music) {
  return {&QvAfxPref::onChangeEnable_All, &QvAfxPref::onChangeVolume_All,
          music ? &QvAfxPref::onChangeEnable_BGM : &QvAfxPref::onChangeEnable_SFX,
          music ? &QvAfxPref::onChangeVolume_BGM : &QvAfxPref::onChangeVolume_SFX};
}

}  // namespace

void QvGameAudioMisc::Describe(Fields& f) { FIELDS(f, _audioSource, _miscType, _customVolume, _originalVolume); }

void QvGameAudioMisc::OnEnable() {
  if (const Ref<GEnv> settings = GEnv::Get(); ShellState::exists && settings && _audioSource) {
    _audioSource->maxDistance = settings->_3DSoundFallOffDistance;
    _audioSource->rolloff = AudioRolloff::Linear;
  }
  // Heard from the first showing until the object is gone, also while it waits in the pool: a pooled sound is shown
  // again for each sound that it plays, and would otherwise subscribe anew each time.
  if (std::exchange(_isActionRegisted, true)) return;
  for (Event<>* event : VolumeEvents(IsMusic())) event->Add(this, &QvGameAudioMisc::RefreshVolume);
  if (IsMusic()) GameHooks::onProtectRefresh.Add(this, &QvGameAudioMisc::ProtectBGM);
}

void QvGameAudioMisc::OnFrame() {
  if (_followTarget) Object()->SetPosition(_followTarget->Position());
}

void QvGameAudioMisc::PlayMisc() {
  if (IsMusic()) {
    StopMusic(false);
    _playingBGMSource = this;
    _audioSource->loop = true;
  } else {
    Utils::SafeDestroy(Object(), _audioSource->clip->Length() + SOUND_DESTROY_DELAY, true);
  }
  RefreshVolume();
  _audioSource->Play();
}

void QvGameAudioMisc::StopMusic(bool bInstantly) {
  const Ref<QvGameAudioMisc> music = std::exchange(_playingBGMSource, nullptr);
  if (!music) return;
  if (bInstantly) {
    Utils::SafeDestroy(music->Object());
    return;
  }
  music->FadeOut();
  // Music outlives scenes and the pools do not: after a scene change, a delayed return would leave it looping for ever.
  Utils::SafeInvokeDelayRealtime(SOUND_FADE_TIME, [music] { Utils::SafeDestroy(music); });
}

void QvGameAudioMisc::FadeOutMusic() {
  if (_playingBGMSource) _playingBGMSource->FadeOut();
}

void QvGameAudioMisc::FadeInMusic() {
  if (_playingBGMSource) _playingBGMSource->FadeIn();
}

void QvGameAudioMisc::RefreshVolume_ByRatio(float fRatio) {
  if (!_audioSource) return;
  const float kindVolume = IsMusic() ? QvAfxPref::Sound_VolumeBGM() : QvAfxPref::Sound_VolumeSFX();
  _audioSource->volume =
      IsSilenced() ? 0 : _customVolume * kindVolume * _originalVolume * QvAfxPref::Sound_VolumeAll() * fRatio;
}

bool QvGameAudioMisc::IsSilenced() const {
  if (!QvAfxPref::Sound_EnableAll()) return true;
  if (!(IsMusic() ? QvAfxPref::Sound_EnableBGM() : QvAfxPref::Sound_EnableSFX())) return true;

  using Option = GameHooks::SoundOption;
  const Option option = GameHooks::Get().ChosenSoundOption();
  if (option != Option::All && option != (IsMusic() ? Option::BGM : Option::SE)) return true;
  return GameHooks::Get().IsSoundProtected();
}

void QvGameAudioMisc::StartFade(float fFrom, float fTo) {
  if (!Object()->IsActiveInHierarchy()) return;
  StopAllRoutines();
  StartRoutine(Fade(fFrom, fTo));
}

Routine QvGameAudioMisc::Fade(float fFrom, float fTo) {
  for (float ratio = fFrom; ratio != fTo;) {
    ratio = Math::MoveTowards(ratio, fTo, TimeUtils::RealTime() / SOUND_FADE_TIME);
    RefreshVolume_ByRatio(ratio);
    co_await EndOfFrame();
  }
}

void QvGameAudioMisc::SetPosition(Vector3 vPos) {
  _followTarget = nullptr;
  Object()->SetPosition(vPos);
}

void QvGameAudioMisc::SetPosition(Ref<SceneObject> pTarget) {
  _followTarget = pTarget;
  if (pTarget) Object()->SetPosition(pTarget->Position());
}

}  // namespace Qv
