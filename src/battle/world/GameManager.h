#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/modes/GameRuleParameter.h"
#include "framework/core/shell/SingletonBehaviour.h"
#include "game/definitions/enums/MissionEnums.h"
#include "net/eServerResult.h"

class EventStageData;
class GameItemData;
class GameRule;
class IMissionTableData;
class PluginUtility;
class RandomBoxTableData;
class SubStageTableData;
class UIList_EntitySlot;
class UIList_Slot_Actor;
class UIList_Slot_Item;
class UIList_Slot_ItemEquip;
class UIList_Slot_ItemRune;
struct ServerData_AIPvPUserState;
struct ServerData_Item;
struct ServerData_Item_Equip;
struct ServerData_Item_Rune;
struct ServerData_PvPUserState;

/// Switches the application between game modes, and carries the few services that must outlive every scene.
class GameManager : public Qv::SingletonBehaviour<GameManager> {
  COMPONENT(GameManager, Qv::SingletonBehaviour<GameManager>)

  using Concentrates = std::vector<std::string>;
  using ResultCallback = Callback<eServerResult::e>;
  using RuleCallback = Callback<Ref<GameRule>>;

  /// A mission that has reached its target and waits to be announced.
  struct MissionNotificateData {
    std::string tid;
    std::string nameTid;
    eMissionCategory::e category{};
    std::string battlePassTid;
    /// The mission itself, so that its line can be written again in another language.
    Ptr<IMissionTableData> mission;
  };

  /// The mode that was asked for last, from the moment its change begins.
  eGameRuleType::e RuleType() const { return _ruleType; }
  eGameRuleType::e PrevRuleType() const { return _prevRuleType; }
  /// A play request is on its way or a change is under way. Meanwhile every further start is dropped.
  bool IsChanging() const { return beChangeing || _playRequestPending; }

  // Each battle start asks the server first, and tells its callback the result before anything changes.
  void GameModeChange_Lobby(Ptr<GameRuleParameter_Lobby> pParam, RuleCallback pOnComplete = nullptr);
  void GameModeChange_Scenario(int nMainStage, int nSubStage, eDifficulty::e eDiff, bool bIsNuclearMode,
                               Concentrates vConcentrates, Ptr<UserData> pFriendUser);
  void GameModeChange_HuntMode(Ptr<SubStageTableData> pStage, Concentrates vConcentrates, Ptr<UserData> pFriendUser,
                               ResultCallback pOnResult);
  void GameModeChange_Daily(eDifficulty::e eDiff, eWeekType::e eWeek, int nStageGroup, int nRound,
                            Concentrates vConcentrates, Ptr<UserData> pFriendUser, ResultCallback pCallback);
  void GameModeChange_PvPArena(Ptr<ServerData_PvPUserState> pTarget, ResultCallback pCallback);
  void GameModeChange_PvPAIArena(Ptr<ServerData_AIPvPUserState> pTarget, ResultCallback pCallback);
  void GameModeChange_CharacterPreview(std::string szActorTid);
  void GameModeChange_Event(int nStageIndex, std::string szDungeonTid, Concentrates vConcentrates,
                            Ptr<UserData> pFriendUser, ResultCallback pCallback);
  void GameModeChange_Raid(std::string raidTid, std::string stageTid, bool useTicket, Ptr<ServerData_PvPSquad> squad,
                           ResultCallback pCallback);
  void GameModeChange_TimeAttack(std::string pTimeAttackTid, eDifficulty::e pChallDifficulty,
                                 std::vector<Ptr<ServerData_Actor_Client>> pSquadData, ResultCallback pCallback);
  void GameModeChange_IdleMode(std::string pIdleStageTid, ResultCallback pCallback);
  void GameModeChange_ClanBattle(std::string pIdleStageTid, bool useTicket, ResultCallback pCallback);
  /// Unloads the level, changes the scene and starts the rule, without asking the server.
  void GameModeChange(eGameRuleType::e eModeType, Ptr<GameRuleParameter> pParam, RuleCallback pOnComplete);
  void RequestUseUserFriendCharacter(const Ptr<UserData>& pFriendUser);
  void ChangeSceneToTitle();
  /// Ends the running mode and any change under way, for whoever is about to send the player back to the start.
  void AbandonMode();

  void AddMissionNotification(const Ptr<IMissionTableData>& pMission);
  /// In the order of arrival. Whoever shows one removes it.
  std::vector<MissionNotificateData>& Notification() { return _notification; }
  bool IsInTutorial() const { return _isInTutorial; }
  void SetIsInTutorial(bool inTutorial) { _isInTutorial = inTutorial; }
  /// The tutorial lasts until a stage of the first episode has been cleared.
  void RefreshIsInTutorial();
  bool IsPlayOnceIntroMovie() const { return _isPlayOnceIntroMovie; }
  void SetIsPlayOnceIntroMovie(bool played) { _isPlayOnceIntroMovie = played; }
  /// "id|nickname", or empty until the player has a nickname.
  static std::string GetUserInfo();
  void InitializePlugIn(std::string_view plugName);

