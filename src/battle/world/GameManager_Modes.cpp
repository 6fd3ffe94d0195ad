/*
 * Takes the player from one game mode to another, asking the server first where a battle needs its
 * consent. Battle entry points pack their choices into a parameter object and give RequestBattle a
 * function that sends the matching call; a successful reply leads to GameModeChange. That starts
 * ChangeMode, a routine that unloads the level, changes the scene and lets RuleManager start the
 * new rule, whose completion callback sets the battle going. beChangeing and _playRequestPending
 * mark a change or a request under way, and AbandonMode clears both when play is dropped for the
 * title scene.
 */
#include "base/Format.h"
#include "battle/modes/GameRule_InGame.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/Completion.h"
#include "battle/world/GameManager.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/system/GameSystem_ScreenProtector.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/seasons/GameTable_TimeAttack.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameConstants.h"
#include "net/calls/SocialCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataFriendAndRequest.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"

#include "ui/hud/tutorial/TutorialManager.h"
using namespace Qv;

namespace {

// ChangeMode uses this both for the lobby's mask and for the wait on it, so the old level is not
// unloaded before the mask has had its full time.
constexpr float kFadeSeconds = 0.5f;

Ptr<FullUserData> Me() { return UserDataManager::MyUserData(); }

// Arena is the one type with a suffix after its scene name. An arena change whose parameter is
// null or of another type gets the PvP suffix, as does one with isAIpvp false.
std::string SceneOf(eGameRuleType::e type, const Ptr<GameRuleParameter>& param) {
  std::string scene = eGameRuleType::GetSceneNameByType(type);
  if (type != eGameRuleType::Arena) return scene;
  const auto arena = param.As<GameRuleParameter_Arena>();
  return scene + (arena && arena->isAIpvp ? GameConstants::SCENE_ARENA_AIPVP : GameConstants::SCENE_ARENA_PVP);
}

/// A battle that is left in the middle of a script's slow motion must not slow down what follows.
void ResetBattleTimeLayers() {
  // Touches just these two layers; a scale set on another layer stays in force.
  TimeUtils::SetTimeScale(1, GameConstants::TIMELAYER_TRIGGER);
  TimeUtils::SetTimeScale(1, GameConstants::TIMELAYER_VICTORY);
}

// The text keeps its {0} for a second step: StartMainLoop formats it again with the type that
// really started. A type without a case of its own, such as Preview, is named through
// Enums::ToString.
std::string WrongRuleFormat(eGameRuleType::e expected) {
  switch (expected) {
    case eGameRuleType::Scenario: return "[GameMan] Started rule is not scenario rule! ({0})";
    case eGameRuleType::Weekly: return "[GameMan] Started rule is not daily dungeon rule! ({0})";
    case eGameRuleType::Arena: return "[GameMan] Started rule is not pvp arena rule! ({0})";
    case eGameRuleType::Event: return "[GameMan] Started rule is not event dungeon rule! ({0})";
    case eGameRuleType::Raid: return "[GameMan] Started rule is not raid game rule! ({0})";
    default: return "[GameMan] Started rule is not " + Enums::ToString(expected) + " rule! ({0})";
  }
}

// Makes the completion callback that travels with a mode change. The battle is set going only if
// the started rule is a GameRule_InGame of the expected type; another rule is logged and left as
// it is, since SetScenarioStart would begin the wrong fight.
GameManager::RuleCallback StartMainLoop(eGameRuleType::e expected) {
  return [expected](Ref<GameRule> rule) {
    const auto battle = rule.As<GameRule_InGame>();
    if (!battle || rule->GetGameRuleType() != expected) {
      return QvDebug::PrintLog(eMessageType::Error, Format(WrongRuleFormat(expected), rule->GetGameRuleType()));
    }
    if (expected == eGameRuleType::Scenario) QvUIManager::CloseAllPopup();
    battle->SetScenarioStart();
  };
}

// Parameter must have activatedConcentrates and friendUser. Callers pass copies rather than moving
// their arguments in, because the request they send afterwards reads the same values again.
template <class Parameter>
Ptr<Parameter> WithHelp(GameManager::Concentrates concentrates, Ptr<UserData> friendUser) {
  const auto param = New<Parameter>();
  param->activatedConcentrates = std::move(concentrates);
  param->friendUser = std::move(friendUser);
  return param;
}

// The squad is taken once and kept in the parameter. The callers read the IDs for their request
// from that same mySquad, so the server is told of the squad the battle is given.
Ptr<GameRuleParameter_Arena> ArenaAgainst(Ptr<ServerData_PvPTeamState> opponent, bool isAIpvp) {
  const auto param = New<GameRuleParameter_Arena>();
  param->isAIpvp = isAIpvp;
  param->mySquad = Me()->CurrentSquardState();
  param->opponent = std::move(opponent);
  return param;
}

// An empty place is kept as INVALID_ID instead of being skipped, so positions survive: actors with
// the IDs 7, none and 9 give 7, INVALID_ID, 9.
std::vector<int64_t> UniqueIDsOf(const UserSquadState& squad) {
  std::vector<int64_t> ids;
  for (const auto& character : squad.actors) ids.push_back(character ? character->uniqueID : GameConstants::INVALID_ID);
  return ids;
}

}  // namespace

