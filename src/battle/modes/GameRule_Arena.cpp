/*
 * Runs the matches of one player's squad against another's, as an arena or a league match
 * depending on isAIpvp in the parameter. PostInit() collects the player's characters, builds the
 * opponents from the server's record and then works on these two lists, so its order matters. A
 * match that outlasts its limit ends as a draw. The routines for the end send the result first,
 * wait for the reply, show a screen with the figures from it and pass the player's choice on to
 * the callback. The ways back to the lobby go through SetLobbyParam(), which names the popup to
 * open there.
 */
#include "battle/modes/GameRule_Arena.h"

#include <limits>

#include "base/Format.h"
#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/GameActor_ENPC.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/actors/skills/GameActorSkillInfo.h"
#include "battle/modes/RuleManager.h"
#include "battle/modes/StageResultSteps.h"
#include "battle/world/GameLevel.h"
#include "battle/world/GameLevelGVar.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/control/GameController.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_DeckBuffList.h"
#include "game/definitions/skills/SkillTableData.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "player/records/MoneyRecords.h"
#include "player/records/RankingRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "player/records/ServerData_UserFull.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Defeat.h"

using namespace Qv;

DEFINE_COMPONENT(GameRule_Arena)

namespace {

constexpr int kPairedSlots = 3;

// Goes through RuleManager because the rule set that asks has no link to its rule. Without a
// running rule the answer is null, which the caller has to check.
Ptr<GameRuleParameter_Arena> RunningParam() {
  const Ref<GameRule> running = RuleManager::RunningRule();
  return running ? running->RuleParam().As<GameRuleParameter_Arena>() : nullptr;
}

// False for an arena match, but also while no arena parameter is in use.
bool RunningLeague() {
  const Ptr<GameRuleParameter_Arena> param = RunningParam();
  return param && param->isAIpvp;
}

// Index fills the place in the format, which gives each slot a variable of its own. A level
// without that variable is passed over.
void SetActorVariable(const Ptr<GameLevel>& level, const char* format, size_t index, Ref<GameActor> actor) {
  const Ptr<GameLevelGVar> variable = level ? level->FindGVar(Format(format, index)) : nullptr;
  if (variable) variable->SetActor(actor);
}

}  // namespace

// In an arena match the player cannot swap characters; only a league match allows it.
bool GameRule_Arena::GameRuleSet_Arena::SwapPCActorEnabled() const { return RunningLeague(); }

bool GameRule_Arena::GameRuleSet_Arena::ShowSkillDirection() const { return RunningLeague(); }

// Reads the parameter of this very rule, unlike RunningLeague(), so the answer does not depend on
// which rule RuleManager holds.
bool GameRule_Arena::IsLeague() const { return Param() && Param()->isAIpvp; }

eStageBuffType::e GameRule_Arena::GetStageBuffType() const {
  // GameRule::OnGameEnd goes by this value: ARENA turns the camera to the top view, LEAGUE zooms
  // in.
  return IsLeague() ? eStageBuffType::LEAGUE : eStageBuffType::ARENA;
}

Ptr<UserSquadState> GameRule_Arena::GetUserSquad() const { return Param() ? Param()->mySquad : nullptr; }

std::string GameRule_Arena::GetBaseSceneName() const { return IsLeague() ? "D_InGame_League" : "D_InGame_Arena"; }

Ptr<SubStageTableData> GameRule_Arena::GetSubStageData() const {
  return GameTable_Stage::Instance()->GetPvPStageData(IsLeague());
}

bool GameRule_Arena::UsingAutoSwap() const { return IsLeague(); }

// BuildOpponents() and the victory routine use opponent and mySquad without a check, so this has
// to hold before the match starts.
bool GameRule_Arena::CheckValid() const { return Param() && Param()->opponent && Param()->mySquad; }

// Lobby

Ptr<GameRuleParameter_Lobby> GameRule_Arena::SetLobbyParam(Ptr<GameRuleParameter_Lobby> param) const {
  if (!param) param = New<GameRuleParameter_Lobby>();
  SetLobbyParam(*param);
  return param;
}

