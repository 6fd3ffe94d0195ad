#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/tween/Tween.h"
#include "framework/presentation/tween/eStartType.h"

namespace Qv {

class TweenListener;

ENUM(eRepeatType, Once, Loop, PingPong_Once, PingPong_Loop);

/// Turns the passing of time into an eased progress from 0 to 1 and reports it every frame. It moves nothing itself.
class TweenBase : public Component {
  COMPONENT(TweenBase, Component)

  TweenBase() { SetIdle(true); }

  Event<> OnStartCallback;
  Event<float> OnUpdateCallback;
  Event<> OnEndCallback;

  /// Does nothing while it is running.
  void Play();
  /// Ends a run that is under way and starts again.
  void ForcePlay();
  virtual void Stop(bool bResetTween);
  /// Jumps to a progress and ends there.
  void Stop(float fStopEaseRatio);

  /// Whether it is running, which is not the component's own `IsEnabled`.
  bool Enabled() const { return _running; }
  void SetRunning(bool running);
  float During() const { return _during; }
  void SetDuring(float seconds) { _during = seconds; }
  float DelayTime() const { return _delayTime; }
  void SetDelayTime(float seconds) { _delayTime = seconds; }
  float GetTotalTweenTime() const { return _delayTime + _during; }

  /// Hears every report, before the handlers of `OnUpdateCallback`, through a plain call.
  void AddListener(TweenListener* listener);

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 protected:
  /// Gets rid of the object, at the end of a run with `_autoDestroyWhenEnd`.
  virtual void Dispose();

  bool _autoDestroyWhenEnd = false;

 private:
  void Advance(float delta);
  void EndForwardRun(float overshoot);
  void EndReverseRun(float overshoot);
  void End();
  void Report(float progress);

  eStartType _startType = eStartType::None;
  eRepeatType _repeatType = eRepeatType::Once;
  bool _resetTweenWhenEnd = false;
  eTimeType _timeType = eTimeType::GameTime;
  float _delayTime = 0;
  bool _delayWhenFirst = true;
  bool _delayWhenRepeat = false;
  bool _delayWhenReverse = false;
  float _during = 0.5f;
  /// Delivers every report `_startdelayTime` late.
  bool _isDelaycheck = false;
  float _startdelayTime = 1;
  eTweenType _tweenType = eTweenType::Linear;
  eTweenInOut _tweenInOut = eTweenInOut::In;
  Ref<Button> _onButtonClicked;
  std::vector<Ref<TweenListener>> _listeners;

  bool _running = false;
  bool _reversePlay = false;
  bool _waitForFirstFrame = false;
  float _leastDelay = 0;
  float _elapsedTime = 0;
};

}  // namespace Qv
