#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"

namespace Qv {

/// A graphic and its colour in each state of a control. A selected control shows the disabled colour.
struct TintedGraphic {
  Ref<Graphic> graphic;
  Color normalColor = Color::White(), highlightedColor = Color::White();
  Color pressedColor = Color::White(), disabledColor = Color::White();

  void Describe(Fields& f);
};

/// A button that tints further graphics with its state.
class QvButton : public Button {
  COMPONENT(QvButton, Button)

  using ButtonElement = TintedGraphic;

  void CrossFadeSubGraphics(SelectionState state, bool bInstant);
  void Describe(Fields& f) override;

 protected:
  void DoStateTransition(SelectionState state, bool instant) override;
  void InstantClearState() override;

 private:
  std::vector<ButtonElement> _subGraphics;
};

/// A toggle that tints further graphics with its state, and shows or hides objects with its value.
class QvToggle : public Toggle {
  COMPONENT(QvToggle, Toggle)

  using ToggleElement = TintedGraphic;
  struct ToggleObject {
    Ref<SceneObject> target;
    bool inversed = false;

    void Describe(Fields& f) { FIELDS(f, target, inversed); }
  };

  void CrossFadeSubGraphics(SelectionState state, bool bInstant);
  void OnValueChanged(bool bIsOn);

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;

 protected:
  void DoStateTransition(SelectionState state, bool instant) override;
  void InstantClearState() override;

 private:
  std::vector<ToggleElement> _subGraphics;
  std::vector<ToggleObject> _toggleTargets;
};

}  // namespace Qv
