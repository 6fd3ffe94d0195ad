#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class Sprite;
class SpriteRenderer;

namespace Qv {

/// Plays a sequence of sprites on the image or world sprite beside it.
class SpriteAnimator : public Component {
  COMPONENT(SpriteAnimator, Component)

  ENUM(ePlayAwakeType, None, PlayOnEnable);
  ENUM(eAnimationType, Once, Repeat, PingPong);

  /// From the first frame. Does nothing while the screen saver hides the interface.
  void StartAnimation();
  /// The frame that is shown stays.
  void StopAnimation();
  bool IsPlaying() const { return static_cast<bool>(_proc_Anim); }

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override { StopAnimation(); }

 private:
  void Initialize();
  Routine Play();
  void Show(const Ptr<Sprite>& frame);

  std::vector<Ptr<Sprite>> _frames;
  int _framePerSec = 8;
  bool _usingNativeSize = false;
  bool _useUnscaledDeltaTime = false;
  ePlayAwakeType _playType = ePlayAwakeType::None;
  eAnimationType _aniType = eAnimationType::Once;

  std::vector<Ptr<Sprite>> _animationFrames;
  Ref<Image> _imageComp;
  Ref<SpriteRenderer> _spriteRenderer;
  RoutineHandle _proc_Anim;
};

}  // namespace Qv
