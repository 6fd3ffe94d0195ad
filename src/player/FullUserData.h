/*
 * Declares the whole player state with its getters, local setters, merges and requests. Data comes
 * in through the ParseServerUserData overloads, with private helpers for the parts, and goes out
 * as a snapshot that CreateFullUserData copies from the fields. The character list, the squads and
 * the head character share the same character objects, so characters have to be merged before ids
 * can be resolved to them. Some pointers start with an empty object and others start null, which
 * decides what may be dereferenced before the first merge.
 */
#pragma once

#include <optional>
#include <unordered_map>

#include "base/DateTime.h"
#include "game/definitions/enums/SystemEnums.h"
#include "player/UserData.h"
#include "player/records/ClientRecords.h"
#include "player/records/ContentUpdateRecords.h"
#include "player/records/ServerData_UserFull.h"
#include "player/records/ServiceRecords.h"
#include "startup/eStoreType.h"

class EventDungeonData;
class GameRule;
class StoreTableData_Product;
class SubStageTableData;
class UserDataFriendAndRequest;
struct FriendRequestProcessResult;
struct PlayerProgress;
struct IServerRequest;
struct IServerResponse;
struct ServerResponse_AcceptPost;
struct ServerResponse_Game;
struct ServerResponse_PlayResult;
struct ServerResponse_Purchase;
struct UserMessage;

/// The client's mirror of the logged-in player. The server has the last word: the state changes when a reply is merged,
/// and screens follow it through the events below. What the getters hand out is live and not for screens to change.
class FullUserData : public UserData {
 public:
  using ItemList = std::vector<Ptr<ServerData_Item>>;
  using StepMissions = Records<ServerData_MissionData_RewardTypeINT>;
  using PeriodMissions = Records<ServerData_MissionData_RewardTypeBOOL>;
  using ResultCallback = Callback<eServerResult::e>;
  /// Gets null when the call failed before an answer was read.
  template <class Response>
  using ReplyCallback = Callback<Ptr<Response>>;

  // They outlive any one login, and are raised in the middle of a merge, as each part is done.
  static inline Event<> onMoneyStateUpdated;
  static inline Event<> onInvenStateUpdated;
  // SetActorData and RemoveActorData raise it only when their bUpdateNow is true, so a caller that
  // changes many characters can pass false and raise it once at the end.
  static inline Event<> onActorListUpdated;
  // Both SetSquad overloads raise it on request. RemoveInSquad changes squads without raising it.
  static inline Event<> onSquadUpdated;
  static inline Event<> onMissionUpdated;
  static inline Event<> onPurchanseUpdated;
  static inline Event<> onPostUpdated;
  static inline Event<> onRuneUpdated;
  // The one event here that carries data, so its listeners take the messages as an argument and
  // need not look them up.
  static inline Event<Records<UserMessage>> onRaidInviteUpdated;

  FullUserData();
  // Raises no event and does not rebuild the snapshot, so screens and LastUserData go on showing
  // the old state until a merge or RefreshCreatedUserData follows.
  void AllClear();

  // The reference is to the member itself. Adding or removing a character while looping over it
  // can invalidate the loop, so copy the list first if the body may change it.
  const std::vector<Ptr<ServerData_Actor_Client>>& CharacterList() const { return _characterList; }
  // A place may hold null, which means that no squad is stored there. The position is the squad's
  // index and is the one that SetSquad takes.
  const std::vector<Ptr<UserSquadState>>& SquadState() const { return _squadState; }
  // Null until a state has been set, because the field starts without an object. The same goes for
  // Sig below.
  const Ptr<ServerData_SlotState>& SlotState() const { return _slotState; }
  const Ptr<ServerData_Sig>& Sig() const { return _sig; }
  const ItemList& ItemListMaterial() const { return _itemListMaterial; }
  // One record for each piece, found by its unique id, unlike the stack lists, which are searched
  // by kind and table id.
  const std::vector<Ptr<ServerData_Item_Equip>>& ItemListEquips() const { return _itemListEquips; }
  const std::vector<Ptr<ServerData_Item_Rune>>& ItemListRune() const { return _itemListRune; }
  const ItemList& ItemListCoupon() const { return _itemListCoupon; }
  const ItemList& ItemListBuffItem() const { return _itemListBuffItem; }
  const ItemList& ItemListTicketItem() const { return _itemListTicketItem; }
  const ItemList& ItemListEquipmentRefining() const { return _itemListEquipmentRefining; }
  const ItemList& ItemListSelectBox() const { return _itemListSelectBox; }
  const ItemList& ItemListCharacterPiece() const { return _itemListCharacterPiece; }
  // Starts as an empty object, so it can be read before the first merge, though its values mean
  // nothing until then.
  const Ptr<ServerData_Food>& FoodData() const { return _foodData; }
  // Has its rows from the moment of construction, filled with zeros after AllClear, so an index
  // that fits the stage tables can be read without waiting for a reply.
  const std::vector<Bytes>& ScenarioAccessable() const { return _scenarioAccessable; }
  const std::vector<Bytes>& ScenarioSRankReward() const { return _scenarioSRankReward; }
  const Ptr<ServerData_ContentUpdateByDate>& ContentUpdateByData() const { return _contentUpdateByDate; }
  // The leading colons are needed: inside this class the plain name means this method, which hides
  // the class of the same name.
  const Ptr<::UserDataFriendAndRequest>& UserDataFriendAndRequest() const { return _userDataFriendAndRequest; }
  const Records<ServerData_UserFriend>& SuggestedFriends() const { return _suggestedFriends; }
  const Ptr<ServerData_ContentHunt>& Challange_HuntMode() const { return _challange_HuntMode; }
  // A client-side wrapper: the part that goes to the server is its arenaInfo, copied into the
  // snapshot's arenaDungeonPlayCount.
  const Ptr<ServerData_ContentArena_Client>& Challange_Arena() const { return _challange_Arena; }
  const Ptr<ServerData_ClanBattleCount_Client>& Challange_Clan() const { return _challange_Clan; }
  // Not copied into the snapshot. The clan battle count there is taken from the arenaInfo of
  // Challange_Clan, so a change made here does not travel with a request.
  const Ptr<ServerData_ContentAIArena_Client>& Challange_ClanBattle() const { return _challange_ClanBattle; }
  // Its arenaInfo becomes arenaAI in the snapshot, while the play count beside it comes from
  // ArenaAIPlayCount.
  const Ptr<ServerData_ContentAIArena_Client>& Challange_AIArena() const { return _challange_AIArena; }
  // Also left out of the snapshot, whose timeAttackInfo comes from TimeAttackInfo.
  const Ptr<ServerData_ContentAIArena_Client>& Challenge_TimeAttack() const { return _challenge_TimeAttack; }
  const Ptr<ServerData_StageSweep>& StageSweep() const { return _stageSweep; }
  // Uses the stamina record's type, but it is a separate object from FoodData, and the two go into
  // different fields of the snapshot.
  const Ptr<ServerData_Food>& ArenaAIPlayCount() const { return _arenaAIPlayCount; }
  const Ptr<ServerData_WeeklyDungeon>& WeeklyStageState() const { return _weeklyStageState; }
  const Records<ServerData_RaidState>& RaidState() const { return _raidState; }
  const Ptr<ServerData_TimeAttackInfo>& TimeAttackInfo() const { return _timeAttackInfo; }
  const Ptr<ServerData_ClanAttackInfo>& ClanAttackInfo() const { return _clanAttackInfo; }
  const Ptr<ServerData_IdleModeState>& IdleModeState() const { return _idleModeState; }
  // Null until a history has been stored. Progress hands the same record to the rules of the
  // design tables, so those see a change at once, without a new snapshot.
  const Ptr<ServerData_Purchase>& LimitedItemPurchaseHistory() const { return _limitedItemPurchaseHistory; }
  const Ptr<ServerData_Purchase>& MonthlySubscribeRewardedDay() const { return _monthlySubscribeRewardedDay; }
  // May hold several records with the same id, because AddTodayFreeGachaHistory appends. Code that
  // looks for the last free draw has to allow for that and not stop at the first match.
  const Ptr<ServerData_PurchaseGacha>& TodayFreeGachaHistory() const { return _todayFreeGachaHistory; }
  const Records<ServerData_StoreDynamicItem>& StoreDynamicItem() const { return _storeDynamicItem; }
  const Ptr<ServerData_GachaMileage>& GachaMileage() const { return _gachaMileage; }
  const Ptr<ServerData_Property>& Property() const { return _property; }
  const Records<ServerData_GatchaLimitData>& GatchaLimitData() const { return _gatchaLimitData; }
  const Ptr<ServerData_FoodRechargeCount>& FoodRechargeCount() const { return _foodRechargeCount; }
  const Records<ServerData_BattlePassData>& BattlePassData() const { return _battlePassData; }
  /// The squad that the saved settings choose for battles, or null.
  Ptr<UserSquadState> CurrentSquardState() const;
  /// Whether the last borrowed character earned friendship points.
  bool UpdateFriendship() const { return _updateFriendship; }
  void SetUpdateFriendship(bool bEarned) { _updateFriendship = bEarned; }
  // Takes over the pointer and replaces the whole record, without an event and without a new
  // snapshot. Passing null empties the state.
  void SetSlotState(Ptr<ServerData_SlotState> pState) { _slotState = std::move(pState); }
  void SetSig(Ptr<ServerData_Sig> pSig) { _sig = std::move(pSig); }

