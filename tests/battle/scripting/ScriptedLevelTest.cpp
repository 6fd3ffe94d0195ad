/*
 * Plays small compiled levels in a real battle and checks what their scripts do. Each test writes
 * regions as JSON text, which are compiled, provided as the stage and entered; then time is played
 * in steps while the variable N is read as the script's trace. Scripts add to N as they pass a
 * point, so its value tells which steps have run and which have not. Starting a level already
 * plays a tenth of a second, which the timings below have to include. Some tests count pooled
 * objects or allocations instead, to show that enemies were prepared before they appear.
 */
#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor_NPC.h"
#include "battle/actors/skills/GameActorSkillInfo.h"
#include "battle/scripting/LevelRegion.h"
#include "battle/scripting/TriggerContainer.h"
#include "battle/scripting/TriggerPrefab.h"
#include "battle/scripting/TriggerPrefabInstance.h"
#include "battle/world/GameLevel.h"
#include "battle/world/GameLevelGVar.h"
#include "battle/world/control/GameControllerSets.h"
#include "engine/render/renderers/MeshOutline.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectPool.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/skills/SkillTableData.h"
#include "game/definitions/system/GameTable_TriggerPrefab.h"
#include "startup/OptionManager.h"
#include "support/base/CapturedLog.h"
#include "support/game/BattleTest.h"
#include "tools/drive/Allocations.h"
#include "tools/pack/levels/LevelCompiler.h"
#include "ui/hud/UIElement_GameActorInfo.h"

namespace {

/// Small levels on open ground. Each has the variables N, M, Flag, Foe and Friend, and "add" adds to N.
class ScriptedLevel : public BattleTest {
 protected:
  // Puts the regions into a level named Test and compiles it. The shorthand turns "add 3" into
  // "LOGIC_ADD_VAR_INT N 3". The empty HealingWisp only lets a level name that group: the regions
  // it has in play come from the game's own table.
  static Json Compile(const std::string& regions, const std::string& more = "") {
    // The text in more is pasted ahead of "regions", so when it is not empty it must end with a
    // comma.
    const Pack::Source level{"Test.json", "Test",
                             R"({"scene": "None", "variables":
        {"N": "INT", "M": "INT", "Flag": "BOOL", "Foe": "ACTOR", "Friend": "ACTOR"}, )" +
                                 more + R"("regions": {)" + regions + "}}"};
    const Pack::Source shorthands{"Shorthands.json", "Shorthands", R"({"add": ["LOGIC_ADD_VAR_INT N $1"]})"};
    return Pack::LevelCompiler({level, shorthands, {"", "groups/HealingWisp", "{}"}}).Level(level);
  }

  // The level has to be provided before the stage is entered, since entering is what loads it.
  void Start(const std::string& regions, const std::string& more = "") {
    ProvideLevel("Stage_1_1", OpenGround(Compile(regions, more)).Dump());
    EnterStage();
    Play(0.1f);
  }
  /// One script that runs from the start of the game.
  void StartScript(const std::string& actions, const std::string& otherRegions = "") {
    // Other regions come first and need a comma after each. Regions are numbered from 0 in this
    // order, so FindLevelRegion(0) is Main only when no others are given. Main reaches from z 13
    // to 17, clear of the player, who starts near the origin.
    Start(otherRegions + R"("Main": {"at": [0, 15], "size": [10, 4], "when": ["START_GAME"], "do": [)" + actions +
          "]}");
  }

  // Asks the level that stands now, so after a change of level the same name finds the new level's
  // variable. N() follows the result without a check and needs a level that has been built.
  static Ptr<GameLevelGVar> Variable(std::string_view name) { return World()->CreatedLevel()->FindGVar(name); }
  static int N() { return Variable("N")->GetInt(); }
  /// Lets a script that waits for it go on.
  void MovePlayer(float x, float z) {
    Player()->SetPosition({x, 0, z});
    Play(0.1f);
  }
};

TEST_F(ScriptedLevel, BranchesRunOrSkipTheirBlocks) {
  // A chance of 99 or -1 takes the luck out of LOGIC_IF_RANDOM, and the two spellings of Seen show
  // that keys are told apart by case. Foe is never set in this script, and LOGIC_IF_ISIN holds for
  // the empty variable.
  const std::pair<const char*, bool> tests[] = {
      {"LOGIC_IF_BOOL Flag false", true},
      {"LOGIC_IF_BOOL Flag true", false},
      {"LOGIC_IF_INT M 5", true},
      {"LOGIC_IF_INT M 5 MoreThan", false},
      {"LOGIC_IF_INTVAR M N LessThan", false},
      {"LOGIC_IF_RANDOM 99", true},
      {"LOGIC_IF_RANDOM -1", false},
      {"LOGIC_IF_STOPWATCH 10 LessThan", true},
      {"LOGIC_IF_REGISTKEY Seen true", true},
      {"LOGIC_IF_REGISTKEY seen true", false},
      {"LOGIC_IF_DIFFICULTY LessThan Hard", true},
      {"LOGIC_IF_SUBSTAGEINDEX MoreThan 0", false},
      {"LOGIC_IF_ISNUCLEAR true", false},
      {"LOGIC_IF_ISIN Player Home", true},
      {"LOGIC_IF_ISIN Player Main", false},
      {"LOGIC_IF_ISIN Foe Main", true},
  };
  // The delay lets the stopwatch fall below the 10 that it was set to, which LOGIC_IF_STOPWATCH 10
  // LessThan needs.
  std::string script = R"("LOGIC_SET_VAR_INT M 5", "LOGIC_SET_REGISTKEY Seen", "GAME_STOPWATCH_START 10", "DELAY 0.2")";
  int expected = 0;
  // Each block adds a power of two of its own, so a wrong sum tells which branches went astray. By
  // the time M is compared with N, N is 1 + 4 = 5, equal to M, and LessThan must fail. The whole
  // sum is 42405.
  for (int bit = 1; const auto& [test, holds] : tests) {
    script += Format(R"(, "{0}", "add {1}", "LOGIC_IF_END")", test, bit);
    expected += holds ? bit : 0;
    bit *= 2;
  }
  StartScript(script, R"("Home": {"size": 4},)");
  Play(0.3f);
  EXPECT_EQ(N(), expected);
}

