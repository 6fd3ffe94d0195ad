#include "battle/actors/GameActor_ENPC.h"
#include "battle/actors/GameActor_PC.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "support/game/BattleTest.h"
#include "ui/hud/panels/UIFeature_Minimap.h"

namespace {

class Minimap : public BattleTest {
 protected:
  Minimap() {
    StartOnOpenGround();
    Play(1);
  }

  /// The active pointer that stands where the actor does on the map.
  static Ref<UIElement_MinimapPointer> PointerOf(Ref<GameActor> actor) {
    const Vector2 spot = UIFeature_Minimap::Instanced()->GetMinimapPosition(actor->Position());
    for (const Ref<UIElement_MinimapPointer> pointer : Scene::FindComponents<UIElement_MinimapPointer>()) {
      if (Vector2::Distance(pointer->Root()->AnchoredPosition(), spot) < 1e-3f) return pointer;
    }
    return nullptr;
  }
};

// Every actor has a pointer where it stands; only the squad's turn with their actors, and they lie on top.
TEST_F(Minimap, PointersFollowTheirActorsAndTheSquadsFacesTurnOnTop) {
  const Ref<GameActor_ENPC> near = SpawnEnemy(Player()->Position() + Vector3{3, 0, 0});
  const Ref<GameActor_ENPC> far = SpawnEnemy(Player()->Position() + Vector3{-6, 0, 4});
  Player()->Object()->SetEulerAngles({0, 0, 40});
  Play(0.2f);

  const Ref<UIElement_MinimapPointer> face = PointerOf(Player());
  ASSERT_TRUE(face);
  EXPECT_TRUE(face->RotationByDirection());
  EXPECT_NEAR(face->Object()->LocalEulerAngles().z, Player()->Object()->EulerAngles().z, 1e-3f);
  for (const Ref<GameActor> enemy : {Ref<GameActor>(near), Ref<GameActor>(far)}) {
    const Ref<UIElement_MinimapPointer> dot = PointerOf(enemy);
    ASSERT_TRUE(dot) << enemy->Object()->Name();
    EXPECT_FALSE(dot->RotationByDirection());
    EXPECT_EQ(dot->Object()->LocalRotation(), Quaternion::Identity());
    EXPECT_LT(dot->Object()->SiblingIndex(), face->Object()->SiblingIndex()) << "a dot hides a face";
  }

  far->Object()->SetPosition(far->Position() + Vector3{0, 0, -5});
  Play(0.1f);
  EXPECT_TRUE(PointerOf(far)) << "a pointer keeps up with its actor";

  // Off the field its pointer hides, and it comes back where the actor has gone meanwhile.
  const Ref<UIElement_MinimapPointer> farDot = PointerOf(far);
  far->Object()->SetActive(false);
  Play(0.1f);
  EXPECT_FALSE(farDot->Object()->IsActiveSelf());
  far->Object()->SetPosition(far->Position() + Vector3{4, 0, 0});
  far->Object()->SetActive(true);
  Play(0.1f);
  EXPECT_EQ(PointerOf(far), farDot);

  // A pointer handed on to a new actor stands where that one does.
  near->Object()->Destroy();
  Play(0.1f);
  const Ref<GameActor_ENPC> next = SpawnEnemy(Player()->Position() + Vector3{0, 0, -7});
  Play(0.1f);
  const Ref<UIElement_MinimapPointer> nextDot = PointerOf(next);
  ASSERT_TRUE(nextDot);
  EXPECT_TRUE(nextDot->Object()->IsActiveSelf());
  EXPECT_EQ(nextDot->Object()->LocalRotation(), Quaternion::Identity());
}

}  // namespace
