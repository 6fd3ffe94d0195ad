#pragma once

#include <vector>

#include "engine/scene/Component.h"

class GameActor;
class Image;
class SkillTableData;
class Text;
namespace Qv {
class TweenBase;
}

/// The cut-in of one ultimate skill in a duel: who cast it and its name, until its tween ends.
class UIElement_PvPUltimateSkillCast : public Component {
  COMPONENT(UIElement_PvPUltimateSkillCast, Component)

  void Describe(Fields& f) override;
  void Set(const Ptr<class ActorTableData>& pCharacter, const Ptr<SkillTableData>& pSkill);

 protected:
  void OnWake() override;

 private:
  Ref<Image> _tagImage;
  Ref<Text> _skillName;
  Ref<Qv::TweenBase> _tween;
};

/// The top bar of a duel: the time left, both teams' names and hit points, and the ultimate skills as they are cast.
class UIElement_PVPState : public Component {
  COMPONENT(UIElement_PVPState, Component)

  void Describe(Fields& f) override;

  /// The summed hit points of the team, a fallen character counting as none.
  static void UpdateTeamState(const std::vector<Ref<GameActor>>& actors, Ref<Text> value, Ref<Image> fill);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnFixedStep() override;

 private:
  void OnUltimateSkillCasted(Ref<GameActor> pActor, Ptr<SkillTableData> pSkill);
  void HideCasts();

  Ref<Text> _gameTime, _myTeamName, _opTeamName, _myTeamHPValue, _opTeamHPValue;
  Ref<Image> _myTeamHPSlider, _opTeamHPSlider;
  std::vector<Ref<UIElement_PvPUltimateSkillCast>> _myTeamCast, _oppoTeamCast;
  float lastTime = -1;
  float curTime = -1;
  float _fTotalTime = -1;
};
