#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "game/definitions/enums/IGameEnum.h"

/// The currencies kept as plain amounts. `DEFAULT` is silver.
struct eMoneyType {
  GAME_ENUM(DEFAULT, SPECIAL, TOKEN_PVP, RUNEDUST, GOLDDUST, RAIDPOINT, Max);

  static std::string GetLocalstring(e eType) { return Enums::ToString(eType); }
  static std::string getDescription(e eType) { return {}; }
};

struct eCashType {
  GAME_ENUM(FREE, PAID, PACKAGE, MEMBERSHIP, EVENT, Max);
};

/// Everything that a price can be stated in. `FOOD` is stamina.
struct eCostType {
  GAME_ENUM(DEFAULT, SPECIAL, TOKEN_PVP, CASH, FOOD, ENCASH, RUNEDUST, GOLDDUST, RAIDPOINT, RaidTicket, SWEEP,
            EVENTTICKET, Max);

  static constexpr bool IsCash(e eType) { return eType == CASH; }
  static eMoneyType::e ToMoneyType(e eType);
  static constexpr eCashType::e ToCashType(e eType) { return IsCash(eType) ? eCashType::FREE : eCashType::Max; }
  static e ToCostType(eMoneyType::e eType);
  static constexpr e ToCostType(eCashType::e eType) { return eType == eCashType::Max ? Max : CASH; }
  /// The text key of the name; empty for a cost that has none.
  static std::string GetLocalName(e eType);
  /// The name in the current language.
  static std::string GetLocalstring(e eType);
  static std::string getDescription(e eType) { return {}; }
};

struct eAdType {
  GAME_ENUM(LobbyAd, Max);
};

struct eAdWatchResult {
  GAME_ENUM(WATCHED, CANCELLED, CLICKED, Max);
};

struct eItemType {
  GAME_ENUM(MATERIAL, EQUIPMENT, RUNE, COUPON, BUFFITEM, TICKET, UTILITEM, CHARACTERPIECE, EQUIPMENTREFINING, SELECTBOX,
            Max);
};

struct eActorEquipSlot {
  GAME_ENUM(WEAPON, ARMOR, PANTS, GLOVE, BOOTS, ACCESSORY, Max);

  /// A text key.
  static std::string GetLocalstring(e eType);
};

struct eRuneEquipSlot {
  GAME_ENUM(ACTOR, WEAPON, ARMOR, ALL, Max);

  /// A text key.
  static std::string GetEquipRuneTitle(e eType);
};

struct eRuneCreateType {
  GAME_ENUM(Low, Mid, High, Highest, Max);

  /// The rune grades that a tier of crafting can produce.
  static void GetRuneCreateGradeRange(e eType, int& nMin, int& nMax);
};

/// The three gene slots.
struct eDNACategory {
  GAME_ENUM(D, N, A, Max);

  /// The name in the current language.
  static std::string GetLocalstring(e eType);
};

struct eRandomBoxElementType {
  GAME_ENUM(Item, Actor, RandomBox, Money, Cash, Food, Ticket, Ticket_AIRank, Sweep, Max);
};

struct eExpandInvenType {
  GAME_ENUM(Item, Character, Squad, Max);
};

/// `Max` stands for a stage that was never cleared.
struct eGameClearRank {
  GAME_ENUM(F, C, B, A, S, Nuclear, Max, Ignored);

  static constexpr bool IsCleared(e eType) { return IsValid(eType); }
  /// The form in which the server stores a rank.
  static uint8_t ToByte(e eType);
  static e ParseByte(uint8_t n);
  static e CalculateGameRank(bool bIsInTime, int nDeadCount);
};

struct eDifficulty {
  GAME_ENUM(Normal, Hard, Hell, Max);

  /// A text key.
  static std::string GetLocalstring(e eType);
};

struct eWeekType {
  GAME_ENUM(Mon, Tue, Wed, Thur, Fri, Sat, Sun, All, Max);

