#pragma once

#include "base/Color.h"
#include "engine/ui/graphics/Graphic.h"
#include "framework/presentation/popup/UIPopup.h"

class Hole;
class HoleLayer;
class ParticleSystem;
class SkillCutInPlate;
class SkillDirectTableData;

/// Shows a skill's cut-in while game time stands still, and closes when that has run.
class UIPopup_SkillPresent : public Qv::UIPopup {
  COMPONENT(UIPopup_SkillPresent, Qv::UIPopup)

  void Init(Ptr<SkillDirectTableData> pSkill, Callback<> pOnClose);

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void DropEffect();
  Routine CloseAfter(float seconds);

  Callback<> _onClose;
  Ref<ParticleSystem> _pEffect;
};

/// Part of a cut-in: shows the illustration of the character that the player steers.
class SkillCutInPortrait : public Component {
  COMPONENT(SkillCutInPortrait, Component)

  void Describe(Fields& f) override;
  void OnEnable() override;

 private:
  Ref<Image> _illust;
  Ref<Text> _name;
  /// Its glow takes the colour of the character's element.
  Ref<SkillCutInPlate> _band;
};

/// A cut-in's band: a block of its colour with a glow of another rising from its lower edge, transparent at the top,
/// six tenths at the middle and whole at the bottom, over a colour that lies under the whole band, if any. It draws
/// what the glow as a picture over the block over that colour would show, as one layer, so that the driver blends each
/// of its pixels once rather than once a layer. What fades the band fades its block and glow, not the colour under it.
class SkillCutInPlate final : public Graphic {
  COMPONENT(SkillCutInPlate, Graphic)

  void SetGlow(Color glow) { _glow = glow; }
  void SetUnder(Color under) { _under = under; }

  void Describe(Fields& f) override;
  void Draw(Painter& painter) override;

 private:
  Color _glow = Color::White(), _under = Color::Clear();
};

/// Part of a cut-in: lets its band stand for the shade under it as well while the shade shows whole, so that the
/// driver blends one layer there rather than two. The shade leaves a hole where the band lies, and the band draws the
/// shade's colour under itself.
class SkillCutInBand : public Component {
  COMPONENT(SkillCutInBand, Component)

  void Describe(Fields& f) override;
  void OnEnable() override { Merge(); }
  void OnLateFrame() override { Merge(); }
  void OnDisable() override;

 private:
  void Merge();

  Ref<HoleLayer> _shade;
  /// Lies over the whole band.
  Ref<Hole> _bandHole;
  Ref<SkillCutInPlate> _bandPlate;
};