// A call during a running change is dropped without a log, and its pOnComplete is not kept for
// later. An unknown scene is logged and leaves the current mode and both flags untouched, so
// another change can follow at once.
void GameManager::GameModeChange(eGameRuleType::e eModeType, Ptr<GameRuleParameter> pParam, RuleCallback pOnComplete) {
  if (beChangeing) return;
  const std::string scene = SceneOf(eModeType, pParam);
  if (scene.empty())
    return QvDebug::PrintLog(eMessageType::Error, Format("[GameMan] Target scene {0} is invalid!", scene));

  beChangeing = true;
  // The types switch before the old level is unloaded: going from Lobby to Scenario, _prevRuleType
  // is Lobby and _ruleType is Scenario while the lobby's scene is still there.
  _prevRuleType = std::exchange(_ruleType, eModeType);
  _modeChange = StartRoutine(ChangeMode(eModeType, scene, std::move(pParam), std::move(pOnComplete)));
}

Routine GameManager::ChangeMode(eGameRuleType::e type, std::string scene, Ptr<GameRuleParameter> param,
                                RuleCallback onComplete) {
  // The screen saver dies with the scene, and the next idle battle goes on where it stood.
  const auto screenSaver = type == eGameRuleType::IdleMode ? GameSystem_ScreenProtector::Instanced() : nullptr;
  // Read now and carried to ChangeGameMode as plain values, because the screen saver itself will
  // be gone by then. For types other than IdleMode these are false and 0.
  const bool wasProtecting = screenSaver && screenSaver->IsScreenProtect();
  const float protectDelay = screenSaver ? screenSaver->prevDelay() : 0;

  const Ref<QvGlobalUI> overlay = QvGlobalUI::Instance();
  if (type == eGameRuleType::Lobby) {
    // Only the way to the lobby hides the old scene and waits. Battle slow motion is still in
    // force at this point, as the time layers are reset further down, hence a wait in real
    // seconds.
    overlay->MaskFade(false, kFadeSeconds, true);
    co_await RealSeconds(kFadeSeconds);
  }
  overlay->ShowIndicator(false);
  // Turns UnloadLevel's completion callback into something the routine can wait for. Changing the
  // scene earlier would overlap with the level's own unloading, which takes at least a frame when
  // a level exists.
  const Completion unloaded;
  ObjectManager::Instance()->UnloadLevel(nullptr, unloaded.Signal());
  co_await unloaded.Wait();
  ResetBattleTimeLayers();

  // Captures by copy because the routine does not wait for the scene change and may have ended,
  // with its locals gone, when this runs.
  const auto onSceneChanged = [=, this] {
    overlay->HideIndicator(true);
    // Released first: a rule that cannot start asks for the lobby from inside this call.
    beChangeing = false;
    RuleManager::Instance()->ChangeGameMode(type, param, onComplete, wasProtecting, protectDelay);
  };
  QvFramework::Instance()->SceneChangeAsync(scene, nullptr, {this, onSceneChanged}, nullptr, kFadeSeconds);
}

// Goes round GameModeChange and its beChangeing check, so the title can be reached even in the
// middle of a change. AbandonMode has to come first, or the stopped mode's routine could go on
// under the title.
void GameManager::ChangeSceneToTitle() {
  AbandonMode();
  QvFramework::Instance()->SceneChange(GameConstants::SCENE_TITLE, kFadeSeconds, kFadeSeconds);
}

