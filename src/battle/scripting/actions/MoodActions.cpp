// Actions that are only seen or heard: the camera, warning marks on the ground, music and sounds.

#include "battle/actors/GameActor.h"
#include "battle/actors/effects/EffectManager.h"
#include "battle/modes/RuleManager.h"
#include "battle/scripting/LevelRegion.h"
#include "battle/scripting/ScriptWorld.h"
#include "battle/scripting/actions/Action.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/camera/GameCamera.h"
#include "battle/world/control/GameController.h"
#include "battle/world/control/GameControllerSets.h"
#include "game/definitions/presentation/GameTable_BGM.h"
#include "game/definitions/presentation/GameTable_SFX.h"

namespace {

// Hands the visible and audible effects of a level script to the systems that perform them: the
// controller, its camera, the object and effect managers and the sound tables. Each action reads
// its parameters when it runs and does not hold up the script. Those that aim or turn the camera
// do nothing while there is no controller. The warning marks share a template that takes place and
// direction from a region and leaves the size to each shape.
class TriggerAction_Object_SetCamTarget : public InstantAction<eTriggerAction::OBJECT_SETCAMERATARGET> {
  Param _actor = InitParam(GVAR_ACTOR, "actor");
  void Run() override {
    if (!GameController::Instanced()) return;
    const Ref<GameActor> actor = _actor->GetActorInGVar();
    // An empty variable or a dead actor leaves the camera on whatever it follows now.
    if (!actor || actor->IsDead()) return;
    GameController::Sets().SetFocusTarget(actor->Object());
    // Must come after the new target is set, or the camera would snap to the old one.
    ScriptWorld::SnapCamera();
  }
};

class TriggerAction_Object_SetCamRotation : public InstantAction<eTriggerAction::OBJECT_SETCAMERAROTATION> {
  Param _speed = InitParam(FLOAT, "speed");
  Param _degrees = InitParam(FLOAT, "degrees");
  void Run() override {
    if (!GameController::Instanced()) return;
    // The `return` below ends the action, so the warning is reached only in network play, where
    // the rotation is left as it is.
    if (!RuleManager::IsNetworkPlay())
      return ObjectManager::Instance()->SetSceneRotationOverride(_degrees->GetFloat(), _speed->GetFloat());
    ScriptWorld::LogWarning(
        "[TriggerAction] OBJECT_SETCAMERAROTATION - Don't Use Camera Rotaion in NetworkPlay. Ignoring trigger action.");
  }
};

class TriggerAction_Object_SetCamRotation_Fix_PCFoward
    : public InstantAction<eTriggerAction::OBJECT_SETCAMERAROTATION_FIX_PCFOWARD> {
  Param _speed = InitParam(FLOAT, "speed");
  Param _on = InitParam(BOOL, "on");
  void Run() override {
    const Ref<GameController> controller = GameController::Instanced();
    // The controller can be there before its camera is, so both are tested, and either one missing
    // ends the action.
    const Ref<GameCamera> camera = controller ? controller->GameCameraRoot() : nullptr;
    if (!camera) return;
    // The speed goes in before the switch, so a camera that starts to turn does so at the new
    // speed. It is also stored when `on` is false.
    camera->SetLookActorFowardSpeed(_speed->GetFloat());
    camera->SetLookActorFoward(_on->GetBool());
  }
};

class TriggerAction_Object_CamShake : public InstantAction<eTriggerAction::OBJECT_EFFECT_CAMSHAKE> {
  Param _strength = InitParam(FLOAT, "strength");
  void Run() override { EffectManager::Instance()->RegistEffect_CamShake(_strength->GetFloat(), 0, false); }
};

class TriggerAction_Object_CamRadialBlur : public InstantAction<eTriggerAction::OBJECT_EFFECT_CAMRADIALBLUR> {
  Param _size = InitParam(FLOAT, "size");
  Param _weight = InitParam(FLOAT, "weight");
  Param _fadeIn = InitParam(FLOAT, "fadeIn");
  Param _fadeOut = InitParam(FLOAT, "fadeOut");
  void Run() override {
    EffectManager::Instance()->RegistEffect_RadialBlur(_size->GetFloat(), _weight->GetFloat(), 0, _fadeIn->GetFloat(),
                                                       _fadeOut->GetFloat(), false);
  }
};

/// Draws a skill's warning mark at a region. The mark removes itself, and hurts nobody.
template <eAbilRangeType::e Shape>
class IndicatorAction : public InstantTriggerAction {
  // Turns the region's size into the size of the mark. Each shape decides how much of the region
  // it uses.
  virtual Vector3 Scale(Vector3 regionSize) const = 0;
  void Run() final {
    const Ptr<LevelRegion> region = _region->GetRegion();
    // A mark has no place or direction without its region, so none is drawn.
    if (!region) return;
    // The region stores its direction as one angle about the vertical axis, and the mark wants a
    // vector. An angle of 0 leaves the forward vector unchanged.
    const Vector3 forward = Quaternion::Euler(0, region->GetRotation(), 0) * Vector3::Forward();
    ObjectManager::CreateSkillRange(Shape, region->GetPosition(), forward, Scale(region->GetSize()),
                                    _seconds->GetFloat(), nullptr);
  }
  // Members of a base class are set up before those of a derived one, so these two parameters come
  // ahead of the circle's `scale`.
  Param _region = InitParam(REGION, "region");
  Param _seconds = InitParam(FLOAT, "seconds");
};

class TriggerAction_SkillIndicator_Rect
    : public Action<eTriggerAction::OBJECT_SKILLINDICATOR_RECT, IndicatorAction<eAbilRangeType::FORWARD>> {
  // The width goes in as a half and the length whole: a region 4 wide, 2 high and 10 long gives 2,
  // 2 and 10.
  Vector3 Scale(Vector3 regionSize) const override { return {regionSize.x * 0.5f, regionSize.y, regionSize.z}; }
};

class TriggerAction_SkillIndicator_Circle
    : public Action<eTriggerAction::OBJECT_SKILLINDICATOR_CIRCLE, IndicatorAction<eAbilRangeType::RANGE>> {
  Param _scale = InitParam(FLOAT, "scale");
  // Ignores the region's size and uses only its place. A scale of 3 gives 3 on each axis, however
  // large the region is.
  Vector3 Scale(Vector3) const override { return Vector3::One() * _scale->GetFloat(); }
};

class TriggerAction_Misc_PlayBGM : public InstantAction<eTriggerAction::PLAY_BGM> {
  Param _music = InitParam(SOUND_BGM, "music");
  void Run() override { GameTable_BGM::Instance()->PlayMusic(_music->GetString()); }
};

class TriggerAction_Misc_StopBGM : public InstantAction<eTriggerAction::STOP_BGM> {
  void Run() override { GameTable_BGM::Instance()->StopMusic(); }
};

class TriggerAction_Misc_PlaySFX : public InstantAction<eTriggerAction::PLAY_SFX> {
  Param _sound = InitParam(SOUND_SFX, "sound");