TEST_F(ScriptedLevel, LoopsCountAfreshInEachRunAndStopOnAVariable) {
  // The second call finds Counted already spent and does nothing; the third arms it again. The
  // endless loop then has to be left through LOGIC_STOPACTION_VAR_INT, which ends the whole
  // script, so "add 1000" is not reached.
  StartScript(R"("ACTION_TRIGGER Counted", "DELAY 0.2", "ACTION_TRIGGER Counted", "DELAY 0.2",
                 "ACTION_TRIGGER Counted rearm=true",
                 "LOGIC_LOOP_INF", "LOGIC_ADD_VAR_INT M 1", "LOGIC_STOPACTION_VAR_INT M 2500", "LOGIC_LOOP_END", "add 1000")",
              R"("Counted": {"do": ["LOGIC_LOOP 3", "add 1", "LOGIC_LOOP_END", "add 10"]},)");
  // Three passes of the loop and the 10 after it make 13.
  EXPECT_EQ(N(), 13);
  Play(1);
  // The second run adds 13 again, which it would not if the loop's counter were left over from the
  // first.
  EXPECT_EQ(N(), 26);
  // The loop starts after 0.4 of the 1.1 seconds played, so many of its 2500 passes must share a
  // frame.
  EXPECT_EQ(Variable("M")->GetInt(), 2500);
}

TEST_F(ScriptedLevel, ALoopThatNeverWaitsDoesNotFreezeTheGame) {
  StartScript(R"("LOGIC_LOOP_INF", "add 1", "LOGIC_LOOP_END")");
  const int before = N();
  // The step has to return although the loop has no wait in it, and the script must still advance,
  // neither stopped for good nor skipped.
  Step();
  EXPECT_GT(N(), before);
}

TEST_F(ScriptedLevel, DelaysFollowGameTimeUnlessToldOtherwise) {
  StartScript(R"("TIMESCALE 0.5", "DELAY 1", "add 1", "TIMESCALE 0", "DELAY 1 realTime=true", "add 1", "TIMESCALE 1")");
  // At half speed the first delay takes 2 real seconds, and the second takes 1 although the scale
  // is 0. With the 0.1 that Start has played, the checks fall at 1.8, 2.2, 2.8 and 3.2 seconds, on
  // either side of 2 and of 3.
  for (const auto& [seconds, expected] : {std::pair{1.7f, 0}, {0.4f, 1}, {0.6f, 1}, {0.4f, 2}}) {
    Play(seconds);
    EXPECT_EQ(N(), expected);
  }
  EXPECT_EQ(Qv::TimeUtils::TimeScale(), 1);
}

TEST_F(ScriptedLevel, ALevelsEnemiesFindTheirBarsWaitingAsTheyAppear) {
  // More than a battle keeps for a level that does not count them.
  constexpr int kEnemies = 25;
  StartScript(R"("GAME_ENABLEAI false", "DELAY 1", "SPAWN_ENPC ENPC_002_Thug count=13",
                 "SPAWN_ENPC ENPC_001_Murkling count=12")");
  const auto allBars = [] { return Scene::FindComponents<UIElement_GameActorInfo>(true).size(); };
  // Counts only the bars that are direct children of the pool, so those in use are left out.
  // Without a pool the answer is 0.
  const auto waitingBars = [] {
    const Ref<SceneObject> pool = Scene::FindObject(Qv::GEnv::QvPrefab_ObjectPoolName, true);
    int count = 0;
    for (int index = 0; pool && index < pool->ChildCount(); ++index)
      count += pool->Child(index)->GetComponent<UIElement_GameActorInfo>() ? 1 : 0;
    return count;
  };
  ASSERT_TRUE(World()->CreatedActor_ENPC().empty());
  // Both counts are taken while the script's delay still runs, before any enemy exists.
  const size_t bars = allBars();
  const int waiting = waitingBars();
  EXPECT_GE(waiting, kEnemies) << "the level counted its enemies while it was built";

  Play(1.5f);
  ASSERT_EQ(World()->CreatedActor_ENPC().size(), size_t{kEnemies});
  EXPECT_EQ(allBars(), bars) << "no bar was made as they appeared";
  // The 25 bars must have come out of the pool; the unchanged total alone would not tell where
  // they came from.
  EXPECT_EQ(waitingBars(), waiting - kEnemies);
}