  // The popups that tell about a character or an item. The simple forms only show, and offer no action.
  static void OnShowCommonInfo(Ptr<ServerData_Actor_Client> pActor);
  static void OnShowCommonInfo(Ptr<RandomBoxTableData> pBox);
  static void OnShowCommonInfo(Ptr<GameItemData> pItem);
  static void OnShowCommonInfo(Ptr<ServerData_Item> pItem);
  static void OnShowCommonInfo(Ptr<ServerData_Item_Equip> pEquip);
  static void OnShowCommonInfo(Ptr<ServerData_Item_Rune> pRune);
  static void OnShowCommonInfo(eMoneyType::e eType, int64_t nAmount);
  static void OnShowCommonInfo_TimeAttack(Ptr<ServerData_Actor_Client> pActor, const std::string& szTimeAttackTid);
  static void OnShowCommonInfoWithNoDropInfo(Ptr<ServerData_Item> pItem);
  static void OnShowCommonInfoSelectUse(Ptr<ServerData_Item> pItem);
  static void OnShowCommonInfoSimple(Ptr<ServerData_Item_Equip> pEquip);
  static void OnShowCommonInfoSimple(Ptr<ServerData_Item_Rune> pRune);
  static void OnShowSimpleInfo(Ptr<ServerData_Actor_Client> pActor);
  static void OnShowSimpleInfo(Ptr<GameItemData> pItem) { OnShowCommonInfo(std::move(pItem)); }
  static void OnShowSimpleInfo(Ptr<ServerData_Item_Equip> pEquip) { OnShowCommonInfoSimple(std::move(pEquip)); }
  static void OnShowSimpleInfo(Ptr<ServerData_Item_Rune> pRune) { OnShowCommonInfoSimple(std::move(pRune)); }

  // The same for what a slot shows.
  static void OnShowCommonInfo(Ref<UIList_EntitySlot> pSlot);
  static void OnShowCommonInfo(Ref<UIList_Slot_Actor> pSlot);
  static void OnShowCommonInfo(Ref<UIList_Slot_Item> pSlot);
  static void OnShowCommonInfo(Ref<UIList_Slot_ItemEquip> pSlot);
  static void OnShowCommonInfo(Ref<UIList_Slot_ItemRune> pSlot);
  static void OnShowCommonInfoWithNoDropInfo(Ref<UIList_Slot_Item> pSlot);
  static void OnShowCommonInfoSimple(Ref<UIList_Slot_ItemEquip> pSlot);
  static void OnShowCommonInfoSimple(Ref<UIList_Slot_ItemRune> pSlot);
  static void OnShowSimpleInfo(Ref<UIList_Slot_Actor> pSlot);
  static void OnShowSimpleInfo(Ref<UIList_Slot_Item> pSlot);
  static void OnShowSimpleInfo(Ref<UIList_Slot_ItemEquip> pSlot);
  static void OnShowSimpleInfo(Ref<UIList_Slot_ItemRune> pSlot);

  // Each offers more sweeps first when today's are used up.
  static void OpenSweepPopup(Ptr<SubStageTableData> pStage, int nMainStage, int nSubStage, eDifficulty::e eDiff,
                             Callback<> pOnSweepResult);
  static void OpenSweepPopup(Ptr<SubStageTableData> pStage, eWeekType::e eWeek, eDifficulty::e eDiff, int nStageGroup,
                             int nRound, Callback<> pOnSweepResult);
  static void OpenSweepPopup(Ptr<EventStageData> pStage, Ptr<EventDungeonData> pDungeonData, Callback<> pOnSweepResult);
  static void CheckSweepTicket(Callback<> pShowPopup);

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

 private:
  /// Sends a play request through `send`, and on success logs `startLine` and starts the battle.
  void RequestBattle(Ptr<GameRuleParameter> param, std::string startLine, ResultCallback onResult,
                     const std::function<void(ResultCallback)>& send);
  Routine ChangeMode(eGameRuleType::e type, std::string scene, Ptr<GameRuleParameter> param, RuleCallback onComplete);
  Routine UIPopupAutoResolution();

  eGameRuleType::e _ruleType = eGameRuleType::GameTitle;
  eGameRuleType::e _prevRuleType = eGameRuleType::GameTitle;
  bool beChangeing = false;
  bool _playRequestPending = false;
  RoutineHandle _modeChange;

  std::vector<MissionNotificateData> _notification;
  bool _isInTutorial = false;
  bool _isPlayOnceIntroMovie = false;
  int m_screenW = 0;
  int m_screenH = 0;
  Ptr<PluginUtility> _pluginInstance;
  std::string _userInfo;
};