  /// A view for the rules of the design tables.
  PlayerProgress Progress() const;

  // The snapshot that requests carry.
  /// As of the last merge.
  Ptr<ServerData_UserFull> LastUserData();
  // Builds a separate copy and leaves the stored one alone, so it can be called on a const object
  // and its result can be changed freely.
  Ptr<ServerData_UserFull> CreateFullUserData() const;
  /// Rebuilds the snapshot and tells the screens and badges.
  void RefreshCreatedUserData();
  // Puts a new object in place and does not write into the old one, so a request that still holds
  // the earlier snapshot keeps consistent data. Screens are not told; RefreshCreatedUserData does
  // both.
  void RefreshFullUserData() { _lastUserData = CreateFullUserData(); }

  // Local updates.
  void SetActorData(const Ptr<ServerData_Actor>& pActorData, bool bUpdateNow);
  // The squads keep their pointers to the character, and those keep it alive, so a caller that
  // removes a character for good also needs RemoveInSquad.
  void RemoveActorData(int64_t nUniqueID, bool bUpdateNow);
  // Passes the id by value, so the call stays sound even if the record given is the one being
  // dropped from the list. It always asks for the event.
  void RemoveActorData(const ServerData_Actor& pActorData) { RemoveActorData(pActorData.uniqueID, true); }
  // Looks the id up in the character list, so the characters have to be there first. If there is
  // no head character, the snapshot carries kNoID.
  void ParseServerHeadActorData(int64_t nUniqueID) { _headCharacter = GetActorData(nUniqueID); }
  // Replaces all squads at once and does nothing for an empty list. The overload below changes one
  // squad and leaves the others.
  void SetSquad(const Records<ServerData_Squard>& vSquad, bool bUpdateNow);
  void SetSquad(int nIndex, const std::vector<Ptr<ServerData_Actor_Client>>& vSquad, bool bUpdateNow);
  bool RemoveInSquad(int64_t nUniqueID);
  // Counts the points as used locally and leaves the snapshot alone, whereas FriendshipAdd
  // rebuilds it. Without a friendship record nothing is counted.
  void FriendshipUse(int iValue);
  // Takes the total first and the gain second. Both are plain ints, so the compiler does not
  // notice a swap; the first value is the one stored.
  void FriendshipAdd(int iTotal, int iValue);
  // Keeps one day for each id and creates the list if there is none yet. The snapshot shows it
  // after the next refresh.
  void AddMonthlySubscribeRewardedDay(const std::string& szTID, int nDay);
  void AddTodayFreeGachaHistory(const std::string& szTID, UtcMillis lTimeStamp);
  void SetAttendanceState(bool bHasNew) { _hasNewAttendanceData = bHasNew; }
  void SetMissionAndQuest_MainQuest();

  /// False, and nothing happens, within ten seconds of the last refresh.
  bool UpdateFriendList(Callback<> pcallback = nullptr);
  // Has no waiting time of its own here, unlike UpdateFriendList, so a call passes straight
  // through to the friend data.
  void UpdateFriendRequestList();
  void UpdateSuggestedFriends();
  void OnResponseGetSuggestedFriends(const Ptr<struct ServerResponse_GetSuggestedFriends>& pResponse);

  // Merging replies. What a reply leaves out stays as it is.
  using UserData::ParseServerUserData;
  // Declaring these overloads would hide those of the base class, which is why the using line
  // above brings them back in.
  void ParseServerUserData(const Ptr<ServerResponse_Game>& pResponse);
  /// For a purchase through an app store, whose rewards are added to the state.
  void ParseServerUserData(const Ptr<IServerRequest>& pRequest, const Ptr<ServerResponse_Purchase>& pResponse);
  void ParseServerUserData(const Ptr<IServerRequest>& pRequest, const Ptr<ServerResponse_AcceptPost>& pResponse);
  /// Adds rewards to the state; their stamina, though, is the new total.
  void ParseServerUserData(const Ptr<IServerRequest>& pRequest, const Ptr<ServerData_CoreData>& pRewardData,
                           bool bRefreshUserDataNow);
  void ParseServerUserPurchaseHistory(const Ptr<ServerData_Purchase>& pHistory);
  // Public along with the stamina and time attack merges below, so a reply that holds just one of
  // these parts can be merged without a full ServerResponse_Game.
  void ParsingMoneyState(const Ptr<ServerData_Money>& pMoney);
  void ParsingFoodState(const Ptr<ServerData_Food>& pFood);
  void ParsingTimeAttackInfo(const Ptr<ServerData_TimeAttackInfo>& pInfo);
  void ParsingContentUpdateByDate(const IServerResponse& pResponse);
  void ParsingMissionAchieved(const Ptr<ServerData_MissionAchieved>& vMissionAchieved);
  /// Every own character's live stats, in list order.
  void RefreshAllCharacterStats();
  void ParsingQuestProg_BattlePass(const Records<ServerData_QuestProgress>& vQuestProg);
  /// Announces a maintenance that is near, in the player's language.
  static void NoticeUpdateGlobal(UtcMillis maintenanceTimeMillis, const Records<ServerData_AppMessage>& pServerAppMsg);
  /// The level before a rise that waits for the result screen, once; otherwise -1.
  int NeedToShowAccountLevelUpPopup() { return std::exchange(prevAccLv, -1); }

  // Money.
  int64_t GetMoney(eMoneyType::e eType) const { return _moneyData->GetState(eType); }
  // Not const, unlike the overload for eMoneyType, so it cannot be called through a const
  // FullUserData.
  int64_t GetMoney(eCostType::e eType);
  /// `Max` gives the total.
  int64_t GetCash(eCashType::e eType = eCashType::Max) const;
  int GetFood();
  /// Offers a recharge when stamina is short.
  static bool CheckEnoughFood(const SubStageTableData& nowStageInfo);
  static void Popup_LackGood(eCostType::e eCost);

