/*
 * Supplies battle code with scene objects: range markers, projectiles, shadows, health bars,
 * coins, particle effects and combat texts. Most methods choose a template through Setting and
 * then clone it with Instantiate or take it from the pool with InstantiateFromPool; those that go
 * on to configure the object test it first. Combat texts take another path and come from
 * CombatTextPoolManager, which has to exist alongside the GameDefine instance. Null is an ordinary
 * result throughout, for an unsupported type as well as for an object that could not be made, so
 * callers have to test what they get.
 */
#include <algorithm>

#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor_ENPC.h"
#include "battle/actors/effects/CombatTextPoolManager.h"
#include "battle/actors/effects/DynEntity_Projectile.h"
#include "battle/actors/effects/DynEntity_SkillRange.h"
#include "battle/world/pickups/InGameGold.h"
#include "battle/world/scenery/ShadowProjectorColorMatcher.h"
#include "battle/world/system/IngameDebug.h"
#include "engine/render/Material.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/Projectors.h"
#include "framework/core/GameHooks.h"
#include "framework/core/entity/GameObjectFollower.h"
#include "framework/core/extensions/SceneExtensions.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/widgets/ScreenPositionedUI.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/loading/TableLookup.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "ui/hud/UIElement_CombatText.h"
#include "ui/hud/UIElement_GameActorInfo.h"
#include "ui/widgets/GameModelViewer.h"

using Qv::Extension_ParticleSystem::TotalSimulationTime;
using Qv::Utils::Instantiate;
using Qv::Utils::InstantiateFromPool;

namespace {

// Written to the effect's duration by SetSkinMeshToParticleShape, so spawn and destroy effects run
// equally long whatever their templates say.
constexpr float kBodyEffectSeconds = 0.5f;
// Last entry of _gObj_EffectByTrans that is asked for; higher values share it.
constexpr int kHighestTransEffect = 2;

// PC and NPC share one set of combat texts, so the three type-dependent text factories ask this
// instead of comparing types themselves.
bool IsOnPlayersSide(eActorType::e type) { return type == eActorType::PC || type == eActorType::NPC; }

/// Particles that start on the surface of the actor's body.
Ref<ParticleSystem> CreateBodyEffect(Ref<ParticleSystem> original, Ref<GameActor> actor) {
  // The body is looked up before anything leaves the pool. An actor that is null or has no skinned
  // mesh therefore costs no pooled effect, and the caller gets null.
  const Ref<SkinnedMeshRenderer> body = actor ? actor->GetComponentInChildren<SkinnedMeshRenderer>() : nullptr;
  const Ref<ParticleSystem> effect = body ? InstantiateFromPool(original, actor, true) : nullptr;
  if (!effect) return nullptr;
  // This must come before TotalSimulationTime, because it overwrites the duration. With the two
  // swapped, the removal would be timed from the duration the effect had before, not from the one
  // it plays with.
  GameDefine::SetSkinMeshToParticleShape(body, effect);
  Qv::Utils::SafeDestroy(effect, TotalSimulationTime(effect));
  effect->Play();
  return effect;
}

}  // namespace

