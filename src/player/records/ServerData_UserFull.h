#pragma once

#include "player/records/MissionRecords.h"
#include "player/records/ServerData_CoreData.h"
#include "player/records/SocialRecords.h"
#include "player/records/StoreRecords.h"

/// How often each capacity was expanded.
struct ServerData_SlotState : IServerData<ServerData_SlotState> {
  int charLv = 0;
  int squadLv = 0;
  int inventoryLv = 0;
  void Describe(Fields& f);

  /// The number of squads available.
  int GetCurSlotCount() const;
};

/// Two numbers that the client keeps and sends back.
struct ServerData_Sig : IServerData<ServerData_Sig> {
  int64_t sig1 = 0;
  int64_t sig2 = 0;
  void Describe(Fields& f);
};

struct ServerData_Squard : IServerData<ServerData_Squard> {
  static constexpr int kSlots = 3;

  OptionalText name;
  NullableList<int64_t> characters;
  void Describe(Fields& f);

  bool IsInSquad(int64_t nActorUniqueID) const;
};

struct ServerData_PropertyData : IServerData<ServerData_PropertyData> {
  OptionalText key;
  OptionalText val;
  void Describe(Fields& f);
};

/// Texts that the server keeps for the client, such as the tutorial's progress.
struct ServerData_Property : IServerData<ServerData_Property> {
  std::vector<Ptr<ServerData_PropertyData>> properties;
  void Describe(Fields& f);

  /// Empty when there is no such key.
  std::string GetValue(const std::string& szKey) const;
  void SetValue(const std::string& szKey, std::string szValue);
};

/// A whole player, or the part of one that a request or a reply concerns.
struct ServerData_UserFull : IServerData<ServerData_UserFull, ServerData_CoreData> {
  OptionalText nickName;
  OptionalText uniqueID;
  uint32_t userExp = 0;
  int64_t headCharID = kNoID;
  int64_t clanID = kNoID;
  /// A clear-rank byte for each difficulty and global stage index.
  NullableList<Bytes> stageState;
  /// The last S-rank reward taken, for each difficulty and main stage.
  NullableList<Bytes> stageSRankRewards;
  Ptr<ServerData_SlotState> slotMaxBuyCnt;
  Ptr<ServerData_Sig> sig;
  Records<ServerData_Squard> squadData;
  Ptr<ServerData_Friendship> friendship;
  Ptr<ServerData_ContentHunt> challengeHunt;
  Ptr<ServerData_ContentAIArena> arenaAI;
  Ptr<ServerData_WeeklyDungeon> weeklyDungeon;
  Records<ServerData_RaidState> raidState;
  Ptr<ServerData_TimeAttackInfo> timeAttackInfo;
  Ptr<ServerData_ClanAttackInfo> clanAttackInfo;
  Ptr<ServerData_IdleModeState> idleModeState;
  Ptr<ServerData_ClanBattleState> clanBattleState;
  Ptr<ServerData_MissionAndQuest> missionAndQuest;
  Ptr<ServerData_Purchase> limitedItemPurchaseHistory;
  Ptr<ServerData_Purchase> monthlySubscribeRewardedDay;
  Ptr<ServerData_PurchaseGacha> todayFreeGachaHistory;
  Records<ServerData_StoreDynamicItem> storeDynamicItem;
  Ptr<ServerData_EventUseRecord> eventUseRecord;
  Ptr<ServerData_EventClearState> eventDungeon;
  Ptr<ServerData_GachaMileage> gachaMileage;
  Ptr<ServerData_Property> property;
  Records<ServerData_GatchaLimitData> gatchaLimit;
  Ptr<ServerData_FoodRechargeCount> foodRechargeCount;
  Records<ServerData_BattlePassData> battlePassData;
  void Describe(Fields& f);

  /// What every reduced snapshot starts from: identity, capacities, purchase histories and passes.
  Ptr<ServerData_UserFull> BaseCopy() const;
  /// Adds a copy of the character to this snapshot, and what is mounted on it to the two lists.
  void AddCopyActorFulldata(const ServerData_UserFull& pOrigUser, const ServerData_Actor& pOrigActor,
                            std::vector<Ptr<ServerData_Item_Equip>>& vEquips,
                            std::vector<Ptr<ServerData_Item_Rune>>& vRunes);
  static void AddCopyEquipFullData(const ServerData_UserFull& pOrigUser, const ServerData_Item_Equip& pOrigEquip,
                                   std::vector<Ptr<ServerData_Item_Equip>>& vEquips,
                                   std::vector<Ptr<ServerData_Item_Rune>>& vRunes);

  Ptr<ServerData_User> ToUserData() const;
  int GetUserLevel() const;

  int64_t GetMoneyState(eMoneyType::e eType) const { return moneyData ? moneyData->GetState(eType) : 0; }
  int64_t GetCash() const { return moneyData ? moneyData->GetCashState() : 0; }
  int GetFoodMaxCount() const;
  int GetFoodCount() const;
  void AddFoodCount(int nAdd);
  void AddSweepCount(int nAdd);
  /// The amount available for a cost of that kind.
  int64_t GetProcessCostValue(eCostType::e eType) const;

  int GetUsingInventoryCount(bool bCharInven) const;
  int GetMaxInventoryCount(bool bCharInven) const;
  bool CheckInventoryAffort(bool bCharInven, int nReqCount) const;

  /// Gives the scenario rows a byte for every stage of the design tables, and keeps the bytes that they have.
  void FitStageRowsToTables();
  int GetScenarioStageClearCount(uint8_t nMainStage, eDifficulty::e eDiff, eGameClearRank::e eCheckRank) const;
  int GetRewardVideoCount() const;
  Ptr<ServerData_RaidState> GetRaidState(const std::string& raidTid) const { return GetRaidState(raidState, raidTid); }
  static Ptr<ServerData_RaidState> GetRaidState(const Records<ServerData_RaidState>& states,
                                                const std::string& raidTid);
  StatBonuses GetFieldGuideBuffStat_Total() const override;
};