  // Characters and squads.
  Ptr<ServerData_Actor_Client> GetActorData(int64_t nUniqueID) const;
  // The same live object as GetActorData gives, seen as its base type for code that knows only
  // UserData.
  Ptr<ServerData_Actor> FindActorState(int64_t nUniqueID) const override { return GetActorData(nUniqueID); }
  std::vector<Ptr<ServerData_Actor>> GetSquad() const override;
  // The index from the saved settings goes through here for CurrentSquardState, and the result may
  // be null, so test it before use.
  Ptr<UserSquadState> GetSquad(int nIndex) const;
  bool IsInSquad(int64_t nUniqueID) const;
  bool SquadIsEmpty() const;
  StatBonuses GetFieldGuideBuffStat_Total() const override;
  Ptr<ServerData_FieldGuideBuff> GetFieldGuideBuff() const;

  // Items.
  Ptr<ServerData_Item> GetItemStateWithoutEquipments(const std::string& szTid) const;
  // For callers that already know the kind. Equipment and runes are left out because they are not
  // stacks: each piece has its own record and unique id.
  Ptr<ServerData_Item> GetItemStateWithoutEquipments(eItemType::e eType, const std::string& szTid) const;
  Ptr<ServerData_Item> GetMaterialItemState(const std::string& szTid) const {
    return FindStack(eItemType::MATERIAL, szTid);
  }
  // This getter and its neighbours differ only in the kind that they pass to FindStack. A new kind
  // that stacks needs its own list, a case in StackListOf and an entry in kStackKinds; without the
  // entry it would be missing from snapshots and survive AllClear.
  Ptr<ServerData_Item> GetBuffItemState(const std::string& szTid) const {
    return FindStack(eItemType::BUFFITEM, szTid);
  }
  Ptr<ServerData_Item> GetTicketItemState(const std::string& szTid) const {
    return FindStack(eItemType::TICKET, szTid);
  }
  Ptr<ServerData_Item> GetCharacterPieceState(const std::string& szTid) const {
    return FindStack(eItemType::CHARACTERPIECE, szTid);
  }
  Ptr<ServerData_Item> GetItemEquipmentRefiningState(const std::string& szTid) const {
    return FindStack(eItemType::EQUIPMENTREFINING, szTid);
  }
  Ptr<ServerData_Item> GetSelectBox(const std::string& szTid) const { return FindStack(eItemType::SELECTBOX, szTid); }
  Ptr<ServerData_Item> GetCouponItem(const std::string& szTid) const { return FindStack(eItemType::COUPON, szTid); }
  // Declared const although it can refresh the remembered places, which is why _equipPlaces is
  // mutable. Calls from several threads at once would therefore need a lock, even for reading.
  Ptr<ServerData_Item_Equip> FindEquipmentItemState(int64_t nUniqueID) const override;
  Ptr<ServerData_Item_Rune> FindRuneItemState(int64_t nUniqueID) const override;
  int GetItemCountByType(eItemType::e eType) const;
  /// When there is no room it offers to make some, whatever `bShowError` says.
  eServerResult::e CheckInventoryAffort(bool bCheckChar, bool bCheckItem, bool bShowError = true, int nReqChar = 0,
                                        int nReqItem = 0);

  // Friends.
  /// Whether that many friends fit into the slots of the account level.
  bool CanAddFriend(int iFriendCount) const;
  int GetCurrentFriendshipPoint() const;
  /// What borrowing that player's character earns now.
  static int GetFriendPoint(const std::string& szUniqueID);
  static Ptr<UserData> GetAutoSelectedStrikerFriend();

  // Stages.
  eGameClearRank::e GetScenarioStageState(eDifficulty::e eDiff, int nGlobalIndex) const;
  eGameClearRank::e GetScenarioStageClearRank(eDifficulty::e eDiff, int nGlobalIndex) const {
    return GetScenarioStageState(eDiff, nGlobalIndex);
  }
  bool GetScenarioStagePlayable(eDifficulty::e eDiff, int nGlobalIndex) const;
  // The count is returned as a byte, so it can hold 255 at most.
  uint8_t GetScenarioClearCount(eDifficulty::e eDiff, int nMainStage, eGameClearRank::e eCheckRank) const;
  uint8_t GetScenarioSRankClearRewardState(eDifficulty::e eDiff, int nMainStage) const;
  /// Whether the stage has had its first clear.
  bool CheckFirstClear(const Ptr<SubStageTableData>& stageData) const;
  bool GetDailyStageState(eDifficulty::e eDiff, eWeekType::e eWeek) const;
  // Selected by its int arguments, with the stage index before the group. Both are plain ints, so
  // a swapped pair still compiles.
  bool GetDailyStageState(int pSubStageIndex, int pStageGroup) const;

  // Events and attendance.
  Ptr<ServerData_EventGoodsData> GetEventGoods(const std::string& szTid) const;
  /// A copy.
  Ptr<ServerData_EventUseRecordData> GetEventUseRecord(const std::string& szTid) const;
  int GetEventDungeonStagePlayCount(const std::string& szEventTid, int nStage) const;
  int GetEventDungeonStagePlayCount(const EventDungeonData& pDungeon, int nStage) const;
  int GetEventDungeonRewardReceiveCount(const std::string& szEventTid) const;
  bool GetEventStagePlayable(const EventDungeonData& pEventDungeon, int nStage) const;
  bool GetEventStageCleared(const EventDungeonData& pEventDungeon, int nStage) const;
  /// Whether a new attendance waits to be shown.
  bool GetAttendanceState() const;
  Ptr<ServerData_Attendance> GetAttendanceData(const std::string& szAttendance, bool bListAll) const;
  /// The attendance at that position of the display order, or empty. `bClearPass` leaves out the finished ones.
  std::string AttendanceIndexTid(int nAttendance, bool bClearPass, bool bListAll) const;

  // Store.
  bool CheckProductIsFree(const StoreTableData_Product& pProductData) const;
  int GetLimitedStoreItemPurchasedCount(const StoreTableData_Product& pProduct) const;
  DateTime GetLimitedStoreItemConvertedRebuyTime(const StoreTableData_Product& pProduct) const;
  Ptr<ServerData_StoreDynamicItem> FindStoreDynamicItem(const std::string& szTid) const;

  // Missions. These give copies; an id is the name of a mission type.
  StepMissions GetMissionAndQuest_Total() const { return CopyOf(_missionAndQuest->total); }
  // Changing the record that is returned does not change the state, since it is a copy. The battle
  // pass getters further down behave the other way round.
  Ptr<ServerData_MissionData_RewardTypeINT> GetMissionAndQuest_Total(const std::string& szID) const;
  Ptr<ServerData_MissionAndQuest_MainQuest> GetMissionAndQuest_MainQuest() const {
    return CopyOf(_missionAndQuest->mainQuest);
  }
  Ptr<ServerData_MissionAndQuest_Daily> GetMissionAndQuest_Daily() const { return CopyOf(_missionAndQuest->daily); }
  Ptr<ServerData_MissionData_RewardTypeBOOL> GetMissionAndQuest_Daily(const std::string& szID) const;
  Ptr<ServerData_MissionAndQuest_Weekly> GetMissionAndQuest_Weekly() const { return CopyOf(_missionAndQuest->weekly); }
  Ptr<ServerData_MissionData_RewardTypeBOOL> GetMissionAndQuest_Weekly(const std::string& szID) const;
  int GetAchievementClearCount() const;
  // These give the live records.
  Ptr<ServerData_BattlePassMission> GetBattlePassMission(const std::string& szPassTid) const;
  PeriodMissions GetBattlePassMission(const std::string& szPassTid, eBattlePassMissiontype::e eType) const;
  Ptr<ServerData_BattlePassData> GetBattlePassData(const std::string& szPassTid) const;