// Stops the change, then releases the rule, the level, the time layers and the tutorial. _ruleType
// and _prevRuleType keep their values. ObjectManager and TutorialManager are looked up with
// Instanced() and skipped when there is none.
void GameManager::AbandonMode() {
  // Start-up drops the calls that are still queued, so a pending request will never be answered.
  _modeChange.Stop();
  // Must read beChangeing before the next line clears it. The indicator is otherwise hidden by the
  // scene callback, which a stopped change may not reach.
  if (beChangeing) QvGlobalUI::Instance()->HideIndicator(true);
  beChangeing = _playRequestPending = false;

  RuleManager::Instance()->ReleaseCurrentRule(true);
  if (const Ref<ObjectManager> world = ObjectManager::Instanced()) world->UnloadLevel(nullptr, nullptr);
  ResetBattleTimeLayers();
  if (const Ref<TutorialManager> tutorial = TutorialManager::Instanced()) tutorial->Abandon();
}

// Common path of the battles that need a server reply. If IsChanging() holds, nothing is sent and
// onResult is not called. Otherwise onResult gets the reply's result, good or bad, and only
// OK_Success goes on to change the mode. `send` is called before this method returns, so callers
// may capture their locals in it by reference; the reply handler comes later and therefore holds
// copies.
void GameManager::RequestBattle(Ptr<GameRuleParameter> param, std::string startLine, ResultCallback onResult,
                                const std::function<void(ResultCallback)>& send) {
  // The request pays for the battle, so it is only sent when the battle can follow.
  if (IsChanging()) return;
  _playRequestPending = true;
  send({this, [=, this](eServerResult::e result) {
          // Cleared first and for failed replies too; after a refusal nothing but AbandonMode
          // would reset it.
          _playRequestPending = false;
          onResult(result);
          if (result != eServerResult::OK_Success) return;
          QvDebug::PrintLog(eMessageType::None, startLine);
          // Mode and expected rule both come from the parameter, so the check in StartMainLoop
          // cannot disagree with the mode asked for.
          GameModeChange(param->GetRuleType(), param, StartMainLoop(param->GetRuleType()));
          // Reached only after a successful reply, so a refused battle does not use up the
          // friend's help. A FriendChoice without a friend is ignored by the method called.
          if (const auto help = param.As<FriendChoice>()) RequestUseUserFriendCharacter(help->friendUser);
        }});
}

// Runs beside the mode change, which does not wait for it. A failed reply leaves the local friend
// data as it was.
void GameManager::RequestUseUserFriendCharacter(const Ptr<UserData>& pFriendUser) {
  if (!pFriendUser) return;
  // The reply handler keeps this copy of the ID and fetches Me() afresh, so it needs neither
  // pFriendUser nor the user data of the moment of sending.
  const std::string id = pFriendUser->UniqueID();
  Me()->RequestUseFriendCharacter(id, [id](const auto& reply) {
    if (!reply || !reply->IsSuccess()) return;
    const auto& friends = Me()->UserDataFriendAndRequest();
    if (friends->CheckUsingFriendReceiveFrienShip(id)) Me()->SetUpdateFriendship(true);
    friends->UseFriend(id, reply);
    Me()->UpdateSuggestedFriends();
  });
}

// Needs no server request, and starts no main loop of its own: what happens once the lobby rule is
// up is left to pOnComplete.
void GameManager::GameModeChange_Lobby(Ptr<GameRuleParameter_Lobby> pParam, RuleCallback pOnComplete) {
  GameModeChange(eGameRuleType::Lobby, std::move(pParam), std::move(pOnComplete));
}

// A preview costs no request either, but unlike the lobby its rule is an in-game one that
// StartMainLoop has to set going.
void GameManager::GameModeChange_CharacterPreview(std::string szActorTid) {
  const auto param = New<GameRuleParameter_Preview>();
  param->actorTid = std::move(szActorTid);
  GameModeChange(eGameRuleType::Preview, param, StartMainLoop(eGameRuleType::Preview));
}

