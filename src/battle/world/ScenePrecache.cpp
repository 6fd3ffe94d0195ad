#include "battle/world/ScenePrecache.h"

#include <set>

#include "base/Event.h"
#include "base/Text.h"
#include "battle/actors/DummyContainer.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/effects/CombatTextPoolManager.h"
#include "battle/actors/effects/DynEntity_Projectile.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/control/GameController.h"
#include "battle/world/system/InGameGraphicOptionManager.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/platform/Memory.h"
#include "engine/render/WorldWarmUp.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/Projectors.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/audio/QvGameAudioMisc.h"
#include "framework/core/audio/QvSoundManager.h"
#include "framework/core/entity/GameObjectFollower.h"
#include "framework/core/util/ObjectPool.h"
#include "framework/core/util/ObjectUtils.h"
#include "game/Shortcuts.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/presentation/GameTable_Particle.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "game/definitions/skills/AbilData.h"
#include "game/definitions/skills/SkillDirectTableData.h"
#include "game/definitions/skills/SkillTableData.h"
#include "ui/hud/UIElement_GameActorInfo.h"
#include "ui/hud/panels/UIFeature_EnemyIndicator.h"
#include "ui/hud/panels/UIFeature_Minimap.h"

using namespace Qv;

namespace {

constexpr int kSoundObjects = 64;
/// Icons that each row of a pooled enemy's bar holds ready: as many buffs and as many debuffs as a crowd's bars show
/// at once in a fight.
constexpr int kIconsPerRow = 4;
/// The events that an enemy brings, which its bar, the battle and its own parts hear.
constexpr int kEventsPerEnemy = 8;
/// An enemy's body is one collider.
constexpr int kCollidersPerEnemy = 1;

int expectedEnemies = 0;
/// The kinds of fighter whose sounds and effects are ready.
std::set<std::string> keptKinds;

struct Stock {
  const char* name;
  int count;
};
constexpr Stock kCommonEffects[] = {
    {"Eff_Empty", 12},           {"FX_Muzzle", 4},        {"FX_Damage_Common_001", 12}, {"FX_Damage_Common_002", 40},
    {"FX_Bullet_A", 4},          {"FX_Bullet_B", 2},      {"FX_HealBox_Open", 1},       {"FX_BoxOpen", 1},
    {"FX_Damage_Homrun_Hit", 8}, {"FX_Move_Run_001", 12},
};
constexpr const char* kDecals[] = {"FX_Decal_Crack", "FX_Decal_Crack 1", "FX_Decal_Crack 2", "FX_Decal_Crack 3"};
constexpr const char* kPopups[] = {"UIPopup_MissionPresent", "UIPopup_SkillPresent", "UIPopup_BossPresent",
                                   "UIPopup_Talk"};

void Keep(Utils::AnyObject original, int count) { ObjectPool::InstantiateCacheFromOriginal(original.Get(), count); }

void Keep(std::string_view folder, std::string_view name, int count) {
  ObjectPool::InstantiateCacheFromResource(Format("{0}/{1}", folder, name), count);
}

void PrecacheSounds() {
  Keep(QvSoundManager::GetSoundOriginal(), kSoundObjects);
  const Ref<GameTable_SFX> sounds = GameTable_SFX::Instance();
  sounds->PreloadCommonSfx();
  for (const char* tid : {"SFX_GamePlay_Walk", "SFX_GamePlay_Tag_Btn"}) {
    if (const Ptr<SFXTableData> sound = sounds->FindTableData(tid)) sound->Precache();
  }
}

void PrecacheEffects() {
  if (const Ref<GameController> controller = GameController::Instanced()) {
    Keep(controller->GlobalEffect_Tag(), 1);
    Keep(controller->GlobalEffect_FootStep(), 1);
  }
  for (const auto& [name, count] : kCommonEffects) Keep(GameDefine::RESOURCES_MODEL_COMMON_PARTICLE, name, count);
  for (const char* name : kDecals) Keep(GameDefine::RESOURCES_MODEL_DECAL, name, 1);
}

void PrecacheActorParts(const GameDefine& templates) {
  // The effects of an enemy's coming and going last a moment, so this many cover a wave; the enemies' bars, which last
  // as long as their enemies, are kept as the level counts its enemies.
  constexpr int kEnemiesAtOnce = 20, kHeavyAtOnce = 4, kAllies = 2, kBosses = 1, kShotsAtOnce = 8;
  Keep(templates.GObj_Effect_BossFocus(), kBosses);
  Keep(templates.GObj_Projectile(), kShotsAtOnce);
  Keep(templates.GObj_Effect_ENPCSAppear(), kEnemiesAtOnce);
  Keep(templates.GObj_Effect_ENPCSAppearHeavy(), kHeavyAtOnce);
  Keep(templates.GObj_Effect_ENPCSPawn(), kEnemiesAtOnce);
  Keep(templates.GObj_Effect_ENPCDestroy(), kEnemiesAtOnce);
  Keep(templates.UiElement_ActorHP_NPC(), kAllies);
  Keep(templates.UiElement_ActorHP_ENPC_Boss(), kBosses);
}

/// Pools `count` more bars whose rows of icons are filled already and whose layout has room for them: a bar's icons
/// are its own clones, made as buffs appear.
void KeepBars(Ref<UIElement_GameActorInfo> original, int count) {
  if (!original) return;
  for (int index = 0; index < count; ++index) {
    const Ref<SceneObject> clone = ObjectPool::InsertToObjectPool(original->Object());
    const Ref<UIElement_GameActorInfo> bar = clone ? clone->GetComponent<UIElement_GameActorInfo>() : nullptr;
    if (!bar) continue;
    bar->KeepIcons(kIconsPerRow);
    RectTransform::KeepLayoutLists(*clone);
  }
}

void Precache(const Ptr<SFXTableData>& sound) {
  if (sound) sound->Precache();
}

void PoolOne(Ref<Component> original, int count = 1) {
  if (original) ObjectPool::InstantiateCacheFromOriginal(original->Object(), count);
}

void PrecacheSkill(const Ptr<SkillTableData>& skill) {
  if (!skill) return;
  Precache(skill->sfxReady);
  Precache(skill->sfxCast);
  if (skill->directInfo && skill->directInfo->skillPresentUIFx) {
    PoolOne(skill->directInfo->skillPresentUIFx->LoadedCutScene());
    // The close-up camera that the cut-in plays, whose file would otherwise be read in the cut-in's first frame.
    DummyContainer::CommonCameraAnimation();
  }
  // A skill is often cast again before the effect of its last cast has faded.
  constexpr int kCastsAtOnce = 2;
  for (const Ptr<SkillEffectData>& effect : skill->Effects()) {
    if (!effect) continue;
    Precache(effect->sfxData);
    if (effect->particle) PoolOne(effect->particle->LoadedParticle(), kCastsAtOnce);
    if (effect->particle) PoolOne(effect->particle->LoadedDecal());
    if (effect->decal) PoolOne(effect->decal->LoadedDecal());
  }
  // What shows on each one that a blow reaches, of which a crowd gives it as many as it may hit at once.
  if (!skill->skillValue) return;
  constexpr int kMostTargetsPooled = 8;
  const int targets = std::clamp(skill->maxHitCount, 1, kMostTargetsPooled);
  for (const Ptr<AbilTableData>& ability : skill->skillValue->abils) {
    if (ability && ability->particle) PoolOne(ability->particle->LoadedParticle(), targets);
  }
}

}  // namespace