  // One method for each server call, by family, with their bodies in requests/. A callback runs on every outcome.

  // Account and session.
  void RequestUserBaseInfo(bool bShowIndicator, ResultCallback onResult) override;
  // Writing struct inside the parameter declares the reply type on the spot, so this header does
  // not have to include the one that defines it. The full definition is needed where the method is
  // written or called with a real reply.
  void RequestAddAccount(eSocialType::e eType, const std::string& szAccessID, const std::string& szAccessToken,
                         Callback<Ptr<struct ServerResponse_AddAccount>, eSocialType::e> callback);
  void RequestSetLogout(ReplyCallback<struct ServerResponse_SetLogout> callback);
  void RequestSetUnregister(const std::string& szAccessToken,
                            ReplyCallback<struct ServerResponse_SetUnregister> callback);
  void RequestCancelUnregister(ReplyCallback<struct ServerResponse_CancelUnregister> callback);
  void RequestCheckNickname(const std::string& szNickName, ReplyCallback<struct ServerResponse_CheckNickname> callback);
  void RequestSetNickname(const std::string& szNickName, ReplyCallback<struct ServerResponse_SetNickname> callback);
  void RequestChangeProperty(const std::string& szKey, const std::string& szValue,
                             ReplyCallback<struct ServerResponse_ChangeProperty> callback);
  // Names the reply type without struct, which works because the method above has already declared
  // it. If the two change places, this one no longer compiles.
  void RequestChangeProperties(const ServerData_Property& properties,
                               ReplyCallback<ServerResponse_ChangeProperty> callback);
  void RequestGetChannel(ReplyCallback<struct ServerResponse_GetChannel> callback);
  void RequestGetNotification(ReplyCallback<struct ServerResponse_GetNotification> callback);
  /// Reports a fault of the client to the server.
  static void ValidationLog(const std::string& szLog);

  // Stage play and results.
  /// Never gets null: after a failure the reply is empty but for its code.
  using PlayResultCallback = Callback<Ptr<ServerResponse_PlayResult>>;
  using Tids = std::vector<std::string>;
  void RequestGamePlay_Scenario(int nMainStage, int nSubStage, uint8_t nDiff, bool bIsNuclearMode,
                                const Tids& vConcentrates, const Ptr<UserData>& pFriend, ResultCallback callback);
  // Hands the reply itself to the callback next to the code, where the other play requests give
  // the code alone.
  void RequestGamePlay_HuntMode(const Ptr<SubStageTableData>& pStage, const Tids& vConcentrates,
                                const Ptr<UserData>& pFriend,
                                Callback<eServerResult::e, Ptr<IServerResponse>> callback);
  void RequestGamePlay_DailyDungeon(eDifficulty::e eDiff, eWeekType::e eWeek, int nStageGroup, int nRound,
                                    const Ptr<UserData>& pFriend, ResultCallback callback);
  void RequestGamePlay_EventDungeon(const std::string& szDungeonTid, int nStageIndex, const Ptr<UserData>& pFriend,
                                    ResultCallback callback);
  void RequestGamePlay_Raid(const std::string& pRaidTid, const std::string& pStageTid, int64_t pMyCharUid,
                            ResultCallback callback);
  void RequestGamePlay_TimeAttack(const std::string& pTimeAttackTid, eDifficulty::e pChallDifficulty,
                                  ResultCallback callback);
  void RequestGamePlay_IdleMode(const std::string& pStageTid, ResultCallback callback);
  void Request_ClanBattle(const std::string& pStageTid, ResultCallback callback);
  void ReqeustGameContinue(ResultCallback callback);
  void RequestGameFailed(Ref<GameRule> pCurRule, bool bShowIndicator,
                         ReplyCallback<struct ServerResponse_PlayFailed> callback);
  void RequestGameResult_Scenario(Ref<GameRule> pCurRule, int nMainStage, int nSubStage, uint8_t nDiff, bool bIsNuclear,
                                  const std::vector<bool>& vAliveState, float fClearTime, bool bShowIndicator,
                                  int nGoldAdd, const Tids& pUseBuffItems, PlayResultCallback callback);
  void RequestGameResult_HuntMode(Ref<GameRule> pCurRule, uint8_t nStage, const std::vector<bool>& vAliveState,
                                  float fClearTime, bool bShowIndicator, PlayResultCallback callback);
  void RequestGameResult_DailyDungeon(Ref<GameRule> pCurRule, eDifficulty::e eDiff, eWeekType::e eWeek, int nStageGroup,
                                      int nRound, const std::vector<bool>& vAliveState, float fClearTime,
                                      bool bShowIndicator, const Tids& pUseBuffItems, PlayResultCallback callback);
  void RequestGameResult_EventDungeon(Ref<GameRule> pCurRule, const std::string& szDungeonTid, int nStageIndex,
                                      const std::vector<bool>& vAliveState, float fClearTime, bool bShowIndicator,
                                      const Tids& pUseBuffItems, PlayResultCallback callback);
  void RequestGameResult_Raid(Ref<GameRule> pCurRule, const std::string& pRaidTid, const std::string& pStageTid,
                              float fClearTime, int nGoldAdd, const Tids& pUseBuffItems, bool useTicket,
                              PlayResultCallback callback);
  void RequestGameResult_TimeAttack(Ref<GameRule> pCurRule, const std::string& pTimeAttackTid, float fClearTime,
                                    const std::vector<int64_t>& vSquadUids, eDifficulty::e pChallDifficulty,
                                    PlayResultCallback callback);
  void RequestGameResult_IdleMode(Ref<GameRule> pCurRule, const std::string& pStageTid, float fClearTime,
                                  const std::vector<bool>& vAliveState, eDifficulty::e pChallDifficulty,
                                  PlayResultCallback callback);
  void RequestGameResult_ClanBattle(Ref<GameRule> pCurRule, const std::string& pStageTid, bool isUseTicket,
                                    float fClearTime, eDifficulty::e pChallDifficulty, PlayResultCallback callback);
  void RequestScenarioSRankClearReward(int nMainStage, uint8_t nDiff, int nRewardIndex,
                                       ReplyCallback<struct ServerResponse_SRankClearReward> callback);
  void RequestRaidInvite(const std::vector<int64_t>& pInviteFriendUids, const std::string& szDesc,
                         const std::string& szMessage, bool bIsRandomInvite,
                         const std::vector<int64_t>& pAlreadyInviteUids,
                         ReplyCallback<struct ServerResponse_RaidInvite> callback);
  void Request_ExchangeStamina(ResultCallback callback);
  /// The callback's record holds the rewards and no code, as with the results of the arena and the league.
  void RequestRankRegist_TimeAttack(Ref<GameRule> pCurRule, const std::string& timeattackTid, int resultScore,
                                    float pCompleteTime, eInGameResult::e eResult, eDifficulty::e eDiff,
                                    bool bShowIndicator, PlayResultCallback callback);
  void Request_TimeAttackTopPlayer(eTierType::e eRankType, int nSeason, ResultCallback callback);
  void Request_TimeAttackMyRank(ResultCallback callback);
  void RequestReset_TimeAttack(const std::vector<Ptr<ServerData_TimeAttackState>>& pTimeAttackState,
                               ResultCallback callback);
  void TimeAttackRecieveItem(const Tids& rBoxid, ReplyCallback<struct ServerResponse_TimeAttackGetReward> callback);

