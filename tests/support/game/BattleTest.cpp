/*
 * Runs whole battles without a window's real time: the constructor puts in place what the game
 * needs before a battle, then tests start a stage, play frames and act on the running rule.
 * Waiting goes through PlayUntil, which moves the game's clock and the world together. Levels and
 * scenes are provided as resources, so they have to be there before the stage that uses them is
 * started.
 */
#include "support/game/BattleTest.h"

#include "base/Clock.h"
#include "battle/actors/ActorData.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/GameManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/ui/UI.h"
#include "framework/core/GameHooks.h"
#include "framework/core/data/CryptUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/GameFrameworkHooks.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "server/player/Player.h"
#include "startup/GameInitializer.h"
#include "startup/OptionManager.h"
#include "support/engine/Ground.h"
#include "ui/hud/tutorial/TutorialManager.h"

BattleTest::BattleTest() {
  InstallGameFrameworkHooks();
  GameInitializer::AssetBundleInitialized = true;
  Templates::Load(GameDefine::kTemplateAddress)->GetComponent<GameDefine>()->ActivateThisDefine();
  EventManager::CreateInstance();
  ObjectManager::CreateInstance();
  OptionManager::State()->inGameRegistedKey.emplace_back(TutorialManager::CONTROL_LESSON_LEVEL_KEY);
  Resources::Provide(std::string(TutorialManager::TUTORIAL_DATA_ASSET_PATH) + ".xml",
                     "<Template><TutorialDataAsset/></Template>");

  // Only its baked mesh is wanted.
  SpawnGround()->DestroyNow();
  Resources::Provide("Scenes/OpenGround.xml",
                     R"(<Scene><Object name="Ground"><NavSurface mesh="Navigation/TestGround"/></Object></Scene>)");
}

// Leaves no game hooks installed for a later test in the same process.
BattleTest::~BattleTest() { Qv::GameHooks::Install(nullptr); }

void BattleTest::StartStage(int mainStage, int subStage) {
  // The earlier battle may still be running, and initialized, just after the change is asked for;
  // without this comparison the wait could end at once on the old rule.
  const Ref<GameRule> before = Rule();
  GameManager::Instance()->GameModeChange_Scenario(mainStage, subStage, eDifficulty::Normal, false, {}, nullptr);
  ASSERT_TRUE(PlayUntil([&] { return Rule() && Rule() != before && Rule()->Initialized(); })) << "no battle started";
}

// Unlike StartStage, its wait accepts any initialized battle, so call it while none is running. A
// failed assertion leaves only this function: the caller goes on unless it checks for the failure.
void BattleTest::EnterStage(int mainStage, int subStage, eDifficulty::e difficulty) {
  const auto choice = New<GameRuleParameter_Scenario>();
  choice->mainStage = mainStage;
  choice->subStage = subStage;
  choice->difficulty = difficulty;
  GameManager::Instance()->GameModeChange(eGameRuleType::Scenario, choice, nullptr);
  ASSERT_TRUE(PlayUntil([] { return Rule() && Rule()->Initialized(); })) << "no battle started";
  Rule()->SetScenarioStart();
}

Json BattleTest::OpenGround(const Json& level) {
  Json document = level;
  // Names the scene that the constructor provides as "Scenes/OpenGround.xml".
  document.Set("SN", "OpenGround");
  return document;
}

void BattleTest::StartOnOpenGround(const Json& level) {
  const auto stage = GameTable_Stage::Instance()->FindSubStageTableData(0, 0, eDifficulty::Normal, false);
  // Takes the place of the level of stage 0, 0 on normal difficulty, under that stage's own
  // scenario name.
  ProvideLevel(stage->scenarioName, OpenGround(level).Dump());
  StartStage();
}

void BattleTest::ProvideLevel(const std::string& name, std::string_view text) {
  // Encrypted with the keys set at this moment, which must still be the ones in use when the
  // scenario is read.
  Resources::Provide("Scenario/" + name + ".bytes", AsText(Qv::CryptUtils::EncryptBytesToBytes(AsBytes(text))));
}

void BattleTest::ArrangeSquad(const std::vector<std::string>& actorTids) {
  Arrange([&](Server::Player& player) {
    // The squad holds ids and not the characters, so each one is first added to the player, and
    // the id comes from what that returns. Two given ids fill slots 0 and 1, and the other slots
    // keep what they held.
    NullableList<int64_t>& squad = player.state.squadData.at(0)->characters;
    for (size_t slot = 0; slot < actorTids.size(); ++slot) {
      const auto character = New<ServerData_Actor>();
      character->charTid = actorTids[slot];
      character->grade = 1;
      squad.at(slot) = player.AddCharacter(character)->uniqueID;
    }
  });
}

Ptr<GameRuleParameter_Lobby> BattleTest::ReachLobby() {
  // The condition also acts: each time it is asked, it closes at most the topmost popup, if that
  // one allows it, so a stack of popups goes down over several frames. When the limit passes
  // before the lobby runs, the result is null.
  const bool arrived = PlayUntil([] {
    const Ref<Qv::UIPopup> top = Qv::QvUIManager::GetLastUIPopup(false);
    if (top && top->CloseByHardwareButton()) top->ClosePopupByHardwareButton();
    return RuleManager::IsRunning(eGameRuleType::Lobby);
  });
  return arrived ? RuleManager::RunningRule()->RuleParam().As<GameRuleParameter_Lobby>() : nullptr;
}

void BattleTest::Play(float seconds) {
  // A condition that never holds makes the limit the length of play.
  PlayUntil([] { return false; }, seconds);
}

bool BattleTest::PlayUntil(const std::function<bool()>& condition, float limitSeconds) {
  // The condition is asked before the limit is checked, so one fulfilled by the last frame still
  // counts, and a limit of 0 asks once without playing a frame. The clock moves before the step,
  // so that the frame already sees its new time.
  for (float played = 0; !condition(); played += kFrame) {
    if (played >= limitSeconds) return false;
    Clock::Advance(TimeSpan::FromSeconds(kFrame));
    Step();
    Settle();
  }
  return true;
}

void BattleTest::Click(std::string_view path) {
  ASSERT_TRUE(PlayUntil([&] { return Scene::FindObject(path) != nullptr; })) << path << " never appeared";
  // A popup that is still opening cannot be closed.
  Play(0.5f);
  // Looked up again, as the half second played may have replaced the object found before.
  Scene::FindObject(path)->GetComponent<Button>()->Press();
}

// Null while the running rule is not a battle, so waits test it before they use it.
Ref<GameRule_InGame> BattleTest::Rule() { return RuleManager::RunningRule().As<GameRule_InGame>(); }

Ref<GameActor_ENPC> BattleTest::SpawnEnemy(Vector3 position, const std::string& tid, bool thinks) {
  const auto data = New<ENPCActorData>(GameTable_Actor::Instance()->FindActorData<ActorTableData_ENPC>(tid), 1);
  const Ref<GameActor_ENPC> enemy =
      World()->CreateENPCActor(data, nullptr, position, {}, eActorElementType::Max, false);
  // Set before any further frame is played, so an enemy that is not to think gets no frame in
  // which to begin. The wait then lets its dissolve effect finish, or gives up at the default
  // limit.
  enemy->SetAIEnabled(thinks);
  PlayUntil([&] { return !enemy->IsDissolveProcNow(); });
  return enemy;
}

void BattleTest::Kill(Ref<GameActor> victim, Ref<GameActor> attacker) {
  // Ten times the full health, whatever is left of it: 1000 for a maximum of 100.
  victim->OnDamageEvent(victim->GetStat_MaxHP() * 10, false, true, attacker);
}