// Registers the template fields with the loader. They are all optional, so a missing one is no
// load error here and shows up only when a factory gets nothing to clone. A new template needs an
// entry here as well as its member.
void GameDefine::DescribeTemplates(Fields& f) {
  OPTIONAL_FIELDS(f, _gObj_SkillRange_Circle, _gObj_SkillRange_Rect, _gObj_SkillRange_Direction,
                  _gObj_SkillRange_Sector_15, _gObj_SkillRange_Sector_30, _gObj_SkillRange_Sector_45,
                  _gObj_SkillRange_Sector_60, _gObj_SkillRange_Sector_75, _gObj_SkillRange_Sector_90,
                  _gObj_SkillRange_Sector_120, _gObj_SkillRange_Sector_150, _gObj_SkillRange_Sector_180);
  OPTIONAL_FIELDS(f, _uiElement_ActorHP_NPC, _uiElement_ActorHP_ENPC, _uiElement_ActorHP_ENPC_Boss,
                  _uiElement_ActorHP_PvPPC);
  // The _gObj_ and _gObl_ prefixes are both real member names, and the macro needs them exactly as
  // declared.
  OPTIONAL_FIELDS(f, _gObj_UI_CombatText_PC, _gObj_UI_CombatText_PC_Crit, _gObl_UI_CombatText_ENPC,
                  _gObl_UI_CombatText_ENPC_Crit, _gObl_UI_CombatText_Gold);
  OPTIONAL_FIELDS(f, _gObj_UI_CombatText_PC_Miss, _gObj_UI_CombatText_PC_Dodge, _gObl_UI_CombatText_ENPC_Miss);
  OPTIONAL_FIELDS(f, _gObj_Effect_BossFocus);
  OPTIONAL_FIELDS(f, _gObj_Effect_ENPCAppear, _gObj_Effect_ENPCAppearHeavy, _gObj_Effect_ENPCSpawn,
                  _gObj_Effect_ENPCDestroy, _gObj_ExclusiveWeapon_Short, _gObj_ExclusiveWeapon_Long);
  OPTIONAL_FIELDS(f, _gObj_Projectile, _debug);
  OPTIONAL_FIELDS(f, _gObj_ShadowCaster);
  OPTIONAL_FIELDS(f, _modelViewer_Instance);
  OPTIONAL_FIELDS(f, _gObl_SmallGoldDrop, _gObj_EffectByGrade, _gObj_EffectByTrans);
  OPTIONAL_FIELDS(f, _gENPC_default_hit_glow_material, _gPC_distortion_glow_material);
}

// Picks a marker by shape alone. Types without a branch return null silently, while SECTOR also
// logs an error, because a sector marker can't be chosen without its angle;
// CreateSkillSectorInstance takes that angle.
Ref<DynEntity_SkillRange> GameDefine::CreateSkillRangeInstance(eAbilRangeType::e eType) {
  if (eType == eAbilRangeType::RANGE) return Instantiate(Setting(&GameDefine::_gObj_SkillRange_Circle));
  if (eType == eAbilRangeType::FORWARD) return Instantiate(Setting(&GameDefine::_gObj_SkillRange_Rect));
  if (eType == eAbilRangeType::DIRECTION) return Instantiate(Setting(&GameDefine::_gObj_SkillRange_Direction));
  if (eType == eAbilRangeType::SECTOR && _instance)
    TableLog::Error("[GameDefine] Skill range - Sector has not supported this function!");
  return nullptr;
}

// Sector markers exist only for fixed angles, so the requested angle is mapped to one of them.
// Each limit lies 7.5 degrees above its marker's angle up to 90, and 15 degrees above it for 120
// and 150. For example, 40 is first below 52.5 and gets the 45 marker, 100 is past 97.5 and gets
// the 120 marker, and 165 or more falls through to 180.
Ref<DynEntity_SkillRange> GameDefine::CreateSkillSectorInstance(float fDegree) {
  static constexpr std::pair<float, Ref<DynEntity_SkillRange> GameDefine::*> kMarkersBelow[] = {
      {22.5f, &GameDefine::_gObj_SkillRange_Sector_15},   {37.5f, &GameDefine::_gObj_SkillRange_Sector_30},
      {52.5f, &GameDefine::_gObj_SkillRange_Sector_45},   {67.5f, &GameDefine::_gObj_SkillRange_Sector_60},
      {82.5f, &GameDefine::_gObj_SkillRange_Sector_75},   {97.5f, &GameDefine::_gObj_SkillRange_Sector_90},
      {135.0f, &GameDefine::_gObj_SkillRange_Sector_120}, {165.0f, &GameDefine::_gObj_SkillRange_Sector_150},
  };
  // The first limit above the angle wins, so the table has to stay in ascending order; a large
  // limit placed early would catch every smaller angle. The comparison is strict, so exactly 22.5
  // already gets the 30 marker.
  for (const auto& [limit, marker] : kMarkersBelow) {
    if (fDegree < limit) return Instantiate(Setting(marker));
  }
  return Instantiate(Setting(&GameDefine::_gObj_SkillRange_Sector_180));
}

