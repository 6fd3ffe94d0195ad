/*
 * Controls how an actor is drawn: its materials, its outlines, the glow when it is hit, the
 * sinking of its body and the dust of its steps. SetAllInstantiateMaterials gathers the renderers
 * and materials that the quality and material methods then loop over, so those do nothing until it
 * has run. The glow and the dissolve are routines that run across frames, each kept in a handle so
 * that a new start replaces the old one. The dissolve also relies on the shadow size recorded
 * during the gathering.
 */
#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/effects/ActorSoundEffectTable.h"
#include "battle/world/ScenePrecache.h"
#include "battle/world/control/GameController.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshOutline.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/Projectors.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectPool.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/presentation/GameTable_Particle.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "game/definitions/skills/AbilData.h"
#include "game/definitions/skills/SkillDirectTableData.h"
#include "game/definitions/skills/SkillTableData.h"

namespace {

constexpr OutlineMode SilhouetteHigh = OutlineMode::VisibleOutlineAndSilhouette;
constexpr OutlineMode SilhouetteLow = OutlineMode::SilhouetteOnly;
constexpr OutlineMode OutlineHigh = OutlineMode::VisibleAndHiddenOutline;
constexpr OutlineMode OutlineLow = OutlineMode::OutlineHidden;
/// Units a second.
constexpr float kSinkingSpeed = 0.5f;

// Leaves secondColor and secondWidth alone; SetCharacterQuality fills them in for high quality.
void MarkCharacter(MeshOutline& outline, bool isStriker) {
  outline.mode = SilhouetteLow;
  outline.color = isStriker ? GameDefine::ACTOR_SILOUHET_STRIKER : GameDefine::ACTOR_SILOUHET_PC;
  outline.width = isStriker ? GameDefine::ACTOR_OUTLINE_WIDTH_STRIKER : GameDefine::ACTOR_OUTLINE_WIDTH;
}

// High quality starts from MarkCharacter and then raises the mode for a striker alone. With
// PC_CHAR_OUTLINE_WHEN_HIDDEN off, a character that is no striker therefore has SilhouetteLow at
// both levels, and only its colours and widths differ.
void SetCharacterQuality(MeshOutline& outline, bool isStriker, bool high) {
  const bool linesWhenHidden = GameDefine::PC_CHAR_OUTLINE_WHEN_HIDDEN;
  if (!high) {
    outline.mode = isStriker || linesWhenHidden ? OutlineLow : SilhouetteLow;
    outline.color = GameDefine::ACTOR_HIDDEN_OUTLINE_COLOR;
    outline.width = GameDefine::ACTOR_HIDDEN_OUTLINE_WIDTH;
    return;
  }
  MarkCharacter(outline, isStriker);
  if (isStriker) outline.mode = linesWhenHidden ? OutlineHigh : SilhouetteHigh;
  outline.secondColor = GameDefine::ACTOR_HIDDEN_OUTLINE_COLOR;
  outline.secondWidth = GameDefine::ACTOR_HIDDEN_OUTLINE_WIDTH;
}

}  // namespace

void GameActor::SetAllInstantiateMaterials() {
  // Room that was made with the data while the level was built.
  ActorData::KeptLooks kept = _actorData->TakeKeptLooks();
  // Only the room for renderers is compared, and both lists move together. The clearing below
  // drops their contents but keeps the room.
  if (kept.renderers.capacity() > _renderers.capacity()) {
    _renderers = std::move(kept.renderers);
    _materials = std::move(kept.materials);
  }
  _renderers.clear();
  _materials.clear();
  _meshOutlines.clear();
  _shadowMesh = Object()->FindDescendant(GameDefine::ACTOR_SHADOWMESH);
  // Dissolve_Internal scales from this size, as the current one changes with every frame of a
  // dissolve.
  if (_shadowMesh) _shadowMeshDefSize = _shadowMesh->LocalScale();

  // Visited without a list of them, as an enemy does this as it appears in the middle of a fight.
  Object()->ForEachComponentInChildren<MeshRendererBase>(false, [this](MeshRendererBase& renderer) {
    // Skipping here keeps _renderers and _materials in step, entry for entry, and keeps the shadow
    // free of outlines and colour changes.
    if (renderer.Object() == _shadowMesh || !renderer.material) return;
    _renderers.push_back(&renderer);
    _materials.push_back(IsENPC() ? renderer.material : renderer.OwnMaterial());
  });
  // An outline is a component, which the visit must not add.
  if (IsENPC() || GetTableData()->hideSilhouette) return;
  // Two renderers on one object share one outline, which then stands twice in _meshOutlines.
  for (const Ref<Renderer> renderer : _renderers) AddOutline(renderer->Object());
}

/// The player's side shows through walls.
void GameActor::AddOutline(Ref<SceneObject> mesh) {
  const Ref<MeshOutline> outline = mesh->GetOrAddComponent<MeshOutline>();
  MarkCharacter(*outline, IsGameActorPCAndStriker());
  // Has to follow MarkCharacter, which has just set a player colour.
  if (!IsPC()) outline->color = GameDefine::ACTOR_SILOUHET_NPC;
  _meshOutlines.push_back(outline);
}

