/*
 * Runs an idle battle from its stage id to the way back to the lobby, on top of the shared flow of
 * GameRule_InGame. The stage found from the rule's parameter serves the validity check, the result
 * screens and the lobby's episode. A win sends its result to the server, and once that is accepted
 * its coupons and items go into totals that the rule manager holds, so they outlast this rule. The
 * ways out lead through CallToLobby, with the idle screen or a store chosen by the player.
 */
#include "battle/modes/GameRule_IdleMode.h"

#include "battle/modes/RuleManager.h"
#include "battle/modes/StageResultSteps.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Victory.h"

using namespace Qv;

DEFINE_COMPONENT(GameRule_IdleMode)

namespace {

/// The idle battles' screen, which every way out reopens.
constexpr const char* kIdleScreen = "UIPopup_Challenge_Idle";

}  // namespace

Ptr<SubStageTableData> GameRule_IdleMode::GetSubStageData() const {
  return Param() ? GameTable_Stage::Instance()->FindIdleMode(Param()->stageTid) : nullptr;
}

// A missing parameter is passed on as an empty id, which CheckStageTid logs and refuses. OnInit
// then gives up the preparation and goes back through ChangeToLobby.
bool GameRule_IdleMode::CheckValid() const {
  return CheckStageTid("[IdleModeRule]", Param() ? Param()->stageTid : std::string());
}

void GameRule_IdleMode::ChangeToLobby(bool bShowLinkedUI) { CallToLobby(LobbyOpening(kIdleScreen, bShowLinkedUI)); }

// Lines the squad up diagonally, with index 1 on the level's start itself. From a start of (0, 0,
// 0), index 0 gives (-1, 0, 2.5), index 1 (0, 0, 0) and index 2 (1, 0, -2.5).
Vector3 GameRule_IdleMode::StartPosition(Vector3 start, int index) {
  const float place = static_cast<float>(index);
  return {start.x - IDLEMODE_PLAY_STARTPOS_X_CORRECTION + place * IDLEMODE_PLAY_STARTPOS_X_CORRECTION, start.y,
          start.z + IDLEMODE_PLAY_STARTPOS_Z_CORRECTION - place * IDLEMODE_PLAY_STARTPOS_Z_CORRECTION};
}

void GameRule_IdleMode::PostInit() { _myActors = PlaceSquad(&StartPosition); }

void GameRule_IdleMode::AddToTotals(IdleGetRewardState& totals, const SubStageTableData& stage,
                                    const ServerResponse_PlayResult& reply) {
  ++totals.m_playCount;
  totals.m_couponCount += stage.vauleInt;
  for (const auto& item : reply.resultItem) {
    if (!item) continue;
    const auto same = std::ranges::find_if(totals.m_resultReward,
                                           [&](const auto& held) { return held && held->itemTid == item->itemTid; });
    if (same != totals.m_resultReward.end()) {
      (*same)->stackCount += item->stackCount;
    } else {
      // A copy is held because later battles raise its stackCount, which must not reach into the
      // reply.
      totals.m_resultReward.push_back(item->Copy());
    }
  }
}

Routine GameRule_IdleMode::ScenarioGame_Victory_Internal(std::vector<bool> vAliveState, ContinueCallback pCallback) {
  const Ptr<GameRuleParameter_IdleMode> param = Param();
  statistics_AliveCharCount += static_cast<int>(std::ranges::count(vAliveState, true));
  const Ptr<SubStageTableData> stage = GetSubStageData();
  co_await StageResultSteps::Victory(
      "UIPopup_GameResult_Victory_IdleMode", StageResultSteps::CurrentSquad(), eStageType::Idle, stage,
      {this,
       [this, param, vAliveState](StageResultSteps::ReplyHandler onReply) {
         UserDataManager::MyUserData()->RequestGameResult_IdleMode(this, param->stageTid, statistics_RuleRunningTime,
                                                                   vAliveState, param->difficulty, onReply);
       }},
      [stage](const Ptr<StageResultSteps::Progress>& progress) {
        // Only a result that the server accepted counts towards the run.
        const Ref<RuleManager> rules = RuleManager::Instanced();
        const Ptr<ServerResponse_PlayResult>& reply = progress->reply;
        if (rules && rules->IdleRewardState() && stage && reply && reply->Code() == eServerResult::OK_Success) {
          AddToTotals(*rules->IdleRewardState(), *stage, *reply);
        }
      },
      pCallback);
}

Routine GameRule_IdleMode::ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) {
  // The idle defeat screen's continue starts the stage again, so it is offered every time.
  const bool continueEnabled = !GameContinued();
  // FirstDefeatContinues sets this flag to refuse the next offer; clearing it here keeps the next
  // one open.
  SetGameContinued(false);
  co_await StageResultSteps::Defeat(this, continueEnabled, eStageType::Idle, GetSubStageData(), pCallback);
}

void GameRule_IdleMode::DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) {
  if (eState >= eGameContinueState::Max) return;
  const Ptr<GameRuleParameter_Lobby> lobby = StageLobbyOpening(kIdleScreen);
  // Has to come after the idle screen is set, since a chosen store replaces it as the popup while
  // the episode stays.
  OpenStoreIfChosen(*lobby, eParam);
  CallToLobby(lobby);
}