  // Character growth.
  void RequestCharUpgrade(Ptr<ServerData_Actor> pActor, const std::vector<int64_t>& vMaterials,
                          ResultCallback callback);
  // The list of materials picks the overload: item stacks here, unique ids of characters above. An
  // empty pair of braces in its place would fit both and not compile, so spell out the type.
  void RequestCharUpgrade(Ptr<ServerData_Actor> pActor, const ItemList& vUsedItems, ResultCallback callback);
  void RequestCharAwake(Ptr<ServerData_Actor_Client> pActor, const std::vector<int64_t>& vMaterials,
                        ResultCallback callback);
  void RequestCharTrans(Ptr<ServerData_Actor_Client> pActor, const std::vector<int64_t>& vMaterials,
                        ResultCallback callback);
  void RequestCharTraining(Ptr<ServerData_Actor> pActor, int nSlot, ResultCallback callback);
  void RequestCharTrainingReset(Ptr<ServerData_Actor> pActor, int nSlot, ResultCallback callback);
  void RequestCharReinforce(Ptr<ServerData_Actor> pActor, ResultCallback callback);
  void RequestCharDNAUpgrade(Ptr<ServerData_Actor> pActor, int nSlot, ResultCallback callback);
  void RequestCharDNAInvestExtra(Ptr<ServerData_Actor> pActor, int nSlot, ResultCallback callback);
  // The receiver comes first and the giver second. Both have the same type, so a swap compiles and
  // would send the transfer the wrong way.
  void RequestCharDNATransition(Ptr<ServerData_Actor> pReceiver, Ptr<ServerData_Actor> pGiver, int nSlot,
                                ResultCallback callback);
  void RequestCharLimitBreak(Ptr<ServerData_Actor> pActor, ResultCallback callback);
  /// For a skill that is not the character's, nothing is sent and nobody is called back.
  void RequestCharSkillUpgrade(Ptr<ServerData_Actor_Client> pActor, Ptr<class SkillTableData> pSkill,
                               ResultCallback callback);
  void RequestHeadCharacter(Ptr<ServerData_Actor> pActor, ResultCallback callback);
  void RequestCharacterPieceTrade(const std::string& szCharTid,
                                  ReplyCallback<struct ServerResponse_CharPieceTrade> callback);

  // Inventory, squads and sales.
  void RequestSquadRefresh(int nIndex, Ptr<ServerData_Squard> pSquad, ResultCallback callback);
  void RequestDeleteSquadAll(int64_t nUniqueID, ResultCallback callback);
  void RequestExpandInventory(eExpandInvenType::e eType, ResultCallback callback);
  /// Each item id stands for its whole stack.
  void RequestSell(const std::vector<int64_t>& vChars, const std::vector<std::string>& vItems,
                   const std::vector<int64_t>& vEquips, const std::vector<int64_t>& vRunes,
                   ReplyCallback<struct ServerResponse_RandomBox> callback);
  /// Calls back on success only, when the animation has reached its result.
  void RequestActorDecomp(const std::vector<int64_t>& vChars, ReplyCallback<ServerResponse_RandomBox> callback);

  // Equipment and runes. `kNoID`, or no rune, empties the slot.
  void RequestActorEquipmentSet(Ptr<ServerData_Actor> pActor, eActorEquipSlot::e eSlot, int64_t nEquipID,
                                ResultCallback callback);
  /// One list of changes for each character.
  void RequestActorEquipmentsSet(const std::vector<Ptr<ServerData_Actor_Client>>& vActors,
                                 const std::vector<std::vector<struct EquipData>>& vChanges, ResultCallback callback);
  /// Takes off all equipment and then all runes. Calls back only when both succeeded; otherwise `onFailure` hears
  /// the result that stopped it, so that a screen can let go of its request in progress.
  void DoProcessUnequipAll(const std::vector<Ptr<ServerData_Actor_Client>>& vActors, Callback<> callback,
                           ResultCallback onFailure = {});
  void RequestEquipReinforce(Ptr<ServerData_Item_Equip> pEquip, const std::vector<int64_t>& vMaterials,
                             ResultCallback callback);
  void RequestEquipLimitBreak(Ptr<ServerData_Item_Equip> pTarget,
                              const std::vector<Ptr<ServerData_Item_Equip>>& vMaterials, bool bRefining,
                              ResultCallback callback);
  void RequestRuneEquip(Ptr<ServerData_Item_Rune> pRune, Ptr<ServerData_Actor_Client> pActor, int nSlot,
                        ResultCallback callback);
  // Differs from the overload above only in the target, a piece of equipment and not a character.
  // A bare nullptr as the target would be ambiguous, so pass a typed pointer.
  void RequestRuneEquip(Ptr<ServerData_Item_Rune> pRune, Ptr<ServerData_Item_Equip> pEquip, int nSlot,
                        ResultCallback callback);
  void RequestRemoveAllRunesOnActor(const std::vector<Ptr<ServerData_Actor_Client>>& vActors, ResultCallback callback);
  /// The effect shows `vSelected` if there are any, and otherwise the three runes.
  void RequestRunCombine(int64_t nRuneID, const std::vector<int64_t>& vMaterials, ResultCallback callback,
                         std::vector<Ptr<ServerData_Item_Rune>> vSelected = {});
  /// Calls back on success only, with what has changed.
  void RequestAllRuneCombine(const std::vector<int64_t>& vRunes, Callback<Ptr<ServerData_CoreData>> callback);
  void RequestRuneDecomp(const std::vector<int64_t>& vRunes, ReplyCallback<ServerResponse_RandomBox> callback);
  void RequestRuneCreate(bool bActorRune, eRuneCreateType::e eType, bool bLarge,
                         ReplyCallback<ServerResponse_RandomBox> callback);

  // Receipts and coupon codes.
  /// Also hides the busy indicator, whatever the outcome. The reply has no rewards for a receipt that was honoured
  /// before.
  void RequestPurchaseIAP(const StoreTableData_Product& pProduct, const std::string& szOrderID,
                          const std::string& szProductID, const std::string& szPurchaseToken, eStoreType::e eStore,
                          const std::string& szPrice, const std::string& szCurrency, bool bSkipStoreTable,
                          ReplyCallback<ServerResponse_Purchase> callback);
  /// The reward is not merged.
  void RequestCouponReward(const std::string& szCode, ResultCallback callback);

  // Store and purchases.
  /// The callback gets the free-summon flag and the coupon back.
  void RequestPurchaseProduct(const std::string& szTid, bool bIsFreeGatcha, Ptr<ServerData_Item> pCoupon,
                              bool bIsSummon,
                              Callback<Ptr<ServerResponse_Purchase>, bool, Ptr<ServerData_Item>> callback, int cnt = 1);
  void RequestRewardGachaMileage(ReplyCallback<struct ServerResponse_RewardGachaMileage> callback);
  /// For a menu that does not exist, nothing is sent and nobody is called back.
  void RequestGetStoreHistory(const std::string& szMenuTid, bool bUseMoney,
                              ReplyCallback<ServerResponse_Game> callback);
  /// Ignored while another select box is being opened.
  void SelectItem(const std::string& szBoxTid, const std::string& szTargetTid, int64_t nCount,
                  ReplyCallback<ServerResponse_RandomBox> callback);