void GameActor::ChangeMaterialQuality(bool bHigh) {
  for (const Ref<Renderer> renderer : _renderers) {
    // Looked up on the object and not in _meshOutlines, which stays empty for an enemy.
    const Ref<MeshOutline> outline = renderer ? renderer->GetComponent<MeshOutline>() : nullptr;
    if (!outline) continue;
    if (IsBossENPC()) outline->mode = bHigh ? OutlineMode::OutlineVisible : OutlineMode::OutlineHidden;
    if (IsPC()) SetCharacterQuality(*outline, IsGameActorPCAndStriker(), bHigh);
  }
}

// An empty second name means that only the first value is set.
void GameActor::MaterialSetFloat(std::string_view szName1, float fValue1, std::string_view szName2, float fValue2) {
  for (const Ptr<Material>& material : _materials) {
    material->SetFloat(szName1, fValue1);
    if (!szName2.empty()) material->SetFloat(szName2, fValue2);
  }
}

void GameActor::MaterialSetColor(std::string_view szName1, Color color1, std::string_view szName2, Color color2) {
  for (const Ptr<Material>& material : _materials) {
    material->SetColor(szName1, color1);
    if (!szName2.empty()) material->SetColor(szName2, color2);
  }
}

Color GameActor::GetHitEmissionColor() const { return GameDefine::GAME_HITEMISSION_EFFECT_DEF_COLOR; }

void GameActor::SetDamageEmissionEffect() {
  if (!Object()->IsActiveInHierarchy()) return;
  // Two routines would otherwise write the emission colour in the same frame.
  _damageEmissionProc.Stop();
  _damageEmissionProc = StartRoutine(DamageEmissionEffect_Internal());
}

Routine GameActor::DamageEmissionEffect_Internal() {
  const float duration = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_HITEMISSION_EFFECT_TIME);
  // The glow rises from half to full, then drops back to half and fades.
  for (const bool isRising : {true, false}) {
    // With a duration of 0.2, left starts each half at 0.1: glow climbs from 1 - 0.1 / 0.2 = 0.5
    // to 1, then falls from 0.5 to 0. A duration of 0 skips both halves.
    for (float left = duration / 2; left > 0;) {
      left -= Qv::TimeUtils::GameTime();
      const float glow = isRising ? 1 - left / duration : left / duration;
      SetEmissionColor(Math::Lerp(Color::Black(), GetHitEmissionColor(), glow));
      co_await EndOfFrame();
    }
  }
}

void GameActor::SetDissolve(bool bFadeIn, float fDelay, float fPostDelay, float fDuring, Callback<> pOnEnd) {
  _dissolveProc.Stop();
  // It belongs to the object, not to this component, so that it runs on while the actor is hidden.
  _dissolveProc =
      Routines::Start(Object().Get(), Dissolve_Internal(bFadeIn, fDelay, fPostDelay, fDuring, std::move(pOnEnd)));
}

Routine GameActor::Dissolve_Internal(bool fadeIn, float delay, float postDelay, float during, Callback<> onEnd) {
  if (delay > 0) co_await Seconds(delay);
  // A length of 0 skips the loop, and with it the divisions by during.
  for (float left = during; left > 0;) {
    const float delta = Qv::TimeUtils::GameTime();
    left -= delta;
    const float gone = fadeIn ? left / during : 1 - left / during;
    // On the way out the shadow keeps its full size until gone reaches 0.5, then shrinks: half the
    // size at 0.75, nothing at 1.
    if (_shadowMesh) _shadowMesh->SetLocalScale(_shadowMeshDefSize * Math::Clamp01(2 - gone * 2));
    // Scaled by the frame time, so that a dissolve of 2 seconds lowers the body by about 1 unit at
    // any frame rate.
    const Vector3 sunk = Vector3::Up() * (-kSinkingSpeed * delta);
    Object()->SetLocalPosition(Object()->LocalPosition() + sunk);
    // A pinned body would be put straight back.
    _spawnedPosition += sunk;
    co_await EndOfFrame();
  }
  if (postDelay > 0) co_await Seconds(postDelay);
  // Cleared before the callback, which may call SetDissolve; that would otherwise stop the very
  // routine that is running the callback.
  _dissolveProc = nullptr;
  onEnd();
}

void GameActor::CreateActorEffectCache() { ScenePrecache::KeepEffectsOf(*GetTableData()); }

const Ptr<ActorSoundEffectTable>& GameActor::SoundEffectTable() {
  // Made on first use, so an actor that never asks for it has none.
  if (!_soundEffectTable) _soundEffectTable = New<ActorSoundEffectTable>(false);
  return _soundEffectTable;
}

void GameActor::OnStep() {
  if (!_actorData || GetTableData()->GetActorDataType() != eActorType::PC) return;
  const Ref<ParticleSystem> dust = GameController::CreateEffectFootStep();
  if (!dust) return;
  dust->Object()->SetPosition(Position());
  dust->Object()->SetRotation(Object()->Rotation());
}
