#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

/// "Visible" and "hidden" say whether something else stands in front of the mesh; a silhouette fills the hidden part.
/// In the last two modes the hidden part takes the second colour and width.
ENUM(OutlineMode, OutlineAll, OutlineVisible, OutlineHidden, OutlineAndSilhouette, SilhouetteOnly,
     VisibleAndHiddenOutline, VisibleOutlineAndSilhouette);

/// Marks the mesh that its object draws. Widths are in pixels of a picture 960 high.
class MeshOutline : public Component {
  COMPONENT(MeshOutline, Component)

  bool HasVisibleLine() const { return mode != OutlineMode::OutlineHidden && mode != OutlineMode::SilhouetteOnly; }
  bool HasHiddenLine() const { return mode != OutlineMode::OutlineVisible && !HasSilhouette(); }
  bool HasSilhouette() const;
  Color HiddenColor() const { return IsTwoColored() ? secondColor : color; }
  float HiddenWidth() const { return IsTwoColored() ? secondWidth : width; }

  void Describe(Fields& f) override { FIELDS(f, mode, color, width, secondColor, secondWidth); }

  OutlineMode mode = OutlineMode::OutlineAll;
  Color color = Color::White(), secondColor = Color::White();
  float width = 2, secondWidth = 2;

 private:
  bool IsTwoColored() const { return mode >= OutlineMode::VisibleAndHiddenOutline; }
};