  // Events, coupons and reward videos.
  using BoxTids = std::vector<std::string>;
  /// One spin for each box.
  void RequestRoulette(const std::string& szTid, const std::string& szTicket, const BoxTids& vBoxes,
                       ReplyCallback<struct ServerResponse_Roulette> callback);
  void RequestRouletteReward(const std::string& szTid, const std::string& szBox,
                             ReplyCallback<ServerResponse_RandomBox> callback);
  void RequestDice(const std::string& szTid, const std::string& szTicket, int nPlayCount, int nPosition,
                   const BoxTids& vBoxes, ReplyCallback<struct ServerResponse_Dice> callback);
  void RequestDiceReward(const std::string& szTid, const std::string& szBox,
                         ReplyCallback<ServerResponse_RandomBox> callback);
  void RequestBingo(const std::string& szTid, const std::string& szTicket, int nPlayCount, const BoxTids& vBoxes,
                    ReplyCallback<struct ServerResponse_Bingo> callback);
  // Boxes are given by table id and lines by number, in two separate lists.
  void RequestBingoReward(const std::string& szTid, const BoxTids& vBoxes, const std::vector<int64_t>& vLines,
                          ReplyCallback<ServerResponse_RandomBox> callback);
  void RequestBingoAllCompleteReward(const std::string& szTid, const std::string& szBox,
                                     ReplyCallback<ServerResponse_RandomBox> callback);
  void RequestEventStore(const std::string& szTid, const class EventStoreListData& pRow, const BoxTids& vBoxes,
                         int nCount, ReplyCallback<struct ServerResponse_EventStore> callback);
  void RequestRewardVideo(ReplyCallback<struct ServerResponse_RewardVideo> callback);

  // Mission rewards and the battle pass.
  void RequestRewardQuest(const StepMissions& vTotal, Ptr<ServerData_MissionAndQuest_MainQuest> pMainQuest,
                          ReplyCallback<ServerResponse_RandomBox> callback);
  void RequestRewardDailyAndWeekActivity(const std::string& szTid, Ptr<ServerData_MissionData_RewardTypeBOOL> pMission,
                                         ReplyCallback<ServerResponse_RandomBox> callback);
  void RequestRewardDailyAndWeek(eMissionRewardType::e eType, const std::string& szMissionTid,
                                 Ptr<ServerData_MissionData_RewardTypeBOOL> pMission,
                                 ReplyCallback<ServerResponse_RandomBox> callback);
  /// The collection book's callback gets the reply too, and the two texts back.
  void RequestRewardAchievement(const std::string& szMissionTid, Ptr<ServerData_MissionData_RewardTypeINT> pMission,
                                ReplyCallback<ServerResponse_RandomBox> callback,
                                Callback<Ptr<ServerResponse_RandomBox>, std::string, std::string> bookCallback = {},
                                const std::string& szName = {}, const std::string& szDesc = {});
  void BattlePassRecieveItem(const std::string& szPassTid, bool bIsCash,
                             ReplyCallback<ServerResponse_RandomBox> callback);
  /// Ignored while another such claim is under way. The action runs on success only.
  void RequestRewardBattlePass(eBattlePassMissiontype::e eType, const std::string& szPassTid,
                               const std::string& szMissionTid, Callback<> action);
  void BattlePassLevelUp(const std::string& szPassTid, Callback<> action);
  void BattlePassCashPurchase(const std::string& szPassTid, Callback<> action);

  // Sweeps and clan battles.
  /// Does not run when the inventories are full, or when the player declines to buy the missing tickets.
  using SweepCallback = ReplyCallback<struct ServerResponse_SweepResult>;
  // The operation for this call accepts only a stage with rank S or Nuclear, while the daily and
  // event sweeps accept any cleared rank. A button that offers the sweep should follow the same
  // rule, or the request will be refused.
  void RequestStageSweep_Scenario(int nUsingCount, int nMainStage, int nSubStage, uint8_t nDiff,
                                  const Tids& pUseBuffItems, SweepCallback callback);
  void RequestStageSweep_Daily(int nUsingCount, uint8_t nDiff, eWeekType::e eWeek, int nStageGroup, int nRound,
                               const Tids& pUseBuffItems, SweepCallback callback);
  void RequestStageSweep_Event(int nUsingCount, const std::string& szDungeonTid, int nIndex, const Tids& pUseBuffItems,
                               SweepCallback callback);
  void RequestStageSweep_Food(ResultCallback callback);
  void RequestStageSweep_FoodAd(ResultCallback callback);
  // The price grows with the number already bought, so show ServerRequest_SweepRecharge::PriceOf
  // with the present buyCount and ask again after each success.
  void RequestStageSweep_Recharge(ResultCallback callback);
  // Limited by the number of adverts watched and not by money: the operation refuses once
  // adViewCount has reached the maximum from the game variables.
  void RequestStageSweep_RechargeAD(ResultCallback callback);
  void ClanBattleRecieveItem(const Tids& rBoxid, ReplyCallback<struct ServerResponse_ClanBattleGetReward> callback);
  void RequestGame_ClanBattleFinish(Ref<GameRule> pCurRule, const std::string& pStageTid, bool isUseTicket,
                                    float fClearTime, eDifficulty::e pChallDifficulty,
                                    ReplyCallback<struct ServerResponse_ClanBattleFinish> callback);

  // Arena, league and rankings.
  void RequestPvpSuggestOpponents(bool bIsPaid, ResultCallback callback);
  void RequestGamePlay_PvP(const std::vector<int64_t>& vMySquad, const Ptr<ServerData_PvPUserState>& pOpponent,
                           ResultCallback callback);
  void RequestGameResult_PvP(Ref<GameRule> pCurRule, eInGameResult::e eResult, bool bShowIndicator,
                             PlayResultCallback callback);
  void RequestPvPTokenCharge(ResultCallback callback);
  /// Does nothing, and never calls back, while no channel is chosen.
  void Request_PvPTopPlayer(ResultCallback callback);
  // The player is named by a string here, although most ids in this class are 64-bit numbers.
  void RequestGameResult_PvPGetSquard(const std::string& targetUid,
                                      ReplyCallback<struct ServerResponse_PvPGetSquard> callback);
  void PvPGetHistory(ReplyCallback<struct ServerResponse_PVPGetHistory> callback);
  void RequestAIPvpSuggestOpponents(bool bIsPaid, ResultCallback callback);
  void RequestGamePlay_AIPvP(const std::vector<int64_t>& vMySquad, const Ptr<ServerData_AIPvPUserState>& pOpponent,
                             ResultCallback callback);
  void RequestGameResult_AIPvP(Ref<GameRule> pCurRule, eInGameResult::e eResult, bool bShowIndicator,
                               PlayResultCallback callback);
  void RequestAIPvPTokenCharge(ResultCallback callback);
  void Request_AIPvPTopPlayer(eTierType::e eRankType, int nSeason, ResultCallback callback);
  void Request_AIPvPTopPlayerPrevSeason(ResultCallback callback);
  void RequestAIPvpMyRank(ResultCallback callback);
  void RequestGameResult_AIPvPGetSquard(const std::string& targetUid,
                                        ReplyCallback<struct ServerResponse_AIPvPGetSquard> callback);
  /// Never hands on null: after a failure the reply lists no season.
  void UpdateRankSeasonFinished(ReplyCallback<struct ServerResponse_GetRankSeasonFinished> callback);
  void RequestPVPTotalRankInfo(Callback<> callback);

