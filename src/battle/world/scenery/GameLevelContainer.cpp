/*
 * Prepares a level's scenery as it wakes: hides the minimap's helper objects, derives a shared
 * silhouette colour from the sky colour, and hands its own object to the render queue and the
 * screen saver.
 */
#include "battle/world/scenery/GameLevelContainer.h"

#include "battle/world/scenery/RenderQueueManager.h"
#include "battle/world/system/GameSystem_ScreenProtector.h"
#include "engine/render/Light.h"
#include "framework/core/util/ObjectUtils.h"
#include "game/definitions/GameConstants.h"

DEFINE_COMPONENT(MinimapCameraHelper)
DEFINE_COMPONENT(GameLevelContainer)

void MinimapCameraHelper::OnWake() {
  Qv::Utils::SafeActive(_boundary_Min, false);
  Qv::Utils::SafeActive(_boundary_Max, false);
}

void GameLevelContainer::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _minimapCamera, _directionalLight, _levelSkybox);
  FIELDS(f, m_skySolidColor);
}

void GameLevelContainer::OnAwake() {
  constexpr float kSilhouetteBrightness = 1.6f;
  // Writes a global, so the level that woke last decides it; a sky channel of 0.5 gives 0.8.
  GameConstants::ACTOR_SILOUHET_PC = m_skySolidColor * kSilhouetteBrightness;
  Qv::Utils::SafeActive(_minimapCamera, false);
  RenderQueueManager::Set(Object(), RenderQueueType::terrain);
  if (const auto saver = GameSystem_ScreenProtector::Instanced()) saver->ProtectSet(Object(), ProtectType::obj);
}