TEST_F(ScriptedLevel, EnemiesThatAppearMidFightFindTheirArrowsAndIconListsMade) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#endif
  constexpr int kWave = 4;
  StartScript(R"("GAME_ENABLEAI false", "DELAY 1", "SPAWN_ENPC ENPC_002_Thug count=4", "DELAY 1",
                 "SPAWN_ENPC ENPC_002_Thug count=4", "DELAY 1", "SPAWN_ENPC ENPC_002_Thug count=4")");
  // The first wave is left out: some of what it prepares is kept for the next.
  for (const size_t enemies : {kWave * 2, kWave * 3}) {
    ASSERT_TRUE(PlayUntil([&] { return World()->CreatedActor_ENPC().size() == enemies; }));
    // Only the count's growth from one frame to the next matters, so the starting point is taken
    // after the wave has appeared and its own frame stays out.
    uint64_t last = AllocationCount(), most = 0;
    // The condition is called as the frames go by and never holds. It serves as a probe that keeps
    // the largest growth, and the half second ends before the next wave's delay does.
    PlayUntil(
        [&] {
          most = std::max(most, AllocationCount() - last);
          last = AllocationCount();
          return false;
        },
        0.5f);
    // The limit of 8 is two for each enemy of the wave, and the worst frame must stay below it.
    EXPECT_LT(most, uint64_t{kWave * 2}) << "the frames after a wave of " << kWave << ", " << enemies << " enemies";
  }
}

TEST_F(ScriptedLevel, WavesThatAppearMidFightCostTheirFramesFewAllocations) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#endif
  // An enemy's bar, its lists of icons and its layout, its figure with its path, the lists of its animation, the points
  // of its effects and room for its actor and the actor's lists, and the effects of its kind were made as the level
  // was loaded, and no subscription allocates: what is left is its actor and its body. The wave of six is the first of
  // its kind, and the last, of two kinds at once, is larger than any that a stage brings in one frame.
  constexpr uint64_t kMostInAFrame = 100;
  StartScript(R"("DELAY 1", "SPAWN_ENPC ENPC_002_Thug count=2", "DELAY 1", "SPAWN_ENPC ENPC_002_Thug count=3",
                 "DELAY 1", "SPAWN_ENPC ENPC_002_Thug count=4", "DELAY 1", "SPAWN_ENPC ENPC_001_Murkling count=6",
                 "DELAY 1", "SPAWN_ENPC ENPC_001_Murkling count=8", "SPAWN_ENPC ENPC_002_Thug count=4")");
  // The first wave is left out: some of what it makes is kept for the next.
  ASSERT_TRUE(PlayUntil([&] { return World()->CreatedActor_ENPC().size() == 2; }));
  // Carries the total from wave to wave: 2, then 5, 9, 15 and 27, the last step being the 8 and 4
  // that come together.
  size_t enemies = 2;
  for (const size_t wave : {3, 4, 6, 12}) {
    enemies += wave;
    uint64_t last = AllocationCount(), most = 0;
    // Unlike the test above, this probe also runs while the wave is awaited, so the frame in which
    // the enemies are spawned is measured. Both calls add to the same last and most.
    const auto worstFrameUntil = [&](const std::function<bool()>& condition, float seconds) {
      PlayUntil(
          [&] {
            most = std::max(most, AllocationCount() - last);
            last = AllocationCount();
            return condition();
          },
          seconds);
    };
    worstFrameUntil([&] { return World()->CreatedActor_ENPC().size() == enemies; }, 1.5f);
    // The helper drops the answer of PlayUntil, so a wave that never came would pass unnoticed
    // without this check.
    ASSERT_EQ(World()->CreatedActor_ENPC().size(), enemies);
    // And while the wave's bars and paths settle.
    worstFrameUntil([] { return false; }, 0.5f);
    EXPECT_LE(most, kMostInAFrame) << "the worst frame as a wave of " << wave << " appears beside " << enemies - wave;
  }
}

TEST_F(ScriptedLevel, EnemiesOfAWaveEachHaveTheSlotsOfTheirKindsSkills) {
  // Their slots were made with their data as the level was built.
  StartScript(R"("GAME_ENABLEAI false", "SPAWN_ENPC ENPC_002_Thug count=2")");
  const std::vector<Ref<GameActor_ENPC>> thugs = World()->CreatedActor_ENPC();
  ASSERT_EQ(thugs.size(), 2u);
  std::vector<Ptr<SkillTableData>> expected;
  // Active skills go before attacks because the slots are gathered in that order below; the
  // comparison depends on it.
  for (const eSkillType::e type : {eSkillType::ACTIVE, eSkillType::ATTACK}) {
    for (const Ptr<SkillTableData>& skill : thugs[0]->GetTableData()->skillList)
      if (skill->skillType == type) expected.push_back(skill);
  }
  ASSERT_FALSE(expected.empty());
  std::vector<Ptr<GameActorSkillInfo>> firsts;
  for (const Ref<GameActor_ENPC> thug : thugs) {
    std::vector<Ptr<SkillTableData>> skills;
    for (const auto* slots : {&thug->Skills_Active(), &thug->Skills_DefAtk()}) {
      for (const Ptr<GameActorSkillInfo>& slot : *slots) skills.push_back(slot->tableData);
    }
    // The slots point to the very skill data of the table, shared by both enemies, while the slots
    // themselves must be separate objects.
    EXPECT_EQ(skills, expected);
    firsts.push_back(thug->Skills_DefAtk().empty() ? thug->Skills_Active().front() : thug->Skills_DefAtk().front());
  }
  EXPECT_NE(firsts[0], firsts[1]) << "each has a cooldown of its own";
}

