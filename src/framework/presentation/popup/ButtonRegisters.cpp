/*
 * Adds behaviour to buttons and toggles: a click is passed to another button or answered with a
 * scale pulse or a sound, and a toggle is tied to the full-screen preference. The pulse begins in
 * Play, is moved on by OnFrame and ends in Stop, which restores the starting scale. The
 * full-screen toggle is polled in the fixed step and writes back only changes that did not come
 * from that poll.
 */
#include "framework/presentation/popup/ButtonRegisters.h"

#include "engine/audio/AudioClip.h"
#include "engine/ui/UI.h"
#include "framework/core/audio/QvSoundManager.h"
#include "framework/core/config/QvAfxPref.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/widgets/UIUtils.h"

namespace Qv {

DEFINE_COMPONENT(ButtonEventLinker)
DEFINE_COMPONENT(ButtonScaleAnimRegister)
DEFINE_COMPONENT(ButtonSoundRegister)
DEFINE_COMPONENT(FullScreenSwaper)

void ButtonEventLinker::Describe(Fields& f) { OPTIONAL_FIELDS(f, _target); }

void ButtonEventLinker::OnWake() {
  const Ref<Button> own = GetComponent<Button>();
  if (!_target || !own) return SetEnabled(false);
  own->onClick.Add(this, &ButtonEventLinker::OnClickButton);
}

void ButtonEventLinker::OnClickButton() {
  if (_target) _target->InvokeClick();
}

void ButtonScaleAnimRegister::Describe(Fields& f) { FIELDS(f, EaseType, EaseInOut, Duration, TargetScale); }

void ButtonScaleAnimRegister::OnWake() {
  _beginScale = Object()->LocalScale();
  SetEnabled(false);
  Base::OnWake();
}

// The starting scale is not read again here, so clicks during a pulse restart it without adding
// up.
void ButtonScaleAnimRegister::Play() {
  SetEnabled(true);
  _time = 0;
  _isPlaying = true;
}

void ButtonScaleAnimRegister::Stop() {
  // Cleared first, because disabling the component below can run OnDisable, which would call Stop
  // again.
  _isPlaying = false;
  _time = 0;
  Object()->SetLocalScale(_beginScale);
  SetEnabled(false);
}

void ButtonScaleAnimRegister::OnFrame() {
  if (!_isPlaying || _time >= Duration) return Stop();
  _time = std::min(_time + TimeUtils::RealTime(), Duration);
  const float outAndBack = Tween::Function(EaseType, EaseInOut).ease(_time, 0, 2, Duration);
  // The eased value runs from 0 to 2 and is folded at 1: 0.5 gives 0.5, 1 gives 1 and 1.5 gives
  // 0.5 again. Between scales 1 and 1.1, a folded 0.5 is 1.05.
  Object()->SetLocalScale(Math::LerpUnclamped(_beginScale, TargetScale, 1 - std::abs(1 - outAndBack)));
}

void ButtonScaleAnimRegister::OnDisable() {
  if (_isPlaying) Stop();
}

void ButtonSoundRegister::Describe(Fields& f) { FIELDS(f, _playSound, _isSFX); }

void ButtonSoundRegister::OnClicked() {
  _isSFX ? QvSoundManager::PlaySound(_playSound, 1) : QvSoundManager::PlayMusic(_playSound);
}

void FullScreenSwaper::Describe(Fields& f) { FIELDS(f, _toggle); }

void FullScreenSwaper::OnWake() { UIUtils::SafeAddClickEvent(_toggle, {this, &FullScreenSwaper::OnToggleChanged}); }

void FullScreenSwaper::OnToggleChanged(bool bIsOn) {
  if (!_changedByUpdate) QvAfxPref::SetFullScreen(bIsOn);
}

void FullScreenSwaper::OnFixedStep() {
  _changedByUpdate = true;
  if (_toggle) _toggle->SetOn(QvAfxPref::FullScreen());
  _changedByUpdate = false;
}

}  // namespace Qv
