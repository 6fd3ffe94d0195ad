/*
 * Turns enum values, grades and ranks into the shared pictures, colours and text keys. Most
 * look-ups fetch one field of the current instance through `Setting` and pass it with an index to
 * a helper in the unnamed namespace. The helper decides what an index outside the list gives:
 * null, the last picture that is set, or the first colour. The choice of helper is therefore part
 * of each getter's contract. The getters change no state, and the order of a list has to follow
 * the numbers of the enum or grade that indexes it.
 */
#include "game/definitions/GameDefine.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "game/content/items/GameItemData_Rune.h"
#include "game/definitions/enums/EnumLookup.h"

DEFINE_COMPONENT(GameDefine)

namespace {

// Answers null outside the list. An entry that is not set is null too, so callers cannot tell the
// two apart. `std::ssize` is signed, which keeps the comparison with an int signed as well.
Ptr<Sprite> SpriteAt(const GameDefine::Sprites& sprites, int index) {
  return index >= 0 && index < std::ssize(sprites) ? sprites[index] : nullptr;
}

Ptr<Sprite> LastOf(const GameDefine::Sprites& sprites) {
  // Searches from the back and skips entries that are not set: {a, b, null} gives b. `rend()`
  // means that the list is empty or holds only nulls, and it must not be dereferenced.
  const auto last =
      std::find_if(sprites.rbegin(), sprites.rend(), [](const auto& sprite) { return sprite != nullptr; });
  return last == sprites.rend() ? nullptr : *last;
}

// Only a rank outside the list falls back. With four entries, rank 2 gives entry 2 even if that is
// null, while ranks 9 and -1 give the last one set.
Ptr<Sprite> RankSprite(const GameDefine::Sprites& sprites, int rank) {
  return rank >= 0 && rank < std::ssize(sprites) ? sprites[rank] : LastOf(sprites);
}

std::optional<GameDefine::RankSprites> RankPair(const GameDefine::Sprites& medals,
                                                const GameDefine::Sprites& backgrounds, int rank) {
  // The medals alone decide whether there is a result; a filled background list does not make up
  // for missing medals.
  if (medals.empty()) return std::nullopt;
  // Both pictures fall back together, each within its own list, so that a medal from the end does
  // not meet a background from the middle.
  if (rank < 0 || rank >= std::ssize(medals)) return {{LastOf(medals), LastOf(backgrounds)}};
  // The backgrounds may be fewer than the medals. With ten medals and three backgrounds, rank 7
  // takes medal 7 and the last background that is set.
  return {{medals[rank], RankSprite(backgrounds, rank)}};
}

Color ColorAt(const std::vector<Color>& colors, int index) {
  // Has to come before the fallback below, because `front()` on an empty vector is undefined.
  if (colors.empty()) return Color::White();
  return index >= 0 && index < std::ssize(colors) ? colors[index] : colors.front();
}

}  // namespace

// A new picture or colour field has to be added to these lists to be described with the rest. The
// object templates are left to `DescribeTemplates`.
void GameDefine::Describe(Fields& f) {
  FIELDS(f, _moneyIcon_Def, _moneyIcon_Extra, _tokenIcon_PvP, _moneyIcon_Food, _moneyIcon_Cash, _moneyIcon_Encash,
         _moneyIcon_RuneDust, _moneyIcon_GoldDust, _moneyIcon_Sweep, _moneyIcon_RaidPoint, _moneyIcon_EventTicket);
  FIELDS(f, _elementIcon_Fire, _elementIcon_Wood, _elementIcon_Water, _elementIcon_Light, _elementIcon_Dark);
  FIELDS(f, _equipTypeIcon_Weapon, _equipTypeIcon_Armor, _equipTypeIcon_Accessory, _equipTypeIcon_Boots,
         _equipTypeIcon_Glove, _equipTypeIcon_Pants);
  FIELDS(f, _blankSprite, _transcedenceIcon, m_charRarityIcon, m_charLimitRomaNum, _numberImg);
  FIELDS(f, _rankClearSprite, _rankMedalSprite, _rankClanBattleBGSprite, _rankArenaMedalSprite, _rankArenaBGSprite,
         _rankLeagueMedalSprite, _rankLeagueBGSprite, _rankTimeAttackTrophySprite, _affiliationSprite,
         _clanMemberPositionSprite);
  FIELDS(f, _gradeColor, _charTypeColor, _charTransColor, _expCharGradeColor, m_expEquipGradeColor, _runeGradeColor,
         _runeSetColor);
  DescribeTemplates(f);
  METHODS(f, ActivateThisDefine);
}

