#pragma once

#include "base/Event.h"
#include "base/Routine.h"
#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

class BattlePassData;
class UIElement_BattlePassMission;
class UIElement_MoneyViewer;
class UIElement_PopupHelp;
class UIElement_RedDot_BattlePass;
class UiElement_BattlePassItem;
struct ServerData_CoreData;
struct ServerResponse_RandomBox;

/// One battle pass: its free and paid tracks side by side, the way to the next step, its missions, and the purchase
/// of the paid track and of levels. It always shows the level that the player is on; the player's state of the pass
/// is kept under its first level.
class UIPopup_BattlePass : public Qv::UIPopup {
  COMPONENT(UIPopup_BattlePass, Qv::UIPopup)

  /// Raised when the points of a pass mission have been claimed.
  static inline Event<> MissionRecieveAction;

  /// Takes the pass's first level.
  void Init(Ptr<BattlePassData> pPass);

  void Describe(Fields& f) override;
  void OnDisable() override;
  void OnFixedStep() override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;
  void OnOpenComplete() override;
  void OnTextSetting() override;

 private:
  Ptr<BattlePassData> ProgressLevel() const;
  bool HasMissions() const;
  bool HasMissionIdList() const;
  void SetUI();
  void OnClickCompensation();
  void OnClickMission();
  void RefreshCompensation();
  void SlotRefresh();
  void CommonRefresh();
  void SetScrollPosition();
  void PurchasePass();
  void PurchaseLevelUP();
  void Buy(eCostType::e costType, int cost, const std::string& textKey, const std::string& productSuffix,
           Callback<> pay);
  void OnClickReceiveAll();
  Routine ReceiveAll();
  void OnReward(Ptr<ServerResponse_RandomBox> reply);
  void FinishReceiveAll();
  void OnMissionReceived();

  Ref<SceneObject> particle;
  Ref<Text> battlePassName;
  Ref<ScrollBar> scrollBar_Compensation;
  Ref<Image> passTitleImg;
  std::vector<Ref<Image>> saleImageList;
  Ref<SceneObject> compensation;
  Ref<UIElement_BattlePassMission> mission;
  Ref<RectTransform> progressRoot;
  Ref<Text> progressTxt, nextProgressCnt;
  /// The caption of the next step with its value, hidden when no step is left.
  Ref<SceneObject> nextProgressRow;
  Ref<Image> progressBar;
  Ref<Button> passPurchaseBtn;
  Ref<SceneObject> passPurchaseBack, passPurchaseGuide;
  Ref<Button> passLevelUpBtn, m_button_ReceiveAll, compensationBtn, missionBtn;
  /// The strip of the two tabs, hidden when neither is.
  Ref<SceneObject> tabs;
  Ref<Text> remainTime;
  Ref<SceneObject> remainTimeRow;
  Ref<UiElement_BattlePassItem> freeRewardSlot, cashRewardSlot;
  Ref<RectTransform> freeRewardContent, cashRewardContent;
  Ref<UIElement_MoneyViewer> purchaseCashViewer, levelUpViewer;
  Ref<UIElement_RedDot_BattlePass> dailyRedDot, weeklyRedDot, seasonRedDot, missionRedDot, compensationRedDot;
  Ref<UIElement_PopupHelp> battlePassHelp;

  Ptr<BattlePassData> firstBattlePassData;
  Qv::LocalObjectPool<UiElement_BattlePassItem> freeRewardList, cashRewardList;
  Event<int, int, bool> freeItemRefresh, cashItemRefresh;
  Callback<Ptr<ServerResponse_RandomBox>> OnResponeReward;
  RoutineHandle m_receiveAll;
  std::vector<Ptr<ServerData_CoreData>> m_responseList;
  bool m_isClickReceiveAll = false;
  bool m_isReceiveAll = false;
  /// Claims of the running receive-all that wait for their reply.
  int _claimsInFlight = 0;
};
