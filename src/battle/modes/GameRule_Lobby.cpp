#include "battle/modes/GameRule_Lobby.h"

#include "battle/modes/LobbyBGMManager.h"
#include "battle/world/GameManager.h"
#include "engine/input/Input.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/stages/GameTable_Stage.h"
#include "net/NetworkManager.h"
#include "net/calls/RankCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/lobby/badges/RedDotManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/lobby/home/Headline.h"
#include "ui/lobby/menu/PopupButtons.h"
#include "ui/screens/social/UIPopup_SettlementArenaReward.h"
#include "ui/screens/social/UIPopup_SettlementLeagueReward.h"
#include "ui/screens/stage/UIPopup_Sweep.h"
#include "ui/screens/stage/map/UIPopup_StageSelect.h"
#include "ui/screens/stage/ready/UIPopup_CharacterSelect.h"
#include "ui/screens/store/UIPopup_Attendance.h"

DEFINE_COMPONENT(GameRule_Lobby)

using Qv::QvUIManager;

namespace {

/// The server needs a moment after the full hour to close a season.
constexpr int kSeasonClosingMinutes = 3;

/// The player did not ask for these screens, so one that this version lacks is passed over in silence.
template <class T = Qv::UIPopup>
Ref<T> OpenNotice(std::string_view name = T::StaticType().Name()) {
  return Qv::Utils::IsScreenAvailable(name) ? QvUIManager::OpenPopup<T>(name) : nullptr;
}

template <class T>
Ref<T> Reopen(std::string_view name = T::StaticType().Name()) {
  if (!Qv::Utils::IsScreenAvailable(name)) return nullptr;
  return QvUIManager::OpenPopupWithoutEffect(name).template As<T>();
}

Routine UntilClosed(Ref<Qv::UIPopup> popup) {
  while (popup && popup->PopupState() != Qv::UIPopup::ePopupState::eClosed) co_await NextFrame();
}

/// A lesson holds every touch but its own, so a notice that opens over it, or under it, cannot be closed; the lesson
/// would point at what the notice covers. A lesson that the lobby reports begins a frame later, and one lesson may
/// follow another, so the lobby is quiet only after two frames without one.
Routine UntilNoLesson() {
  for (int quietFrames = 0; quietFrames < 2;) {
    co_await NextFrame();
    quietFrames = TutorialManager::IsProgressingSequence() ? 0 : quietFrames + 1;
  }
}

Routine ShowAttendance(Ptr<FullUserData> me) {
  if (!me->GetAttendanceState()) co_return;
  // A lesson that starts with the lobby takes its first frame; the check-in waits for a lobby without one.
  co_await NextFrame();
  if (TutorialManager::IsProgressingSequence()) co_return;
  me->SetAttendanceState(false);
  if (me->AttendanceIndexTid(0, true, false).empty()) co_return;
  const auto boards = OpenNotice<UIPopup_Attendance>();
  if (boards) boards->OpenPopupOnGain(0);
  co_await UntilClosed(boards);
}

Routine ShowArenaSettlement(Ptr<ServerData_ContentArena_Client> arena) {
  if (arena->playRewardVisibled || arena->playRewardedRank < 1) co_return;
  co_await UntilNoLesson();
  arena->playRewardVisibled = true;
  const auto settlement = OpenNotice<UIPopup_SettlementArenaReward>();
  if (settlement) settlement->Init(arena->playRewardedRank);
  co_await UntilClosed(settlement);
}

/// The settlements still to show to the logged-in player. Those kept for another player, or for the same one on
/// another channel, are not theirs to see.
std::vector<Ptr<ServerData_AIRankEndInfo>>& UntoldSeasonsOf(const FullUserData& me) {
  GameRule_Lobby::UntoldSeasons& untold = GameRule_Lobby::untoldSeasons;
  const Ptr<OptionState>& options = OptionManager::State();
  const std::string player = (options ? options->currentChannelID : std::string()) + "/" + me.UniqueID();
  if (untold.player != player) untold = {player, {}};
  return untold.seasons;
}

Routine ShowSeasonSettlement(Ptr<FullUserData> me) {
  co_await UntilNoLesson();
  std::vector<Ptr<ServerData_AIRankEndInfo>>& untold = UntoldSeasonsOf(*me);
  if (untold.empty()) co_return;
  // Taken off the list as it opens, so that it is shown once.
  const Ptr<ServerData_AIRankEndInfo> season = untold.front();
  untold.erase(untold.begin());
  const std::string rankId = season ? std::string(season->rankId) : std::string();
  if (rankId != "AI_PVP_RANK" && rankId != "TIMEATTACK_RANK") co_return;
  const Ptr<RankTierData> tier = GameTable_Rank::Instance()->GetTierData(rankId, std::string(season->tier));
  if (!tier) co_return;

  RandomBoxProcessResult rolled;
  if (tier->seasonReward) GameTable_RandomBox::Instance()->CreateRandomBoxProcessResult(*tier->seasonReward, rolled);
  const auto reward = New<ServerData_CoreData>();
  rolled.ToInsertData(*reward);
  const auto settlement = OpenNotice<UIPopup_SettlementLeagueReward>(
      rankId == "AI_PVP_RANK" ? "UIPopup_SettlementLeagueReward" : "UIPopup_SettlementTimeAttackReward");
  if (settlement) settlement->Init(season, reward);
  co_await UntilClosed(settlement);
}

/// Asks for the seasons that finished since the last check and keeps them, with those that an earlier lobby was left
/// before it showed, until each has been shown.
Routine ShowFinishedSeasons(Ptr<FullUserData> me) {
  const DateTime now = NetworkManager::GetCurrentTime();
  if (GameRule_Lobby::IsSeasonCheckDue(GameRule_Lobby::lastDateTime, now)) {
    GameRule_Lobby::lastDateTime = now.AddMinutes(-kSeasonClosingMinutes);
    using Reply = Ptr<ServerResponse_GetRankSeasonFinished>;
    const auto answer = New<std::optional<Reply>>();
    me->UpdateRankSeasonFinished([answer](Reply reply) { *answer = reply; });
    while (!*answer) co_await NextFrame();
    const Reply reply = **answer;
    if (reply && reply->IsSuccess()) {
      std::vector<Ptr<ServerData_AIRankEndInfo>>& untold = UntoldSeasonsOf(*me);
      untold.insert(untold.end(), reply->ranks.begin(), reply->ranks.end());
    }
  }
  while (!UntoldSeasonsOf(*me).empty()) co_await ShowSeasonSettlement(me);
}

void ReopenStageMap(const GameRuleParameter_Lobby& wanted) {
  if (wanted.showUIPopupParam.find("RAID") != std::string::npos) return;
  const auto& chapters = GameTable_Stage::Instance()->TableData();
  const auto chapter =
      std::ranges::find(chapters, GameTable_Stage::Instance()->FindMainStageTableData(wanted.mainStage));
  const int index = chapter == chapters.end() ? -1 : static_cast<int>(chapter - chapters.begin());
  if (const auto map = Reopen<UIPopup_StageSelect>()) map->Init(index, wanted.difficulty);
}

/// The lesson of arming is recorded ahead of the call that arms, and the next lesson reinforces what it armed: a game
/// that stopped between the two left the piece in the bag, and the lesson of arming is given again.
void ArmAgainIfNothingIsWorn(TutorialManager& tutorial) {
  if (!tutorial.IsCompleteSequence(eTutorialSequence::Character_Equipment)) return;
  if (tutorial.IsCompleteSequence(eTutorialSequence::Character_EquipmentReinforce)) return;
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me) return;
  for (const Ptr<ServerData_Actor_Client>& character : me->CharacterList()) {
    if (!character) continue;
    for (const int64_t piece : character->equipment) {
      if (piece != kNoID) return;
    }
  }
  tutorial.ResetSequenceOnlyOnMemory(eTutorialSequence::Character_Equipment);
  tutorial.ForceResetSequence(eTutorialSequence::Character_Equipment);
}