// Converts first, so that the switch over `eCostType` remains the one place that ties a currency
// to its picture.
Ptr<Sprite> GameDefine::GetMoneyIcon(eMoneyType::e eType) { return GetMoneyIcon(eCostType::ToCostType(eType)); }

Ptr<Sprite> GameDefine::GetMoneyIcon(eCashType::e eType) {
  // PAID ends at `_moneyIcon_Extra`; all other cash types, including ones added later, end at
  // `_moneyIcon_Cash`.
  return GetMoneyIcon(eType == eCashType::PAID ? eCostType::SPECIAL : eCostType::CASH);
}

Ptr<Sprite> GameDefine::GetMoneyIcon(eCostType::e eType) {
  switch (eType) {
    case eCostType::DEFAULT: return Setting(&GameDefine::_moneyIcon_Def);
    case eCostType::SPECIAL: return Setting(&GameDefine::_moneyIcon_Extra);
    case eCostType::TOKEN_PVP: return Setting(&GameDefine::_tokenIcon_PvP);
    case eCostType::CASH: return Setting(&GameDefine::_moneyIcon_Cash);
    case eCostType::FOOD: return Setting(&GameDefine::_moneyIcon_Food);
    case eCostType::ENCASH: return Setting(&GameDefine::_moneyIcon_Encash);
    case eCostType::RUNEDUST: return Setting(&GameDefine::_moneyIcon_RuneDust);
    case eCostType::GOLDDUST: return Setting(&GameDefine::_moneyIcon_GoldDust);
    case eCostType::RAIDPOINT: return Setting(&GameDefine::_moneyIcon_RaidPoint);
    case eCostType::SWEEP: return Setting(&GameDefine::_moneyIcon_Sweep);
    case eCostType::EVENTTICKET: return Setting(&GameDefine::_moneyIcon_EventTicket);
    // A cost type without a case has no picture, so callers have to expect null.
    default: return nullptr;
  }
}

Ptr<Sprite> GameDefine::GetActorElementIcon(eActorElementType::e eType) {
  switch (eType) {
    case eActorElementType::Water: return Setting(&GameDefine::_elementIcon_Water);
    case eActorElementType::Wood: return Setting(&GameDefine::_elementIcon_Wood);
    case eActorElementType::Fire: return Setting(&GameDefine::_elementIcon_Fire);
    case eActorElementType::Light: return Setting(&GameDefine::_elementIcon_Light);
    case eActorElementType::Dark: return Setting(&GameDefine::_elementIcon_Dark);
    // Here an unknown element gives the blank picture instead of null. That is still null if no
    // blank picture is set.
    default: return GetBlankSprite();
  }
}

Ptr<Sprite> GameDefine::GetEquipTypeIcon(eActorEquipSlot::e eSlot) {
  switch (eSlot) {
    case eActorEquipSlot::WEAPON: return Setting(&GameDefine::_equipTypeIcon_Weapon);
    case eActorEquipSlot::ARMOR: return Setting(&GameDefine::_equipTypeIcon_Armor);
    case eActorEquipSlot::PANTS: return Setting(&GameDefine::_equipTypeIcon_Pants);
    case eActorEquipSlot::GLOVE: return Setting(&GameDefine::_equipTypeIcon_Glove);
    case eActorEquipSlot::BOOTS: return Setting(&GameDefine::_equipTypeIcon_Boots);
    case eActorEquipSlot::ACCESSORY: return Setting(&GameDefine::_equipTypeIcon_Accessory);
    default: return nullptr;
  }
}

