/*
 * Puts a squad into the lobby's character view and checks which spot the model takes, which button
 * it answers and that it goes when the squad empties. The fixture spawns a canvas with three spots
 * and three buttons. The test edits the client's squad state directly, so it raises onSquadUpdated
 * itself and then steps before it looks.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"
#include "player/records/ClientRecords.h"
#include "support/game/ServerTest.h"
#include "ui/lobby/home/LobbyCharacterView.h"

namespace {

class LobbyView : public ServerTest {
 public:
  LobbyView() {
    _root = Spawn(R"(<Template as='Canvas'>
        <LobbyCharacterView _squadPointPivot="P0;P1;P2" _btn_SquadInteraction="B0;B1;B2"/>
        <Object name="P0" position="-2 0 5"/><Object name="P1" position="0 0 5"/><Object name="P2" position="2 0 5"/>
        <Button name="B0"/><Button name="B1"/><Button name="B2"/></Template>)");
  }

  /// The models that stand in the square: every animator outside the view's own objects.
  static std::vector<Ref<Animator>> Models() { return Scene::FindComponents<Animator>(); }

  void Tap(int button) const { _root->FindDescendant("B" + std::to_string(button))->GetComponent<Button>()->Press(); }

  Ref<SceneObject> _root;
};

TEST_F(LobbyView, ALoneCharacterInTheThirdSlotStandsOnTheThirdSpotAndAnswersTheFirstButton) {
  const Ptr<UserSquadState> squad = Me()->CurrentSquardState();
  ASSERT_TRUE(squad);
  ASSERT_FALSE(Me()->CharacterList().empty());
  squad->actors = {nullptr, nullptr, Me()->CharacterList().front()};
  FullUserData::onSquadUpdated();
  StepFor(0.1f);

  // Spots follow the slot, buttons follow the models: slot index 2 puts the model on P2, yet as
  // the only model it answers B0.
  const std::vector<Ref<Animator>> models = Models();
  ASSERT_EQ(models.size(), 1u);
  EXPECT_EQ(models[0]->Object()->Position(), _root->FindDescendant("P2")->Position());

  // The third button has no model of its own.
  Tap(2);
  Step();
  EXPECT_FALSE(models[0]->GetBool("Victory"));
  Tap(0);
  Step();
  EXPECT_TRUE(models[0]->GetBool("Victory"));
  // Victory is a pulse: the press sets it, and it is off again within 0.3 s.
  StepFor(0.3f);
  EXPECT_FALSE(models[0]->GetBool("Victory"));

  squad->actors = {};
  FullUserData::onSquadUpdated();
  StepFor(0.1f);
  EXPECT_TRUE(Models().empty());
}

}  // namespace
