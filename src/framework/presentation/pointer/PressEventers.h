#pragma once

#include "engine/ui/UIComponent.h"
#include "engine/ui/events/PointerHandler.h"

namespace Qv {

/// Reports a press, the real seconds it has lasted in every frame, and its release.
class UIEventer_ClickHandler : public UIComponent, public PointerHandler {
  COMPONENT(UIEventer_ClickHandler, UIComponent)

  void Init(Callback<> pDownEvent, Callback<float> pUpEvent, Callback<float> pHoldEvent);

  int PointerInterests() const override { return kPress; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  Callback<> _onDown;
  Callback<float> _onHold;
  Callback<float> _onUp;
  bool _isDowned = false;
  float _holdTime = 0;
};

/// Reports the pointer's entry, and its exit with the real seconds it stayed.
class UIEventer_CursorHandler : public UIComponent, public PointerHandler {
  COMPONENT(UIEventer_CursorHandler, UIComponent)

  void Init(Callback<> pEnterEvent, Callback<float> pExitEvent);

  int PointerInterests() const override { return kHover; }
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  Callback<> _onEnter;
  Callback<float> _onExit;
  bool _isEnter = false;
  float _enterTime = 0;
};

}  // namespace Qv