TEST_F(ScriptedLevel, AStageStartedAgainFromItsBattleFindsItsFightersEffectsPooledAgain) {
  // A restart or the next stage goes from one battle straight to the next, and every change of scene empties the
  // pools.
  const auto waiting = [] {
    const Ref<SceneObject> pool = Scene::FindObject(Qv::GEnv::QvPrefab_ObjectPoolName, true);
    return pool ? pool->ChildCount() : 0;
  };
  // The delay of 5 seconds keeps the enemies away during both counts, so whatever waits in the
  // pool was put there by loading.
  StartScript(R"("GAME_ENABLEAI false", "DELAY 5", "SPAWN_ENPC ENPC_001_Murkling count=2")");
  const int first = waiting();
  const Ref<GameRule_InGame> last = Rule();
  EnterStage();
  // The old rule may still answer for a while after EnterStage, hence the comparison with the last
  // one before it is asked whether it is ready.
  ASSERT_TRUE(PlayUntil([&] { return Rule() && Rule() != last && Rule()->Initialized(); }));
  Play(2);
  // Fewer would mean that the second load did not fill the pool again, more that something of the
  // first battle stayed behind.
  EXPECT_EQ(waiting(), first);
}

TEST_F(ScriptedLevel, TheSquadShowsThroughWallsAndTheEnemiesItMeetsDoNot) {
  StartScript(R"("GAME_ENABLEAI false", "SPAWN_ENPC ENPC_002_Thug count=2")");
  ASSERT_EQ(World()->CreatedActor_ENPC().size(), 2u);
  const auto outlines = [](Ref<GameActor> actor) { return actor->Object()->GetComponentsInChildren<MeshOutline>(); };
  const std::vector<Ref<MeshOutline>> ours = outlines(Player());
  EXPECT_FALSE(ours.empty());
  // An outline has to sit on the same object as the renderer it belongs to.
  for (const Ref<MeshOutline> outline : ours) EXPECT_TRUE(outline->GetComponent<MeshRendererBase>());
  for (const Ref<GameActor_ENPC> enemy : World()->CreatedActor_ENPC()) EXPECT_TRUE(outlines(enemy).empty());
}

TEST_F(ScriptedLevel, SpawnsFillTheirRegionAlikeEachTimeAndWaitsSeeThemFall) {
  // Each wait is followed by an add, so N shows how far the script has come. The loop spawns the
  // same wave a second time, to compare where it stands.
  StartScript(R"("GAME_ENABLEAI false", "LOGIC_LOOP 2",
                 "SPAWN_ENPC ENPC_002_Thug count=3 level=299 element=Fire", "LOGIC_SET_VAR_ACTOR_LASTCREATE Foe",
                 "WAIT_FOR_ACTOR_HP Foe 50", "add 1", "WAIT_FOR_ACTOR_DEATH Foe", "add 1", "WAIT_FOR_CLEAR 0", "add 1",
                 "LOGIC_LOOP_END")");
  const std::vector<Ref<GameActor_ENPC>> thugs = World()->CreatedActor_ENPC();
  ASSERT_EQ(thugs.size(), 3u);
  for (const Ref<GameActor_ENPC> thug : thugs) {
    EXPECT_TRUE(World()->FindLevelRegion(0)->Covers(thug->Position(), 0.5f));
    // With a stage level of 1 the sum is 300, and 300 less 256 leaves 44.
    EXPECT_EQ(thug->ActorDatas()->Level(), 44) << "the stage's level is added, and the sum wraps";
    EXPECT_EQ(thug->ActorElementType(), eActorElementType::Fire);
    // The region lies ahead of the player along z, so facing the player means looking towards
    // negative z.
    EXPECT_LT(thug->Object()->Forward().z, -0.9f) << "it faces the player";
  }
  const Vector3 firstPoint = thugs[0]->Position();

  Play(2);
  EXPECT_EQ(N(), 0);
  // Foe holds the last actor created, the third of the wave. At 40 percent of its health it falls
  // under the 50 that the script waits for.
  thugs[2]->SetStat_CurHP(thugs[2]->GetStat_MaxHP() * 0.4f);
  Play(0.1f);
  EXPECT_EQ(N(), 1);
  for (const Ref<GameActor_ENPC> thug : thugs) Kill(thug);
  Play(0.1f);
  EXPECT_EQ(N(), 2) << "the dead count until they are gone";
  // WAIT_FOR_CLEAR passes only once the bodies are gone. The next pass of the loop then spawns
  // straight away, so the new wave is already there for the check that follows.
  ASSERT_TRUE(PlayUntil([] { return N() == 3; }));
  ASSERT_EQ(World()->CreatedActor_ENPC().size(), 3u);
  EXPECT_LT(Vector3::Distance(World()->CreatedActor_ENPC()[0]->Position(), firstPoint), 0.5f);
}

