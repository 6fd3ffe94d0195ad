#pragma once

#include "framework/presentation/tween/TweenBase.h"

/// The tweens and the canvas group of one combat text.
class TweenBaseController : public Component {
  COMPONENT(TweenBaseController, Component)

  const std::vector<Ref<Qv::TweenBase>>& TweenBaseList() const { return m_tweenBaseList; }
  void CanvasGroupShow(bool bShow);

  void Describe(Fields& f) override;

 private:
  std::vector<Ref<Qv::TweenBase>> m_tweenBaseList;
  Ref<CanvasGroup> m_rootCanvasGroup;
};

/// A tween that only deactivates its object where another would destroy it, since a combat text is used again.
class TweenBase_Combat : public Qv::TweenBase {
  COMPONENT(TweenBase_Combat, Qv::TweenBase)

 protected:
  void Dispose() override { Object()->SetActive(false); }
};
