/*
 * Runs two looping light effects for pass banners as timed routines that start when the component
 * is enabled. The chapter pass effect runs two independent endless loops, one for its lines and
 * one for its shadow, picture and flash. The season effect instead chains finite sweeps: a sweep
 * ends by calling EffectEnd, which swaps the two end points and has NextFunc start another. Both
 * depend on OnDisable stopping their routines, or enabling again would add a second set beside the
 * first.
 */
#include "ui/widgets/pass/BattlePassEffects.h"

#include <algorithm>

#include "engine/ui/UI.h"
#include "ui/widgets/Drawing.h"

DEFINE_COMPONENT(UIElement_BattlePassEffect_ChapterPass)
DEFINE_COMPONENT(UIElement_BattlePassEffect_Season1)

using namespace Drawing;

namespace {

constexpr float kLineSeconds = 0.1f;
constexpr float kLinesPause = 0.3f;
constexpr float kFlashSeconds = 0.6f;

Vector3 Between(Vector3 from, Vector3 to, float progress) {
  return from + (to - from) * std::clamp(progress, 0.f, 1.f);
}

Color WhiteAt(float alpha) { return {1, 1, 1, alpha}; }

}  // namespace

void UIElement_BattlePassEffect_ChapterPass::Describe(Fields& f) {
  FIELDS(f, _speed2, _startShadowPositionVec, _endShadowPositionVec);
  OPTIONAL_FIELDS(f, _rect, _shadow, _shadowImage, _lines, _backEffect);
  METHODS(f, Logic, Logic2);
}

void UIElement_BattlePassEffect_ChapterPass::OnEnable() {
  Logic();
  Logic2();
}

void UIElement_BattlePassEffect_ChapterPass::Logic() { StartRoutine(Lines()); }

void UIElement_BattlePassEffect_ChapterPass::Logic2() { StartRoutine(Shadow()); }

Routine UIElement_BattlePassEffect_ChapterPass::Lines() {
  while (true) {
    for (const bool shown : {true, false}) {
      for (const Ref<SceneObject>& line : _lines) {
        SafeActive(line, shown);
        co_await Seconds(kLineSeconds);
      }
      // This wait also runs when there are no lines, so the endless loop still yields. Four lines
      // take 0.4 s to switch plus 0.3 s here, in both directions.
      co_await Seconds(kLinesPause);
    }
  }
}

Routine UIElement_BattlePassEffect_ChapterPass::Shadow() {
  // _speed2 is roughly a duration in seconds, not a rate: 1 gives steps of 0.03, so 33 waits of
  // 0.03 s. The lower bound avoids dividing by zero and keeps a step at 1 or less.
  const float step = SMOOTHNESS / std::max(_speed2, SMOOTHNESS);
  while (true) {
    SafeActive(_rect, false);
    float progress = 0;
    while (progress <= 1 - step) {
      if (_shadow)
        _shadow->Object()->SetLocalPosition(Between(_startShadowPositionVec, _endShadowPositionVec, progress));
      progress += step;
      SafeSetColor(_shadowImage, WhiteAt(progress * 0.5f));
      co_await Seconds(SMOOTHNESS);
    }
    SafeActive(_rect, true);
    progress = 0;
    SafeSetColor(_shadowImage, WhiteAt(0));
    if (_shadow) _shadow->Object()->SetLocalPosition(_startShadowPositionVec);
    const Ref<Image> picture = _rect ? _rect->GetComponent<Image>() : nullptr;
    while (progress <= 1 - step) {
      // Starts at 0.5, the alpha that the shadow has about reached when it is hidden, so the
      // picture takes over at matching brightness.
      SafeSetColor(picture, WhiteAt(0.5f + progress * 0.5f));
      progress += step;
      co_await Seconds(SMOOTHNESS);
    }
    SafeActive(_backEffect, true);
    co_await Seconds(kFlashSeconds);
    SafeActive(_backEffect, false);
  }
}

void UIElement_BattlePassEffect_Season1::Describe(Fields& f) {
  FIELDS(f, _speed, _rect, _startPositionVec, _endPositionVec);
  METHODS(f, Logic, NextFunc, EffectEnd);
}

void UIElement_BattlePassEffect_Season1::Logic() {
  _sweeps.push_back(Sweep());
  NextFunc();
}

void UIElement_BattlePassEffect_Season1::NextFunc() {
  if (_sweeps.empty()) _sweeps.push_back(Sweep());
  Routine next = std::move(_sweeps.front());
  _sweeps.pop_front();
  StartRoutine(std::move(next));
}

void UIElement_BattlePassEffect_Season1::EffectEnd() {
  // The last step usually falls short of 1 (0.99 at speed 1), so the exact end is set before the
  // swap makes it the next start.
  _rect->Object()->SetLocalPosition(_endPositionVec);
  std::swap(_startPositionVec, _endPositionVec);
  NextFunc();
}

void UIElement_BattlePassEffect_Season1::OnDisable() {
  _sweeps.clear();
  StopAllRoutines();
}

Routine UIElement_BattlePassEffect_Season1::Sweep() {
  const float step = SMOOTHNESS / std::max(_speed, SMOOTHNESS);
  for (float progress = 0; progress <= 1; progress += step) {
    _rect->Object()->SetLocalPosition(Between(_startPositionVec, _endPositionVec, progress));
    co_await Seconds(SMOOTHNESS);
  }
  EffectEnd();
}
