/*
 * Runs a flipbook as a routine: starting looks up the component to draw on, builds the playing
 * order from _frames and replaces the routine that was running. The routine advances a fractional
 * position by elapsed time and shows the frame it falls in. An Image takes precedence over a
 * SpriteRenderer.
 */
#include "framework/presentation/widgets/SpriteAnimator.h"

#include "engine/render/Sprite.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameHooks.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"

namespace Qv {

DEFINE_COMPONENT(SpriteAnimator)

void SpriteAnimator::Describe(Fields& f) {
  FIELDS(f, _frames, _framePerSec, _usingNativeSize, _useUnscaledDeltaTime, _playType, _aniType);
}

void SpriteAnimator::OnEnable() {
  if (_playType == ePlayAwakeType::PlayOnEnable) StartAnimation();
}

void SpriteAnimator::Initialize() {
  _imageComp = GetComponent<Image>();
  _spriteRenderer = _imageComp ? nullptr : GetComponent<SpriteRenderer>();
  _animationFrames = _frames;
  // Appends the way back without either end, so neither is shown twice in a row when the loop
  // wraps: A B C D becomes A B C D C B.
  if (_aniType == eAnimationType::PingPong && _frames.size() > 2) {
    _animationFrames.insert(_animationFrames.end(), _frames.rbegin() + 1, _frames.rend() - 1);
  }
}

void SpriteAnimator::StartAnimation() {
  if (GameHooks::Get().IsScreenSaverHidingUI()) return;
  Initialize();
  if ((!_imageComp && !_spriteRenderer) || _animationFrames.empty()) return;
  StopAnimation();
  _proc_Anim = StartRoutine(Play());
}

void SpriteAnimator::StopAnimation() { Utils::SafeStopCorutine(this, _proc_Anim); }

Routine SpriteAnimator::Play() {
  const auto count = static_cast<float>(_animationFrames.size());
  for (float position = 0; position < count || _aniType != eAnimationType::Once;) {
    // Keeps the part beyond the end, so looping loses no time: with 4 frames, 4.5 becomes 0.5.
    position = std::fmod(position, count);
    Show(_animationFrames.at(Math::ToInt(position)));
    co_await NextFrame();
    position += (_useUnscaledDeltaTime ? TimeUtils::RealTime() : TimeUtils::GameTime()) *
                static_cast<float>(std::max(_framePerSec, 0));
  }
  // Only Once gets here. A long step may have jumped past the last frame, which is therefore shown
  // now.
  Show(_animationFrames.back());
}

void SpriteAnimator::Show(const Ptr<Sprite>& frame) {
  if (_spriteRenderer) _spriteRenderer->sprite = frame;
  if (!_imageComp || _imageComp->GetSprite() == frame) return;
  _imageComp->SetSprite(frame);
  if (_usingNativeSize) _imageComp->SetNativeSize();
}

}  // namespace Qv