void GameRule_Arena::SetLobbyParam(GameRuleParameter_Lobby& param) const {
  // A popup that is already named stays, so the same record can pass through here more than once.
  if (!param.showUIPopup.empty()) return;
  param.showUIPopup = RunningLeague() ? GameConstants::UIPOPUP_PVPLOBBY_LEAGUE : GameConstants::UIPOPUP_PVPLOBBY_ARENA;
}

void GameRule_Arena::CallToLobby(Ptr<GameRuleParameter_Lobby> pParam) {
  GameRule_InGame::CallToLobby(SetLobbyParam(std::move(pParam)));
}

void GameRule_Arena::ChangeToLobby(bool bShowLinkedUI) {
  const auto lobby = New<GameRuleParameter_Lobby>();
  if (bShowLinkedUI) SetLobbyParam(*lobby);
  CallToLobby(lobby);
}

void GameRule_Arena::DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) {
  const auto lobby = New<GameRuleParameter_Lobby>();
  // Names the popup before the store choice is applied. CallToLobby() runs SetLobbyParam() once
  // more, which leaves a named popup alone.
  SetLobbyParam(*lobby);
  if (eState == eGameContinueState::ToLobbyDefault) OpenStoreIfChosen(*lobby, eParam);
  CallToLobby(lobby);
}

// Only a league match is reported as lost; in an arena match nothing is sent. The call does not
// wait for the reply, which is merely logged.
void GameRule_Arena::GiveUp() {
  if (!RunningLeague()) return;
  QvDebug::PrintLog(eMessageType::None, "ai pvp give up.");
  UserDataManager::MyUserData()->RequestGameResult_AIPvP(
      this, eInGameResult::lose, false, [](const Ptr<ServerResponse_PlayResult>&) {
        QvDebug::PrintLog(eMessageType::None, "ai pvp give up result updated.");
      });
}

// The fighters

void GameRule_Arena::SetSkillCooltime(GameActor& actor) {
  const GameActor::SkillSlots& skills = actor.Skills_Active();
  const float activeRatio = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_PVP_COOLTIMERATIO_ACTIVE);
  const float ultimateRatio = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_PVP_COOLTIMERATIO_ULTIMATE);
  for (size_t k = 0; k < skills.size(); ++k) {
    const Ptr<GameActorSkillInfo>& skill = skills[k];
    if (!skill || !skill->tableData) continue;
    const Ptr<SkillValueData> value = actor.GetSkillValue(skill->tableData);
    if (!value) continue;
    // The last slot counts as the ultimate: with four slots, k = 3 takes ultimateRatio and 0 to 2
    // take activeRatio. An empty slot still counts towards the size, so it does not shift this.
    const float ratio = k + 1 == skills.size() ? ultimateRatio : activeRatio;
    // A cooldown of 20 with a ratio of 0.5 becomes 10.
    skill->SetNewCoolTime(value->coolTime * ratio);
  }
}

void GameRule_Arena::PostInit() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const Ptr<ServerData_UserFull> user = me ? me->LastUserData() : nullptr;
  myName = user ? std::string(user->nickName) : std::string();

  const Ptr<GameLevel> level = ObjectManager::Instance()->CreatedLevel();
  const auto& squad = GameController::Sets().SquadList();
  for (size_t i = 0; i < squad.size(); ++i) {
    const Ref<GameActor_PC> character = squad[i] ? squad[i]->pcActor : nullptr;
    if (!character) continue;
    SetSkillCooltime(*character);
    // Variables go by squad slot, while _myActors has no gaps. If slot 1 is empty, the character
    // in slot 2 gets variable 2 but place 1 in the list.
    SetActorVariable(level, GameConstants::GVAR_DEF_ACTOR_PVP_MYACTOR, i, character);
    _myActors.push_back(character);
  }

  BuildOpponents();
  // Runs after the whole team is built, so a start condition that looks at team mates can find
  // them all.
  for (const Ref<GameActor> opponent : _opponents) {
    opponent->CheckLimitConditionToRegist(nullptr, nullptr, eTriggerType::OnStart, 0, nullptr);
  }
  ApplyOpponentLeaderSkill();
  if (IsLeague()) return;

  QvUIManager::OpenPopup("UIPopup_PvPReadyEvent");
  // Pairs by place in the lists and stops at the shorter side: three characters against two
  // opponents make two pairs, and the third gets no target here.
  for (size_t i = 0; i < kPairedSlots && i < _myActors.size() && i < _opponents.size(); ++i) {
    _myActors[i]->SetLastFocusTarget(_opponents[i]);
    _opponents[i]->SetLastFocusTarget(_myActors[i]);
  }
}