TEST_F(ScriptedLevel, ActorsObeyCommands) {
  // Gone needs both of its conditions. Friend is empty at the very start as well, and only the
  // demand that N be 2 keeps it from firing then.
  StartScript(
      R"("SPAWN_NPC NPC_001_Lamplighter centre=true", "LOGIC_SET_VAR_ACTOR_LASTCREATE Friend",
                 "GAME_ESSCORT_TARGETSET Friend", "ACTOR_MOVE Friend Post wait=true", "ACTOR_SET_HP Friend 50",
                 "ACTOR_SET_DAMAGE Friend -10 percent=true", "ACTOR_TELEPORT_TO_TARGET Player Friend", "add 1",
                 "DELAY 1", "ACTOR_SET_ESSENTIAL Friend true", "ACTOR_KILL Friend byDamage=true", "add 1",
                 "DELAY 1", "ACTOR_KILL Friend byDamage=false")",
      R"("Post": {"at": [8, 15]}, "Gone": {"when": ["GVAR_INT N 2", "GVAR_ACTOR Friend false"], "do": ["add 1"]},)");
  const Ref<GameActor> odo = Variable("Friend")->GetActor();
  EXPECT_EQ(GameController::Instanced()->GetEscortTarget(), odo);
  EXPECT_EQ(N(), 0);

  ASSERT_TRUE(PlayUntil([] { return N() == 1; }));
  EXPECT_LT(Vector3::Distance(odo->Position(), {8, 0, 15}), 1.5f);
  EXPECT_LT(Vector3::Distance(odo->Position(), Player()->Position()), 1);
  // Health is set to 50 percent, and damage of -10 percent heals, which makes 0.6.
  EXPECT_NEAR(odo->GetStat_HPRatio(), 0.6f, 0.01f);
  ASSERT_TRUE(PlayUntil([] { return N() == 2; }));
  // ACTOR_SET_ESSENTIAL keeps a kill by damage from taking effect; the later kill with
  // byDamage=false gets through and empties the variable.
  EXPECT_FALSE(odo->IsDead());
  EXPECT_TRUE(PlayUntil([] { return N() == 3; })) << "the variable empties itself";
}

TEST_F(ScriptedLevel, WaitsFollowWhatThePlayerDoes) {
  ArrangeSquad({"PC_001_Ivan", "PC_019_Jessica"});
  StartScript(R"("WAIT_FOR_GAME_CONTROLLER_MOVED false", "add 1", "WAIT_FOR_ACTOR_SKILL_CASTED Player ACTIVE", "add 1",
                 "WAIT_FOR_ACTOR_SKILL_CAST_END Player ACTIVE", "add 1", "WAIT_FOR_TAG", "add 1",
                 "WAIT_FOR_AUTO_CHANGE", "add 1")");
  const auto cast = [](eSkillType::e type) {
    Player()->CastSkill(Player()->GetSkillInfo(type, 0), type == eSkillType::ACTIVE);
  };
  const auto expectAfter = [&](float seconds, int passed) {
    Play(seconds);
    EXPECT_EQ(N(), passed);
  };

  // The script waits for false, so a move event with true must leave it where it is.
  EventManager::CombatTrigger.onGameControllerMoveEvent(true);
  expectAfter(0.1f, 0);
  EventManager::CombatTrigger.onGameControllerMoveEvent(false);
  // An attack must not satisfy the wait for an ACTIVE skill, so N stays at 1 for the whole 1.5
  // seconds.
  cast(eSkillType::ATTACK);
  expectAfter(1.5f, 1);
  cast(eSkillType::ACTIVE);
  // The cast itself is noticed at once, its end only later, so the two waits are told apart by a
  // short and a long stretch of play.
  expectAfter(0.05f, 2);
  expectAfter(2, 3);
  GameController::Sets().SwapSquadActor(1, true);
  expectAfter(0.1f, 4);
  OptionManager::State()->SetGameAutomatic(eAutoPlayState::HalfAuto);
  expectAfter(0.1f, 5);
}

