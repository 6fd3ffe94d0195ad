/*
 * Keeps the one list of loaded scenes and carries load requests into it. Load and LoadInBackground
 * only queue a request; AdvanceLoads later passes it to LoadNow, which builds the new tree,
 * unloads the old scenes if asked to, and wakes the new roots together. Unload destroys a scene's
 * roots, hands the scene itself to Lifecycle and picks another active one. The searches walk the
 * scenes in list order, and the scene of kept objects stands at the front.
 */
#include "engine/scene/Scene.h"

#include "base/Log.h"
#include "engine/assets/Resources.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Lifecycle.h"
#include "engine/templates/TemplateBuilder.h"

namespace {

constexpr float kReadyToEnter = 0.9f;

// `scenes` owns the scenes, while `kept` and `active` only refer to them. Unload relies on
// `active` testing empty once its scene is marked destroyed.
struct World {
  Ref<Scene> kept;
  Ref<Scene> active;
  std::vector<std::unique_ptr<Scene>> scenes;
  std::vector<Ptr<SceneLoad>> loads;
};

// Never destroyed: what is left at exit may refer to statics that are gone by then.
World& TheWorld() {
  static World& world = *new World;
  return world;
}

std::string AddressOf(std::string_view name) { return "Scenes/" + std::string(name); }

// Searches depth first, and an inactive object hides its whole subtree unless asked for. A match
// on the first step uses that step up for the descendants only, because `path` is a copy: at an
// object "a", "a/b" goes on below as "b", while its siblings still look for "a/b".
Ref<SceneObject> FindIn(Ref<SceneObject> object, std::string_view path, bool includeInactive) {
  if (!includeInactive && !object->IsActiveSelf()) return nullptr;
  const size_t slash = path.find('/');
  if (object->Name() == path.substr(0, slash)) {
    if (slash == path.npos) return object;
    path.remove_prefix(slash + 1);
  }
  for (int i = 0; i < object->ChildCount(); ++i) {
    if (const Ref<SceneObject> found = FindIn(object->Child(i), path, includeInactive)) return found;
  }
  return nullptr;
}

void CollectTagged(Ref<SceneObject> object, std::string_view tag, std::vector<Ref<SceneObject>>& found) {
  if (!object->IsActiveSelf()) return;
  if (object->Tag() == tag) found.push_back(object);
  for (int i = 0; i < object->ChildCount(); ++i) CollectTagged(object->Child(i), tag, found);
}

}  // namespace

Scene& Scene::Add(std::string name) { return *TheWorld().scenes.emplace_back(new Scene(std::move(name))); }

// Made when first needed and put at the front of the list, which is what makes searches meet kept
// objects first.
Scene& Scene::Kept() {
  World& world = TheWorld();
  if (!world.kept) world.kept = world.scenes.emplace(world.scenes.begin(), new Scene("Kept"))->get();
  return *world.kept;
}

Ptr<SceneLoad> Scene::Load(std::string name, SceneLoadMode mode) { return Request(std::move(name), mode, false); }

Ptr<SceneLoad> Scene::LoadInBackground(std::string name, SceneLoadMode mode) {
  return Request(std::move(name), mode, true);
}

Ptr<SceneLoad> Scene::Request(std::string name, SceneLoadMode mode, bool inBackground) {
  if (mode == SceneLoadMode::Single) {
    // A held load is closed by setting its progress to 1. AdvanceLoads then drops it without
    // entering the scene, and it does not count as failed.
    for (const Ptr<SceneLoad>& earlier : TheWorld().loads) {
      if (!earlier->_allowActivation) earlier->_progress = 1;
    }
  }
  const auto load = New<SceneLoad>();
  load->_name = std::move(name);
  load->_mode = mode;
  load->_inBackground = inBackground;
  return TheWorld().loads.emplace_back(load);
}

void Scene::AdvanceLoads() {
  std::vector<Ptr<SceneLoad>>& loads = TheWorld().loads;
  // Loads that a waking scene asks for wait for the next frame.
  for (size_t i = 0, count = loads.size(); i < count; ++i) {
    // Holds a pointer of its own, because hooks run by LoadNow may request loads and so move the
    // list's elements.
    const Ptr<SceneLoad> load = loads[i];
    if (load->IsDone()) continue;
    // Tells whether an earlier frame had already brought the load to 0.9; the exact comparison
    // works because the same constant was stored. A background load thus needs two passes, 0 to
    // 0.9 and then 0.9 to 1, while any other is entered in its first.
    const bool wasReady = std::exchange(load->_progress, kReadyToEnter) == kReadyToEnter;
    if (load->_inBackground && !(wasReady && load->_allowActivation)) continue;
    load->_failed = !LoadNow(load->_name, load->_mode).IsReadable();
    load->_progress = 1;
  }
  std::erase_if(loads, [](const Ptr<SceneLoad>& load) { return load->IsDone(); });
}