Ref<DynEntity_Projectile> GameDefine::CreateProjectileInstance(
    Ptr<ProjectileTableData> pData, Ref<GameActor> pOwner, Vector3 vStartPos, Vector3 vDir,
    Callback<Ref<SceneObject>, Ptr<GameActorSkillInfo>> onDestroy) {
  // A shot comes from the pool, which gets it back as it ends; in network play the room may have to know each one.
  const Ref<DynEntity_Projectile> original = Setting(&GameDefine::_gObj_Projectile);
  const Ref<DynEntity_Projectile> projectile =
      Qv::GameHooks::Get().IsNetworkPlay() ? Instantiate(original) : InstantiateFromPool(original);
  // Without a projectile, Init is skipped and onDestroy is never handed on. A caller that waits
  // for the callback must therefore check for null first.
  if (projectile) projectile->Init(std::move(pData), pOwner, vStartPos, vDir, std::move(onDestroy));
  return projectile;
}

// Links both ways: the marker follows the boss, and the boss is told of its marker through
// SetBossFocus. pBoss is used without a test, so it has to be a live actor.
Ref<Qv::GameObjectFollower> GameDefine::CreateEffectBossFocus(Ref<GameActor_ENPC> pBoss) {
  const Ref<Qv::GameObjectFollower> marker = Instantiate(Setting(&GameDefine::_gObj_Effect_BossFocus));
  if (!marker) return nullptr;
  marker->Init(Ref<Qv::QvEntity>(pBoss));
  pBoss->SetBossFocus(marker);
  return marker;
}

Ref<ShadowProjector> GameDefine::CreateDynamicShadowCaster(Ref<SceneObject> pTarget, float /*fSize*/,
                                                           float /*fDistance*/) {
  // The target is tested before cloning, so a null target leaves no stray projector in the scene.
  const Ref<ShadowProjector> shadow = pTarget ? Instantiate(Setting(&GameDefine::_gObj_ShadowCaster)) : nullptr;
  if (!shadow) return nullptr;
  shadow->SetTarget(pTarget);
  // The colour matcher is optional on the template; a projector without one still casts its shadow
  // on the target.
  if (const auto matcher = shadow->GetComponent<ShadowProjectorColorMatcher>()) matcher->SetStateSyncTarget(pTarget);
  return shadow;
}

// Opponents in PvP use the same bar as ordinary enemies in CreateActorHPElement; only allies have
// a bar of their own.
Ref<UIElement_GameActorInfo> GameDefine::CreateActorPvPHPElement(bool bIsAlly) {
  return InstantiateFromPool(
      Setting(bIsAlly ? &GameDefine::_uiElement_ActorHP_PvPPC : &GameDefine::_uiElement_ActorHP_ENPC));
}

// Only NPC and ENPC actors get a bar here, and a PC gets null. The boss flag counts for ENPC
// alone.
Ref<UIElement_GameActorInfo> GameDefine::CreateActorHPElement(eActorType::e eType, bool bIsBoss) {
  if (eType == eActorType::NPC) return InstantiateFromPool(Setting(&GameDefine::_uiElement_ActorHP_NPC));
  if (eType != eActorType::ENPC) return nullptr;
  return InstantiateFromPool(
      Setting(bIsBoss ? &GameDefine::_uiElement_ActorHP_ENPC_Boss : &GameDefine::_uiElement_ActorHP_ENPC));
}

Ref<InGameGold> GameDefine::CreateGoldDropEffect(int nIndex) {
  // An empty list has to be ruled out before the clamp, whose upper bound would then be -1, below
  // its lower bound, which std::clamp does not allow. With three coins, index 7 gives coin 2 and
  // index -1 gives coin 0.
  const auto& coins = Setting(&GameDefine::_gObl_SmallGoldDrop);
  return coins.empty() ? nullptr
                       : InstantiateFromPool(coins[std::clamp(nIndex, 0, static_cast<int>(coins.size()) - 1)]);
}

// The actor and its table data are read before any test, so both must be present. The sound comes
// first and is heard even when no effect can be made.
Ref<ParticleSystem> GameDefine::CreateEffectENPCAppear(Ref<GameActor_ENPC> pActor) {
  const bool isHeavy = pActor->ActorDatas()->TableData()->bodyType == eActorBodyType::Heavy;
  GameTable_SFX::PlaySound("SFX_GamePlay_Tag_Btn", isHeavy ? 0.7f : 0.5f);

  const auto original =
      Setting(isHeavy ? &GameDefine::_gObj_Effect_ENPCAppearHeavy : &GameDefine::_gObj_Effect_ENPCAppear);
  const Ref<ParticleSystem> effect = InstantiateFromPool(original, pActor, true);
  if (!effect) return nullptr;
  // The scale is written for normal bodies too, so a pooled effect does not depend on the scale
  // left by an earlier use.
  effect->Object()->SetLocalScale(Vector3::One() * (isHeavy ? 2.0f : 1.0f));
  Qv::Utils::SafeDestroy(effect, TotalSimulationTime(effect));
  return effect;
}

