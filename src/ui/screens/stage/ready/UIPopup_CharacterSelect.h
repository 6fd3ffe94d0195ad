#pragma once

#include <string>
#include <vector>

#include "base/Color.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/CombatEnums.h"
#include "game/definitions/enums/SystemEnums.h"
#include "ui/widgets/rewards/RewardSlotGrid.h"

class EventStageData;
class SubStageTableData;
class UIElement_ActiveBuffItem;
class UIElement_MoneyViewer;
class UIElement_SquadView;
class UIList_EntitySlot;
class UIList_Slot_Actor;
class UIList_Slot_Item;
class UIList_Slot_ItemEquip;
class UIList_Slot_ItemRune;
class UserData;
struct DropItemInfo;

/// The last stop before a battle: the stage, the squad and the striker. It only reports the player's decision, and its
/// opener starts the battle.
class UIPopup_CharacterSelect : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterSelect, Qv::UIPopup)

  /// Whether to start, the concentrates, and the striker if there is one.
  using StartCallback = Callback<bool, std::vector<std::string>, Ptr<UserData>>;

  virtual void SetStageData(Ptr<SubStageTableData> pStageData, eGameRuleType::e eCurRuleType, StartCallback pCallback,
                            Callback<> pClickSweep);
  virtual void SetStageData(const std::string& szEventDunegeonTid, Ptr<EventStageData> pStageData,
                            StartCallback pCallback, Callback<> pClickSweep);
  void ShowActiveBuff();
  void OnClickClose();
  /// Whether the stage before this one has been cleared.
  static bool CheckFirstClear(const Ptr<SubStageTableData>& pStage);

  Ref<Button> Btn_Start() const { return _btn_Start; }
  Ref<Button> Btn_Sweep() const { return _btn_Sweep; }
  Ref<Button> Btn_Sweep_Lock() const { return _btn_Sweep_Lock; }

  void Describe(Fields& f) override;
  void OnEnable() override { ShowActiveBuff(); }

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnOpenComplete() override;
  void OnClose() override;

  virtual void OnRefreshSquad();
  virtual void OnFriendSelectComplete(Ptr<UserData> pFriendUser);
  virtual void OnClickStart();
  virtual void StartGame();

  Ptr<SubStageTableData> _curStageData;
  StartCallback _callback;
  Callback<> _sweepCallback;
  Ptr<UserData> _friendUser;
  eGameRuleType::e _curRuleType = eGameRuleType::Max;
  Ref<UIElement_SquadView> _squadViewer;

  // Steps of the set-up that the forms of other modes share.
  void ShowBoss();
  void ShowEnemyElements();
  void SetTeamOverall();
  void ShowScenery();
  Ref<Text> StageText() const { return _stage; }
  Ref<Text> BossName() const { return _bossName; }
  Ref<Text> RecommendedPower() const { return _text_Recommend_Overall; }

 private:
  std::string Title() const;
  void ShowKeeper();
  void RefreshEnterCost();
  void RefreshStriker();
  bool CanSweep() const;
  void AllowSweep(bool allowed);

  void ShowRewards();
  void ShowFixedRewards();
  void ShowRewardWell();
  void SetDropSlot();
  void FirstPlaySetDropSlot();
  void ShowItemDrops(const std::vector<Ptr<DropItemInfo>>& drops);
  void ShowBoxDrops(const std::vector<Ptr<DropItemInfo>>& boxes);

  void OnClickSweep();
  void OnClickSweepLock();
  void OnClickStriker();
  void OnClickStageRankInfo();
  void OnClickElementChainInfo();

  Ref<Text> _stage;
  Ref<SceneObject> _icon_Nuclear;
  Ref<Button> _btn_Start;
  Ref<Toggle> m_toggle_Repeat;
  Ref<UIElement_MoneyViewer> _btn_Start_Cost;
  Ref<SceneObject> _btn_Start_CostRoot;
  Ref<Text> _btn_Start_Cost_Dest;
  Color _color_Enough = Color::White(), _color_NotEnough = Color::White();
  Ref<Button> _btn_StageRankInfo;
  Ref<Text> _text_Recommend_Overall, _text_Team_Overall;
  Ref<Image> _teamOverallColorChanges;
  Color _text_TeamOverall_Positive = Color::White(), _text_TeamOverall_Negative = Color::White();
  Ref<Image> _scenery, _boss, _bossElement;
  Ref<Text> _bossName;
  /// The boss that keeps every stage of a mode whose rows name no Warden, as the hunt's Diver does: its name's key
  /// and its picture. Without them such a stage shows no boss.
  std::string _keeperName;
  Ptr<Sprite> _keeperPicture;
  Ref<SceneObject> _synastryRoot;
  std::vector<Ref<DiamondGraph>> _synastryGraphs;
  std::vector<Ref<Text>> _synastryTexts;
  Ref<Button> _button_elementChainInfo;
  Ref<UIElement_MoneyViewer> _moneyViewer_Silver, _moneyViewer_Cash;
  Ref<SceneObject> _root_Exp;
  Ref<Text> _moneyViewer_Exp, m_rewardListText;
  Ref<UIList_Slot_Actor> _root_Striker;
  Ref<Button> _root_Striker_None;
  Ref<Text> _striker_UserName, _striker_UserLevel, _striker_Point;
  /// Holds the three texts above.
  Ref<SceneObject> _strikerCaption;
  Ref<Button> _btn_Sweep, _btn_Sweep_Lock;
  Ref<SceneObject> m_buffItemObj;
  Ref<UIElement_ActiveBuffItem> m_activeBuffItem;

  /// The drops that the stage may give.
  RewardSlotGrid _drops;
  /// False while the toast about the locked sweep is showing.
  bool m_canTouchSweep = true;
};
