#include "battle/modes/GameRule_InGame.h"

#include <chrono>

#include "base/Clock.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/actors/limit/ExtraBuffManager.h"
#include "battle/actors/skills/GameActorSkillInfo.h"
#include "battle/modes/ItemDropManager.h"
#include "battle/modes/RuleManager.h"
#include "battle/modes/StageResultSteps.h"
#include "battle/world/Completion.h"
#include "battle/world/GameLevel.h"
#include "battle/world/GameManager.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/control/GameController.h"
#include "battle/world/rooms/PhotonObjectManager.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldWarmUp.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasWarmUp.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/RichText.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/loading/Precache.h"
#include "game/definitions/presentation/GameTable_Icon.h"
#include "game/definitions/skills/SkillTableData.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/DriverPreparation.h"
#include "startup/OptionManager.h"
#include "ui/screens/stage/story/UIPopup_DramaViewer.h"

using namespace Qv;

DEFINE_COMPONENT(GameRule_InGame)

namespace {

/// The part of the loading bar that building the level fills; the warm-ups fill the rest.
constexpr float kLevelShare = 0.9f;
/// As long as the first part of a drama takes to fade in.
constexpr float kFirstPartSeconds = 0.8f;
/// Warm-ups go on within a frame while those of the frame so far took less than this: the driver finds most of them in
/// its shader cache, when it keeps one, and they take a few milliseconds each; one that takes longer ends its frame.
/// A drama in front plays on between them; the loading screen alone only moves its bar.
constexpr auto kWarmUpsAFrameUnderDrama = std::chrono::milliseconds(12);
constexpr auto kWarmUpsAFrame = std::chrono::milliseconds(60);
/// The HUD's kinds of batch drawn in a frame while the battle loads: each of them may first be needed in the middle
/// of the battle, and in a software renderer whose shader cache is empty a kind takes tens of milliseconds.
constexpr int kHudKindsAFrame = 12;

/// Tells when the warm-ups drawn since the frame began have had their time. Where the clock moves only with the
/// frames, as in a scripted run, each has a frame of its own, so that the run takes the same frames on any machine.
class WarmUpFrame {
 public:
  explicit WarmUpFrame(const RoutineHandle& drama) : _drama(drama) {}
  bool Spent() const {
    if (Clock::IsStopped()) return true;
    return std::chrono::steady_clock::now() - _began >= (_drama ? kWarmUpsAFrameUnderDrama : kWarmUpsAFrame);
  }
  void Restart() { _began = std::chrono::steady_clock::now(); }

 private:
  const RoutineHandle& _drama;
  std::chrono::steady_clock::time_point _began = std::chrono::steady_clock::now();
};

/// The level's warm-ups are held while a battle loads, until the battle is ready to draw them or stops loading.
struct WarmUpsHeld {
  WarmUpsHeld() { HeldWarmUps::Hold(); }
  ~WarmUpsHeld() { HeldWarmUps::Drop(); }
  WarmUpsHeld(const WarmUpsHeld&) = delete;
  WarmUpsHeld& operator=(const WarmUpsHeld&) = delete;
};

/// Has the font make the pictures of every character of the texts that the battle holds, shown or not yet.
void PrepareGlyphs() {
  std::vector<StyledChar> chars;
  for (const Ref<Text>& text : Scene::FindComponents<Text>(true)) {
    const TextLayout& layout = text->Layout();
    RichText::Parse(layout.Text(), layout.Style(), chars);
    for (const StyledChar& styled : chars)
      Fonts::Rasterize(Fonts::Find(styled.code, styled.bold, layout.Style().family));
  }
}

/// The HUD shows the fighters' portraits in the middle of the battle, with skills and changes of character.
void HandPortraits() {
  std::vector<Texture*> portraits;
  const auto add = [&portraits](const Ptr<ActorTableData>& definition) {
    if (!definition) return;
    for (const Ptr<IconTableData>& icon : {definition->iconData, definition->illustData}) {
      if (const Ptr<Sprite> sprite = icon ? icon->LoadedSprite() : nullptr)
        portraits.push_back(sprite->GetTexture().Get());
    }
  };
  const GameControllerSets& sets = GameController::Sets();
  for (const Ptr<ControlSqaudActorState>& member : sets.SquadList()) add(member->pcActor->GetTableData());
  if (const Ref<GameActor_PC> striker = sets.FriendActor()) add(striker->GetTableData());
  CanvasWarmUp::Hand(portraits);
}

}  // namespace

