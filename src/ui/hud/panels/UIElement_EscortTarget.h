#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class GameActor;
namespace Qv {
class QvEntity;
}

/// The escorted actor's illustration and hit points. It pulses, ever faster, as they run low.
class UIElement_EscortTarget : public Component {
  COMPONENT(UIElement_EscortTarget, Component)

  /// Without an actor the panel hides.
  void Init(Ref<GameActor> pActor);
  void Release() { Init(nullptr); }
  Ref<GameActor> TargetActor() const { return _targetActor; }

  void Describe(Fields& f) override;
  void OnFrame() override;

 private:
  void RefreshHP();
  void OnTargetDestroy(Ref<Qv::QvEntity> pEntity);

  Ref<SceneObject> _root;
  Ref<Image> _targetIllust, _hpBar;
  Color _illustColor_LowHP = Color::White(), _illustColor_LowHP_Dark = Color::White();
  /// Seconds for half a pulse.
  float _hpAlertTime_HalfHP = 1, _hpAlertTime_LowHP = 0.33f;

  Ref<GameActor> _targetActor;
  float _alertTime = 0;
  bool _alertTimeIncrease = false;
};
