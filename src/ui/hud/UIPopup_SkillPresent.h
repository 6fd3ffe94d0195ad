#pragma once

#include "base/Color.h"
#include "framework/presentation/popup/UIPopup.h"

class Hole;
class HoleLayer;
class ParticleSystem;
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
  /// Takes the colour of the character's element.
  Ref<Image> _band;
};

/// Part of a cut-in: lets its band stand for the shade under it as well while nothing above fades the band, so that
/// the driver blends one layer there rather than two. The shade leaves a hole where the band lies, and the band takes
/// the colour that the shade and the band blended over each other give.
class SkillCutInBand : public Component {
  COMPONENT(SkillCutInBand, Component)

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override { Merge(); }
  void OnLateFrame() override { Merge(); }
  void OnDisable() override;

 private:
  void Merge();

  Ref<HoleLayer> _shade;
  /// Lies over the whole band.
  Ref<Hole> _bandHole;
  Ref<Image> _bandPlate;
  /// The band's own colour, as it was made.
  Color _plateColor;
};
