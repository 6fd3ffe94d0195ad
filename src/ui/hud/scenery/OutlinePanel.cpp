/*
 * Tints a level's outline mesh and switches it by graphics quality. A starting panel registers
 * itself in a static reference, then a routine polls for the level's container and applies the
 * saved quality once.
 */
#include "ui/hud/scenery/OutlinePanel.h"

#include "battle/world/scenery/GameLevelContainer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "startup/OptionManager.h"

DEFINE_COMPONENT(OutlinePanel)

void OutlinePanel::OnStart() {
  // The static routine and handler reach the panel through this reference, so it is set before the
  // routine starts.
  instance = this;
  mesh = GetComponent<MeshRenderer>();
  StartRoutine(ApplySavedQuality());
}

// The level's container may wake some time after the panel.
Routine OutlinePanel::ApplySavedQuality() {
  // 300 checks, 0.1 seconds apart, end after about 30 seconds with nothing applied.
  constexpr int kMostChecks = 300;
  constexpr float kSecondsBetweenChecks = 0.1f;
  for (int check = 0; check < kMostChecks; ++check) {
    co_await Seconds(kSecondsBetweenChecks);
    if (!GameLevelContainer::Instanced()) continue;
    OnGraphicQualityOptionChanged(OptionManager::State()->qualityType);
    co_return;
  }
}

void OutlinePanel::OnGraphicQualityOptionChanged(eQualityType::e eQuality) {
  constexpr int kJustBeforeTranslucent = 2990;
  const Ref<GameLevelContainer> scenery = GameLevelContainer::Instanced();
  if (!instance || !instance->mesh || !instance->mesh->material || !scenery) return;
  const Ptr<Material> material = instance->mesh->OwnMaterial();
  material->SetColor("_FogColor", scenery->SkySolidColor());
  material->renderQueue = kJustBeforeTranslucent;
  instance->mesh->SetEnabled(eQuality == eQualityType::High);
}
