/*
 * Declares a button that follows the friend's character frame by frame and leaves the actual call
 * to a callback.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "ui/hud/HudUtils.h"

/// Calls the friend's character. It is invisible in a battle without one.
class UIElement_StrikerButton : public Component {
  COMPONENT(UIElement_StrikerButton, Component)

  void Init(Callback<> pOnClick);
  void OnClickButton();

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFrame() override;

 private:
  void EnableCooltime(bool enabled);

  Ref<Image> _icon, _elementIcon, _coolTime;
  Ref<Button> _button;
  Ref<Text> _coolTimeText;
  // Shown and hidden together, according to whether there is a friend.
  std::vector<Ref<CanvasGroup>> _canvasGroup;

  Callback<> _onClickStriker;
  // Set on the first frame with a friend and not cleared afterwards.
  bool m_isIconLoad = false;
  HudUtils::CooltimeLabel _cooltimeLabel;
};
