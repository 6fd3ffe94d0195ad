/*
 * Drives a tween from Play to its end. Each frame OnFrame moves _elapsedTime through Advance,
 * eases it and hands the progress to Report, which calls the listeners and then the event. The
 * time runs up to _during and, for the ping-pong types, back down to 0; at either end the code
 * chooses between stopping and another run. The idle state must mirror _running, so both change
 * together in SetRunning.
 */
#include "framework/presentation/tween/TweenBase.h"

#include "base/Log.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/core/util/SafeInvoke.h"
#include "framework/presentation/tween/TweenComponents.h"

namespace Qv {

DEFINE_COMPONENT(TweenBase)

void TweenBase::Describe(Fields& f) {
  FIELDS(f, _startType, _repeatType, _resetTweenWhenEnd, _timeType, _during, _tweenType, _tweenInOut);
  FIELDS(f, _delayTime, _delayWhenFirst, _delayWhenRepeat, _delayWhenReverse, _isDelaycheck, _startdelayTime);
  OPTIONAL_FIELDS(f, _onButtonClicked, _autoDestroyWhenEnd);
  METHODS(f, Play, ForcePlay);
}

void TweenBase::AddListener(TweenListener* listener) {
  // Pooled objects bring new listeners; sweeping before the list grows keeps it bounded.
  if (_listeners.size() == _listeners.capacity())
    std::erase_if(_listeners, [](Ref<TweenListener> old) { return !old; });
  _listeners.emplace_back(listener);
}

void TweenBase::Report(float progress) {
  // A listener that wakes during a report hears the next one.
  for (size_t i = 0, count = _listeners.size(); i < count; ++i) {
    if (const Ref<TweenListener> listener = _listeners[i]) {
      Guarded("tween listener", [&] { listener->OnUpdate(progress); });
    }
  }
  OnUpdateCallback(progress);
}

// Only a running tween has anything to do in a frame.
void TweenBase::SetRunning(bool running) {
  _running = running;
  SetIdle(!running);
}

void TweenBase::Play() {
  if (_running) return;
  SetRunning(true);
  _waitForFirstFrame = true;
  _leastDelay = _delayWhenFirst ? _delayTime : 0;
  _elapsedTime = 0;
  _reversePlay = false;
  OnStartCallback();
  Report(0);
}

void TweenBase::ForcePlay() {
  if (IsEnabled()) Stop(true);
  Play();
}

// A reset reports 0 even when nothing is running, while the end callback needs a run under way.
void TweenBase::Stop(bool bResetTween) {
  if (bResetTween) {
    _elapsedTime = 0;
    _reversePlay = false;
    Report(0);
  }
  End();
}

void TweenBase::Stop(float fStopEaseRatio) {
  Report(fStopEaseRatio);
  End();
}

void TweenBase::End() {
  if (!_running) return;
  // The tween still counts as running during this callback, so a Play from a handler does nothing.
  OnEndCallback();
  SetRunning(false);
  if (_autoDestroyWhenEnd) Dispose();
}

void TweenBase::Dispose() { Utils::SafeDestroy(this); }

void TweenBase::OnWake() {
  if (_startType == eStartType::OnAwake) Play();
  if (_onButtonClicked) _onButtonClicked->onClick.Add(this, &TweenBase::Play);
}

void TweenBase::OnStart() {
  if (_startType == eStartType::OnStart) Play();
}

void TweenBase::OnEnable() {
  if (_startType != eStartType::OnEnable) return;
  Stop(true);
  Play();
}

void TweenBase::OnDisable() {
  if (_startType == eStartType::OnEnable) SetRunning(false);
}

void TweenBase::OnFrame() {
  if (!_running) return;
  // The first frame after Play counts no time, so the run starts at 0 however long that frame
  // took.
  Advance(std::exchange(_waitForFirstFrame, false) ? 0 : TimeUtils::GetTime(_timeType));

  // On the frame that ends a run this comes after OnEndCallback and uses the time that Stop left:
  // _during, or 0 after a reset.
  const float progress = Tween::Progress(_tweenType, _tweenInOut, _elapsedTime, _during);
  if (_isDelaycheck) {
    Utils::SafeInvokeDelay(_startdelayTime, Callback<float>(this, &TweenBase::Report), progress);
  } else {
    Report(progress);
  }
}

void TweenBase::Advance(float delta) {
  // A delay holds the elapsed time still while the reports go on, and what a frame takes beyond
  // the delay is dropped.
  if (_leastDelay > 0) {
    _leastDelay -= delta;
  } else if (_reversePlay) {
    _elapsedTime -= delta;
    if (_elapsedTime <= 0) EndReverseRun(std::min(-std::exchange(_elapsedTime, 0), _during));
  } else {
    _elapsedTime += delta;
    // The time is first set to the exact end, which is what a stop without a reset leaves behind.
    // The cap keeps a very long frame inside the next run.
    if (_elapsedTime >= _during) EndForwardRun(std::min(std::exchange(_elapsedTime, _during) - _during, _during));
  }
}

// Carries the excess into the next run: with _during 1, a step from 0.9 by 0.3 restarts a loop at
// 0.2 and turns a ping-pong round at 0.8.
void TweenBase::EndForwardRun(float overshoot) {
  if (_repeatType == eRepeatType::Once) return Stop(_resetTweenWhenEnd);
  _reversePlay = _repeatType != eRepeatType::Loop;
  _elapsedTime = _reversePlay ? _during - overshoot : overshoot;
  if (_reversePlay ? _delayWhenReverse : _delayWhenRepeat) _leastDelay = _delayTime;
}

void TweenBase::EndReverseRun(float overshoot) {
  if (_repeatType == eRepeatType::PingPong_Once) return Stop(_resetTweenWhenEnd);
  _reversePlay = false;
  _elapsedTime = overshoot;
  if (_delayWhenRepeat) _leastDelay = _delayTime;
}

}  // namespace Qv
