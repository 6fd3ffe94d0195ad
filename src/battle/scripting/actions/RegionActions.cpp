// Actions with which one region's script works on other regions and on trigger groups.

#include "battle/actors/effects/DynEntity_LevelModel.h"
#include "battle/scripting/LevelRegion.h"
#include "battle/scripting/TriggerContainer.h"
#include "battle/scripting/TriggerPrefabInstance.h"
#include "battle/scripting/actions/Action.h"
#include "engine/animation/ClipPlayer.h"
#include "framework/core/debug/QvDebug.h"

namespace {

// Lets one region's script fire, re-arm, enable or show other regions and groups, and animate its
// own region. Firing and re-arming work on the trigger container behind a region, and a group is
// represented by its master region. A target that cannot be found leaves the action without
// effect. Only the animation can hold up the script.
Ref<TriggerContainer> ContainerOf(const Ptr<LevelRegion>& region) {
  return region ? region->GetTriggerContainer() : nullptr;
}

// Goes on through the overload for regions, which also covers a group that has no master region.
Ref<TriggerContainer> ContainerOf(const Ptr<TriggerPrefabInstance>& group) {
  return group ? ContainerOf(group->MasterRegion()) : nullptr;
}

void Fire(Ref<TriggerContainer> container, bool rearm, bool testConditions) {
  if (!container) return;
  // Tested before anything is changed, so a container whose conditions fail keeps its activated
  // state even when `rearm` is set.
  if (testConditions && !container->IsConditionTrue(false))
    return Qv::QvDebug::PrintLog(Qv::eMessageType::None, "[TriggerContainer] Condition is not true.");
  // Comes before the trigger, so the container enters this firing as one that has not been
  // activated yet.
  if (rearm) container->SetIsActivated(false);
  container->SetTrigger(false);
}

class TriggerAction_Entity_TriggerAction : public InstantAction<eTriggerAction::ACTION_TRIGGER> {
  Param _region = InitParam(REGION, "region");
  Param _rearm = InitParam(BOOL, "rearm");
  Param _test = InitParam(BOOL, "test");
  void Run() override { Fire(ContainerOf(_region->GetRegion()), _rearm->GetBool(), _test->GetBool()); }
};

class TriggerAction_Entity_TriggerEnable : public InstantAction<eTriggerAction::ENABLE_TRIGGER> {
  Param _region = InitParam(REGION, "region");
  Param _enabled = InitParam(BOOL, "enabled");
  void Run() override {
    // The switch belongs to the region itself, so a region without a trigger container can be set
    // too.
    if (const auto region = _region->GetRegion()) region->SetIsEnabled(_enabled->GetBool());
  }
};

class TriggerAction_Entity_TriggerShow : public InstantAction<eTriggerAction::SHOW_TRIGGER> {
  Param _region = InitParam(REGION, "region");
  Param _shown = InitParam(BOOL, "shown");
  void Run() override {
    if (const auto region = _region->GetRegion()) region->SetShowGraphic(_shown->GetBool());
  }
};

class TriggerAction_Entity_TriggerRewait : public InstantAction<eTriggerAction::TRIGGER_REWAIT> {
  Param _region = InitParam(REGION, "region");
  void Run() override {
    // Does the re-arming half of `Fire` without the firing, so the container is left to wait for
    // its next trigger.
    if (const auto container = ContainerOf(_region->GetRegion())) container->SetIsActivated(false);
  }
};

class TriggerAction_Entity_TriggerPrefabShow : public InstantAction<eTriggerAction::SHOW_TRIGGERPREFAB> {
  Param _group = InitParam(TRIGGERPREFAB, "group");
  Param _shown = InitParam(BOOL, "shown");
  void Run() override {
    // Unlike a single region, a group is shown or hidden through the container of its master
    // region.
    if (const auto container = ContainerOf(_group->GetTriggerPrefab())) container->SetGraphicShow(_shown->GetBool());
  }
};

class TriggerAction_Entity_TriggerPrefabAction : public InstantAction<eTriggerAction::ACTION_TRIGGERPREFAB> {
  Param _group = InitParam(TRIGGERPREFAB, "group");
  Param _rearm = InitParam(BOOL, "rearm");
  Param _test = InitParam(BOOL, "test");
  void Run() override { Fire(ContainerOf(_group->GetTriggerPrefab()), _rearm->GetBool(), _test->GetBool()); }
};

/// Plays the clip of its own region's model.
class TriggerAction_Entity_Animation : public Action<eTriggerAction::TRIGGER_ANIMATION> {
  Param _wait = InitParam(BOOL, "wait");
  Routine Set() override {
    const Ref<DynEntity_LevelModel> model = Owner()->ModelRenderer();
    const Ref<ClipPlayer> player = model ? model->GetComponentInChildren<ClipPlayer>() : nullptr;
    // The order matters: `Play` comes before the `wait` flag, so the clip starts whether or not
    // the script waits for it. With a clip of 2.5 seconds and `wait` set, the script pauses 2.5
    // seconds. A clip that does not start causes no pause.
    if (player && player->Play() && _wait->GetBool()) co_await Seconds(player->Length());
  }
};

const ActionCatalogue::Family<TriggerAction_Entity_TriggerAction, TriggerAction_Entity_TriggerEnable,
                              TriggerAction_Entity_TriggerShow, TriggerAction_Entity_TriggerRewait,
                              TriggerAction_Entity_TriggerPrefabShow, TriggerAction_Entity_TriggerPrefabAction,
                              TriggerAction_Entity_Animation>
    kFamily;

}  // namespace
