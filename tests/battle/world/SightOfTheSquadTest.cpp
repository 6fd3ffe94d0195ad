// The battle's camera looks over the Warden's shoulder from behind and above, so scenery behind the play area comes
// between it and the squad.

#include "battle/world/GameLevel.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/definitions/GameConstants.h"
#include "support/game/BattleTest.h"

namespace {

using SightOfTheSquad = BattleTest;

/// The scenery with a vertex in front of a Warden who stands there, within the screen's rectangle of a figure about
/// a unit wide and as tall as a Warden.
std::vector<std::string> SceneryInFrontOf(Vector3 feet) {
  const Ref<Camera> camera = Camera::Main();
  const Vector3 bottom = camera->WorldToScreenPoint(feet);
  const Vector3 top = camera->WorldToScreenPoint(feet + Vector3{0, 1.6f, 0});
  const float halfWidth = camera->WorldToScreenPoint(feet + Vector3{0.5f, 0, 0}).x - bottom.x;
  std::vector<std::string> found;
  for (const Ref<MeshRendererBase>& renderer : Scene::FindComponents<MeshRendererBase>()) {
    if (renderer->Object()->Layer() != GameConstants::LAYER_FIELD || !renderer->mesh) continue;
    for (size_t vertex = 0; vertex < renderer->mesh->vertices.size(); ++vertex) {
      const Vector3 seen = camera->WorldToScreenPoint(renderer->VertexPosition(vertex));
      if (seen.z <= 0 || seen.z >= bottom.z) continue;
      if (std::abs(seen.x - bottom.x) > halfWidth || seen.y < bottom.y || seen.y > top.y) continue;
      found.push_back(renderer->Object()->Name());
      break;
    }
  }
  return found;
}

TEST_F(SightOfTheSquad, NoSceneryStandsBetweenTheCameraAndTheWardenAtTheBackOfTheField) {
  // Every field begins four units behind the Warden's start.
  for (int stage = 0; stage < 16; ++stage) {
    SCOPED_TRACE(Format("stage {0}-{1}", stage / 8 + 1, stage % 8 + 1));
    EnterStage(stage / 8, stage % 8);
    Play(1);
    for (const float x : {-4.0f, 0.0f, 4.0f}) {
      const Vector3 feet{x, 0, -3.6f};
      Player()->SetPosition(feet);
      Play(1);
      EXPECT_THAT(SceneryInFrontOf(Player()->Object()->Position()), testing::IsEmpty()) << "at x " << x;
    }
  }
}

}  // namespace
