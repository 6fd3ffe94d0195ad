#pragma once

#include "base/Event.h"
#include "engine/scene/MethodCalls.h"
#include "engine/ui/controls/Selectable.h"

/// A control that reports clicks.
class Button : public Selectable {
  COMPONENT(Button, Selectable)

  Event<> onClick;

  /// Clicks it, unless it is locked or inactive.
  void Press();
  /// Runs the template's calls and then `onClick`, whatever its state.
  void InvokeClick();

  void Describe(Fields& f) override;
  void OnPointerClick(const PointerEvent&) override { Press(); }

 private:
  MethodCalls _click;
};
