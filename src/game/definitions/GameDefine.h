#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/enums/CombatEnums.h"
#include "game/definitions/enums/EconomyEnums.h"

class GameItemData_Rune;
class Sprite;

/// The pictures, colours and object templates that the whole game shares, set in the template "GameDefine".
/// Without an instance, look-ups answer null or white.
class GameDefine : public Component, public GameConstants {
  COMPONENT(GameDefine, Component)

 public:
  using Sprites = std::vector<Ptr<Sprite>>;
  struct RankSprites {
    Ptr<Sprite> medal;
    Ptr<Sprite> background;
  };
  static constexpr const char* kTemplateAddress = "GameDefine";

  static Ref<GameDefine> Get() { return _instance; }
  /// Makes this the instance. The title scene does so before anything loads.
  void ActivateThisDefine() { _instance = this; }
  void Describe(Fields& f) override;

  static Ptr<Sprite> GetMoneyIcon(eMoneyType::e eType);
  static Ptr<Sprite> GetMoneyIcon(eCashType::e eType);
  static Ptr<Sprite> GetMoneyIcon(eCostType::e eType);
  static Ptr<Sprite> GetActorElementIcon(eActorElementType::e eType);
  static Ptr<Sprite> GetActorTransIcon(int nTrans);
  static Ptr<Sprite> GetEquipTypeIcon(eActorEquipSlot::e eSlot);
  static Ptr<Sprite> GetCharRarityIcon(int nRarity);
  static Ptr<Sprite> GetCharLimitNumIcon(int nLimit);
  static Ptr<Sprite> GetNumberImage(int nDigit);
  static Ptr<Sprite> GetBlankSprite();
  static Ptr<Sprite> GetRankClearSprite(eGameClearRank::e eRank);
  static Ptr<Sprite> GetAffiliationSprite(int nIndex);
  static Ptr<Sprite> GetClanMemberPositionImg(int nIndex);

  // A rank outside the list gets its last picture.
  static Ptr<Sprite> GetRankMedalSprite(int nRank);
  static Ptr<Sprite> GetRankClanBattleBGSprite(int nRank);
  static Ptr<Sprite> GetRankTimeAttackSprite(int nRank);
  static std::optional<RankSprites> GetRankArenaSprite(int nRank);
  static std::optional<RankSprites> GetRankLeagueSprite(int nRank);

  // An index outside the list gets its first colour.
  static Color GetGradeColor(int nGrade);
  static Color GetCharTypeColor(eActorElementType::e eType);
  static Color GetCharTransColor(uint8_t nTrans);
  static Color GetRuneGradeColor(uint8_t nGrade);
  static Color GetExpCharGradeColor(int nStartGrade);
  static Color GetExpEquipGradeColor(int nStartGrade);
  static Color GetRuneSetColor(const Ptr<GameItemData_Rune>& pRune);

  /// For grades 1 to 4: the rarity's letters when `bSimple`, else its text key.
  static std::string GetItemGradeText(int nGrade, bool bSimple);

  const Ptr<Sprite>& BlankSprite() const { return _blankSprite; }
  void SetBlankSprite(Ptr<Sprite> pSprite) { _blankSprite = std::move(pSprite); }

 private:
  /// The instance's field, or an empty one when there is no instance.
  template <class T>
  static const T& Setting(T GameDefine::*field) {
    static const T empty{};
    return _instance ? (*_instance).*field : empty;
  }

  static inline Ref<GameDefine> _instance;

  Ptr<Sprite> _moneyIcon_Def, _moneyIcon_Extra, _tokenIcon_PvP, _moneyIcon_Food, _moneyIcon_Cash, _moneyIcon_Encash,
      _moneyIcon_RuneDust, _moneyIcon_GoldDust, _moneyIcon_Sweep, _moneyIcon_RaidPoint, _moneyIcon_EventTicket;
  Ptr<Sprite> _elementIcon_Fire, _elementIcon_Wood, _elementIcon_Water, _elementIcon_Light, _elementIcon_Dark;
  Ptr<Sprite> _equipTypeIcon_Weapon, _equipTypeIcon_Armor, _equipTypeIcon_Accessory, _equipTypeIcon_Boots,
      _equipTypeIcon_Glove, _equipTypeIcon_Pants;
  Ptr<Sprite> _blankSprite;
  Sprites _transcedenceIcon, m_charRarityIcon, m_charLimitRomaNum, _numberImg;
  Sprites _rankClearSprite, _rankMedalSprite, _rankClanBattleBGSprite, _rankArenaMedalSprite, _rankArenaBGSprite,
      _rankLeagueMedalSprite, _rankLeagueBGSprite, _rankTimeAttackTrophySprite, _affiliationSprite,
      _clanMemberPositionSprite;
  std::vector<Color> _gradeColor, _charTypeColor, _charTransColor, _expCharGradeColor, m_expEquipGradeColor,
      _runeGradeColor, _runeSetColor;
};