TEST_F(ScriptedLevel, ACounterLessonWaitsForItsWindowAndItsSuccess) {
  StartScript(R"("SPAWN_ENPC ENPC_007_Scrapper 1 centre=true", "LOGIC_SET_VAR_ACTOR_LASTCREATE Foe",
                 "ACTOR_TELEPORT Player Near", "LOGIC_IF_ENABLECOUNTER true", "add 1", "LOGIC_IF_END",
                 "WAIT_FOR_ACTOR_COUNTER_SUCCESS", "add 1")",
              R"("Near": {"at": [0, 13]},)");
  // Here LOGIC_IF_ENABLECOUNTER holds the script up instead of skipping its block: N is 0 at first
  // and becomes 1 when the enemy's window opens.
  EXPECT_EQ(N(), 0);
  ASSERT_TRUE(PlayUntil([] { return N() == 1; }));
  // The mark is up while the script waits for a successful counter and must go once it has come.
  const Ref<SceneObject> retryMark = GameController::Instanced()->CounterRetryObj();
  EXPECT_TRUE(retryMark->IsActiveSelf());

  Player()->CastSkill(Player()->GetCounterSkill(), true);
  EXPECT_TRUE(PlayUntil([] { return N() == 2; }, 2));
  EXPECT_FALSE(retryMark->IsActiveSelf());
}

TEST_F(ScriptedLevel, AScriptStagesABossAndEndsTheBattle) {
  const CapturedLog log;
  StartScript(R"("SPAWN_BOSS_WITHOUT_EVENT ENPC_101_Harbormaster", "LOGIC_SET_VAR_ACTOR_LASTCREATE Foe",
                 "GAME_ENABLEAI false", "GAME_ENABLECONTROL false", "SYSTEM_UI_DASHLAYOUT atOnce=true shown=false",
                 "OBJECT_SETCAMERATARGET Foe", "OBJECT_SETCAMERAROTATION speed=60 degrees=30", "ACTOR_LOOK_REGION Foe East",
                 "GAME_INDICATOR_CREATE East marker=false", "GAME_INDICATOR_CREATE East marker=true",
                 "GAME_INDICATOR_DELETE marker=true", "ACTOR_ALWAYS_SHOW_HP Foe true", "OBJECT_SKILLINDICATOR_RECT East 1",
                 "OBJECT_EFFECT_CAMRADIALBLUR 1 1 0.1 0.1", "SYSTEM_SCREEN_FADE 1 fadeIn=true",
                 "ACTOR_SKILL Foe PASSIVE Nap", "DELAY 1", "GAME_BOSSKILLED", "GAME_TARGETSLOWMOTION Foe", "add 1")",
              R"("East": {"at": [10, 15]},)");
  Play(1.5f);
  const Ref<GameActor> boss = Variable("Foe")->GetActor();
  const GameControllerSets& sets = GameController::Sets();
  EXPECT_TRUE(boss->IsBossENPC());
  // East lies at x 10 on the same z as Main, so a boss that looks there faces along x.
  EXPECT_GT(boss->Object()->Forward().x, 0.99f);
  EXPECT_EQ(sets.FocusTarget(), boss->Object());
  // The three are off by the script's commands; the skill layout, which it did not touch, stays
  // shown.
  EXPECT_FALSE(sets.ControlEnabled() || sets.AIEnabled() || sets.ShowUI_DashLayout);
  EXPECT_TRUE(sets.ShowUI_SkillLayout);
  EXPECT_EQ(World()->SceneRotationOverrided(), 30);
  // One indicator of each sort was created and only the one with marker=true deleted, so the arrow
  // still points to East, region 0 here.
  EXPECT_EQ(World()->Indicator_Target_Arrow(), World()->FindLevelRegion(0));
  EXPECT_EQ(World()->Indicator_Target_Region(), nullptr);

  ASSERT_TRUE(PlayUntil([] { return Rule()->IngameEnd(); }));
  EXPECT_EQ(Rule()->statistics_KillBossCount, 1);
  EXPECT_LT(Qv::TimeUtils::TimeScale(), 1);
  // The add after GAME_TARGETSLOWMOTION is reached only when the slow motion is over, so the time
  // scale must be back at 1 by then.
  ASSERT_TRUE(PlayUntil([] { return N() == 1; }));
  EXPECT_EQ(Qv::TimeUtils::TimeScale(), 1);
  // A skill that the boss does not have is logged and the script carries on. The message is
  // matched letter for letter, and no other error may appear.
  EXPECT_THAT(log.Errors(),
              testing::ElementsAre("[Trigger] Actor ENPC_101_Harbormaster is havn't skill Nap in type PASSIVE"));
}

TEST_F(ScriptedLevel, AScriptFiresOnceUnlessItIsArmedAgain) {
  Start(R"("Once": {"when": ["ACTOR_KILLED ENPC"], "do": ["add 1"]},
           "Always": {"when": ["ACTOR_KILLED ENPC rearm=true"], "do": ["add 10"]},
           "Allies": {"when": ["ACTOR_KILLED NPC rearm=true"], "do": ["add 5000"]},
           "Door": {"at": [10, 0], "size": 4, "when": ["ENTER_TRIGGER"], "do": ["add 100"]},
           "Porch": {"at": [-10, 0], "size": 4, "when": ["EXIT_TRIGGER"], "do": ["TRIGGER_REWAIT Door"]})");
  Kill(SpawnEnemy({10, 0, 0}));
  Kill(SpawnEnemy({0, 0, 10}));
  Play(0.1f);
  // Two kills give 1 from Once, which fires a single time, and 10 twice from Always. Allies asks
  // for another type and adds nothing.
  EXPECT_EQ(N(), 21);

  // Entering Door adds 100 once, and coming back to it adds nothing. Only leaving Porch, the step
  // from -10 to 0, arms Door again, so the last visit makes 221.
  for (const auto& [x, expected] : {std::pair{10, 121}, {0, 121}, {10, 121}, {-10, 121}, {0, 121}, {10, 221}}) {
    MovePlayer(x, 0);
    EXPECT_EQ(N(), expected);
  }
}

