// The commands that skip the start-up and go straight to a logged-in player's screens.

#include "battle/modes/GameRule_InGame.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/GameManager.h"
#include "engine/assets/Preferences.h"
#include "engine/assets/Resources.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/scene/Scene.h"
#include "framework/core/config/QvAfxPref.h"
#include "framework/core/data/FileUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable.h"
#include "player/UserDataManager.h"
#include "server/community/Friends.h"
#include "server/community/Seasons.h"
#include "server/core/Call.h"
#include "server/core/Dispatcher.h"
#include "server/player/Starter.h"
#include "server/storage/Accounts.h"
#include "startup/GameInitializer.h"
#include "startup/OptionManager.h"
#include "startup/platform/APIManager.h"
#include "tools/drive/Driver.h"
#include "tools/drive/PlayCommand.h"
#include "tools/drive/samples/ScreenSample.h"
#include "tools/drive/samples/Veteran.h"
#include "ui/lobby/badges/RedDotManager.h"
#include "ui/widgets/GameModelViewer.h"

namespace {

using Line = const PlayLine&;

constexpr float kPatience = 30;
constexpr float kShowEffectSeconds = 0.5f;
/// A league score a little below the top tier, among the strongest computer players.
constexpr int kContenderLeagueScore = 1997;

/// A veteran who has fought in the league this season, and stands one win below its top tier.
void MakeContender(Server::Call& call, Server::Player& player) {
  Server::Season league(call, GameConstants::GAME_AIPVP_RANKTID);
  const Ptr<ServerData_AIRankInfo> standing = league.StandingOf(player.id);
  standing->score = standing->prevScore = kContenderLeagueScore;
  standing->tryCount = 1;
  league.Store(player.id, *standing);
  if (player.state.arenaAI) player.state.arenaAI->score = kContenderLeagueScore;
}

constexpr std::string_view kPlayerKinds[] = {"new",     "veteran",   "hungry", "rookie",
                                             "crowded", "contender", "raider", "learner"};

bool IsPlayerKind(std::string_view kind) { return std::ranges::count(kPlayerKinds, kind) > 0; }

/// Works on the local server's database, so it must come before that server starts. An account made for a name of
/// its own is called by that name, so that players who meet can tell each other apart.
void CreateVeteran(const std::string& kind, const std::string& guestToken,
                   const std::vector<std::string>& friends = {}) {
  static bool tablesLoaded = false;
  if (!std::exchange(tablesLoaded, true)) {
    Resources::MountPackedBundles();
    GameTable::LoadDesignTables();
  }
  Server::Dispatcher(SaveFolder::Path() / "server").Transact([&](Server::Call& call) {
    if (Server::Accounts::FindBySignIn(call.db, eSocialType::ge, guestToken)) return;
    Server::Player& player = Server::CreateStarter(call);
    Server::Accounts::AddSignIn(call.db, player.id, eSocialType::ge, guestToken);
    if (guestToken != kind) player.state.nickName = guestToken;
    if (kind == "rookie") return MakeRookie(player);
    if (kind == "learner") return MakeLearner(player);
    MakeVeteran(player);
    if (kind == "hungry") player.state.AddFoodCount(-player.state.GetFoodMaxCount());
    if (kind == "crowded") CrowdVeteran(call, player);
    if (kind == "contender") MakeContender(call, player);
    if (kind == "raider") SpendVeteranRaids(player);
    for (const std::string& other : friends) {
      const std::optional<int64_t> account = Server::Accounts::FindBySignIn(call.db, eSocialType::ge, other);
      if (!account) throw std::runtime_error(other + " has not been made yet");
      Server::Friends::Make(call, player, call.LoadPlayer(*account));
    }
  });
}

void LoadGame() {
  const Ref<SceneObject> define = Qv::Utils::Instantiate(GameDefine::kTemplateAddress, false);
  Scene::KeepAcrossScenes(define);
  define->GetComponent<GameDefine>()->ActivateThisDefine();
  Scene::KeepAcrossScenes(Qv::Utils::Instantiate(GameDefine::Get()->ModelViewer_Instance())->Object());
  GameInitializer::AssetBundleInitialized = true;
  for (const GameTable::Action load : GameTable::GetTableLoadOrderActions()) load();
  // The settings, as the title loads them: until then a choice in the options, such as the language, is not saved.
  Qv::QvAfxPref::LoadAfxPref();
}

void LogIn(Driver& driver, const std::string& guestToken) {
  OptionManager::State()->SetUserAccessToken(guestToken);
  const auto result = New<std::optional<eServerResult::e>>();
  UserDataManager::Instance()->RequestMyUserData([result](eServerResult::e code) { *result = code; }, true);
  driver.WaitOut(kPatience, [result] { return std::string(*result ? "" : "the login was never answered"); });
  if (**result != eServerResult::OK_Success) throw std::runtime_error("the login failed: " + Enums::ToString(**result));
  // A first login on this device clears the settings, and with them the token of a guest whom no sign-in service
  // vouches for here; a later login must find the same account.
  OptionManager::State()->SetUserAccessToken(guestToken);
  RedDotManager::CreateInstance();
}

void Player(Driver& driver, Line line) {
  const std::string& kind = line.arguments[0];
  if (!IsPlayerKind(kind))
    throw std::runtime_error("the players are new, veteran, hungry, rookie, crowded, contender, raider and learner");
  if (driver.HasStarted()) throw std::runtime_error("the game has started already");
  const std::string& account = line.arguments.size() > 1 ? line.arguments[1] : kind;
  // A server of its own is made here; one given from outside has its accounts made before it started.
  const bool hasOwnServer = LaunchOptions::Get().serverUrl.empty();
  if (kind != "new" && hasOwnServer) CreateVeteran(kind, account);
  driver.StartFrom("Workbench");
  LoadGame();
  // The platform services start before the login, as they do on the title, so that adverts can be shown.
  APIManager::Instance()->Initialize();
  // The guest who played on this device before, in a script that started as a new player, would be found first.
  Qv::FileUtils::DeleteFile(Qv::FileUtils::CombinePersistentPath(GameConstants::LOGIN_GUEST_FILE_NAME));
  LogIn(driver, account);
}

/// An account in the folder of the local server, which a server started on that folder later serves, and a friend of
/// the accounts named after it.
void MakePlayer(Driver& driver, Line line) {
  const std::string& kind = line.arguments[0];
  if (!IsPlayerKind(kind) || kind == "new")
    throw std::runtime_error("the players are veteran, hungry, rookie, crowded, contender and raider");
  if (driver.HasStarted()) throw std::runtime_error("the game has started already, with its server");
  if (IsPlayerKind(line.arguments[1])) throw std::runtime_error("an account of its own needs a name of its own");
  CreateVeteran(kind, line.arguments[1], {line.arguments.begin() + 2, line.arguments.end()});
}

void Open(Driver& driver, Line line) {
  const std::string& name = line.arguments[0];
  if (const ScreenSample* sample = ScreenSample::Find(name)) {
    sample->open();
  } else if (!Qv::QvUIManager::OpenPopup(name)) {
    throw std::runtime_error("there is neither a sample nor a popup of that name");
  }
  driver.Wait(kShowEffectSeconds);
}

/// Skips the play request, so the stage need not be open, and its result is refused.
void EnterStage(Driver&, Line line) {
  const auto choice = New<GameRuleParameter_Scenario>();
  choice->mainStage = Math::ToInt(line.Number(0)) - 1;
  choice->subStage = Math::ToInt(line.Number(1)) - 1;
  const std::optional<eDifficulty::e> difficulty =
      line.arguments.size() > 2 ? Enums::Parse<eDifficulty::e>(line.arguments[2], true) : eDifficulty::Normal;
  if (!difficulty || *difficulty == eDifficulty::Max)
    throw std::runtime_error("the difficulties are Normal, Hard and Hell");
  choice->difficulty = *difficulty;
  GameManager::Instance()->GameModeChange(eGameRuleType::Scenario, choice, [](Ref<GameRule> rule) {
    if (const auto battle = rule.As<GameRule_InGame>()) battle->SetScenarioStart();
  });
}

const PlayCommandTable kCommands{
    {"player new|veteran|hungry|rookie|crowded|contender|raider|learner [ACCOUNT]", Player, false},
    {"make-player veteran|hungry|rookie|crowded|contender|raider|learner ACCOUNT [FRIEND]...", MakePlayer, false},
    {"open SCREEN", Open},
    // The channel that a returning player chose on an earlier start; the leader boards belong to it.
    {"channel ID", [](Driver&, Line line) { OptionManager::State()->currentChannelID = line.arguments[0]; }},
    {"enter-stage CHAPTER ROUND [DIFFICULTY]", EnterStage},
    {"enter-game", [](Driver&, Line) { RuleManager::Instance()->GameRuleInitialize(); }},
};

}  // namespace
