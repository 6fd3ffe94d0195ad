/*
 * Turns changes of activity, enabling and destruction into hook calls, and runs the per-frame
 * hooks. A change to a tree first settles its flags and gathers its components, then
 * `RefreshRunning` brings each up to date, which moves it into or out of the tick lists. Hooks may
 * activate, disable or destroy other things, so flags are set before the hook they belong to, and
 * walks go by index. What is destroyed gets buried and is freed later by `FreeBuried`, so raw
 * pointers held by an outer walk still point to its memory.
 */
#include "engine/scene/Lifecycle.h"

#include "base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {

// Both lists share their indices, which are also the members' `_tickSlots`. A null component is a
// gap left by one that stopped running.
struct TickList {
  std::vector<Component*> components;
  /// Beside the members rather than in them, so that a walk passes an idle one by without reaching its memory.
  std::vector<uint8_t> idle;
  bool hasGaps = false;
};

struct Doomed {
  Handle handle;
  double dueTime;
};

struct State {
  TickList ticks[ComponentType::kTickCount];
  std::vector<Ref<Component>> pendingStarts;
  std::vector<Doomed> doomed;
  /// Nested walks each use the end of this list, so activation allocates nothing.
  std::vector<Component*> worklist;
  std::vector<std::unique_ptr<Tracked>> buried;
  // Counted from the front of `buried`; what is buried after the mark waits for the next one.
  size_t buriedToFree = 0;
  bool sceneChanged = false;
};

// Never destroyed: what is left at exit may refer to statics that are gone by then.
State& TheState() {
  static State& state = *new State;
  return state;
}

// Components lie far apart, and a drawn frame leaves none of them in the cache, so a walk asks for the first lines of
// a component, where the fields that most hooks read lie, two turns before its hook runs, and for its object one turn
// before.
constexpr size_t kFetchAhead = 2;
constexpr size_t kFetchedLines = 4;
constexpr size_t kLine = 64;

void Fetch(const TickList& list, size_t index) {
  if (index >= list.components.size() || list.idle[index]) return;
  const char* memory = reinterpret_cast<const char*>(list.components[index]);
  if (!memory) return;
  for (size_t line = 0; line < kFetchedLines; ++line) __builtin_prefetch(memory + line * kLine);
}

// Catches whatever the hook throws, so that one failing component does not cut short the walk over
// the others.
void RunHook(Component& component, void (Component::*hook)(), const char* name) {
  try {
    (component.*hook)();
  } catch (...) {
    Log::CurrentException(std::string(component.Type().Name()) + "::" + name, "on " + component.Object()->Path());
  }
}

// Indexed by `ComponentType::Tick`, so the order must match that enum.
constexpr std::pair<void (Component::*)(), const char*> kTickHooks[] = {{&Component::OnFixedStep, "OnFixedStep"},
                                                                        {&Component::OnFrame, "OnFrame"},
                                                                        {&Component::OnLateFrame, "OnLateFrame"}};

}  // namespace

void Lifecycle::RefreshActive(std::span<SceneObject* const> trees) {
  std::vector<Component*>& worklist = TheState().worklist;
  const size_t first = worklist.size();
  // The flags of all the trees are settled before the first hook runs, so hooks see the new
  // hierarchy. A root counts as having an active parent unless it is a template.
  for (SceneObject* tree : trees)
    CollectChanges(*tree, tree->_parent ? tree->_parent->_activeInHierarchy : !tree->IsTemplate());

  const size_t end = worklist.size();
  // A hook that activates something makes a nested call, which works beyond `end` and shrinks the
  // list back to there, leaving this range alone.
  for (size_t i = first; i < end; ++i) {
    Component& component = *worklist[i];
    if (component.Type().GetTraits().wakesFirst && component._object->_activeInHierarchy) RefreshRunning(component);
  }
  for (size_t i = first; i < end; ++i) RefreshRunning(*worklist[i]);
  worklist.resize(first);
}

void Lifecycle::CollectChanges(SceneObject& object, bool parentActive) {
  const bool active = parentActive && object._activeSelf && !object._dying;
  // An unchanged object ends the descent, since its children's state depends on it and their own
  // flags alone.
  if (active == object._activeInHierarchy) return;
  object._activeInHierarchy = active;
  for (const auto& component : object._components) TheState().worklist.push_back(component.get());
  for (const auto& child : object._children) CollectChanges(*child, active);
}