bool GameRuleSet_Battle::ShowSkillDirection() const {
  if (!_hideDirectionInNetworkPlay) return true;
  const Ref<GameRule> running = RuleManager::RunningRule();
  return !(running && running->IsNetworkPlay());
}

GameRule_InGame::GameRule_InGame()
    : extraBuffManager(New<ExtraBuffManager>()), m_ItemdropManager(New<::ItemDropManager>()) {}

Ptr<UserSquadState> GameRule_InGame::GetUserSquad() const {
  return UserDataManager::MyUserData()->CurrentSquardState();
}

std::vector<std::string> GameRule_InGame::ActivatedRuleBuffs() const {
  const Ptr<ConcentrateChoice> chosen = RuleParam().As<ConcentrateChoice>();
  return chosen ? chosen->activatedConcentrates : std::vector<std::string>();
}

std::string GameRule_InGame::GetBaseSceneName() const { return GameConstants::SCENE_SCENARIO; }

void GameRule_InGame::CallToLobby(Ptr<GameRuleParameter_Lobby> pParam) {
  GameManager::Instance()->GameModeChange_Lobby(std::move(pParam));
}

std::optional<GameRule_InGame::LevelNode> GameRule_InGame::LoadStageLevel(const Ptr<SubStageTableData>& stage) {
  if (!stage) return std::nullopt;
  const std::string address = GameConstants::RESOURCES_SCENARIO_ADDR + stage->scenarioName;
  std::string fault = "it is missing";
  try {
    if (auto document = ResourceUtils::LoadJsonFromResource(address)) {
      return LevelNode{std::move(*document), stage->scenarioLevel, stage->stageElement};
    }
  } catch (const DataError& error) {
    fault = error.what();
  }
  QvDebug::PrintLog(eMessageType::Error, Format("[InGameRule] Cannot read the level {0}: {1}", address, fault));
  return std::nullopt;
}

bool GameRule_InGame::CheckStageTid(std::string_view tag, std::string_view stageTid) const {
  if (stageTid.empty()) {
    QvDebug::PrintLog(eMessageType::Warning, Format("{0} stageTid can't be null or empty.", tag));
    return false;
  }
  if (!GetSubStageData()) {
    QvDebug::PrintLog(eMessageType::Warning, Format("{0} Current stage group is invalid!", tag));
    return false;
  }
  return true;
}

std::vector<Ref<GameActor>> GameRule_InGame::PlaceSquad(
    const std::function<std::optional<Vector3>(Vector3, int)>& place) const {
  std::vector<Ref<GameActor>> placed;
  const Ptr<GameLevel> level = ObjectManager::Instance()->CreatedLevel();
  if (!level) return placed;
  const auto& squad = GameController::Sets().SquadList();
  for (size_t index = 0; index < squad.size(); ++index) {
    const Ref<GameActor_PC> character = squad.at(index) ? squad.at(index)->pcActor : nullptr;
    if (!character) continue;
    if (const auto position = place(level->StartPoint_Pos(), static_cast<int>(index))) {
      character->SetPosition(*position);
    }
    character->Object()->SetActive(true);
    placed.push_back(character);
  }
  return placed;
}

Routine GameRule_InGame::FirstDefeatContinues(Callback<bool, eGameContinueParam::e> pCallback) {
  const bool isFirstDefeat = !GameContinued();
  SetGameContinued(true);
  co_await StageResultSteps::Defeat(this, isFirstDefeat, eStageType::Max, nullptr, pCallback);
}

Ptr<GameRuleParameter_Lobby> GameRule_InGame::LobbyOpening(const char* screen, bool open) {
  const auto lobby = New<GameRuleParameter_Lobby>();
  if (open) lobby->showUIPopup = screen;
  return lobby;
}

Ptr<GameRuleParameter_Lobby> GameRule_InGame::ShowScreenIn(Ptr<GameRuleParameter_Lobby> lobby, const char* screen) {
  if (!lobby) lobby = New<GameRuleParameter_Lobby>();
  lobby->showUIPopup = screen;
  return lobby;
}