TEST_F(ScriptedLevel, OtherScriptsAreFiredTestedAndCutShort) {
  // Guarded is tested while Flag is false and stays silent, and Off is disabled, which rearm does
  // not override. Slow adds 1 and is cut off in its delay; enabling it again does not resume it.
  StartScript(
      R"("ACTION_TRIGGER Guarded test=true", "ACTION_TRIGGER Off rearm=true", "ACTION_TRIGGER Slow", "DELAY 0.3",
                 "ENABLE_TRIGGER Slow false", "ENABLE_TRIGGER Slow true", "GAME_STOPWATCH_START 1")",
      R"("Guarded": {"when": ["NO_CONDITION", "GVAR_BOOL Flag true"], "do": ["add 100"]},
                 "Off": {"disabled": true, "do": ["add 5000"]},
                 "Slow": {"do": ["add 1", "DELAY 0.6", "add 5000"]},
                 "TimeUp": {"when": ["STOPWATCH_END"], "do": ["LOGIC_INV_VAR_BOOL Flag", "ACTION_TRIGGER Guarded test=true"]},)");
  Play(1);
  EXPECT_EQ(N(), 1);
  // The stopwatch starts at 0.3 seconds and ends at 1.3, between the two checks. TimeUp then turns
  // Flag true, so the same tested call now lets Guarded add its 100.
  Play(0.5f);
  EXPECT_EQ(N(), 101);
}

// In a live room only the master counts the stopwatch to its end; another game hears of it from the master's script.
TEST_F(ScriptedLevel, AScriptThatTheMasterSetOffAtTheStopwatchsEndStopsTheOthersStopwatch) {
  StartScript(R"("GAME_STOPWATCH_START 600")", R"("TimeUp": {"when": ["STOPWATCH_END"], "do": ["add 1"]},
                 "Other": {"when": ["ACTOR_KILLED ENPC"], "do": ["add 10"]},)");
  const Ptr<GameLevel> level = World()->CreatedLevel();
  // Sets the script off directly, without its condition having come true in this game.
  const auto setOffByTheMaster = [&level](std::string_view name) {
    const auto region = std::ranges::find(level->Regions(), name, &LevelRegion::GetName);
    ASSERT_NE(region, level->Regions().end());
    (*region)->GetTriggerContainer()->SetTrigger(true);
  };

  setOffByTheMaster("Other");
  Play(0.1f);
  EXPECT_EQ(N(), 10);
  // A script with another condition says nothing about the time, so the stopwatch goes on.
  EXPECT_TRUE(level->LevelStopWatchRunning());

  setOffByTheMaster("TimeUp");
  Play(0.1f);
  EXPECT_EQ(N(), 11);
  // With 600 seconds set, only the script that waits for STOPWATCH_END can have brought the time
  // to its end here.
  EXPECT_FALSE(level->LevelStopWatchRunning());
  EXPECT_TRUE(level->LevelStopWatchRanOut());
  EXPECT_LE(level->LevelStopWatchTime(), 0);
}

TEST_F(ScriptedLevel, AGateBarsTheWayUntilItIsDisabled) {
  StartScript(R"("GAME_AUTOPLAY_POINT Main", "DELAY 5", "ENABLE_TRIGGER Gate false")",
              R"("Gate": {"at": [0, 5], "size": [60, 1], "solid": true, "model": "MurkWall"},)");
  OptionManager::State()->SetGameAutomatic(eAutoPlayState::FullAuto);
  Play(4.5f);
  // The gate spans the way at z 5 and is 1 deep, so a player who walks towards Main is held up at
  // about 4, still before the gate is disabled.
  EXPECT_NEAR(Player()->Position().z, 4, 1);
  // Main begins at z 13, so passing that line shows that the player has got to the region.
  EXPECT_TRUE(PlayUntil([] { return Player()->Position().z > 13; }, 10));
}

TEST_F(ScriptedLevel, EachPlacedGroupHasItsOwnRegions) {
  Start(
      R"("Main": {"when": ["START_GAME"], "do": ["ACTOR_SET_HP Player 10", "ACTION_TRIGGERPREFAB East"]},
           "SameIdAsTheWisp": {"disabled": true})",
      R"("groups": {"West": {"group": "HealingWisp", "at": [-8, 0]}, "East": {"group": "HealingWisp", "at": [8, 3]}},)");
  // East is the second group placed and therefore instance 1. Its region 1 and the level's own
  // region 1 are different objects, and disabling one leaves the other enabled.
  const Ptr<LevelRegion> wisp = World()->FindPrefabInstance(1)->FindRegion(1);
  EXPECT_EQ(wisp->GetPosition(), (Vector3{8, 0, 3}));
  EXPECT_TRUE(wisp->GetIsEnabled());
  EXPECT_FALSE(World()->FindLevelRegion(1)->GetIsEnabled());

  MovePlayer(-8, 0);
  // West has the same regions but was not set off by ACTION_TRIGGERPREFAB, so standing in it does
  // not heal. Had the two groups shared their state, it would.
  EXPECT_LT(Player()->GetStat_HPRatio(), 0.2f);
  MovePlayer(8, 3);
  EXPECT_GT(Player()->GetStat_HPRatio(), 0.3f);
  EXPECT_FALSE(wisp->GetIsEnabled());
}