void Lifecycle::RefreshRunning(Component& component) {
  // Asked anew each time, because `OnWake` may deactivate or destroy the object; `OnEnable` is
  // then left out.
  const auto isActive = [&] { return component._object->_activeInHierarchy && !component._dying; };
  if (isActive() && !component._awake) {
    component._awake = true;
    RunHook(component, &Component::OnWake, "OnWake");
  }
  // Ahead of the check on `running`, since routines outlive disabling and a disabled component may
  // still have some.
  if (!isActive()) component.StopAllRoutines();

  const bool running = isActive() && component._enabled;
  if (running == component._running) return;
  component._running = running;
  if (!running) {
    LeaveTicks(component);
    RunHook(component, &Component::OnDisable, "OnDisable");
    return;
  }
  // A component whose `OnStart` is still to run joins the tick lists later, in `StartPending`.
  // Joining comes before `OnEnable`, so that a hook which disables the component finds slots to
  // give up.
  if (component._started || !component.Type().GetTraits().starts) {
    JoinTicks(component);
  } else {
    TheState().pendingStarts.emplace_back(&component);
  }
  RunHook(component, &Component::OnEnable, "OnEnable");
}

void Lifecycle::JoinTicks(Component& component) {
  const ComponentType::Traits& traits = component.Type().GetTraits();
  for (int tick = 0; tick < ComponentType::kTickCount; ++tick) {
    if (!traits.ticks[tick]) continue;
    TickList& list = TheState().ticks[tick];
    component._tickSlots[tick] = static_cast<int>(list.components.size());
    list.components.push_back(&component);
    list.idle.push_back(component._idle);
  }
}

void Lifecycle::RefreshIdle(Component& component) {
  for (int tick = 0; tick < ComponentType::kTickCount; ++tick) {
    const int slot = component._tickSlots[tick];
    if (slot >= 0) TheState().ticks[tick].idle[slot] = component._idle;
  }
}

void Lifecycle::LeaveTicks(Component& component) {
  for (int tick = 0; tick < ComponentType::kTickCount; ++tick) {
    const int slot = std::exchange(component._tickSlots[tick], -1);
    if (slot < 0) continue;
    // Nulled, not erased: a walk may be under way, and erasing would shift the slots of all that
    // follow.
    TheState().ticks[tick].components[slot] = nullptr;
    TheState().ticks[tick].hasGaps = true;
  }
}

void Lifecycle::StartPending() {
  std::vector<Ref<Component>>& pending = TheState().pendingStarts;
  // `OnStart` may enable more components, which lengthens the list; they start in this same pass.
  for (size_t i = 0; i < pending.size(); ++i) {
    Component* component = pending[i].Get();
    // A component disabled and enabled again before its start is listed twice; `_started` stops
    // the second entry.
    if (!component || !component->_running || component->_started) continue;
    component->_started = true;
    JoinTicks(*component);
    RunHook(*component, &Component::OnStart, "OnStart");
  }
  pending.clear();
}

void Lifecycle::Tick(ComponentType::Tick tick) {
  StartPending();
  TickList& list = TheState().ticks[tick];
  // Done before the walk, because closing gaps moves components to other indices.
  if (std::exchange(list.hasGaps, false)) CloseGaps(tick);
  // Components enabled during the pass have their first turn in the next one; one woken during it has its turn in
  // it if that is still to come.
  const auto [hook, name] = kTickHooks[tick];
  for (size_t i = 0, count = list.components.size(); i < count; ++i) {
    if (list.idle[i]) continue;
    Fetch(list, i + kFetchAhead);
    // Its memory was asked for in the turn before, so reading where its object lies seldom waits.
    if (i + 1 < count && !list.idle[i + 1] && list.components[i + 1]) {
      __builtin_prefetch(list.components[i + 1]->_object);
    }
    if (Component* component = list.components[i]) RunHook(*component, hook, name);
  }
}

// Keeps the order: A, gap, C becomes A, C, and C's slot goes from 2 to 1.
void Lifecycle::CloseGaps(ComponentType::Tick tick) {
  TickList& list = TheState().ticks[tick];
  size_t kept = 0;
  for (size_t i = 0; i < list.components.size(); ++i) {
    Component* component = list.components[i];
    if (!component) continue;
    component->_tickSlots[tick] = static_cast<int>(kept);
    list.components[kept] = component;
    list.idle[kept] = list.idle[i];
    ++kept;
  }
  list.components.resize(kept);
  list.idle.resize(kept);
}

