#pragma once

#include <vector>

#include "base/Color.h"
#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/MainStageTableData.h"

namespace Qv {
class UIEventer_MovableDragHandler;
}

/// One round on the scenario map, with its rank, its nuclear version and the way to the next round.
class UIElement_StageInfo : public Component {
  COMPONENT(UIElement_StageInfo, Component)

  /// Hides the node when there is no such round.
  void Init(eDifficulty::e eDiff, int nMainStage, int nSubStage, Callback<Vector2> pOnQuickDrag);
  void OnClickButton();
  void OnClickNuclear();
  /// Says which round opens it.
  void OnClickLocked();
  virtual void CallCharacterSelectUI(bool bNuclearMode);

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  struct Progress {
    StageUnlock gate{.rank = eGameClearRank::S};
    bool hasNext = true;
    bool nextCleared = false;
  };

  Progress ProgressAround(const SubStageTableData& stage) const;
  Color DifficultyColor() const;
  void ShowRank(eGameClearRank::e rank);
  void ShowBoss(const Ptr<ActorTableData_PC>& boss);
  void OnFastDrag(Vector2 direction) { _onQuickDrag(direction); }
  void OnClickName();

  Ref<Button> _button;
  /// Over the button while the round is locked.
  Ref<Button> _lockedButton;
  /// The round's name below the button, which answers a tap as the button and the lock above it do.
  Ref<Button> _nameButton;
  Ref<Qv::UIEventer_MovableDragHandler> _quickDragHandler;
  std::vector<Ref<SceneObject>> _root_currentStage, _root_Boss;
  Ref<SceneObject> _root_RewardItem;
  Ref<Image> _bossIllust;
  Ref<Text> _stageIndex, _stageIndexOutline;
  Color _stageDiffColor_Nrml = Color::White(), _stageDiffColor_Hard = Color::White(),
        _stageDiffColor_Hell = Color::White();
  Ref<Text> _stageName;
  /// The label's outline, while the round is open and while it is locked.
  Color _color_StageCleared = Color::White(), _color_StageNotClear = Color::White();
  Ref<Image> _clearRank;
  Ref<Button> _btn_Nuclear;
  Ref<SceneObject> _nuclearImageRotTarget, _nuclearRoot;
  std::vector<Ref<Button>> _nuclearStates;
  Ref<SceneObject> _nuclearActiveMark, _nuclearClearMark;
  Ref<SceneObject> _stageLinkRoot;
  std::vector<Ref<Button>> _nextStageLink;
  Ref<Button> _prevClearLink;

  int _mainStage = 0, _subStage = 0;
  StageUnlock _gate;
  eDifficulty::e _difficulty = eDifficulty::Max;
  Callback<Vector2> _onQuickDrag;
};
