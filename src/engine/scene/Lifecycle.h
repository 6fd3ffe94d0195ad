#pragma once

#include <memory>
#include <span>

#include "engine/scene/Component.h"

/// Runs the components' hooks and keeps destroyed objects readable. Private to the scene core.
///
/// Any hook may change anything, so every walk works on a list of plain pointers taken beforehand and tests each entry
/// when its turn comes. The pointers stay valid because nothing is freed while a hook can be on the stack.
class Lifecycle {
 public:
  /// Brings trees in line with their own and their parents' active states.
  static void RefreshActive(std::span<SceneObject* const> trees);
  static void RefreshActive(SceneObject* tree) { RefreshActive({&tree, 1}); }
  static void RefreshRunning(Component& component);
  /// Brings the tick lists in line with the component's idle state.
  static void RefreshIdle(Component& component);

  static void StartPending();
  static void Tick(ComponentType::Tick tick);
  static void Broadcast(const char* hookName, const std::function<void(Component&)>& hook);

  static void DestroyLater(Handle objectOrComponent, float delay);
  static void DestroyDue();
  static void Destroy(SceneObject& object);
  static void Destroy(Component& component);

  static void Bury(std::unique_ptr<Tracked> destroyed);
  /// Whatever has been buried so far is freed when this frame ends.
  static void MarkSceneChange();
  /// True when what it freed ends a scene change.
  static bool FreeBuried();

 private:
  static void CollectChanges(SceneObject& object, bool parentActive);
  static void CollectDying(SceneObject& object);
  static void MarkTreeDestroyed(SceneObject& object);
  static void JoinTicks(Component& component);
  static void LeaveTicks(Component& component);
  static void CloseGaps(ComponentType::Tick tick);
  static void RunLastHooks(Component& component);
};
