/*
 * Converts and names the enums of money, equipment, runes, ranks, weekdays and the store. Many of
 * the functions return a text key for the caller to look up, while a few go through QvLocaleTable
 * and return the finished text. The rank functions also fix how a rank is stored in a byte and how
 * it is earned.
 */
#include "game/definitions/enums/EconomyEnums.h"

#include "framework/core/locale/QvLocaleTable.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/enums/EnumLookup.h"

using namespace EnumLookup;

// Matches by the enumerator's name, so the two enums may number their entries differently, but
// renaming an entry in only one breaks the pair. A name without a partner gives Max.
eMoneyType::e eCostType::ToMoneyType(e eType) {
  return Enums::Parse<eMoneyType::e>(Enums::Name(eType)).value_or(eMoneyType::Max);
}

eCostType::e eCostType::ToCostType(eMoneyType::e eType) { return Enums::Parse<e>(Enums::Name(eType)).value_or(Max); }

std::string eCostType::GetLocalName(e eType) {
  return Map(eType, "",
             {{DEFAULT, "Item_Token_Silver_Title"},
              {SPECIAL, "Item_Token_Special_Title"},
              {TOKEN_PVP, "Item_Token_PVPPoint_Title"},
              {CASH, "Item_Money_Cash_Title"},
              {FOOD, "Item_Token_Food_Title"},
              {RUNEDUST, "Item_Token_RuneDust_Title"},
              {GOLDDUST, "Item_Token_GoldDust_Title"},
              {RAIDPOINT, "Item_Token_RaidPoint_Title"},
              {SWEEP, "Item_Token_Sweep_Title"}});
}

std::string eCostType::GetLocalstring(e eType) {
  // A type without a title has an empty key, which is returned without a lookup.
  const std::string key = GetLocalName(eType);
  return key.empty() ? key : Qv::QvLocaleTable::GetLocalstring(key);
}

std::string eActorEquipSlot::GetLocalstring(e eType) {
  return TextAt(eType, {"UI_Weapon", "UI_Clothes", "UI_Pants", "UI_Glove", "UI_Boots", "UI_Accessories"}, "Unknown");
}

std::string eRuneEquipSlot::GetEquipRuneTitle(e eType) {
  return TextAt(eType, {"UI_Character", "UI_Weapon", "UI_Equip", "UI_All"});
}

// Each tier starts one above the top grade of the tier below, so the ranges neither overlap nor
// leave gaps. If the first two variables held 3 and 5, the tiers would cover 1 to 3 and 4 to 5.
void eRuneCreateType::GetRuneCreateGradeRange(e eType, int& nMin, int& nMax) {
  // The tier below the lowest has no variable, and so ends at 0.
  const auto topGradeOf = [](int tier) {
    // Tiers count from 0 and the variables from 1.
    return GameTable_EnvVars::GetVarInt(eGameEnvVar::Numbered(
        eGameEnvVar::GAME_SYMBOL_LOW_GRADE_PRODUCT, eGameEnvVar::GAME_SYMBOL_HIGHEST_GRADE_PRODUCT, tier + 1));
  };
  nMin = IsValid(eType) ? topGradeOf(eType - 1) + 1 : 0;
  nMax = topGradeOf(eType);
}

std::string eDNACategory::GetLocalstring(e eType) {
  return Qv::QvLocaleTable::GetLocalstring(TextAt(eType, {"UI_D", "UI_N", "UI_A"}, Enums::ToString(eType)));
}

constexpr uint8_t kIgnoredRankByte = 255;

// Valid ranks are stored one higher than their value, which keeps 0 free for Max.
uint8_t eGameClearRank::ToByte(e eType) {
  if (eType == Max) return 0;
  if (eType == Ignored) return kIgnoredRankByte;
  return static_cast<uint8_t>(IsValid(eType) ? eType + 1 : eType);
}

// Undoes the shift by one. Bytes above Nuclear's and below 255 become Ignored.
eGameClearRank::e eGameClearRank::ParseByte(uint8_t n) {
  if (n == 0 || n == kIgnoredRankByte) return Max;
  return n <= ToByte(Nuclear) ? static_cast<e>(n - 1) : Ignored;
}

// Each death halves the survival part in whole numbers: 100, 50, 25, 12. In time with one death
// scores 50 + 100 = 150, an A; late with one death scores 50 + 50 = 100, a C. A run in time never
// falls below C.
eGameClearRank::e eGameClearRank::CalculateGameRank(bool bIsInTime, int nDeadCount) {
  int survival = 100;
  // Stops once nothing is left to halve, so a huge count costs only seven rounds.
  for (int dead = 0; dead < nDeadCount && survival > 0; ++dead) survival /= 2;
  const int score = survival + (bIsInTime ? 100 : 50);
  if (score >= 200) return S;
  if (score >= 150) return A;
  if (score >= 125) return B;
  return score >= 100 ? C : F;
}

std::string eDifficulty::GetLocalstring(e eType) {
  return TextAt(eType,
                {"GameContents_Difficulty_Normal", "GameContents_Difficulty_Hard", "GameContents_Difficulty_Hell"});
}

eWeekType::e eWeekType::ConvertFromDayOfWeek(DayOfWeek dayOfWeek) {
  if (dayOfWeek < DayOfWeek::Sunday || dayOfWeek > DayOfWeek::Saturday) return Max;
  // This week begins on Monday, so Sunday moves to the end and the other days shift down by one.
  return dayOfWeek == DayOfWeek::Sunday ? Sun : static_cast<e>(static_cast<int>(dayOfWeek) - 1);
}

// Only on a weekday with the constant off must the stage's day match.
bool eWeekType::IsPlayable(e eStageType, e eWeek) {
  return IsWeekend(eWeek) || GameConstants::DAILY_DUNGEON_ALWAYS_OPEN || eStageType == eWeek;
}

std::string eWeekType::GetLocalstring(e eType) {
  return TextAt(eType, {"UI_Mon", "UI_Tue", "UI_Wed", "UI_Thur", "UI_Fri", "UI_Sat", "UI_Sun"});
}

std::string eWeekType::GetLocalStringDailyDungeon(e eType) {
  return TextAt(eType, {"Daily_Title_1", "Daily_Title_2", "Daily_Title_3", "Daily_Title_4", "Daily_Title_5"});
}

// Max means that the menu has no currency of its own to show.
eMoneyType::e eStoreMenu::GetOverrideViewMoneyType(e eType) {
  return Map(
      eType, eMoneyType::Max,
      {{Store_Wanted, eMoneyType::GOLDDUST}, {Store_PVP, eMoneyType::TOKEN_PVP}, {Store_Raid, eMoneyType::RAIDPOINT}});
}

bool eStoreCategory::IsChildMenu(e eCategory, eStoreMenu::e eMenu) {
  // Membership rests on the names alone: a menu belongs to the category whose name begins its own,
  // so renaming either can move it.
  return Enums::ToString(eMenu).starts_with(Enums::ToString(eCategory));
}

std::string eNftItemType::GetLocalstring(e eType) { return TextAt(eType, {"UI_Character", "UI_Equip"}); }

std::string eSocialType::GetLocalstring(e eType) {
  return Map(eType, "SocialType_Guest",
             {{fb, "SocialType_Facebook"}, {gg, "SocialType_Google"}, {ai, "SocialType_Apple"}});
}