  // Null when the table has no such sound. The row is looked up anew for each call, so the action
  // keeps no hold on it between precaching and release.
  Ptr<SFXTableData> Row() const { return GameTable_SFX::Instance()->FindTableData(_sound->GetString()); }
  void Run() override { GameTable_SFX::PlaySound(_sound->GetString()); }
  // The callback runs even when there is no row, so a sound missing from the table still reports
  // that it is done.
  void Precache(Callback<> pOnComplete) override {
    if (const auto row = Row()) row->Precache();
    pOnComplete();
  }
  // Releases what `Precache` asked for, through the same lookup, and does nothing if the sound has
  // no row.
  void KillPrecache() override {
    if (const auto row = Row()) row->KillPrecache();
  }
};

const ActionCatalogue::Family<TriggerAction_Object_SetCamTarget, TriggerAction_Object_SetCamRotation,
                              TriggerAction_Object_SetCamRotation_Fix_PCFoward, TriggerAction_Object_CamShake,
                              TriggerAction_Object_CamRadialBlur, TriggerAction_SkillIndicator_Rect,
                              TriggerAction_SkillIndicator_Circle, TriggerAction_Misc_PlayBGM,
                              TriggerAction_Misc_StopBGM, TriggerAction_Misc_PlaySFX>
    kFamily;

}  // namespace