/// After the second stage the lessons go on in the lobby itself.
void HandOverToLevelUpLesson() {
  const Ref<TutorialManager> tutorial = TutorialManager::Instance();
  if (tutorial->IsCompleteSequence(eTutorialSequence::Character_LevelUp)) return;
  if (!tutorial->IsCompleteSequence(eTutorialSequence::Main3)) return;
  ArmAgainIfNothingIsWorn(*tutorial);
  QvUIManager::CloseAllPopup();
  TutorialManager::AddCondition(eTutorialCondition::Exit_Stage_1_2, TutorialManager::eTutorialConditionCategory::Lobby);
  GameRule::ReportMilestone("tutorial_4");
}

void ReopenStageEntry(const GameRuleParameter_Lobby& wanted) {
  const auto entry = Reopen<UIPopup_CharacterSelect>();
  if (!entry) return;
  const Ptr<SubStageTableData> stage = GameTable_Stage::Instance()->FindSubStageTableData(
      wanted.mainStage, wanted.subStage, wanted.difficulty, wanted.isNuclear);
  const auto start = [wanted](bool started, std::vector<std::string> concentrates, Ptr<UserData> striker) {
    if (!started) return;
    GameManager::Instance()->GameModeChange_Scenario(wanted.mainStage, wanted.subStage, wanted.difficulty,
                                                     wanted.isNuclear, std::move(concentrates), striker);
  };
  const auto sweep = [stage] {
    if (!stage) return;
    const auto sweeper = Qv::Utils::OpenScreen<UIPopup_Sweep>();
    // Rows count their rounds from 1, and the sweep screen from 0.
    if (sweeper)
      sweeper->Init(stage, stage->parentMainStage, stage->roundIndex - 1, stage->scenarioDifficulty, nullptr);
  };
  entry->SetStageData(stage, eGameRuleType::Scenario, start, sweep);
}

