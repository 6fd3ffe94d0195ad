/*
 * Declares the component that holds the game's shared templates, pictures and colours, together
 * with static functions that any code can call without holding the object. The static look-ups go
 * through `_instance`, which `ActivateThisDefine` sets, so activation has to come before the first
 * look-up that needs real data. `Setting` covers the time before that by answering with an empty
 * value. The plain accessors of the templates skip this step and need an actual object, normally
 * from `Get()`.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/enums/CombatEnums.h"
#include "game/definitions/enums/EconomyEnums.h"

// Declarations are enough here because the class only names these types inside `Ref`, `Ptr` and
// signatures. A source file that uses such an object has to include its own header.
class DynEntity_Projectile;
class DynEntity_SkillRange;
class GameActor;
class GameActorSkillInfo;
class GameActor_ENPC;
class GameItemData_Rune;
class GameModelViewer;
class InGameGold;
class IngameDebug;
class Material;
class ParticleSystem;
class ProjectileTableData;
class ShadowProjector;
class SkinnedMeshRenderer;
class Sprite;
class UIElement_CombatText;
class UIElement_GameActorInfo;
namespace Qv {
// Has to be declared inside `Qv`; outside it, the same name would declare a different type.
class GameObjectFollower;
class QvWorldPosUI;
}  // namespace Qv

/// The pictures, colours and object templates that the whole game shares, set in the template "GameDefine".
/// Without an instance, look-ups answer null or white.
class GameDefine : public Component, public GameConstants {
  COMPONENT(GameDefine, Component)

 public:
  using Sprites = std::vector<Ptr<Sprite>>;
  // Either picture can be null even when the pair exists, for example when no background is set.
  struct RankSprites {
    Ptr<Sprite> medal;
    Ptr<Sprite> background;
  };
  static constexpr const char* kTemplateAddress = "GameDefine";

  // Null until an instance has been activated, so test the result before calling an accessor on
  // it.
  static Ref<GameDefine> Get() { return _instance; }
  /// Makes this the instance. The title scene does so before anything loads.
  void ActivateThisDefine() { _instance = this; }
  void Describe(Fields& f) override;

  // New clones. Each factory answers null for a template that is not set.
  static Ref<DynEntity_SkillRange> CreateSkillRangeInstance(eAbilRangeType::e eType);
  /// The marker whose angle is nearest.
  static Ref<DynEntity_SkillRange> CreateSkillSectorInstance(float fDegree);
  // `onDestroy` is supplied at creation and takes a scene object and a skill info, so anything it
  // captures must still be valid when it is called later.
  static Ref<DynEntity_Projectile> CreateProjectileInstance(
      Ptr<ProjectileTableData> pData, Ref<GameActor> pOwner, Vector3 vStartPos, Vector3 vDir,
      Callback<Ref<SceneObject>, Ptr<GameActorSkillInfo>> onDestroy);
  static Ref<Qv::GameObjectFollower> CreateEffectBossFocus(Ref<GameActor_ENPC> pBoss);
  /// The shadow is the target's true one, so it needs neither a size nor a distance.
  static Ref<ShadowProjector> CreateDynamicShadowCaster(Ref<SceneObject> pTarget, float fSize = 0, float fDistance = 0);

  // Clones from the pools.
  static Ref<UIElement_GameActorInfo> CreateActorPvPHPElement(bool bIsAlly);
  static Ref<UIElement_GameActorInfo> CreateActorHPElement(eActorType::e eType, bool bIsBoss);
  static Ref<InGameGold> CreateGoldDropEffect(int nIndex);
  static Ref<ParticleSystem> CreateEffectENPCAppear(Ref<GameActor_ENPC> pActor);
  static Ref<ParticleSystem> CreateEffectENPCSpawn(Ref<GameActor> pActor);
  static Ref<ParticleSystem> CreateEffectENPCDestroy(Ref<GameActor> pActor);
  static Ref<ParticleSystem> CreateActorEffectByGrade(int nGrade);
  static Ref<ParticleSystem> CreateActorEffectByTrans(int nTrans);
  static Ref<ParticleSystem> CreateActorEquipedExclusiveWeapon(bool bIsLongWeapon);
  static void SetSkinMeshToParticleShape(Ref<SkinnedMeshRenderer> pMesh, Ref<ParticleSystem> pParticle);

  // From the rings of combat texts, while there are any.
  static Ref<UIElement_CombatText> CreateCombatText(eActorType::e eType, bool bIsCritical);
  static Ref<Qv::QvWorldPosUI> CreateCombatText_Miss(eActorType::e eType);
  static Ref<Qv::QvWorldPosUI> CreateCombatText_Dodge(eActorType::e eType);
  static Ref<UIElement_CombatText> CreateCombatText_GoldDrop();

  // The enum's type selects the overload, and a plain int does not convert to any of them. Cast a
  // number from data to the right enum first, since equal numbers can mean different currencies.
  static Ptr<Sprite> GetMoneyIcon(eMoneyType::e eType);
  static Ptr<Sprite> GetMoneyIcon(eCashType::e eType);
  static Ptr<Sprite> GetMoneyIcon(eCostType::e eType);
  static Ptr<Sprite> GetActorElementIcon(eActorElementType::e eType);
  static Ptr<Sprite> GetActorTransIcon(int nTrans);
  static Ptr<Sprite> GetEquipTypeIcon(eActorEquipSlot::e eSlot);
  static Ptr<Sprite> GetCharRarityIcon(int nRarity);
  // Counts limits from 1, whereas the rarity and digit look-ups beside it use their argument
  // directly as the index.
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
  // Empty when there are no medals, so test the optional before reading it, and then each picture
  // before drawing it.
  static std::optional<RankSprites> GetRankArenaSprite(int nRank);
  static std::optional<RankSprites> GetRankLeagueSprite(int nRank);

  // An index outside the list gets its first colour.
  static Color GetGradeColor(int nGrade);
  static Color GetCharTypeColor(eActorElementType::e eType);
  // An int argument is cut down to eight bits: 256 arrives as 0, and -1 as 255. Check the range
  // before the call if the value may lie outside 0 to 255.
  static Color GetCharTransColor(uint8_t nTrans);
  static Color GetRuneGradeColor(uint8_t nGrade);
  // This and `GetExpEquipGradeColor` count grades from 1; the other grade colours use the grade
  // itself as the index.
  static Color GetExpCharGradeColor(int nStartGrade);
  static Color GetExpEquipGradeColor(int nStartGrade);
  static Color GetRuneSetColor(const Ptr<GameItemData_Rune>& pRune);

  /// For grades 1 to 4: the rarity's letters when `bSimple`, else its text key.
  static std::string GetItemGradeText(int nGrade, bool bSimple);

  // Null when no instance is active or its `_debug` is not set, so callers have to test it.
  static Ref<IngameDebug> Debug() { return Setting(&GameDefine::_debug); }
  const Ptr<Sprite>& BlankSprite() const { return _blankSprite; }
  // Replaces the picture for everyone at once: `GetBlankSprite` and the fallback of
  // `GetActorElementIcon` read the same field of the active instance. Taking the argument by value
  // and moving it avoids a second copy.
  void SetBlankSprite(Ptr<Sprite> pSprite) { _blankSprite = std::move(pSprite); }

  // Returns a reference into the active instance, or to a shared empty list. Fetch it again after
  // another instance is activated instead of keeping the reference.
  static const std::vector<Ptr<Material>>& EnpcDefaultHitGlowMaterial() {
    return Setting(&GameDefine::_gENPC_default_hit_glow_material);
  }
  static const Ptr<Material>& PC_distortion_glow_material() {
    return Setting(&GameDefine::_gPC_distortion_glow_material);
  }

  // The templates themselves, for filling the pools.
  Ref<UIElement_GameActorInfo> UiElement_ActorHP_NPC() const { return _uiElement_ActorHP_NPC; }
  // These accessors hand out the template, not a clone. A change made to the returned object
  // changes what later clones are copied from.
  Ref<UIElement_GameActorInfo> UiElement_ActorHP_ENPC() const { return _uiElement_ActorHP_ENPC; }
  Ref<UIElement_GameActorInfo> UiElement_ActorHP_ENPC_Boss() const { return _uiElement_ActorHP_ENPC_Boss; }
  Ref<UIElement_GameActorInfo> UiElement_ActorHP_PvPPC() const { return _uiElement_ActorHP_PvPPC; }
  Ref<UIElement_CombatText> GObj_UI_CombatText_PC() const { return _gObj_UI_CombatText_PC; }
  Ref<UIElement_CombatText> GObj_UI_CombatText_PC_Crit() const { return _gObj_UI_CombatText_PC_Crit; }
  // The fields for ENPC texts and gold begin with `_gObl_`, those for PC texts with `_gObj_`.
  // Search for both spellings when tracing a template.
  Ref<UIElement_CombatText> GObj_UI_CombatText_ENPC() const { return _gObl_UI_CombatText_ENPC; }
  Ref<UIElement_CombatText> GObj_UI_CombatText_ENPC_Crit() const { return _gObl_UI_CombatText_ENPC_Crit; }
  Ref<UIElement_CombatText> GObj_UI_CombatText_Gold() const { return _gObl_UI_CombatText_Gold; }
  Ref<Qv::QvWorldPosUI> GObj_UI_CombatText_PC_Miss() const { return _gObj_UI_CombatText_PC_Miss; }
  Ref<Qv::QvWorldPosUI> GObj_UI_CombatText_PC_Dodge() const { return _gObj_UI_CombatText_PC_Dodge; }
  Ref<Qv::QvWorldPosUI> GObj_UI_CombatText_ENPC_Miss() const { return _gObl_UI_CombatText_ENPC_Miss; }
  Ref<Qv::GameObjectFollower> GObj_Effect_BossFocus() const { return _gObj_Effect_BossFocus; }
  Ref<ParticleSystem> GObj_Effect_ENPCSAppear() const { return _gObj_Effect_ENPCAppear; }
  Ref<ParticleSystem> GObj_Effect_ENPCSAppearHeavy() const { return _gObj_Effect_ENPCAppearHeavy; }
  Ref<ParticleSystem> GObj_Effect_ENPCSPawn() const { return _gObj_Effect_ENPCSpawn; }
  Ref<ParticleSystem> GObj_Effect_ENPCDestroy() const { return _gObj_Effect_ENPCDestroy; }
  Ref<DynEntity_Projectile> GObj_Projectile() const { return _gObj_Projectile; }
  Ref<ShadowProjector> GObj_ShadowCaster() const { return _gObj_ShadowCaster; }
  Ref<GameModelViewer> ModelViewer_Instance() const { return _modelViewer_Instance; }
  const std::vector<Ref<InGameGold>>& GObj_SmallGoldDrop() const { return _gObl_SmallGoldDrop; }

 private:
  void DescribeTemplates(Fields& f);

  /// The instance's field, or an empty one when there is no instance.
  template <class T>
  static const T& Setting(T GameDefine::*field) {
    // One empty value exists for each type `T`, so all `Ptr<Sprite>` fields share one. It is
    // static because the function returns a reference, and a local value would be gone by the time
    // the caller reads it.
    static const T empty{};
    // `field` is a pointer to member: `Setting(&GameDefine::_blankSprite)` reads `_blankSprite` of
    // the active instance. Both branches are lvalues of the same type apart from `const`, so the
    // result refers to the field itself and nothing is copied.
    return _instance ? (*_instance).*field : empty;
  }

  // Being `inline`, it is one variable across all source files that include this header. Assigning
  // it redirects all static look-ups at once.
  static inline Ref<GameDefine> _instance;

  // The sector angles go in steps of 15 up to 90 and then in steps of 30 up to 180. An angle of
  // 100 is 10 away from 90 and 20 away from 120, so 90 is the nearest.
  Ref<DynEntity_SkillRange> _gObj_SkillRange_Circle, _gObj_SkillRange_Rect, _gObj_SkillRange_Direction,
      _gObj_SkillRange_Sector_15, _gObj_SkillRange_Sector_30, _gObj_SkillRange_Sector_45, _gObj_SkillRange_Sector_60,
      _gObj_SkillRange_Sector_75, _gObj_SkillRange_Sector_90, _gObj_SkillRange_Sector_120, _gObj_SkillRange_Sector_150,
      _gObj_SkillRange_Sector_180;
  Ref<UIElement_GameActorInfo> _uiElement_ActorHP_NPC, _uiElement_ActorHP_ENPC, _uiElement_ActorHP_ENPC_Boss,
      _uiElement_ActorHP_PvPPC;
  Ref<UIElement_CombatText> _gObj_UI_CombatText_PC, _gObj_UI_CombatText_PC_Crit, _gObl_UI_CombatText_ENPC,
      _gObl_UI_CombatText_ENPC_Crit, _gObl_UI_CombatText_Gold;
  // There are three templates for four combinations: PC has a miss and a dodge text, ENPC only a
  // miss text.
  Ref<Qv::QvWorldPosUI> _gObj_UI_CombatText_PC_Miss, _gObj_UI_CombatText_PC_Dodge, _gObl_UI_CombatText_ENPC_Miss;
  Ref<Qv::GameObjectFollower> _gObj_Effect_BossFocus;
  Ref<ParticleSystem> _gObj_Effect_ENPCAppear, _gObj_Effect_ENPCAppearHeavy, _gObj_Effect_ENPCSpawn,
      _gObj_Effect_ENPCDestroy, _gObj_ExclusiveWeapon_Short, _gObj_ExclusiveWeapon_Long;
  Ref<IngameDebug> _debug;
  Ref<DynEntity_Projectile> _gObj_Projectile;
  Ref<ShadowProjector> _gObj_ShadowCaster;
  Ref<GameModelViewer> _modelViewer_Instance;
  std::vector<Ref<InGameGold>> _gObl_SmallGoldDrop;
  std::vector<Ref<ParticleSystem>> _gObj_EffectByGrade, _gObj_EffectByTrans;
  std::vector<Ptr<Material>> _gENPC_default_hit_glow_material;
  Ptr<Material> _gPC_distortion_glow_material;

  Ptr<Sprite> _moneyIcon_Def, _moneyIcon_Extra, _tokenIcon_PvP, _moneyIcon_Food, _moneyIcon_Cash, _moneyIcon_Encash,
      _moneyIcon_RuneDust, _moneyIcon_GoldDust, _moneyIcon_Sweep, _moneyIcon_RaidPoint, _moneyIcon_EventTicket;
  // The single icons are matched by name in a switch, so their order here is free. In the lists
  // below the position carries the meaning.
  Ptr<Sprite> _elementIcon_Fire, _elementIcon_Wood, _elementIcon_Water, _elementIcon_Light, _elementIcon_Dark;
  Ptr<Sprite> _equipTypeIcon_Weapon, _equipTypeIcon_Armor, _equipTypeIcon_Accessory, _equipTypeIcon_Boots,
      _equipTypeIcon_Glove, _equipTypeIcon_Pants;
  Ptr<Sprite> _blankSprite;
  // Each list has its own rule: only entry 0 of `_transcedenceIcon` is read, `m_charLimitRomaNum`
  // starts at limit 1, and the other two are indexed by the value itself.
  Sprites _transcedenceIcon, m_charRarityIcon, m_charLimitRomaNum, _numberImg;
  // For arena and league, the length of the medal list decides which ranks count as inside. The
  // background list may be shorter and then repeats its last picture.
  Sprites _rankClearSprite, _rankMedalSprite, _rankClanBattleBGSprite, _rankArenaMedalSprite, _rankArenaBGSprite,
      _rankLeagueMedalSprite, _rankLeagueBGSprite, _rankTimeAttackTrophySprite, _affiliationSprite,
      _clanMemberPositionSprite;
  // The first entry of each list also serves every index outside it, so choose a colour there that
  // suits an unknown value. An empty list gives white.
  std::vector<Color> _gradeColor, _charTypeColor, _charTransColor, _expCharGradeColor, m_expEquipGradeColor,
      _runeGradeColor, _runeSetColor;
};