void ScenePrecache::KeepEffectsOf(const ActorTableData& kind) {
  if (!keptKinds.insert(kind.TId()).second) return;
  Precache(kind.hitSFX);
  Precache(kind.deadSFX);
  // In the order of an actor's slots: its active skills, its attacks, then its drag.
  for (const eSkillType::e type : {eSkillType::ACTIVE, eSkillType::ATTACK}) {
    for (const Ptr<SkillTableData>& skill : kind.skillList) {
      if (skill->skillType == type) PrecacheSkill(skill);
    }
  }
  PrecacheSkill(kind.dragSkill);
}

void ScenePrecache::Fill(std::string_view sceneName) {
  const std::string name = Strings::ToLower(sceneName);
  // Every change of scene empties the pools, one from a battle straight to the next as well, and lets go of the
  // programs that the last battle's level made.
  keptKinds.clear();
  WorldWarmUp::EndLevel();
  if (!name.starts_with("d_ingame")) {
    // Whichever way a battle is left, for the lobby or for the title by a sign-out or a change of language.
    InGameGraphicOptionManager::InGameFinished();
    // What the battle freed is given back, or each battle would leave the heap a little more scattered than the last.
    if (name == "c_lobby") Memory::ReturnFreed();
    return;
  }
  expectedEnemies = 0;

  WorldWarmUp::BeginLevel();
  InGameGraphicOptionManager::InGameStarted();
  PrecacheSounds();
  PrecacheEffects();
  for (const char* popup : kPopups) ObjectPool::InstantiateCacheFromResource(Utils::AddressOfScreen(popup), 1);
  if (GameDefine::Get()) PrecacheActorParts(*GameDefine::Get());
  // The world makes the canvas that the texts live on.
  if (ObjectManager::Instance()) CombatTextPoolManager::SetCombatTextPool();
}

void ScenePrecache::KeepForEnemies(int count) {
  if (count <= 0) return;
  expectedEnemies += count;
  EventBase::KeepLists(expectedEnemies * kEventsPerEnemy);
  CollisionWorld::Get().KeepRoomFor(expectedEnemies * kCollidersPerEnemy);
  if (GameDefine::Get()) KeepBars(GameDefine::Get()->UiElement_ActorHP_ENPC(), count);
  if (const Ref<UIFeature_Minimap> minimap = UIFeature_Minimap::Instanced()) minimap->KeepPointers(expectedEnemies);
  if (const Ref<UIFeature_EnemyIndicator> arrows = UIFeature_EnemyIndicator::Instanced())
    arrows->KeepArrows(expectedEnemies);
}

int ScenePrecache::ExpectedEnemies() { return expectedEnemies; }