void GameRule_Arena::BuildOpponents() {
  const Ptr<ServerData_PvPTeamState> opponent = Param()->opponent;
  opponentName = std::string(opponent->nickname);
  const Ptr<ServerData_PvPSquad> squad = opponent->squard;
  // The name is already set by now, so a record without a squad gives a named opponent with no
  // fighters.
  if (!squad) return;
  const Ptr<GameLevel> level = ObjectManager::Instance()->CreatedLevel();
  for (size_t i = 0; i < squad->characters.size(); ++i) {
    const Ptr<ServerData_Actor>& record = squad->characters[i];
    // A slot without a character id is an empty one. It keeps its index, so the level variables of
    // the later slots do not move.
    if (!record || std::string(record->charTid).empty()) continue;
    const auto client = New<ServerData_Actor_Client>();
    client->RefreshAllData(squad.Get(), record);
    const Ref<GameActor_ENPC> enemy = CreateEnemyActor(client, {0, 0, 0}, {0, 0, 0});
    if (!enemy) continue;
    SetSkillCooltime(*enemy);
    SetActorVariable(level, GameConstants::GVAR_DEF_ACTOR_PVP_OPPONENTACTOR, i, enemy);
    _opponents.push_back(enemy);
  }
}

void GameRule_Arena::ApplyOpponentLeaderSkill() {
  if (_opponents.empty()) return;
  const Ptr<LeaderSkillData> skill =
      GameTable_DeckBuffList::Instance()->CheckCondition(eGameRuleType::Arena, _opponents);
  if (!skill) return;
  // The longest time a float can hold, so the effect does not run out during a match.
  constexpr float kForever = std::numeric_limits<float>::max();
  constexpr float kNoTick = -1;
  for (const Ptr<AbilParamData>& ability : skill->GetAbilParam()) {
    if (!ability || ability->abilParam == eAbilParameter::Max) continue;
    for (const Ref<GameActor> member : _opponents) {
      // The first opponent in the list counts as the caster for the whole team, itself included.
      // CreateAbilParam() is called anew for each member.
      member->ActorDatas()->ApplyAbilParam(_opponents[0], GameConstants::GAME_SKILL_LEADERSKILLNAME, eBuffType::Max,
                                           true, nullptr, ability->CreateAbilParam(true), kForever, kNoTick, false);
    }
  }
}

void GameRule_Arena::PostUpdate(const Callback<eInGameResult::e>& pOnChangeResult) {
  // Compares with all game time since Init, not with statistics_RuleRunningTime, so seconds in
  // which the AI was off count as well. At exactly the limit the match still goes on.
  if (RuleRunningTime() > static_cast<float>(GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_PVP_LIMIT_TIME))) {
    pOnChangeResult(eInGameResult::draw);
  }
}

// The results

void GameRule_Arena::SendResult(eInGameResult::e result, Callback<Ptr<ServerResponse_PlayResult>> onReply) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (IsLeague()) {
    me->RequestGameResult_AIPvP(this, result, false, std::move(onReply));
  } else {
    me->RequestGameResult_PvP(this, result, false, std::move(onReply));
  }
}

