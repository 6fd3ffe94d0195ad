/*
 * Declares a page that remembers which episode and difficulty it shows, so that it can redraw
 * itself without its owner.
 */
#pragma once

#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "game/content/stages/MainStageTableData.h"

class UIElement_StageInfo;

/// One episode's page of the scenario map. It follows the player's progress while it is enabled.
class UIElement_StageList : public Component {
  COMPONENT(UIElement_StageList, Component)

  void Init(eDifficulty::e eDiff, int nMainStageIndex, Callback<Vector2> pOnQuickDrag);
  void RefreshList();
  void SetShow(bool bShow) { _root->SetActive(bShow); }
  void OnClickSRankReward();
  // Calls the stored callback directly, so Init must have supplied it before a drag arrives.
  void OnFastDragEvent(Vector2 direction) { _onQuickDrag(direction); }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshLock(const MainStageTableData& episode);

  Ref<SceneObject> _root;
  Ref<Image> _colorGradeMask;
  // Indexed by difficulty, with the Normal entry as the fallback for those without a mask.
  std::vector<Ptr<Sprite>> _difficultyColorMask;
  Ref<Text> _episodeDest, _subjectDest;
  /// The last round comes first.
  std::vector<Ref<UIElement_StageInfo>> _stages;
  Ref<Button> _showSRankReward;
  Ref<SceneObject> _conditionGroup;
  Ref<Text> _conditionText;

  // A negative value means that Init has not run yet, and RefreshList then does nothing.
  int _currentMainStage = -1;
  // Looked up once in Init for the chosen episode and reused by each lock check.
  int _currentStageSeason = 0;
  eDifficulty::e _currentDifficulty = eDifficulty::Max;
  Callback<Vector2> _onQuickDrag;
};
