#include "game/definitions/loading/Precache.h"

#include "framework/presentation/effects/QvGPUPrecacheManager.h"

void WarmUpOnGPU(Qv::Utils::AnyObject original, Callback<> onComplete) {
  const auto manager = Qv::QvGPUPrecacheManager::Instance();
  if (!manager) return onComplete();
  manager->GPUPrecacheStart(original, std::move(onComplete));
}
