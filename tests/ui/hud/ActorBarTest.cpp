/*
 * Sets an enemy's hit points directly and checks that one image of the bar over it fills to the
 * same share.
 */
#include "battle/actors/GameActor_ENPC.h"
#include "engine/ui/UI.h"
#include "support/game/BattleTest.h"
#include "ui/hud/UIElement_GameActorInfo.h"

namespace {

class ActorBar : public BattleTest {
 protected:
  ActorBar() {
    StartOnOpenGround();
    Play(1);
  }
};

// The gauge follows every change of the hit points, however long they stood still before.
TEST_F(ActorBar, TheGaugeFollowsTheHitPointsThroughEachChange) {
  const Ref<GameActor_ENPC> enemy = SpawnEnemy(Player()->Position() + Vector3{0, 0, 6});
  Play(0.2f);
  const Ref<UIElement_GameActorInfo> bar = World()->ObjectCanvas()->GetComponentInChildren<UIElement_GameActorInfo>();
  ASSERT_TRUE(bar);
  const float full = enemy->GetStat_MaxHP();

  enemy->SetStat_CurHP(full / 2);
  Play(0.2f);
  Ref<Image> gauge;
  for (const Ref<Image> image : bar->Object()->GetComponentsInChildren<Image>()) {
    // The gauge is recognised by its value: at half the hit points it is the image filled to 0.5,
    // which a float holds exactly.
    if (image->FillAmount() == 0.5f) gauge = image;
  }
  ASSERT_TRUE(gauge) << "no part of the bar shows half";

  // The repeated 0.25 is the stretch in which the hit points stand still.
  for (const float share : {0.25f, 0.25f, 1.0f, 0.75f}) {
    enemy->SetStat_CurHP(full * share);
    Play(0.2f);
    EXPECT_FLOAT_EQ(gauge->FillAmount(), share);
  }
}

}  // namespace