  // Mail, friends and tokens.
  using UserIDs = std::vector<std::string>;
  void RequestGetPostbox(ReplyCallback<struct ServerResponse_GetPostbox> callback);
  /// The stamina of the rewards that the callback sees is the gain.
  void RequestAcceptPostbox(const std::vector<Ptr<ServerData_MessageData>>& messages,
                            ReplyCallback<ServerResponse_AcceptPost> callback);
  void RequestGetFriendList(Callback<Ptr<struct ServerResponse_GetFriendList>, Callback<>> handler, Callback<> done);
  void RequestGetSuggestedFriends(ReplyCallback<struct ServerResponse_GetSuggestedFriends> callback);
  void RequestGetFriendDetail(const UserIDs& vUserIDs, ReplyCallback<struct ServerResponse_GetFriendDetail> callback);
  void RequestGetFriendMoreDetail(const std::string& szUserID, ReplyCallback<ServerData_UserFriendDetail> callback);
  void RequestFindFriendByNickname(const std::string& szNickname,
                                   ReplyCallback<struct ServerResponse_FindFriendByNickname> callback);
  void RequestFriendRequest(
      const std::string& szUserID,
      Callback<Ptr<struct ServerResponse_FriendRequest>, Ptr<FriendRequestProcessResult>> callback,
      Ptr<FriendRequestProcessResult> pProcessResult);
  // The accepted ids come first and the denied ones second. Both lists have the same type, so a
  // swap would compile and turn each answer into its opposite.
  void RequestFriendReply(const UserIDs& vAcceptIDs, const UserIDs& vDenyIDs,
                          ReplyCallback<struct ServerResponse_FriendReply> callback);
  // One call serves both directions: the flag tells whether the listed friends become favourites
  // or stop being so.
  void RequestFavoriteFriend(const UserIDs& vUserIDs, bool bFavorite,
                             ReplyCallback<struct ServerResponse_FavoriteFriend> callback);
  void RequestDeleteFriend(const UserIDs& vUserIDs, ReplyCallback<struct ServerResponse_DeleteFriend> callback);
  void RequestUseFriendCharacter(const std::string& szUserID,
                                 ReplyCallback<struct ServerResponse_UseFriendCharacter> callback);
  void RequestUseFriendshipPoint(const Tids& vBoxTids, ReplyCallback<struct ServerResponse_RandomBox> callback);
  void GetMyWalletAddr(ReplyCallback<struct ServerResponse_GetMyWalletAddr> callback);
  void GetNftList(ReplyCallback<struct ServerResponse_GetNftList> callback);
  void GetNftLog(const std::string& szNextPage, ReplyCallback<struct ServerResponse_GetNftLog> callback);
  void ItemToNftToken(int64_t nUniqueID, const std::string& szAddress, eNftItemType::e eType,
                      ReplyCallback<struct ServerResponse_ItemToNftToken> callback);
  void ItemFromNftToken(const std::string& szTokenID, ReplyCallback<struct ServerResponse_ItemFromNftToken> callback);

  // Clans.
  void RequestGetClanList(const std::string& pClanName, bool pIsClanBattle,
                          ReplyCallback<struct ServerResponse_GetClanList> callback);
  void RequestGetClanDetail(int64_t nClanID, bool nIsClanBattle,
                            ReplyCallback<struct ServerResponse_GetClanDetail> callback);
  void RequestClanResgitration(const std::string& szClanName, const std::string& szDesc, bool bIsAutoAccept,
                               ReplyCallback<struct ServerResponse_RegisterClan> callback);
  void RequestClanSignup(int64_t nClanID, ReplyCallback<struct ServerResponse_ClanRequest> callback);
  void RequestClanSettingUpdate(int64_t nClanId, const std::string& szClanName, const std::string& szDesc,
                                bool bIsAutoAccept, ReplyCallback<struct ServerResponse_UpdateClan> callback);
  void RequestClanRequestReceived(int64_t nClanID, ReplyCallback<struct ServerResponse_ClanRequestRecevied> callback);
  // As with the replies to friends, the accepted ids come before the denied ones, and the compiler
  // cannot tell the lists apart.
  void RequestClanRequestReply(const std::vector<int64_t>& vAcceptUids, const std::vector<int64_t>& vDenyUids,
                               ReplyCallback<struct ServerResponse_ClanRequestReply> callback);
  void RequestGetClanMemberDetail(int64_t nMemberUid,
                                  ReplyCallback<struct ServerResponse_GetClanMemberDetail> callback);
  void RequestClanMemeberPosition(int64_t nUid, int nEmpowerType,
                                  ReplyCallback<struct ServerResponse_SetClanMemberEmpower> callback);
  void RequestExpelClanMember(const std::vector<int64_t>& nUids,
                              ReplyCallback<struct ServerResponse_ExpelClanMember> callback);
  void RequestOutClan(int64_t nClanId, ReplyCallback<struct ServerResponse_WithdrawClan> callback);
  void RequestGetClanID(ReplyCallback<struct ServerResponse_GetClanId> callback);

 private:
  // The number of null squads present before the first merge, so that SetSquad by index works on a
  // fresh object for indices 0 to 4. Merging a list of squads replaces this number with the length
  // of that list.
  static constexpr int kInitialSquads = 5;

  /// The list for stacks of that kind, or null for a kind that does not stack.
  static ItemList FullUserData::*StackListOf(eItemType::e eType);
  Ptr<ServerData_Item> FindStack(eItemType::e eType, const std::string& szTid) const;

  // Has to run before squads and the head character are resolved in the same merge, since both
  // look ids up in the character list.
  void ParsingCharListData(const ServerResponse_Game& pResponse);
  void ParsingUserItemState(const ItemList& vStacks, bool bFullData);
  void ParsingUserEquipItemState(const Records<ServerData_Item_Equip>& vEquips);
  void ParsingUserRuneItemState(const Records<ServerData_Item_Rune>& vRunes);
  void ParsingInventory(const ServerResponse_Game& pResponse);
  void ParsingFriendship(const ServerData_UserFull& user);
  void ParsingScenarioStateList(const ServerData_UserFull& user);
  // SetSquad turns ids into pointers at once and does not try again later. An id whose character
  // has not been merged by then finds nothing and leaves its slot empty.
  void ParsingSquadList(const ServerData_UserFull& user);
  void ParsingChallengeModeState(const ServerData_UserFull& user);
  void ParsingSkipStagePlayCount(const ServerData_UserFull& user);
  void ParsingRaidStage(const ServerData_UserFull& user);
  void ParsingClanAttackInfo(const ServerData_UserFull& user);
  void ParsingEventGoods(const ServerData_UserFull& user);
  void ParsingEventUseRecord(const ServerData_UserFull& user);
  /// The purchase limits, subscription days, free draws, mileage and draw limits, each taken as a whole.
  void ParsingPurchases(const ServerData_UserFull& user);
  void ParsingPurchaseHistory(const ServerData_UserFull& user);
  void ParsingRewardedDay(const ServerData_UserFull& user);
  void ParsingGachaHistory(const ServerData_UserFull& user);
  void ParsingGachaMileage(const ServerData_UserFull& user);
  void ParsingGachaLimit(const ServerData_UserFull& user);
  void ParsingProperty(const ServerData_UserFull& user);
  void ParsingBattlePass(const ServerData_UserFull& user);
  void ParsingClan(const ServerData_UserFull& user);
  void ParsingPVPStoreHistory(const ServerData_UserFull& user);
  void ParsingMissionAndQuest(const ServerData_UserFull& user);
  void AnnounceLevelUp(const ServerResponse_Game& pResponse, int nLevelBefore);

  void AddRewardMoney(const ServerData_CoreData& rewards);
  void AddRewardCharacters(const ServerData_CoreData& rewards);
  void AddRewardItems(const Ptr<IServerRequest>& pRequest, const ServerData_CoreData& rewards);

