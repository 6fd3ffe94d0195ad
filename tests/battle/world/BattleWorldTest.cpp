/*
 * Checks the battle world on an open ground: finding and hitting actors, level variables, the
 * level's JSON form, the stopwatch, and the change to a new level or to the title. The fixture
 * builds the ground with four level variables and switches the player's AI off, and the tests then
 * spawn enemies at known places. Many checks rest on references that turn false once their object
 * is destroyed. Handlers are tied to the world object, and game time passes only through Play,
 * PlayUntil and Step.
 */
#include "battle/world/GameLevel.h"
#include "battle/world/GameLevelGVar.h"
#include "battle/world/GameManager.h"
#include "battle/world/system/InGameGraphicOptionManager.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/definitions/skills/AbilData.h"
#include "services/plugin/PluginUtility.h"
#include "startup/OptionManager.h"
#include "support/base/CapturedLog.h"
#include "support/game/BattleTest.h"

namespace {

class BattleWorldTest : public BattleTest {
 protected:
  void SetUp() override {
    // GVC counts the variables, and each has a type (GVT) and a name (GVN) under its index. The
    // types are spelled in mixed case on purpose for the lookups below, and "Dropped" has the type
    // Max, which yields no variable.
    StartOnOpenGround(Json::Parse(R"({
      "GVC": "4", "GVT0": "actor", "GVN0": {"NM": "Boss"}, "GVT1": "Max", "GVN1": {"NM": "Dropped"},
      "GVT2": "FLOAT", "GVN2": {"NM": "Ratio"}, "GVT3": "ACTOR", "GVN3": {"NM": "DefaultActor_ControlTarget"}})"));
    // An idle player keeps the distances and the enemies' health as a test has set them.
    Player()->SetAIEnabled(false);
  }