Ptr<GameRuleParameter_Lobby> GameRule_InGame::StageLobbyOpening(const char* screen) const {
  const Ptr<SubStageTableData> stage = GetSubStageData();
  const Ptr<GameRuleParameter_Lobby> lobby = LobbyOpening(screen);
  lobby->showStagesFirst = false;
  lobby->mainStage = stage ? stage->parentMainStage : -1;
  return lobby;
}

bool GameRule_InGame::OpenStoreIfChosen(GameRuleParameter_Lobby& lobby, eGameContinueParam::e choice) {
  if (choice == eGameContinueParam::ShowPopup_Char) {
    lobby.showUIPopup = "UIPopup_Store_Actor";
  } else if (choice == eGameContinueParam::ShowPopup_Store) {
    lobby.showUIPopup = "UIPopup_Store_Item";
  } else {
    return false;
  }
  return true;
}

void GameRule_InGame::ReturnToScreen(const char* screen, eGameContinueState::e state, eGameContinueParam::e choice) {
  if (state != eGameContinueState::ToLobbyDefault) return;
  const Ptr<GameRuleParameter_Lobby> lobby = LobbyOpening(screen);
  OpenStoreIfChosen(*lobby, choice);
  CallToLobby(lobby);
}

void GameRule_InGame::OnInit(Ptr<GameRuleParameter> pParam, Callback<float> pOnProc, Callback<bool> pOnComplete) {
  if (_proc_InGame) {
    QvDebug::PrintLog(eMessageType::Error, "[Rule - InGame] Game proc is not closed yet!");
    _proc_InGame.Stop();
  }
  if (!CheckValid()) {
    StartRoutine(AbandonPreparation(pOnComplete));
    return;
  }
  m_ItemdropManager->Init();
  m_isTimeOver = false;
  // The pad and the skill buttons are worked with two thumbs at once.
  Input::SetMultiTouchEnabled(true);
  StartRoutine(Prepare(pOnProc, pOnComplete));
}

Routine GameRule_InGame::AbandonPreparation(Callback<bool> onComplete) {
  DriverPreparation::Stop();
  onComplete(false);
  co_await EndOfFrame();
  ChangeToLobby(true);
}

Routine GameRule_InGame::Prepare(Callback<float> onProgress, Callback<bool> onComplete) {
  const WarmUpsHeld held;
  onProgress(0);
  co_await EndOfFrame();

  const Ref<Scene> baseScene = Scene::Named(GetBaseSceneName());
  const Ref<ObjectManager> world = ObjectManager::Instance();
  GameController::Sets().ResetControllerSet();
  const std::optional<LevelNode> document = LoadLevelNode();
  if (document) {
    const Completion built;
    const auto showProgress = [onProgress](float ratio) { onProgress(ratio * kLevelShare); };
    world->BuildGameLevel(document->node, document->nSceneLevel, document->eElement, showProgress, built.Signal());
    co_await built.Wait();
  }
  const Ptr<GameLevel> level = world->CreatedLevel();
  if (!document || !level) {
    QvDebug::PrintLog(eMessageType::Error, "[InGameRule] There's no GameLevel Entity!");
    co_await AbandonPreparation(onComplete);
    co_return;
  }
  const Ptr<SubStageTableData> stage = GetSubStageData();
  m_ItemdropManager->SetEquipDropBox(stage);

  // The squad is made in the base scene, so that it outlives a change of level.
  const Ref<Scene> levelScene = Scene::Active();
  if (baseScene) Scene::SetActive(baseScene);
  co_await EndOfFrame();
  const Vector3 startEuler{0, level->StartPoint_Rot(), 0};
  const Callback<Squad> onSquadCreated = [](const Squad& squad) {
    GameController::Sets().SetSquadList(squad);
    if (const Ref<GameController> controller = GameController::Instanced()) controller->ChangeToPvpTopView();
  };
  co_await CreateSquadList(GetUserSquad(), level->StartPoint_Pos(), startEuler, onSquadCreated);
  CreateStriker(level->StartPoint_Pos(), startEuler);
  PostInit();
  if (levelScene) Scene::SetActive(levelScene);
  co_await EndOfFrame();

  // The drama needs nothing that the warm-ups prepare, and they may take far longer than everything before them, so
  // they are made behind it once it shows.
  const Completion shown;
  const RoutineHandle drama = StartRoutine(PlayDramaOnce(stage ? stage->dramaStageStart : "", shown.Signal()));
  co_await shown.Wait();
  co_await WarmUp(onProgress, drama);
  onProgress(1);
  co_await drama;
  RegisterExtraBuffs();
  PhotonObjectManager::Instance()->SyncObjects([onComplete] { onComplete(true); });
}

