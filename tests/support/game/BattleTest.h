#pragma once

#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_ENPC.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/modes/GameRuleParameter.h"
#include "battle/modes/GameRule_InGame.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/control/GameController.h"
#include "support/game/ServerTest.h"

/// The whole game in a test: a logged-in guest, the real server, and battles that start the way a screen starts them.
/// The player's side is steered by hand, so nothing happens unless the test or the level makes it. There are no
/// lessons.
class BattleTest : public ServerTest {
 public:
  BattleTest();
  ~BattleTest() override;

  /// Starts a Normal stage through its play request, and returns when the main loop runs.
  void StartStage(int mainStage = 0, int subStage = 0);
  /// The same without the play request, so the stage need not be open to the guest.
  void EnterStage(int mainStage = 0, int subStage = 0, eDifficulty::e difficulty = eDifficulty::Normal);
  /// Starts the first stage on an empty square, 40 units wide, with the squad at its centre. `level` adds the members
  /// of a level document, in the packed form.
  void StartOnOpenGround(const Json& level = Json::Object());
  /// Replaces the packed document of that level.
  static void ProvideLevel(const std::string& name, std::string_view text);
  static Json OpenGround(const Json& level = Json::Object());
  /// Gives the guest these characters as the squad, before a battle starts.
  void ArrangeSquad(const std::vector<std::string>& actorTids);

  // These run frames as `Step` does, and let the server answer meanwhile.
  void Play(float seconds);
  bool PlayUntil(const std::function<bool()>& condition, float limitSeconds = 30);
  /// Waits for the button, named as in a play script, and clicks it.
  void Click(std::string_view path);
  /// Leaves whichever result screen is on top by its back key, and gives what the lobby was asked to show; null when
  /// the lobby never came.
  Ptr<GameRuleParameter_Lobby> ReachLobby();

  static Ref<GameRule_InGame> Rule();
  static Ref<ObjectManager> World() { return ObjectManager::Instance(); }
  static Ref<GameActor_PC> Player() { return GameController::Sets().ControlTarget(); }
  /// An enemy that has finished appearing and, unless asked to think, does nothing.
  Ref<GameActor_ENPC> SpawnEnemy(Vector3 position, const std::string& tid = "ENPC_001_Murkling", bool thinks = false);
  static void Kill(Ref<GameActor> victim, Ref<GameActor> attacker = nullptr);
};