// Returns null for an actor without a skinned mesh, since the particles need a body to start from.
Ref<ParticleSystem> GameDefine::CreateEffectENPCSpawn(Ref<GameActor> pActor) {
  return CreateBodyEffect(Setting(&GameDefine::_gObj_Effect_ENPCSpawn), pActor);
}

Ref<ParticleSystem> GameDefine::CreateEffectENPCDestroy(Ref<GameActor> pActor) {
  return CreateBodyEffect(Setting(&GameDefine::_gObj_Effect_ENPCDestroy), pActor);
}

// Changes the instance it is given, so pass a clone and not the shared template. Neither argument
// may be null for a useful result, and pParticle is written without a test.
void GameDefine::SetSkinMeshToParticleShape(Ref<SkinnedMeshRenderer> pMesh, Ref<ParticleSystem> pParticle) {
  pParticle->duration = kBodyEffectSeconds;
  pParticle->shapeRenderer = pMesh;
}

Ref<ParticleSystem> GameDefine::CreateActorEffectByGrade(int nGrade) {
  return InstantiateFromPool(TableLookup::At(Setting(&GameDefine::_gObj_EffectByGrade), nGrade));
}

// Only the upper end is limited: trans 1 reads entry 1 and trans 5 reads entry 2. A negative value
// reaches TableLookup::At unchanged.
Ref<ParticleSystem> GameDefine::CreateActorEffectByTrans(int nTrans) {
  return InstantiateFromPool(
      TableLookup::At(Setting(&GameDefine::_gObj_EffectByTrans), std::min(nTrans, kHighestTransEffect)));
}

Ref<ParticleSystem> GameDefine::CreateActorEquipedExclusiveWeapon(bool bIsLongWeapon) {
  return InstantiateFromPool(
      Setting(bIsLongWeapon ? &GameDefine::_gObj_ExclusiveWeapon_Long : &GameDefine::_gObj_ExclusiveWeapon_Short));
}

// Critical hits have their own text on both sides. Actor types other than PC, NPC and ENPC have
// none and give null.
Ref<UIElement_CombatText> GameDefine::CreateCombatText(eActorType::e eType, bool bIsCritical) {
  const auto texts = CombatTextPoolManager::Instanced();
  if (!_instance || !texts) return nullptr;
  if (IsOnPlayersSide(eType)) return bIsCritical ? texts->UseCombatText_PC_CRI() : texts->UseCombatText_PC();
  if (eType == eActorType::ENPC) return bIsCritical ? texts->UseCombatText_ENPC_CRI() : texts->UseCombatText_ENPC();
  return nullptr;
}

Ref<Qv::QvWorldPosUI> GameDefine::CreateCombatText_Miss(eActorType::e eType) {
  const auto texts = CombatTextPoolManager::Instanced();
  if (!_instance || !texts) return nullptr;
  if (IsOnPlayersSide(eType)) return texts->UseCombatText_PC_MISS();
  return eType == eActorType::ENPC ? texts->UseCombatText_ENPC_MISS() : nullptr;
}

// Only the player's side has a dodge text, so a dodging ENPC gives null here, although
// CreateCombatText_Miss does serve ENPC.
Ref<Qv::QvWorldPosUI> GameDefine::CreateCombatText_Dodge(eActorType::e eType) {
  const auto texts = CombatTextPoolManager::Instanced();
  return _instance && texts && IsOnPlayersSide(eType) ? texts->UseCombatText_PC_Dodge() : nullptr;
}

Ref<UIElement_CombatText> GameDefine::CreateCombatText_GoldDrop() {
  const auto texts = CombatTextPoolManager::Instanced();
  return _instance && texts ? texts->UseCombatText_Gold() : nullptr;
}