void GameRule_InGame::CreateStriker(Vector3 position, Vector3 euler) {
  GameControllerSets& sets = GameController::Sets();
  sets.SetFriendActor(nullptr);
  sets.SetFriendActorCoolTime(GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_STRIKER_FIRST_COOLTIME_VALUE));
  const Ptr<UserData> helper = GetCurrentFriendUser();
  if (!helper || !helper->HeadCharacter()) return;

  const Ref<GameActor_PC> striker =
      ObjectManager::Instance()->CreatePCActor(helper->HeadCharacter()->pcActorData, nullptr, position, euler, true);
  if (!striker) return;
  striker->Object()->SetActive(false);
  sets.SetFriendActor(striker);
}

void GameRule_InGame::RegisterExtraBuffs() {
  for (const Ptr<ControlSqaudActorState>& member : GameController::Sets().SquadList()) {
    for (const Ptr<GameActorSkillInfo>& slot : member->pcActor->Skills_Active()) {
      if (!slot || !slot->tableData || !slot->tableData->skillValue) continue;
      for (const Ptr<AbilTableData>& ability : slot->tableData->skillValue->abils) {
        if (ability->extraBuffReqTid == eBuffType::Max) continue;
        extraBuffManager->AddBuff(ability->extraBuffReqTid, member->pcActor->GetTableData()->TId(), slot);
      }
    }
  }
}

Routine GameRule_InGame::WarmUp(Callback<float> onProgress, RoutineHandle drama) {
  // Each step may take longer than a frame in a software renderer, so the bar moves on between them: over the first
  // half of what is left of it for what the level loaded and the HUD, over the other half for the world.
  const auto show = [onProgress](float half, float done, float steps) {
    onProgress(kLevelShare + (1 - kLevelShare) * (half + std::min(done / steps, 1.f)) / 2);
  };
  const float held = float(HeldWarmUps::Count()) + 1;
  float done = 0;
  WarmUpFrame frame(drama);
  while (HeldWarmUps::DrawNext()) {
    show(0, ++done, held);
    if (!frame.Spent()) continue;
    co_await EndOfFrame();
    frame.Restart();
  }
  while (!CanvasWarmUp::RunSome(kHudKindsAFrame)) co_await EndOfFrame();
  HandPortraits();
  // A banner that first shows in the middle of the fight, such as a team skill's, would have the font make the
  // pictures of its words in that frame, several milliseconds of it.
  PrepareGlyphs();
  show(0, held, held);
  co_await EndOfFrame();
  frame.Restart();
  // What the driver's preparation has not compiled by now the world's warm-ups compile themselves, and from here on it
  // would only take the processors from them and the frames.
  DriverPreparation::Stop();
  const std::vector<std::function<void()>> world = WorldWarmUp::Steps();
  for (size_t step = 0; step < world.size(); ++step) {
    world[step]();
    show(1, float(step + 1), float(world.size()));
    if (!frame.Spent()) continue;
    co_await EndOfFrame();
    frame.Restart();
  }
}

Routine GameRule_InGame::PlayDramaOnce(std::string key, Callback<> onShown) {
  std::vector<std::string>& seen = OptionManager::State()->inGameRegistedKey;
  if (key.empty() || std::ranges::count(seen, key) > 0) {
    onShown();
    co_return;
  }
  // Noted first and saved at once, so that a player who quits in the middle, or whose game is killed, is not made to
  // watch it again.
  seen.push_back(key);
  OptionManager::Instance()->SaveData();
  co_await EndOfFrame();

  const auto viewer = QvUIManager::OpenPopup<UIPopup_DramaViewer>();
  if (!viewer) {
    onShown();
    co_return;
  }
  const Completion watched;
  viewer->Init(key, watched.Signal());
  // Whatever holds up the frames after this should not hold a half-opened screen, nor its first part half faded in,
  // unless the player has skipped it by then.
  while (viewer && viewer->PopupState() == UIPopup::ePopupState::eOpening) co_await EndOfFrame();
  for (const double until = Time::UnscaledNow() + kFirstPartSeconds; Time::UnscaledNow() < until && !watched.Done();)
    co_await EndOfFrame();
  onShown();
  co_await watched.Wait();
}
