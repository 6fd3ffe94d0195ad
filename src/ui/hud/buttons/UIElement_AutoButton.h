#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "game/definitions/enums/SystemEnums.h"

/// Steps through the auto-play states. It only asks for a state; its face changes when it is told to show one.
class UIElement_AutoButton : public Component {
  COMPONENT(UIElement_AutoButton, Component)

  /// With whether the special skills are to be used automatically too.
  using ChangeAutoState = Callback<eAutoPlayState::e, bool>;

  void Init(ChangeAutoState pOnClick) { _onClickEvent = std::move(pOnClick); }
  /// Asks for the state with `bCheckCallback`, and shows it without.
  void OnSetChangeAutoMode(eAutoPlayState::e eState, bool bAutoSpecialSkill, bool bCheckCallback);
  void SetInteractable(bool bInteractable);

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<Button> _manual, _halfAuto, _fullAuto, _fullAuto2;
  ChangeAutoState _onClickEvent;
};
