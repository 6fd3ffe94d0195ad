#include "battle/world/system/InGameGraphicOptionManager.h"

#include "battle/world/camera/GameCamera.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/Projectors.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/effects/CameraDownSampler.h"
#include "game/definitions/GameDefine.h"
#include "startup/OptionManager.h"

namespace {

constexpr int kFrameRateOutsideBattle = 30;
constexpr int kMiddleMemoryMegabytes = 3300, kHighMemoryMegabytes = 7000;
/// A software renderer on four threads draws a battle at about 50 frames a second, short of High's 60 and above
/// Middle's 45; on fifteen, at well above 60. On two, its threads take 44 to 48 ms of processor time for each frame of
/// a battle in a window, so they cannot finish one in Middle's 22 ms, but can in Low's 33.
constexpr int kMiddleRasterThreads = 4, kHighRasterThreads = 8;
/// Those counts hold for a phone's screen of 540 x 960 and up to half as many pixels again, and its threads' work
/// grows with the pixels: at 1080 x 1920 four threads take 158 to 176 ms of processor time for each frame, which
/// they cannot finish in Middle's 22 ms, but can in Low's 33, whose world is drawn at most 512 wide.
constexpr int64_t kPixelsHeldByThreads = 540 * 960 * 3 / 2;
constexpr float kShadowSize = 2, kShadowDistance = 3;

/// The quality as a place in the table of frame rates.
size_t Tier() {
  const eQualityType::e quality = InGameGraphicOptionManager::Quality();
  return quality == eQualityType::Middle || quality == eQualityType::High ? quality : eQualityType::Low;
}

}  // namespace

eQualityType::e InGameGraphicOptionManager::Quality() { return OptionManager::State()->qualityType; }

eQualityType::e InGameGraphicOptionManager::SuggestQuality() {
  if (pinnedSuggestion) return *pinnedSuggestion;
  return SuggestQuality(Device::SystemMemoryMegabytes(), Device::softwareRasterThreads,
                        int64_t(Screen::Width()) * Screen::Height());
}

eQualityType::e InGameGraphicOptionManager::SuggestQuality(int memoryMegabytes, int rasterThreads, int64_t pixels) {
  if (memoryMegabytes < kMiddleMemoryMegabytes) return eQualityType::Low;
  // A device that draws in hardware has no raster threads. A quality needs its count of them, and as many again for
  // each further share of pixels that they hold.
  const auto rendererHolds = [&](int threads) {
    return rasterThreads == 0 || (rasterThreads >= threads && pixels * threads <= kPixelsHeldByThreads * rasterThreads);
  };
  if (!rendererHolds(kMiddleRasterThreads)) return eQualityType::Low;
  if (memoryMegabytes < kHighMemoryMegabytes) return eQualityType::Middle;
  return rendererHolds(kHighRasterThreads) ? eQualityType::High : eQualityType::Middle;
}

int InGameGraphicOptionManager::MaxScreenWidth() {
  switch (Quality()) {
    case eQualityType::Low: return 512;
    case eQualityType::Middle: return 1080;
    default: return 5000;
  }
}

void InGameGraphicOptionManager::SetInGame(bool inGame) {
  RemoveAllActor();
  actors.clear();
  inGameNow = inGame;
  camera = nullptr;
  Refresh();
}

int InGameGraphicOptionManager::AddActor(eActorType::e eType, Ref<SceneObject> pActor) {
  if (!inGameNow) return kNoSlot;
  const int slot = static_cast<int>(actors.size());
  RefreshShadow(*actors.emplace_back(GOActorItem{eType, pActor}));
  if (slot == 0 && !camera) {
    if (const Ref<GameCamera> rig = Scene::FindComponent<GameCamera>()) camera = rig->CurCamera();
    Refresh();
  }
  return slot;
}

void InGameGraphicOptionManager::RemoveActor(int nSlot) {
  if (nSlot < 0 || nSlot >= std::ssize(actors) || !actors[nSlot]) return;
  Qv::Utils::SafeDestroy(actors[nSlot]->shadowObject);
  actors[nSlot].reset();
}

void InGameGraphicOptionManager::RemoveAllActor() {
  for (int slot = 0; slot < std::ssize(actors); ++slot) RemoveActor(slot);
}

void InGameGraphicOptionManager::Refresh() {
  FrameLoop::targetFrameRate = inGameNow ? GetInGameTargetFrameRate() : kFrameRateOutsideBattle;
  if (!inGameNow) return;
  for (std::optional<GOActorItem>& item : actors) {
    if (item) RefreshShadow(*item);
  }
  if (camera) camera->postProcessing = Quality() == eQualityType::High;
  Qv::CameraDownSampler::Reactivate();
}

void InGameGraphicOptionManager::RefreshShadow(GOActorItem& item) {
  const bool wantsTrueShadow = Quality() == eQualityType::High && GameDefine::USE_DYNAMIC_SHADOW;
  if (!item.actorTran || wantsTrueShadow == static_cast<bool>(item.shadowObject)) return;
  if (wantsTrueShadow) {
    item.shadowObject = GameDefine::CreateDynamicShadowCaster(item.actorTran, kShadowSize, kShadowDistance);
  } else {
    Qv::Utils::SafeDestroy(std::exchange(item.shadowObject, nullptr));
  }
  if (!item.planeShadow) item.planeShadow = item.actorTran->FindDescendant(GameDefine::ACTOR_SHADOWMESH);
  Qv::Utils::SafeActive(item.planeShadow, !wantsTrueShadow);
}

int InGameGraphicOptionManager::GetInGameTargetFrameRate() { return fps[Tier()]; }

// Halfway between the tier's frame time and the next faster one's.
float InGameGraphicOptionManager::GetInGameLimitTime() {
  const size_t tier = Tier();
  const float frame = 1.0f / static_cast<float>(fps[tier]);
  const float faster = tier + 1 < fps.size() ? 1.0f / static_cast<float>(fps[tier + 1]) : frame * 0.75f;
  return (frame + faster) / 2;
}

void InGameGraphicOptionManager::CheckInGameFpsOver() {
  if (inGameNow && Qv::TimeUtils::RealTime() < GetInGameLimitTime())
    FrameLoop::targetFrameRate = GetInGameTargetFrameRate();
}