void ReopenScreens(const GameRuleParameter_Lobby& wanted) {
  if (wanted.showStagesFirst) ReopenStageMap(wanted);
  HandOverToLevelUpLesson();
  if (wanted.showStageInfo) ReopenStageEntry(wanted);
  if (wanted.showUIPopup.empty()) return;
  if (const auto popup = Reopen<UIPopupEventer>(wanted.showUIPopup)) popup->SetUICommand(wanted.showUIPopupParam);
}

}  // namespace

bool GameRule_Lobby::IsSeasonCheckDue(DateTime last, DateTime now) {
  const DateTime reference = now.AddMinutes(-kSeasonClosingMinutes);
  return last.Date() != reference.Date() || last.Hour() != reference.Hour();
}

void GameRule_Lobby::OpenCloseNotice() {
  // The top bar's menu lies over the lobby, and the key folds it before it offers to quit.
  if (const auto bar = UIFeature_GlobalHeadline::Instanced(); bar && bar->HeadlineMenu()->FoldByBackKey()) return;
  const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>();
  if (!notice) return;
  const auto quit = [] { Qv::QvFramework::Instanced()->GameShutdown(); };
  notice->Set("UI_Popup_Text_Game_Exit", "Cmn_Yes_Btn", "Cmn_Cancel_Btn", quit, nullptr);
}

void GameRule_Lobby::OnInit(Ptr<GameRuleParameter> pParam, Callback<float> pOnProc, Callback<bool> pOnComplete) {
  _isProgressTutorial = false;
  // One finger at a time in the menus, so that two buttons cannot be pressed together.
  Input::SetMultiTouchEnabled(false);
  StartRoutine(OnInit_Internal(std::move(pParam), std::move(pOnProc), std::move(pOnComplete)));
}

Routine GameRule_Lobby::LobbyStart_CheckTutorial() {
  _isProgressTutorial = false;
  TutorialManager::Instance()->CheckAndPlayStartingTutorialForLobby();
  if (!TutorialManager::Instance()->CheckAndStartLobbyTutorialExistanceByLevelUp()) co_return;
  co_await NextFrame();
  _isProgressTutorial = true;
}

Routine GameRule_Lobby::OnInit_Internal(Ptr<GameRuleParameter> pParam, Callback<float> pOnProc,
                                        Callback<bool> pOnComplete) {
  pOnProc(0);
  co_await NextFrame();
  LobbyBGMManager::Instance()->SetChangable(true);
  LobbyBGMManager::Instance()->PlayBGM(eLobbyBGMType::Main);
  RedDotManager::Instance()->Refresh(eRedDotRefreshType::Lobby);
  co_await LobbyStart_CheckTutorial();
  if (_isProgressTutorial) {
    QvUIManager::RegistOnCloseBtnClicked(&OpenCloseNotice);
    Qv::QvDebug::PrintLog(Qv::eMessageType::Warning, "[GameUILobby] Tutorial progressing now.");
    co_return;
  }

  if (const Ptr<FullUserData> me = UserDataManager::MyUserData()) {
    co_await ShowAttendance(me);
    co_await ShowArenaSettlement(me->Challange_Arena());
    co_await ShowFinishedSeasons(me);
  }
  const auto* wanted = dynamic_cast<const GameRuleParameter_Lobby*>(pParam.Get());
  if (wanted && QvUIManager::OpenedPopupCount() == 0) ReopenScreens(*wanted);

  QvUIManager::RegistOnCloseBtnClicked(nullptr);
  pOnProc(1);
  co_await NextFrame();
  pOnComplete(true);
  co_await NextFrame();
  QvUIManager::RegistOnCloseBtnClicked(&OpenCloseNotice);
}
