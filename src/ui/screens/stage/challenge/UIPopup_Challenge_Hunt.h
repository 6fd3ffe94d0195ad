#pragma once

#include "framework/core/util/LocalObjectPool.h"
#include "ui/lobby/menu/PopupButtons.h"

class SubStageTableData;
class UIList_SubStage;

/// The hunt: a window of the lighthouse's floors around the player's progress, the time to the daily reset and the
/// hunt's rules. The current floor opens its squad screen, and later ones show their rewards. A rule that opens it
/// again may name a floor.
class UIPopup_Challenge_Hunt : public UIPopupEventer {
  COMPONENT(UIPopup_Challenge_Hunt, UIPopupEventer)

  static inline int LIST_ITEM_COUNT_CLEARED = 1;
  static inline int LIST_ITEM_COUNT_UNCLEARED = 8;

  void OnClickStage(bool bNuclear, Ptr<SubStageTableData> pStage);
  void OnClickStage(bool bNuclear, int nIndex, bool bResetSelection);
  void OnClickRewardInfo(bool bNuclear, Ptr<SubStageTableData> pStage);
  void PanelDetailOnOff(bool bOn) {}
  void SetUICommand(const std::string& szCommand) override;
  /// The stage index that the row at `row` shows, for a progress of `progress`.
  static int StageIndexOfRow(int row, int progress);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnOpenComplete() override;
  void OnTextSetting() override { ShowFloors(); }
  void OnCloseComplete() override;
  void OnLateFrame() override;

 private:
  void ShowFloors();

  Ref<RectTransform> _listRoot;
  Ref<UIList_SubStage> _listInstance;
  Qv::LocalObjectPool<UIList_SubStage> _objectPool;
  Ref<Text> _leastTime, _subject;
  Ref<SceneObject> _panel_Detail;
  Ref<Button> _button_Detail_Open, _button_Detail_Close;
  Ref<Text> _text_Detail_Subject, _text_Detail_Desc;
};