Ptr<Sprite> GameDefine::GetActorTransIcon(int nTrans) {
  // The number only switches the icon on: 1 and 5 both give entry 0, and 0 or less gives null.
  return nTrans > 0 ? SpriteAt(Setting(&GameDefine::_transcedenceIcon), 0) : nullptr;
}
Ptr<Sprite> GameDefine::GetCharRarityIcon(int nRarity) {
  return SpriteAt(Setting(&GameDefine::m_charRarityIcon), nRarity);
}
Ptr<Sprite> GameDefine::GetCharLimitNumIcon(int nLimit) {
  // Limits count from 1, so limit 1 is entry 0, and limit 0 becomes index -1 and gives null.
  return SpriteAt(Setting(&GameDefine::m_charLimitRomaNum), nLimit - 1);
}
// Takes one digit at a time, so 27 needs two calls, with 2 and with 7.
Ptr<Sprite> GameDefine::GetNumberImage(int nDigit) { return SpriteAt(Setting(&GameDefine::_numberImg), nDigit); }
Ptr<Sprite> GameDefine::GetBlankSprite() { return Setting(&GameDefine::_blankSprite); }
Ptr<Sprite> GameDefine::GetRankClearSprite(eGameClearRank::e eRank) {
  return SpriteAt(Setting(&GameDefine::_rankClearSprite), eRank);
}
Ptr<Sprite> GameDefine::GetAffiliationSprite(int nIndex) {
  return SpriteAt(Setting(&GameDefine::_affiliationSprite), nIndex);
}
Ptr<Sprite> GameDefine::GetClanMemberPositionImg(int nIndex) {
  return SpriteAt(Setting(&GameDefine::_clanMemberPositionSprite), nIndex);
}
Ptr<Sprite> GameDefine::GetRankMedalSprite(int nRank) {
  // The rank is used as the index without subtracting 1, so entry 0 belongs to rank 0.
  return RankSprite(Setting(&GameDefine::_rankMedalSprite), nRank);
}
Ptr<Sprite> GameDefine::GetRankClanBattleBGSprite(int nRank) {
  return RankSprite(Setting(&GameDefine::_rankClanBattleBGSprite), nRank);
}
Ptr<Sprite> GameDefine::GetRankTimeAttackSprite(int nRank) {
  return RankSprite(Setting(&GameDefine::_rankTimeAttackTrophySprite), nRank);
}

std::optional<GameDefine::RankSprites> GameDefine::GetRankArenaSprite(int nRank) {
  return RankPair(Setting(&GameDefine::_rankArenaMedalSprite), Setting(&GameDefine::_rankArenaBGSprite), nRank);
}

std::optional<GameDefine::RankSprites> GameDefine::GetRankLeagueSprite(int nRank) {
  return RankPair(Setting(&GameDefine::_rankLeagueMedalSprite), Setting(&GameDefine::_rankLeagueBGSprite), nRank);
}

Color GameDefine::GetGradeColor(int nGrade) { return ColorAt(Setting(&GameDefine::_gradeColor), nGrade); }
Color GameDefine::GetCharTypeColor(eActorElementType::e eType) {
  return ColorAt(Setting(&GameDefine::_charTypeColor), eType);
}
Color GameDefine::GetCharTransColor(uint8_t nTrans) { return ColorAt(Setting(&GameDefine::_charTransColor), nTrans); }
Color GameDefine::GetRuneGradeColor(uint8_t nGrade) { return ColorAt(Setting(&GameDefine::_runeGradeColor), nGrade); }
Color GameDefine::GetExpCharGradeColor(int nStartGrade) {
  // Start grades count from 1. Grade 0 becomes index -1 and so gets the same first colour as grade
  // 1.
  return ColorAt(Setting(&GameDefine::_expCharGradeColor), nStartGrade - 1);
}
Color GameDefine::GetExpEquipGradeColor(int nStartGrade) {
  return ColorAt(Setting(&GameDefine::m_expEquipGradeColor), nStartGrade - 1);
}

Color GameDefine::GetRuneSetColor(const Ptr<GameItemData_Rune>& pRune) {
  // No rune, or a rune without set data, counts as 0 pieces, which leads to the first colour.
  const int pieces = pRune && pRune->setItemData ? pRune->setItemData->requireCount : 0;
  // Sets of three pieces use entry 1 and sets of five use entry 2, so the list needs three
  // entries. In a shorter list they would fall back to the first.
  return ColorAt(Setting(&GameDefine::_runeSetColor), EnumLookup::Map(pieces, 0, {{3, 1}, {5, 2}}));
}

std::string GameDefine::GetItemGradeText(int nGrade, bool bSimple) {
  // Grade 1 is entry 0, so grade 3 gives "SR" here and "UI_Rarity_SR" below. Neither form needs an
  // instance.
  if (bSimple) return EnumLookup::TextAt(nGrade - 1, {"N", "R", "SR", "SSR"}, "Unknown");
  return EnumLookup::TextAt(nGrade - 1, {"UI_Rarity_N", "UI_Rarity_R", "UI_Rarity_SR", "UI_Rarity_SSR"}, "Unknown");
}