Ref<Scene> Scene::LoadNow(const std::string& name, SceneLoadMode mode) {
  SceneObject::Owned built;
  try {
    // Built before anything is unloaded, so that a failure can return with the old scenes
    // untouched.
    built = TemplateBuilder::Build(AddressOf(name));
  } catch (const TemplateError& error) {
    Log::Error(error.what());
    return nullptr;
  }

  const std::vector<Ref<Scene>> old = mode == SceneLoadMode::Single ? Loaded() : std::vector<Ref<Scene>>();
  for (const Ref<Scene> scene : old) scene->Unload();
  if (mode == SceneLoadMode::Single) {
    // Objects made while the last scene died went to a fresh, unnamed one.
    for (const Ref<Scene> scene : Loaded()) scene->Unload();
    Lifecycle::MarkSceneChange();
  }

  Scene& scene = Add(name);
  // Set before the roots wake, since a hook that asks for the active scene while there is none
  // would create an unnamed one.
  if (!TheWorld().active) TheWorld().active = &scene;
  std::vector<SceneObject*> roots;
  // Detach takes the child out of the list, so index 0 is the next one each time and the order is
  // kept. Every root has its place and its scene before the first hook runs.
  while (built->ChildCount() > 0) {
    roots.push_back(scene._roots.emplace_back(built->Child(0)->Detach()).get());
    roots.back()->SetSceneOfTree(&scene);
  }
  // How many frames a load took differs from one run to the next; what the new scene does in its fixed steps does not.
  FrameLoop::RestartFixedSteps();
  Lifecycle::RefreshActive(roots);
  onLoaded(&scene, mode);
  return &scene;
}

bool Scene::Exists(std::string_view name) { return Resources::Exists(AddressOf(name), ".xml"); }

void Scene::DestroyRoots() {
  // Hooks may add roots, and a root that is dying further up the stack stays in the list until that call returns.
  const auto isStanding = [](const SceneObject::Owned& root) { return !root->_dying; };
  // Searches from the front each time, because DestroyNow may change the list and invalidate the
  // iterator.
  for (auto root = std::ranges::find_if(_roots, isStanding); root != _roots.end();
       root = std::ranges::find_if(_roots, isStanding)) {
    (*root)->DestroyNow();
  }
}

void Scene::Unload() {
  if (IsDestroyed()) return;
  DestroyRoots();
  // A hook run by DestroyRoots may have unloaded this scene already.
  if (IsDestroyed()) return;
  MarkDestroyed();
  auto& scenes = TheWorld().scenes;
  const auto slot = std::ranges::find(scenes, this, &std::unique_ptr<Scene>::get);
  Lifecycle::Bury(std::move(*slot));
  scenes.erase(slot);
  if (const std::vector<Ref<Scene>> rest = Loaded(); !TheWorld().active && !rest.empty())
    TheWorld().active = rest.front();
}

// Goes from the back, so the newest scene dies first and the kept one, at the front, last. Scenes
// that hooks add meanwhile are unloaded too.
void Scene::UnloadEverything() {
  World& world = TheWorld();
  world.loads.clear();
  while (!world.scenes.empty()) world.scenes.back()->Unload();
}

Ref<Scene> Scene::Active() {
  if (!TheWorld().active) TheWorld().active = &Add("");
  return TheWorld().active;
}

void Scene::SetActive(Ref<Scene> scene) {
  if (scene) TheWorld().active = scene;
}

Ref<Scene> Scene::Named(std::string_view name) {
  for (const Ref<Scene> scene : Loaded()) {
    if (scene->_name == name) return scene;
  }
  return nullptr;
}

// Gives a separate list, so that callers can unload scenes while they walk it.
std::vector<Ref<Scene>> Scene::Loaded() {
  std::vector<Ref<Scene>> loaded;
  for (const auto& scene : TheWorld().scenes) {
    if (TheWorld().kept != scene.get()) loaded.emplace_back(scene.get());
  }
  return loaded;
}

void Scene::KeepAcrossScenes(Ref<SceneObject> object) { Kept().Take(object->Root()); }

void Scene::Take(Ref<SceneObject> object) {
  object->SetParent(nullptr);
  // Tested only after SetParent, whose hooks may have destroyed the object or this scene, or moved
  // the object.
  if (object->_dying || object->IsTemplate() || object->_scene == this || IsDestroyed()) return;
  // Detach finds the owning list through the object's present scene, so it must come before
  // SetSceneOfTree.
  _roots.push_back(object->Detach());
  object->SetSceneOfTree(this);
}

std::vector<Ref<SceneObject>> Scene::Roots() const {
  std::vector<Ref<SceneObject>> roots;
  for (const SceneObject::Owned& root : _roots) roots.emplace_back(root.get());
  return roots;
}

std::vector<Ref<SceneObject>> Scene::AllRoots() {
  std::vector<Ref<SceneObject>> roots;
  for (const auto& scene : TheWorld().scenes) {
    for (const SceneObject::Owned& root : scene->_roots) roots.emplace_back(root.get());
  }
  return roots;
}

Ref<SceneObject> Scene::FindObject(std::string_view path, bool includeInactive) {
  for (const Ref<SceneObject> root : AllRoots()) {
    if (const Ref<SceneObject> found = FindIn(root, path, includeInactive)) return found;
  }
  return nullptr;
}

std::vector<Ref<SceneObject>> Scene::FindObjectsWithTag(std::string_view tag) {
  std::vector<Ref<SceneObject>> found;
  for (const Ref<SceneObject> root : AllRoots()) CollectTagged(root, tag, found);
  return found;
}

Ref<Component> Scene::FindComponent(const ComponentType& type, bool includeInactive) {
  for (const auto& scene : TheWorld().scenes) {
    for (const SceneObject::Owned& root : scene->_roots) {
      // The search below tests only descendants for being active, so the root has to be tested
      // here.
      if (!includeInactive && !root->_activeInHierarchy) continue;
      if (const Ref<Component> found = root->GetComponentInChildren(type, includeInactive)) return found;
    }
  }
  return nullptr;
}

std::vector<Handle> Scene::Collect(const ComponentType& type, bool includeInactive) {
  std::vector<Handle> found;
  for (const Ref<SceneObject> root : AllRoots()) {
    if (!includeInactive && !root->_activeInHierarchy) continue;
    root->Collect(type, includeInactive ? SceneObject::Depth::All : SceneObject::Depth::Active, found);
  }
  return found;
}
