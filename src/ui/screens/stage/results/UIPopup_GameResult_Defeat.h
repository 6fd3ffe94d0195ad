#pragma once

#include "ui/screens/stage/results/UIPopup_GameResult_Ending.h"

class Text;
class UIList_EntitySlot;

/// The result screen of a lost battle, with ways to grow stronger.
class UIPopup_GameResult_Defeat : public UIPopup_GameResult_Ending {
  COMPONENT(UIPopup_GameResult_Defeat, UIPopup_GameResult_Ending)

  /// A stage. Only idle mode offers another try, whatever `bContinueEnable` says.
  void Init(bool bContinueEnable, ResultCallback pCallback, eStageType::e eType, Ptr<SubStageTableData> pStage);
  /// The league.
  void Init(int nRatingChange, int nPvPPoint, bool bContinueEnable, ResultCallback pCallback);
  /// The arena.
  void Init(int nPvPPoint, bool bContinueEnable, ResultCallback pCallback);
  void SetRewardPVPPoint(int nPoint);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnUnblocked() override;

 private:
  void OnClickCharacter() { Leave(eGameContinueParam::ShowPopup_Char); }
  void OnClickStore() { Leave(eGameContinueParam::ShowPopup_Store); }

  Ref<Button> _btn_Character, _btn_Store;
  Ref<SceneObject> _TipPanel, _ELOPanel;
  Ref<Text> _currentELO, _decreaseELO;
  Ref<UIList_EntitySlot> _rewardSlot;
};

/// The result screen of a drawn match.
class UIPopup_GameResult_Draw : public UIPopup_GameResult_Ending {
  COMPONENT(UIPopup_GameResult_Draw, UIPopup_GameResult_Ending)

  /// The league.
  void Init(int nRatingChange, int nPvPPoint, ResultCallback pCallback);
  /// The arena.
  void Init(int nPvPPoint, ResultCallback pCallback);
  void SetRewardPVPPoint(int nPoint);

  void Describe(Fields& f) override;

 private:
  Ref<SceneObject> _ELOPanel;
  Ref<Text> _currentELO;
  Ref<UIList_EntitySlot> _rewardSlot;
};