  static constexpr bool IsWeekend(e eType) { return eType == Sat || eType == Sun; }
  static e ConvertFromDayOfWeek(DayOfWeek dayOfWeek);
  /// Whether the dungeon of the weekday `eStageType` is open on `eWeek`.
  static bool IsPlayable(e eStageType, e eWeek);
  // Text keys.
  static std::string GetLocalstring(e eType);
  static std::string GetLocalStringDailyDungeon(e eType);
};

struct eContentType {
  GAME_ENUM(Scenario, DailyDungeon, Hunt, Store, CharacterDissemble, Raid, Max);
};

struct eStageBuffType {
  GAME_ENUM(SCENARIO, EVENT, DAILY, ARENA, LEAGUE, HUNT, RAID, TIMEATTACK, IDLEMODE, CLANBATTLE, Max);
};

struct eStageType {
  GAME_ENUM(Daily, Hunt, Arena, League, Raid, TimeAttack, Idle, ClanBattle, Event, Max);
};

struct eListShow {
  PLAIN_ENUM(e, Show, Ignore);
};

/// A page of the store. Its name begins with the name of its category.
struct eStoreMenu {
  GAME_ENUM(Store_Event, Store_Wanted, Store_PVP, Store_Common, Store_Raid, Charge_Charge, Charge_Package, Charge_Bonus,
            Summons_Premium, Summons_Event, Max);

  /// The currency that the page shows in place of the usual one, or `Max`.
  static eMoneyType::e GetOverrideViewMoneyType(e eType);
};

struct eStoreCategory {
  PLAIN_ENUM(e, Store, Summons, Charge, Max);

  static constexpr bool IsValid(e eType) { return eType == Summons || eType == Charge; }
  static bool IsChildMenu(e eCategory, eStoreMenu::e eMenu);
};

struct eStoreTermType {
  GAME_ENUM(Sale, TermTime, TermTime_Sale, Max);
};

struct eStoreMarkType {
  GAME_ENUM(Free, Event, New, Sale, Ad, Max);
};

struct eStoreItemType {
  GAME_ENUM(Package, Monthly, RANDOMBOX, MATERIAL, CASH, MONEY, FOOD, ADS, Max);

  static constexpr bool CheckRewardRandomBox(e eType) { return eType == RANDOMBOX; }
};

struct eStoreProvideType {
  GAME_ENUM(Immediately, Monthly, Max);
};

struct eStorePurchaseStateOnServerResponse {
  GAME_ENUM(none, monthly, package, Max);
};

struct eGameEventType {
  GAME_ENUM(NOTICE, STORE_ACTOR, STORE_EQUIP, ATTENDANCE, ROULETTE, DUNGEON, DICE, BINGO, EVENTSTORE, REWARD_VIDEO, URL,
            BATTLEPASS, Max);
};

struct eAttendanceType {
  GAME_ENUM(MONTHLY, RETURNUSER, DUNGEON, EVENT, Max);
};

struct ePostType {
  GAME_ENUM(ADMIN_EVENT, Max);
};

struct eTierType {
  PLAIN_ENUM(e, tier, region, global);
};

struct eNftItemType {
  PLAIN_ENUM(e, character, equipment, unknown);

  /// A text key.
  static std::string GetLocalstring(e eType);
};

/// The sign-in providers. `ge` is a guest.
struct eSocialType {
  PLAIN_ENUM(e, ge, fb, gg, ai, unknown);

  /// A text key.
  static std::string GetLocalstring(e eType);
};

/// The keys of a player's content records.
struct eRecordDataType {
  static constexpr const char* PLAYCOUNT = "PLAYCOUNT";
  static constexpr const char* COMPLETECOUNT = "COMPLETECOUNT";
  static constexpr const char* REWARDEDINDEX = "REWARDEDINDEX";
  static constexpr const char* ALLCOMPLETECOUNT = "ALLCOMPLETECOUNT";
  static constexpr const char* ALLREWARDEDINDEX = "ALLREWARDEDINDEX";
};