TEST_F(ScriptedLevel, AGroupSpawnsAtTheLevelOfTheStage) {
  const Pack::Source group{"HealingWisp.json", "groups/HealingWisp", R"({"regions":
      {"Ambush": {"when": ["START_GAME"], "do": ["SPAWN_ENPC ENPC_001_Murkling count=1 level=2"]}}})"};
  const Pack::Source shorthands{"Shorthands.json", "Shorthands", "{}"};
  // The group's table entry has to be replaced before the level that places it is built.
  GameTable_TriggerPrefab::Instance()
      ->FindTableData("HealingWisp")
      ->ParseJSON(Pack::LevelCompiler({group, shorthands}).Group(group));
  Start("", R"("groups": {"Trap": {"group": "HealingWisp", "at": [0, 15]}},)");

  ASSERT_TRUE(PlayUntil([] { return !World()->CreatedActor_ENPC().empty(); }, 3));
  // With a stage level of 0 the sum would be the plain 2 of the script and prove nothing.
  ASSERT_GT(World()->CreatedLevel()->SceneLevel(), 0);
  EXPECT_EQ(World()->CreatedActor_ENPC().front()->ActorDatas()->Level(), World()->CreatedLevel()->SceneLevel() + 2);
}

TEST_F(ScriptedLevel, TheBattleGoesOnInAnotherLevel) {
  // The second level must be known before the script asks for it by name. It has an N of its own,
  // which starts afresh.
  ProvideLevel("Next", OpenGround(Compile(R"("Main": {"when": ["START_GAME"], "do": ["add 7"]})",
                                          R"("start": [5, -5], "facing": 90,)"))
                           .Dump());
  StartScript(R"("SPAWN_ENPC ENPC_001_Murkling 2", "DELAY 3", "GAME_SCENECHANGE Next levelOffset=2", "GAME_DEFEAT")");
  const Ref<GameActor_PC> player = Player();
  const Ptr<GameLevel> first = World()->CreatedLevel();

  // While the levels change there may be no level or no variable, so both are checked before N()
  // reads through them.
  ASSERT_TRUE(PlayUntil([&] { return World()->CreatedLevel() && Variable("N") && N() == 7; }));
  EXPECT_EQ(World()->CreatedLevel()->SceneLevel(), first->SceneLevel() + 2);
  EXPECT_EQ(World()->CreatedLevel()->SceneElement(), first->SceneElement());
  EXPECT_TRUE(World()->CreatedActor_ENPC().empty());
  Play(1);
  EXPECT_EQ(Player(), player);
  EXPECT_TRUE(player->IsActiveAndEnabled());
  EXPECT_LT(Vector3::Distance(player->Position(), {5, 0, -5}), 0.3f);
  // GAME_DEFEAT follows the change of level in the old script. The second just played would have
  // ended the battle if that script had gone on.
  EXPECT_FALSE(Rule()->IngameEnd());
}

TEST_F(ScriptedLevel, ASlowMotionEndsEvenWhenItsLevelDoes) {
  StartScript(R"("GAME_TARGETSLOWMOTION Player")");
  ASSERT_LT(Qv::TimeUtils::GameTime(), kFrame * 0.9f);
  // The level is replaced in the middle of the slow motion, together with the script that started
  // it. The frames must still return to their full length.
  World()->BuildGameLevel(OpenGround(), 1, eActorElementType::Max, nullptr, nullptr);
  Play(5);
  EXPECT_FLOAT_EQ(Qv::TimeUtils::GameTime(), kFrame);
}

TEST_F(ScriptedLevel, AnEffectThatFollowsAnActorIsNotThePools) {
  StartScript(R"("DELAY 0.5", "SPAWN_EFFECT Player ROOT_PIVOT FX_Heal follow=true")");
  Ref<SceneObject> effect;
  // The condition also stores what it finds, so the reference is set once PlayUntil succeeds.
  ASSERT_TRUE(PlayUntil([&] { return bool(effect = Scene::FindObject("FX_Heal")); }, 1));
  EXPECT_FALSE(Qv::ObjectPool::IsPoolObject(effect));
  // The reference empties when the object is destroyed; an effect given back to a pool would still
  // exist.
  EXPECT_TRUE(PlayUntil([&] { return !effect; }, 5));
}

TEST_F(ScriptedLevel, AMissingNextLevelLeadsToTheLobby) {
  const CapturedLog log;
  StartScript(R"("GAME_SCENECHANGE Nowhere")");
  // The battle is left, so its rule is gone, and the missing level is named in the log.
  EXPECT_TRUE(PlayUntil([] { return !Rule(); }));
  EXPECT_TRUE(log.Contains("Level Nowhere node is null!"));
}

}  // namespace
