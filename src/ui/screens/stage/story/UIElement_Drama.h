#pragma once

#include "base/Event.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"

class Button;
class RectTransform;
namespace Qv {
class TweenBase;
}

/// An illustrated story page. Its parts, the children of its content that carry a tween, appear one after another.
class UIElement_Drama : public Component {
  COMPONENT(UIElement_Drama, Component)

  void PlayElement(Callback<> pOnComplete = {});
  void HideAllElement();

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Routine PlayElement_Internal(Callback<> pOnComplete);
  void OnClickNext() { _isWaiting = false; }

  Ref<Button> _btn_Next;
  Ref<RectTransform> _contentRoot;
  std::vector<Ref<Qv::TweenBase>> _elements;
  bool _isWaiting = false;
};

/// Sets the duration of one tween of a story page.
class UIElement_DramaTransparent : public Component {
  COMPONENT(UIElement_DramaTransparent, Component)

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<Qv::TweenBase> _tweenTarget;
  bool _forceSetTime = true;
  float _tweenTime = 0.1f;
};