  void ParseContentUpdate(const ServerData_ContentUpdateByDate& update, const Ptr<ServerData_UserFull>& user);
  void SetAttendanceData(const Records<ServerData_Attendance>& vAttendances);
  void SetDailyMissionChanged(const ServerData_MissionChanged& change);
  void SetWeeklyMissionChanged(const ServerData_MissionChanged& change);
  void ResetDailyMission();
  void ResetWeeklyMission();
  /// The hunt, the weekly dungeon, the arena and the arena's rank reward.
  void SetChallengeContentChanged(const ServerData_ContentUpdateByDate& update);
  void SetPurchaseDataResetGacha(const ServerData_PurchaseResetGacha& change, const Ptr<ServerData_UserFull>& user);
  void SetPurchaseDataRewardedDay(const ServerData_Purchase& days);
  void SetEventDateChanged(const ServerData_EventDateChanged& change);
  void SetStageSweepContentChanged(const ServerData_StageSweepChanged& change);
  void SetChangedRaidRewardCount(const ServerData_RechargeChanged& change);
  void SetChangedFoodRechargeCount(const ServerData_RechargeChanged& change);

  void OnLoggedIn(const Ptr<struct ServerResponse_Login>& pResponse, eSocialType::e eType);

  // Owns the characters together with the squads that point to them. SetActorData refreshes a
  // known character in place, so pointers held elsewhere go on showing current data.
  std::vector<Ptr<ServerData_Actor_Client>> _characterList;
  // Indexed by squad number, with null for a squad that is not stored. AllClear nulls the entries
  // and keeps the length, so the valid indices stay the same.
  std::vector<Ptr<UserSquadState>> _squadState = std::vector<Ptr<UserSquadState>>(kInitialSquads);
  Ptr<ServerData_SlotState> _slotState;
  Ptr<ServerData_Sig> _sig;
  // One of seven stack lists, reached by kind through StackListOf. Snapshots put their contents
  // one after another into a single itemData list.
  ItemList _itemListMaterial;
  std::vector<Ptr<ServerData_Item_Equip>> _itemListEquips;
  /// Where a piece was last found in `_itemListEquips`, checked before it is trusted: a battle asks for its squad's
  /// pieces in every frame.
  mutable std::unordered_map<int64_t, size_t> _equipPlaces;
  std::vector<Ptr<ServerData_Item_Rune>> _itemListRune;
  // Coupons stack like materials, so they are copied into snapshots and cleared through
  // kStackKinds and not by name.
  ItemList _itemListCoupon;
  ItemList _itemListBuffItem;
  ItemList _itemListTicketItem;
  ItemList _itemListEquipmentRefining;
  ItemList _itemListSelectBox;
  ItemList _itemListCharacterPiece;
  // Must not become null: GetMoney dereferences it without a test, and may be called before the
  // first merge.
  Ptr<ServerData_Money> _moneyData = New<ServerData_Money>();
  Ptr<ServerData_Food> _foodData = New<ServerData_Food>();
  // Both scenario lists get their shape in the constructor. Set their bytes to zero to reset them
  // and do not clear the lists, or an index from the stage tables would fall outside.
  std::vector<Bytes> _scenarioAccessable;
  std::vector<Bytes> _scenarioSRankReward;
  Ptr<ServerData_ContentUpdateByDate> _contentUpdateByDate;
  bool blockSelectItem = false;
  bool recieveIng = false;
  // Created in the constructor, since UpdateFriendList and UpdateFriendRequestList use it without
  // a test.
  Ptr<::UserDataFriendAndRequest> _userDataFriendAndRequest;
  // Null until a merge or FriendshipAdd creates it. FriendshipUse tests for that and then does
  // nothing.
  Ptr<ServerData_Friendship> _friendship;
  // AllClear fills it with null and keeps its length, so a loop over it has to allow for null
  // entries.
  Records<ServerData_UserFriend> _suggestedFriends;
  Ptr<ServerData_ContentHunt> _challange_HuntMode;
  // This wrapper and those for the clan and the AI arena must exist from the start, because
  // CreateFullUserData reads their arenaInfo without a test.
  Ptr<ServerData_ContentArena_Client> _challange_Arena = New<ServerData_ContentArena_Client>();
  Ptr<ServerData_ClanBattleCount_Client> _challange_Clan = New<ServerData_ClanBattleCount_Client>();
  Ptr<ServerData_ContentAIArena_Client> _challange_ClanBattle = New<ServerData_ContentAIArena_Client>();
  Ptr<ServerData_ContentAIArena_Client> _challange_AIArena = New<ServerData_ContentAIArena_Client>();
  Ptr<ServerData_ContentAIArena_Client> _challenge_TimeAttack = New<ServerData_ContentAIArena_Client>();
  // Becomes skipStagePlayCount in the snapshot, which the sweep and recharge checks dereference.
  // Starting with an empty object keeps them from meeting null before the first merge.
  Ptr<ServerData_StageSweep> _stageSweep = New<ServerData_StageSweep>();
  Ptr<ServerData_Food> _arenaAIPlayCount = New<ServerData_Food>();
  Ptr<ServerData_WeeklyDungeon> _weeklyStageState = New<ServerData_WeeklyDungeon>();
  Ptr<ServerData_EventGoods> _eventGoods;
  Ptr<ServerData_EventUseRecord> _eventUseRecord;
  // Becomes eventDungeon in the snapshot. The event sweep reads its clear ranks from there and
  // treats null as a dungeon that was never cleared.
  Ptr<ServerData_EventClearState> _eventStageState;
  Records<ServerData_RaidState> _raidState;
  Ptr<ServerData_TimeAttackInfo> _timeAttackInfo;
  Ptr<ServerData_ClanAttackInfo> _clanAttackInfo;
  Ptr<ServerData_IdleModeState> _idleModeState;
  // Has to stay set: Progress and the mission getters dereference it without a test.
  Ptr<ServerData_MissionAndQuest> _missionAndQuest = New<ServerData_MissionAndQuest>();
  Ptr<ServerData_Purchase> _limitedItemPurchaseHistory;
  // Holds for each subscription the day of its last reward, written by
  // AddMonthlySubscribeRewardedDay, which also creates the record when it is still null.
  Ptr<ServerData_Purchase> _monthlySubscribeRewardedDay;
  Ptr<ServerData_PurchaseGacha> _todayFreeGachaHistory;
  // Like the suggested friends, it can hold null entries after AllClear, so test each one.
  Records<ServerData_StoreDynamicItem> _storeDynamicItem;
  Ptr<ServerData_GachaMileage> _gachaMileage;
  Ptr<ServerData_Property> _property;
  Records<ServerData_GatchaLimitData> _gatchaLimitData;
  Ptr<ServerData_FoodRechargeCount> _foodRechargeCount = New<ServerData_FoodRechargeCount>();
  Records<ServerData_BattlePassData> _battlePassData;
  // Null until LastUserData or a refresh builds it. Refreshing swaps in a new object, so do not
  // keep this pointer and expect it to follow the state.
  Ptr<ServerData_UserFull> _lastUserData;
  bool _hasNewAttendanceData = false;
  bool _updateFriendship = false;
  /// When the friend list was last asked for, by the device's clock.
  int64_t friendListUpdateTime = -1;
  // Holds -1 while no level rise waits to be shown. With 12 stored, NeedToShowAccountLevelUpPopup
  // returns 12 and puts -1 back, so a second call returns -1 and the popup appears once.
  int prevAccLv = -1;
};