// Has a meaning only once the reply has come, which is why the routines call it after their wait.
// A score of 1180 after 1200 gives -20; without a league record the change is 0.
int GameRule_Arena::ScoreChange() const {
  const Ptr<ServerData_ContentAIArena_Client> league = UserDataManager::MyUserData()->Challange_AIArena();
  const Ptr<ServerData_AIRankInfo> record = league ? league->myRecord : nullptr;
  return record ? record->score - record->prevScore : 0;
}

int GameRule_Arena::PvPPoints(const Ptr<ServerResponse_PlayResult>& reply) {
  // A failed request or a reply without money shows as 0 points instead of stopping the result
  // screen.
  if (!reply || !reply->resultMoney) return 0;
  return static_cast<int>(reply->resultMoney->GetState(eMoneyType::TOKEN_PVP));
}

Routine GameRule_Arena::ScenarioGame_Victory_Internal(std::vector<bool> vAliveState, ContinueCallback pCallback) {
  const bool league = IsLeague();
  // The waiting and the screen are left to StageResultSteps; this rule supplies only the request,
  // which calls onReply when the server has answered. The squad's actors are copied into a list of
  // their own.
  co_await StageResultSteps::Victory(
      league ? "UIPopup_GameResult_Victory_League" : "UIPopup_GameResult_Victory_Arena",
      {Param()->mySquad->actors.begin(), Param()->mySquad->actors.end()},
      league ? eStageType::League : eStageType::Arena, nullptr,
      {this, [this](StageResultSteps::ReplyHandler onReply) { SendResult(eInGameResult::win, onReply); }}, nullptr,
      pCallback);
}

Routine GameRule_Arena::ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) {
  // Lives behind a Ptr that the reply handler shares, so the reply has a place to go that is not a
  // local of this routine.
  const auto progress = New<StageResultSteps::Progress>();
  SendResult(eInGameResult::lose, progress->ReplyHandler(progress));
  while (!progress->hasReply) co_await NextFrame();

  // Empty until the player picks something, which is what the second wait looks for.
  const auto choice = New<std::optional<eGameContinueParam::e>>();
  const auto onChoice = [choice](eGameContinueState::e, eGameContinueParam::e chosen) { *choice = chosen; };
  const auto screen = QvUIManager::OpenPopup<UIPopup_GameResult_Defeat>("UIPopup_GameResult_Defeat_PVP");
  const int points = PvPPoints(progress->reply);
  if (IsLeague()) {
    // The league screen also shows the change in score, the arena screen only the points.
    screen->Init(ScoreChange(), points, false, onChoice);
  } else {
    screen->Init(points, false, onChoice);
  }
  while (!*choice) co_await NextFrame();
  // The first star goes through the Ptr, the second through the optional, which the wait above has
  // made sure is filled. The first argument is false whatever was picked.
  pCallback(false, **choice);
}

Routine GameRule_Arena::ScenarioGame_Draw(ContinueCallback pCallback) {
  // A draw can come with fighters on both sides still standing, so they are stopped before the
  // wait for the server. It also halts statistics_RuleRunningTime, which counts only while the AI
  // is on.
  GameController::Sets().SetAIEnabled(false);
  const auto progress = New<StageResultSteps::Progress>();
  SendResult(eInGameResult::draw, progress->ReplyHandler(progress));
  while (!progress->hasReply) co_await NextFrame();

  const auto choice = New<std::optional<eGameContinueState::e>>();
  // Keeps the state and drops the parameter, the reverse of the defeat routine, because this
  // callback takes only a state.
  const auto onChoice = [choice](eGameContinueState::e chosen, eGameContinueParam::e) { *choice = chosen; };
  const auto screen = QvUIManager::OpenPopup<UIPopup_GameResult_Draw>("UIPopup_GameResult_Draw");
  const int points = PvPPoints(progress->reply);
  if (IsLeague()) {
    screen->Init(ScoreChange(), points, onChoice);
  } else {
    screen->Init(points, onChoice);
  }
  while (!*choice) co_await NextFrame();
  pCallback(**choice);
}
