#pragma once

#include <vector>

#include "base/Routine.h"
#include "framework/presentation/popup/UIPopup.h"

namespace Qv {
class TweenBase;
}

/// The count-in over an arena fight: its banners one second each, then a closing tween. The fighters stand still
/// until it is over.
class UIPopup_PvPReadyEvent : public Qv::UIPopup {
  COMPONENT(UIPopup_PvPReadyEvent, Qv::UIPopup)

  void Describe(Fields& f) override;

 protected:
  void OnOpen() override;

 private:
  Routine PlaySequence();
  void HideEvents();

  std::vector<Ref<SceneObject>> _events;
  Ref<SceneObject> _endTweenRoot;
  Ref<Qv::TweenBase> _endTween;
};
