#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/shell/QvFramework.h"
#include "support/game/BattleTest.h"
#include "ui/hud/panels/UIFeature_EnemyIndicator.h"

namespace {

/// The canvas's reference width, and the arrows' distance from the border in its units.
constexpr float kCanvasWidth = 1080, kEdgeBuffer = 36;

class EnemyArrows : public BattleTest {
 protected:
  EnemyArrows() {
    StartOnOpenGround();
    Play(1);
  }

  /// The arrows in the order of the enemies that they point at, without the template that they are made from.
  static std::vector<Ref<UIElement_EnemyIndicator>> Arrows() {
    std::vector<Ref<UIElement_EnemyIndicator>> arrows;
    const Ref<SceneObject> root = UIFeature_EnemyIndicator::Instanced()->Object();
    for (int i = 0; i < root->ChildCount(); ++i) {
      const auto arrow = root->Child(i)->GetComponent<UIElement_EnemyIndicator>();
      if (arrow && root->Child(i)->IsActiveSelf()) arrows.push_back(arrow);
    }
    return arrows;
  }

  static Vector2 PlaceOf(Ref<UIElement_EnemyIndicator> arrow) {
    return arrow->Object()->GetComponent<RectTransform>()->AnchoredPosition();
  }

  /// A point as the camera sees it: `across` to its right, `up` and `ahead` along its view.
  static Vector3 FromCamera(float across, float up, float ahead) {
    const Ref<SceneObject> eye = Qv::QvFramework::LastCamera()->Object();
    return eye->Position() + eye->Right() * across + eye->Up() * up + eye->Forward() * ahead;
  }
};

// Each enemy that the camera does not see has its arrow on the border, on the side where it lies, even from behind
// the camera; one in sight, dead or gone from the field has none.
TEST_F(EnemyArrows, PointFromTheBorderAtTheEnemiesOutOfSightOnTheSideWhereTheyLie) {
  const Vector3 squad = Player()->Position();
  SpawnEnemy(squad + Vector3{1, 0, 1});
  const Ref<GameActor_ENPC> right = SpawnEnemy(squad + Vector3{15, 0, 0});
  const Ref<GameActor_ENPC> left = SpawnEnemy(squad + Vector3{-15, 0, 0});
  const Ref<GameActor_ENPC> behind = SpawnEnemy(squad + Vector3{0, 0, -15});
  Play(0.2f);
  // Above the ground and behind the eye, which a projection alone would put on the other side.
  behind->Object()->GetComponentInChildren<NavAgent>()->SetEnabled(false);
  behind->Object()->SetPosition(FromCamera(6, 2, -3));
  Play(0.1f);

  const std::vector<Ref<UIElement_EnemyIndicator>> arrows = Arrows();
  ASSERT_GE(arrows.size(), 4u);
  EXPECT_FALSE(arrows[0]->IsVisible()) << "an enemy in sight";
  ASSERT_TRUE(arrows[1]->IsVisible());
  EXPECT_NEAR(PlaceOf(arrows[1]).x, kCanvasWidth - kEdgeBuffer, 0.5f);
  EXPECT_NEAR(arrows[1]->Object()->LocalEulerAngles().z, 270, 10) << "points right";
  ASSERT_TRUE(arrows[2]->IsVisible());
  EXPECT_NEAR(PlaceOf(arrows[2]).x, kEdgeBuffer, 0.5f);
  EXPECT_NEAR(arrows[2]->Object()->LocalEulerAngles().z, 90, 10) << "points left";
  ASSERT_TRUE(arrows[3]->IsVisible());
  EXPECT_GT(PlaceOf(arrows[3]).x, kCanvasWidth / 2) << "an enemy behind the camera, to its right";
  for (size_t i = 4; i < arrows.size(); ++i) EXPECT_FALSE(arrows[i]->IsVisible()) << "a spare arrow " << i;

  Kill(right);
  left->Object()->SetActive(false);
  Play(0.1f);
  EXPECT_FALSE(arrows[1]->IsVisible()) << "a dead enemy";
  EXPECT_FALSE(arrows[2]->IsVisible()) << "an enemy off the field";
  EXPECT_TRUE(arrows[3]->IsVisible());
}

}  // namespace
