#pragma once

#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "ui/widgets/stages/UIList_Stage.h"

/// A stage of an event's dungeon.
class UIList_SubStage_Event : public UIList_SubStage {
  COMPONENT(UIList_SubStage_Event, UIList_SubStage)

  using Base::Init;
  void Init(Ptr<SubStageTableData> pSubStage, bool bTicket, int nTicket, bool clear);

  void Describe(Fields& f) override;

 private:
  Ref<Image> _background;
  Ref<Text> _difficultyText;
  Ref<SceneObject> _root_Ticket;
  Ref<Text> _ticket;
  std::vector<Color> _color_Difficulty;
  Ref<SceneObject> _clearObj;
};

/// A level of the hunt. The frame of the current one blinks.
class UIList_SubStage_Hunt : public UIList_SubStage {
  COMPONENT(UIList_SubStage_Hunt, UIList_SubStage)

  ENUM(CHALLENGEHUNTSTATE, WAIT, SELECT, CLEAR);

  void Init(Ptr<SubStageTableData> pSubStage, eGameRuleType::e eRuleType) override;
  /// Mirrors the row for the right-hand side of the ladder.
  void SetDataAngle(bool bLeft);
  void SetData(CHALLENGEHUNTSTATE eState);

  void Describe(Fields& f) override;
  void OnFrame() override;

 private:
  Ref<Image> _background;
  std::vector<Ref<Image>> _icon;
  Ref<SceneObject> _select;
  Ref<Image> _selectImg;
  Ref<SceneObject> _clear, _block, _waitBlock;
  Ref<Text> _round, _bossName;
  /// Alpha for each frame.
  float _selectEffSpeed = 0.03f;
  std::vector<Ptr<Sprite>> _sprite_ClearState;
  CHALLENGEHUNTSTATE _eState = CHALLENGEHUNTSTATE::WAIT;
  bool isalphaUp = false;
};

/// A stage of the idle mode, open once the one before it has been played.
class UIList_SubStage_IdleMode : public UIList_SubStage {
  COMPONENT(UIList_SubStage_IdleMode, UIList_SubStage)

  void Init(Ptr<SubStageTableData> pSubStage, eGameRuleType::e eRuleType) override;
  void StagePlayEnable(bool bEnable, bool bShaded);

  void Describe(Fields& f) override;

 private:
  Ref<Image> _icon;
  Ref<SceneObject> _rewardNameBg;
  Ref<Text> _rewardCount;
  Ref<Image> _shade;
};

/// One difficulty of a daily dungeon.
class UIElement_SubStage_Daily : public UIList_SubStage {
  COMPONENT(UIElement_SubStage_Daily, UIList_SubStage)

  /// The stage is a `SubStageTableData_Daily`.
  void Init(Ptr<SubStageTableData> pSubStage, eGameRuleType::e eRuleType) override;
  void StagePlayEnable(bool bEnable, bool bShaded);

  void Describe(Fields& f) override;

 private:
  Ref<Text> _day;
  Ref<Image> _icon;
  Ref<Text> _rewardName;
  Ref<Image> _shade;
  Ref<Text> _difficulty_Index;
  Ref<Image> _difficulty_Bg;
  std::vector<Color> _color_Difficulty;
};

/// The stages of one daily dungeon, in a grid.
class UIList_SubStage_Daily : public Component {
  COMPONENT(UIList_SubStage_Daily, Component)

  static constexpr float CONSTRAINTCOUNT_PER_HEIGHT = 345;

  /// Comes first; then `Init` for each stage.
  void StagePoolSet(int subStageCount);
  void Init(Ptr<SubStageTableData_Daily> stageData, int subStageIndex);
  void OnClickStage(bool bNuclearMode, Ptr<SubStageTableData> pData);

  void Describe(Fields& f) override;

 private:
  Ref<UIElement_SubStage_Daily> m_stage;
  Ref<RectTransform> m_content, m_rect;
  Ref<GridLayout> m_gridLayOutGroup;
  Ref<Text> m_stageName;
  Qv::LocalObjectPool<UIElement_SubStage_Daily> m_objectPool_Daily;
};