void Lifecycle::Broadcast(const char* hookName, const std::function<void(Component&)>& hook) {
  for (const Ref<Component> component : Scene::FindComponents<Component>()) {
    if (component && component->_awake) Guarded(hookName, [&] { hook(*component); });
  }
}

void Lifecycle::DestroyLater(Handle objectOrComponent, float delay) {
  TheState().doomed.push_back({objectOrComponent, Time::Now() + (delay > 0 ? delay : 0)});
}

void Lifecycle::DestroyDue() {
  std::vector<Doomed>& doomed = TheState().doomed;
  for (size_t i = 0; i < doomed.size(); ++i) {
    // Copied, because a hook that calls `DestroyLater` may reallocate the list. An entry added
    // without delay is due at once and handled in this pass.
    const Doomed entry = doomed[i];
    if (entry.dueTime > Time::Now() || !entry.handle.IsAlive()) continue;
    if (auto* object = dynamic_cast<SceneObject*>(entry.handle.Peek())) {
      Destroy(*object);
    } else {
      Destroy(static_cast<Component&>(*entry.handle.Peek()));
    }
  }
  std::erase_if(doomed, [](const Doomed& entry) { return !entry.handle.IsAlive() || entry.dueTime <= Time::Now(); });
}

void Lifecycle::Destroy(SceneObject& object) {
  if (object._dying || object.IsTemplate()) return;
  std::vector<Component*>& worklist = TheState().worklist;
  const size_t first = worklist.size();
  CollectDying(object);

  const size_t end = worklist.size();
  // The running components of the whole tree get `OnDisable` before the first `OnDestroy`.
  for (size_t i = first; i < end; ++i) RefreshRunning(*worklist[i]);
  for (size_t i = first; i < end; ++i) RunLastHooks(*worklist[i]);
  worklist.resize(first);

  // A hook may have destroyed an ancestor, which took this tree along.
  if (object.IsDestroyed()) return;
  MarkTreeDestroyed(object);
  SceneObject* parent = object._parent;
  object._watchesPose = false;
  // Stores the world pose as the local one while the parent can still be asked, so that the object
  // reads the same place once detached.
  object.SetLocalPose(object.Position(), object.Rotation(), object.WorldScale());
  Bury(object.Detach());
  if (parent && !parent->_dying) parent->NotifyComponents(&Component::OnChildrenChanged);
}

void Lifecycle::CollectDying(SceneObject& object) {
  if (std::exchange(object._dying, true)) return;
  object._activeInHierarchy = false;
  for (const auto& component : object._components) {
    // A component already being destroyed on its own is left out, so its `OnDestroy` does not run
    // twice.
    if (!std::exchange(component->_dying, true)) TheState().worklist.push_back(component.get());
  }
  for (const auto& child : object._children) CollectDying(*child);
}

void Lifecycle::MarkTreeDestroyed(SceneObject& object) {
  object._dying = true;
  object.MarkDestroyed();
  for (const auto& component : object._components) component->MarkDestroyed();
  for (const auto& child : object._children) MarkTreeDestroyed(*child);
}

void Lifecycle::RunLastHooks(Component& component) {
  if (component._awake) RunHook(component, &Component::OnDestroy, "OnDestroy");
}

void Lifecycle::Destroy(Component& component) {
  if (component._object->IsTemplate() || std::exchange(component._dying, true)) return;
  RefreshRunning(component);
  RunLastHooks(component);
  component.MarkDestroyed();
  // One of these hooks destroyed the object too; the component stays inside and is buried with it.
  if (component._object->IsDestroyed()) return;

  auto& siblings = component._object->_components;
  const auto slot = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  Bury(std::move(*slot));
  siblings.erase(slot);
}

void Lifecycle::Bury(std::unique_ptr<Tracked> destroyed) { TheState().buried.push_back(std::move(destroyed)); }

void Lifecycle::MarkSceneChange() {
  TheState().buriedToFree = TheState().buried.size();
  TheState().sceneChanged = true;
}

bool Lifecycle::FreeBuried() {
  State& state = TheState();
  const size_t count = std::exchange(state.buriedToFree, 0);
  // One by one, since a destructor may bury something else.
  for (size_t i = 0; i < count; ++i) std::unique_ptr<Tracked>(std::move(state.buried[i])).reset();
  // What a destructor buried lies behind `count` and stays. With 5 buried and 3 of them marked,
  // the last 2 remain.
  state.buried.erase(state.buried.begin(), state.buried.begin() + static_cast<ptrdiff_t>(count));
  return std::exchange(state.sceneChanged, false);
}