void GameManager::GameModeChange_Scenario(int nMainStage, int nSubStage, eDifficulty::e eDiff, bool bIsNuclearMode,
                                          Concentrates vConcentrates, Ptr<UserData> pFriendUser) {
  const auto param = WithHelp<GameRuleParameter_Scenario>(vConcentrates, pFriendUser);
  param->mainStage = nMainStage;
  param->subStage = nSubStage;
  param->difficulty = eDiff;
  param->isNuclear = bIsNuclearMode;
  // The lesson of the automatic play turns it on with a single tap, which would turn off a state left on by an earlier
  // battle: until the lesson has been had, a stage begins in manual play.
  if (!TutorialManager::IsCompleteInGame() && !TutorialManager::IsCompleteSequence(eTutorialSequence::InGame_Auto))
    OptionManager::State()->SetGameAutomatic(eAutoPlayState::Manual);
  const std::string startLine = Format("[GameMan] Start scenario by {0} - {1}", nMainStage, nSubStage);
  // Scenario passes no result callback, so a caller of this method is not told of a refusal.
  RequestBattle(param, startLine, nullptr, [&](ResultCallback done) {
    Me()->RequestGamePlay_Scenario(nMainStage, nSubStage, eDiff, bIsNuclearMode, vConcentrates, pFriendUser, done);
  });
}

void GameManager::GameModeChange_HuntMode(Ptr<SubStageTableData> pStage, Concentrates vConcentrates,
                                          Ptr<UserData> pFriendUser, ResultCallback pOnResult) {
  const auto param = WithHelp<GameRuleParameter_HuntMode>(vConcentrates, pFriendUser);
  const StageList& stages = GameTable_Stage::Instance()->HuntModeStages();
  // The battle gets the stage's position in the hunt list: the third stage gives 2. A stage that
  // is not listed leaves stageIndex at its initial value. The index must fit into 8 bits, so 255
  // is the highest.
  if (const auto found = std::ranges::find(stages, pStage); found != stages.end()) {
    param->stageIndex = static_cast<uint8_t>(found - stages.begin());
  }
  const std::string startLine = Format("[GameMan] Start hunt mode by {0}", pStage->scenarioName);
  RequestBattle(param, startLine, pOnResult, [&](ResultCallback done) {
    // This request answers with a response object as well; the wrapper drops it to fit the
    // one-argument callback. `done` is copied because the reply outlives this call.
    Me()->RequestGamePlay_HuntMode(pStage, vConcentrates, pFriendUser,
                                   [done](eServerResult::e result, const Ptr<IServerResponse>&) { done(result); });
  });
}

void GameManager::GameModeChange_Daily(eDifficulty::e eDiff, eWeekType::e eWeek, int nStageGroup, int nRound,
                                       Concentrates vConcentrates, Ptr<UserData> pFriendUser,
                                       ResultCallback pCallback) {
  const auto param = WithHelp<GameRuleParameter_DailyDungeon>(vConcentrates, pFriendUser);
  param->week = eWeek;
  param->difficulty = eDiff;
  param->stageGroup = nStageGroup;
  param->round = nRound;
  RequestBattle(param, Format("[GameMan] Start daily dungeon {0}", eWeek), pCallback, [&](ResultCallback done) {
    Me()->RequestGamePlay_DailyDungeon(eDiff, eWeek, nStageGroup, nRound, pFriendUser, done);
  });
}

void GameManager::GameModeChange_PvPArena(Ptr<ServerData_PvPUserState> pTarget, ResultCallback pCallback) {
  const auto param = ArenaAgainst(pTarget, false);
  // pTarget is dereferenced for the log line before anything is sent, so it must not be null.
  RequestBattle(param, Format("[GameMan] Start pvp with {0}", std::string(pTarget->uniqueID)), pCallback,
                [&](ResultCallback done) { Me()->RequestGamePlay_PvP(UniqueIDsOf(*param->mySquad), pTarget, done); });
}

void GameManager::GameModeChange_PvPAIArena(Ptr<ServerData_AIPvPUserState> pTarget, ResultCallback pCallback) {
  const auto param = ArenaAgainst(pTarget, true);
  RequestBattle(param, Format("[GameMan] Start ai pvp with {0}", std::string(pTarget->uniqueID)), pCallback,
                [&](ResultCallback done) { Me()->RequestGamePlay_AIPvP(UniqueIDsOf(*param->mySquad), pTarget, done); });
}

