#pragma once

#include <vector>

#include "base/Json.h"
#include "engine/scene/Component.h"
#include "game/definitions/enums/ScriptEnums.h"

class GameActor;
class LevelRegion;
class NetworkView;
class TriggerAction;
class TriggerCondition;
class TriggerPrefabContainer;
class TriggerPrefabInstance;
struct RoomMessageInfo;

/// Runs one region's script: when all of its conditions hold, its actions, one after another. It fires once unless it
/// is armed again. In a live room the master decides, and every client runs the actions.
class TriggerContainer : public Component {
  COMPONENT(TriggerContainer, Component)

  enum e { Level, Prefab };

  /// Belongs to a placed trigger group, and so is not written into the level's document.
  virtual bool IsInstanced() const = 0;
  virtual e ContainerType() const = 0;
  virtual void SetGraphicShow(bool show);

  /// Fires at once if the conditions hold already.
  void Init(const Ptr<LevelRegion>& pRegion);
  void Release();

  Ptr<LevelRegion> OwnerRegion() const { return _ownerRegion.Lock(); }
  void SetOwnerRegion(const Ptr<LevelRegion>& region) { _ownerRegion = region; }
  const std::vector<Ptr<TriggerCondition>>& Conditions() const { return _conditions; }
  const std::vector<Ptr<TriggerAction>>& Triggers() const { return _triggers; }
  Ref<GameActor> LastCreatedActor() const { return _lastCreatedActor; }
  void SetLastCreatedActor(Ref<GameActor> actor) { _lastCreatedActor = actor; }
  /// Has fired; clearing it arms the script again.
  bool IsActivated() const { return _isActivated; }
  void SetIsActivated(bool isActivated) { _isActivated = isActivated; }
  /// Empty outside a live room.
  Ref<NetworkView> PhotonView() const { return _photonView; }

  void OnUpdateCondition();
  bool IsConditionTrue(bool bIncludeNoCondition) const;
  /// Fires, unless it has already or the region is disabled. The first action runs at the end of the frame.
  void SetTrigger(bool byNetwork);
  void StopTriggerProcess();

  // Each searches from the running action, itself included. The run goes on with the action that a move finds.
  void TriggerFocusMoveTo_FindNext(eTriggerAction::e eAction);
  bool TriggerFocusMoveTo_FindPrev(eTriggerAction::e eAction);
  Ptr<TriggerAction> FindPrevTrigger(eTriggerAction::e eAction) const;

  /// Appends to what the lists hold.
  bool ParseJSON(const Json& pNode, const Ptr<LevelRegion>& pParent);
  Json ToJSON() const;

 private:
  bool IsArmed() const;
  /// The index of the nearest action of that kind from the focus on, going by `step`; -1 when there is none.
  int FindFromFocus(eTriggerAction::e kind, int step) const;
  void MoveFocusTo(int index);
  void LogForRoom(std::string_view stage) const;

  void FollowMastersStopWatch();
  Routine TriggerActionSet_Internal();
  Routine SetTriggerRpcInternal();
  void SetTriggerRpc(const RoomMessageInfo& info, int setTriggerIndex);

  WeakPtr<LevelRegion> _ownerRegion;
  std::vector<Ptr<TriggerCondition>> _conditions;
  std::vector<Ptr<TriggerAction>> _triggers;
  Ref<GameActor> _lastCreatedActor;
  bool _isActivated = false;
  RoutineHandle _triggerProc;
  int _triggerFocused = 0;
  Ref<NetworkView> _photonView;
};

/// The script of one of the level's own regions.
class TriggerContainer_Level : public TriggerContainer {
  COMPONENT(TriggerContainer_Level, TriggerContainer)

  bool IsInstanced() const override { return false; }
  e ContainerType() const override { return Level; }
};

/// The script of a trigger group's region.
class TriggerContainer_Prefab : public TriggerContainer {
  COMPONENT(TriggerContainer_Prefab, TriggerContainer)

  bool IsInstanced() const override { return _isInstanced; }
  void SetIsInstanced(bool isInstanced) { _isInstanced = isInstanced; }
  e ContainerType() const override { return Prefab; }
  /// For every region of the group.
  void SetGraphicShow(bool show) override;

  void AssignTriggerPrefab(const Ptr<TriggerPrefabInstance>& instance, Ptr<TriggerPrefabContainer> container);
  Ptr<TriggerPrefabInstance> PrefabInstance() const { return _prefabInstance.Lock(); }
  const Ptr<TriggerPrefabContainer>& PrefabContainer() const { return _prefabContainer; }

 private:
  bool _isInstanced = false;
  WeakPtr<TriggerPrefabInstance> _prefabInstance;
  Ptr<TriggerPrefabContainer> _prefabContainer;
};
