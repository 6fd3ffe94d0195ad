#include "game/definitions/loading/Precache.h"

#include <vector>

#include "framework/presentation/effects/QvGPUPrecacheManager.h"

namespace {

bool holding = false;
/// What was loaded while the warm-ups were held, in the order in which it was loaded.
std::vector<Ref<SceneObject>> held;

void Draw(Qv::Utils::AnyObject original, Callback<> onComplete) {
  const auto manager = Qv::QvGPUPrecacheManager::Instance();
  if (!manager) return onComplete();
  manager->GPUPrecacheStart(original, std::move(onComplete));
}

}  // namespace

void WarmUpOnGPU(Qv::Utils::AnyObject original, Callback<> onComplete) {
  if (!holding) return Draw(original, std::move(onComplete));
  if (const Ref<SceneObject> object = original.Get()) held.push_back(object);
  onComplete();
}

namespace HeldWarmUps {

void Hold() { holding = true; }

bool DrawNext() {
  while (!held.empty()) {
    const Ref<SceneObject> original = held.front();
    held.erase(held.begin());
    // A row whose warm-up was undone meanwhile has let go of what it loaded.
    if (!original) continue;
    Draw(original, nullptr);
    return true;
  }
  holding = false;
  return false;
}

size_t Count() { return held.size(); }

void Drop() {
  held.clear();
  holding = false;
}

}  // namespace HeldWarmUps