  static const Ptr<GameLevel>& Level() { return World()->CreatedLevel(); }
};

TEST_F(BattleWorldTest, PropsAreFoundAndHitButNotCountedAsEnemies) {
  const Ref<GameActor> crate = SpawnEnemy({0, 0, 5}, "ENPC_201_Crate");
  const Ref<GameActor> far = SpawnEnemy({0, 0, -9});
  EXPECT_EQ(World()->GetCreatedActorCount(eActorType::ENPC), 1);
  // The crate is 5 away and the murkling 9, so the search for the nearest does accept props.
  EXPECT_EQ(World()->FindNearestEnemyActor(Player()), crate);
  EXPECT_EQ(World()->FindNearestEnemyActor(far), Player());
  // Only the crate lies within 8, and the random choice passes over props, so it finds nobody.
  EXPECT_FALSE(World()->FindRandomActorInRange(Player(), eSkillTargetType::ENEMY, 8));

  std::vector<Ref<GameActor>> hit;
  World()->ActionToActor_Circle(eActorType::ENPC, {}, 10, [&](Ref<GameActor> actor) { hit.push_back(actor); });
  // The order matters to ElementsAre: the murkling comes before the crate although it stands
  // farther from the centre.
  EXPECT_THAT(hit, testing::ElementsAre(far, crate));

  Kill(crate);
  EXPECT_EQ(World()->FindNearestEnemyActor(Player()), far);
  EXPECT_TRUE(PlayUntil([] { return World()->CreatedActor_OBJ().empty(); }, 5));
}

TEST_F(BattleWorldTest, ACommonEnemysEffectsWaitInThePoolOnceForItsKind) {
  // What the stalker's blows leave on their targets.
  const auto waitingHits = [] {
    // Without a pool the loop below does not run and the count is 0.
    const Ref<SceneObject> pool = Scene::FindObject(Qv::GEnv::QvPrefab_ObjectPoolName, true);
    int count = 0;
    for (int index = 0; pool && index < pool->ChildCount(); ++index)
      count += pool->Child(index)->Name() == "FX_Hit_Dark";
    return count;
  };
  const int before = waitingHits();
  SpawnEnemy({0, 0, 5}, "ENPC_005_Stalker");
  const int withOne = waitingHits();
  EXPECT_GT(withOne, before);
  SpawnEnemy({0, 0, 7}, "ENPC_005_Stalker");
  // A second stalker adds nothing, so the effects are pooled by kind of enemy and not by enemy.
  EXPECT_EQ(waitingHits(), withOne);
}

TEST_F(BattleWorldTest, EachShapeReachesWhatItShould) {
  const Ref<GameActor> target = SpawnEnemy({10, 0, 10});
  const Ref<SceneObject> pivot = SceneObject::Create("Pivot");
  // The pivot looks along +x, so in the offsets below x is the distance ahead and z the distance
  // to the side.
  pivot->SetForward(Vector3::Right());
  // All cases use a range of 4. RANGE ignores direction. SECTOR spreads its 90 degrees over both
  // sides: {2, 0, 1.9} is 43.5 degrees off the axis and inside, {1, 0, 2.5} is 68 degrees off and
  // outside. FORWARD reads the degree as a reach of 1 to either side and excludes what is behind.
  // DIRECTION goes beyond the range but stays narrow, and TARGET accepts any distance.
  const struct {
    eAbilRangeType::e shape;
    float degree;
    Vector3 offset;
    bool isInside;
  } cases[] = {
      {eAbilRangeType::RANGE, 0, {-3.9f, 0, 0}, true},     {eAbilRangeType::RANGE, 0, {4.1f, 0, 0}, false},
      {eAbilRangeType::SECTOR, 90, {2, 0, 1.9f}, true},    {eAbilRangeType::SECTOR, 90, {1, 0, 2.5f}, false},
      {eAbilRangeType::FORWARD, 1, {3, 0, -0.9f}, true},   {eAbilRangeType::FORWARD, 1, {3, 0, 1.1f}, false},
      {eAbilRangeType::FORWARD, 1, {-0.5f, 0, 0}, false},  {eAbilRangeType::DIRECTION, 5, {19, 0, 0.2f}, true},
      {eAbilRangeType::DIRECTION, 5, {3, 0, 0.4f}, false}, {eAbilRangeType::TARGET, 0, {-99, 0, 0}, true},
  };
  for (const auto& [shape, degree, offset, isInside] : cases) {
    AbilTableData ability;
    ability.abilRangeType = shape;
    ability.skillRange = 4;
    ability.skillDegree = degree;
    // Moves the pivot rather than the target, so that `offset` is where the target lies as seen
    // from the pivot.
    pivot->SetPosition(target->Position() - offset);
    EXPECT_EQ(ObjectManager::CheckIsInRange(pivot, ability, target), isInside)
        << shape << " " << offset.x << " " << offset.z;
  }
}

TEST_F(BattleWorldTest, AnActorVariableEmptiesItselfWhenItsActorIsGone) {
  EXPECT_FALSE(Level()->FindGVar("Dropped"));
  // Names are matched by case, although the types "actor" and "ACTOR" are both understood.
  EXPECT_FALSE(Level()->FindGVar("boss"));
  // This variable holds the player without the test ever setting it.
  EXPECT_EQ(Level()->FindGVar("DefaultActor_ControlTarget")->GetActor(), Player());

  const Ptr<GameLevelGVar> boss = Level()->FindGVar("Boss");
  int writes = 0;
  boss->onGVarValueChanged.Add(World().Get(), [&](const auto&) { ++writes; });
  const Ref<GameActor> first = SpawnEnemy({9, 0, 0}), second = SpawnEnemy({9, 0, 3});
  boss->SetActor(first);
  boss->SetActor(second);
  // The variable has moved on to the second actor, so the end of the first must not touch it.
  first->Object()->DestroyNow();
  EXPECT_EQ(boss->GetString(), "ENPC_001_Murkling");
  second->Object()->DestroyNow();
  // Two calls of SetActor and the emptying when the second actor goes make three. The first
  // actor's end adds none.
  EXPECT_EQ(writes, 3);
  EXPECT_EQ(boss->GetString(), "");
}

TEST_F(BattleWorldTest, APackedDocumentSurvivesBeingWrittenAndReadAgain) {
  GameLevel first, second;
  ASSERT_TRUE(first.ParseJSON(*Qv::ResourceUtils::LoadJsonFromResource("Scenario/Stage_2_1")));
  ASSERT_TRUE(second.ParseJSON(first.ToJSON()));
  // These two checks make sure that the comparison below is not one of two empty levels.
  EXPECT_GT(second.GetRegionCount(), 5);
  EXPECT_FALSE(second.PrefabInstances().empty());
  EXPECT_EQ(second.ToJSON(), first.ToJSON());
  first.Release();
  second.Release();
}

TEST_F(BattleWorldTest, TheStopwatchEndsOnceUnlessTheBattleEndsFirst) {
  int ends = 0;
  EventManager::GameLevelTrigger.onEndLevelStopWatch.Add(World().Get(), [&] { ++ends; });
  Level()->SetStartStopWatch(1);
  Play(3);
  // Three seconds are enough for a watch of one second to end three times if it started over by
  // itself.
  EXPECT_EQ(ends, 1);
  Level()->SetStartStopWatch(1);
  // The end of the battle stops the running watch, so the count stays at 1.
  EventManager::RuleTrigger.onGameEnd();
  Play(3);
  EXPECT_EQ(ends, 1);
}

TEST_F(BattleWorldTest, ANewLevelKeepsTheSquadAndNothingElse) {
  const Ref<GameActor> player = Player(), enemy = SpawnEnemy({9, 0, 0});
  World()->SetSceneRotationOverride(30, 10);
  Play(4);
  // The override is reached over time, which is why four seconds are played before it is read.
  EXPECT_EQ(World()->SceneRotationOverrided(), 30);

  std::vector<float> progress;
  bool built = false;
  World()->BuildGameLevel(
      OpenGround(), 7, eActorElementType::Fire, [&](float ratio) { progress.push_back(ratio); }, [&] { built = true; });
  // Building goes on over several frames and reports its end through the callback. The checks
  // below hold only after that.
  ASSERT_TRUE(PlayUntil([&] { return built; }));
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  // The references tell what survived: the player is still the same object, and the enemy has been
  // destroyed.
  EXPECT_TRUE(player);
  EXPECT_FALSE(enemy);
  EXPECT_EQ(World()->GetCreatedActorCount(eActorType::ENPC), 0);
  EXPECT_EQ(World()->SceneRotationOverrided(), 0);
  EXPECT_EQ(Scene::Loaded().size(), 2u);
  // The element given to BuildGameLevel applies to enemies spawned afterwards.
  EXPECT_EQ(SpawnEnemy({9, 0, 0})->ActorElementType(), eActorElementType::Fire);
}

TEST_F(BattleWorldTest, ThePlugInHearsOfThePlayerOnceThereIsANickname) {
  Me()->SetUserNickName("");
  EXPECT_EQ(GameManager::GetUserInfo(), "");
  Me()->SetUserNickName("Ann");
  Step(2);
  EXPECT_EQ(PluginUtility::LastArgumentOf("setUserInfo"), Me()->UniqueID() + "|Ann");
}

TEST_F(BattleWorldTest, AScreenThatThisVersionLacksIsAToastAndNoError) {
  // The capture has to exist before the screen is opened, or an error logged by that call would be
  // missed.
  const CapturedLog log;
  EXPECT_FALSE(Qv::Utils::OpenScreen("UIPopup_NoSuchScreen"));
  EXPECT_TRUE(Qv::QvUIManager::IsOpened("UIPopup_BarNotice"));
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(BattleWorldTest, TheGraphicOptionsLeaveTheBattleForTheTitleAsForTheLobby) {
  using Options = InGameGraphicOptionManager;
  OptionManager::State()->qualityType = eQualityType::High;
  Options::OnOptionChanged();
  EXPECT_EQ(FrameLoop::targetFrameRate, 60);
  // Adding and removing an actor uses the options while the battle still counts actors, before the
  // scene changes.
  Options::RemoveActor(Options::AddActor(eActorType::PC, Player()->Object()));
  // As a sign-out or a change of language from the battle's menu leaves it.
  Qv::Utils::LoadGameTitle();
  ASSERT_TRUE(PlayUntil([] { return Scene::Active()->Name() == "B_GameTitle"; }, 10));
  Play(0.5f);
  EXPECT_EQ(FrameLoop::targetFrameRate, 30);
  // Once the battle is left, no slot is handed out. The player may be gone with it, so a null
  // object is passed in that case.
  EXPECT_EQ(Options::AddActor(eActorType::PC, Player() ? Player()->Object() : nullptr), Options::kNoSlot);
}

}  // namespace