void GameManager::GameModeChange_Event(int nStageIndex, std::string szDungeonTid, Concentrates vConcentrates,
                                       Ptr<UserData> pFriendUser, ResultCallback pCallback) {
  const auto param = WithHelp<GameRuleParameter_EventDungeon>(vConcentrates, pFriendUser);
  // The dungeon's row is looked up here for the battle, while the server gets just the ID and the
  // stage index.
  param->eventDungeonData = GameTable_Event::Instance()->GetEventDungeonData(szDungeonTid);
  param->stageIndex = nStageIndex;
  RequestBattle(param, Format("[GameMan] Start event dungeon {0}", szDungeonTid), pCallback, [&](ResultCallback done) {
    Me()->RequestGamePlay_EventDungeon(szDungeonTid, nStageIndex, pFriendUser, done);
  });
}

void GameManager::GameModeChange_Raid(std::string raidTid, std::string stageTid, bool useTicket,
                                      Ptr<ServerData_PvPSquad> squad, ResultCallback pCallback) {
  const auto param = New<GameRuleParameter_Raid>();
  param->raidTid = raidTid;
  param->stageTid = stageTid;
  param->useTicket = useTicket;
  param->mySquad = squad;
  // The request names only the squad's first character, though the battle gets the whole squad.
  // at(0) throws on an empty list, before a request is marked as pending.
  const int64_t character = squad->characters.at(0)->uniqueID;
  RequestBattle(param, Format("[GameMan] Start raid gameplay {0} - {1}", raidTid, stageTid), pCallback,
                [&](ResultCallback done) { Me()->RequestGamePlay_Raid(raidTid, stageTid, character, done); });
}

void GameManager::GameModeChange_TimeAttack(std::string pTimeAttackTid, eDifficulty::e pChallDifficulty,
                                            std::vector<Ptr<ServerData_Actor_Client>> pSquadData,
                                            ResultCallback pCallback) {
  const auto param = New<GameRuleParameter_TimeAttack>();
  param->timeAttackTid = pTimeAttackTid;
  param->difficulty = pChallDifficulty;
  // Can be moved, unlike the ID and the difficulty, because the request does not send the squad.
  param->squadData = std::move(pSquadData);
  if (const auto row = GameTable_TimeAttack::Instance()->GetTimeAttackData(pTimeAttackTid, pChallDifficulty)) {
    param->stageTid = row->stageTid;
  }
  RequestBattle(param, Format("[GameMan] Start TimeAttack gameplay {0}", pTimeAttackTid), pCallback,
                [&](ResultCallback done) { Me()->RequestGamePlay_TimeAttack(pTimeAttackTid, pChallDifficulty, done); });
}

void GameManager::GameModeChange_IdleMode(std::string pIdleStageTid, ResultCallback pCallback) {
  const auto param = New<GameRuleParameter_IdleMode>();
  param->stageTid = pIdleStageTid;
  RequestBattle(param, Format("[GameMan] Start IdleMode gameplay {0}", pIdleStageTid), pCallback,
                [&](ResultCallback done) { Me()->RequestGamePlay_IdleMode(pIdleStageTid, done); });
}

void GameManager::GameModeChange_ClanBattle(std::string pIdleStageTid, bool useTicket, ResultCallback pCallback) {
  const Ptr<ServerData_ClanBattleCount> tickets = Me()->Challange_Clan()->arenaInfo;
  // Refuses on the client only when a ticket is to be used and the count is exactly 0. Without a
  // count record the server decides. The early return shows a notice and does not call pCallback.
  if (useTicket && tickets && tickets->playCount == 0) {
    return Utils::ShowGlobalNotice("GameErr_NoClanBattleTicket", "금일 클랜전 입장 횟수를 모두 소진하였습니다.");
  }
  const auto param = New<GameRuleParameter_ClanBattleMode>();
  param->stageTid = pIdleStageTid;
  param->useTicket = useTicket;
  RequestBattle(param, Format("[GameMan] Start ClanBattle gameplay {0}", pIdleStageTid), pCallback,
                [&](ResultCallback done) { Me()->Request_ClanBattle(pIdleStageTid, done); });
}
