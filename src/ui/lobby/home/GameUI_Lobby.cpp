/*
 * Runs the home screen around the data of the current user. Each time it is enabled it queues the
 * lessons that are due, shows or hides the main quest and writes the progress text, which is also
 * rewritten on a change of language until the screen is disabled. Button events and the friend
 * list are handled once, on awaking. The ranks are not part of this: they are fetched when asked
 * for, by a routine that waits for the arena's answer before it turns to the league.
 */
#include "ui/lobby/home/GameUI_Lobby.h"

#include "battle/modes/GameRule.h"
#include "engine/ui/UI.h"
#include "game/Shortcuts.h"
#include "game/content/missions/GameTable_Mission.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/lobby/menu/PopupButtons.h"
#include "ui/screens/stage/UIPopup_Quest_OutGame.h"
#include "ui/widgets/Drawing.h"

DEFINE_COMPONENT(GameUI_Lobby)

using namespace Drawing;

void GameUI_Lobby::Describe(Fields& f) {
  FIELDS(f, m_stageText);
  // These may be absent, so the code reaches them only through the `Safe` helpers. `m_stageText`
  // is written directly and has to be there.
  OPTIONAL_FIELDS(f, _btn_Subscribe, _mission, _btn_RewardVideo, m_text_pvpRank, m_text_LeagueRank, _questScenario);
  METHODS(f, SetUserArenaRanks, SetArenaRank);
}

void GameUI_Lobby::OnAwake() {
  Qv::UIUtils::SafeAddClickEvent(_btn_Subscribe, {this, &GameUI_Lobby::OnClickSubscribe});
  Qv::UIUtils::SafeAddClickEvent(_mission, {this, &GameUI_Lobby::OnClickMission});
  if (const Ptr<FullUserData> me = UserDataManager::MyUserData()) me->UpdateFriendList();
}

void GameUI_Lobby::OnStart() {
  if (!UserDataManager::MyUserData()) return;
  SafeActive(_btn_RewardVideo, GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_AD_REWARD_PLAY_ENABLE) != 0);
}

void GameUI_Lobby::OnEnable() {
  // Leaving here also keeps `StageSearch` off the language event. It dereferences the user without
  // a check, so it must not be called before there is one.
  if (!UserDataManager::MyUserData()) return;
  StartLessons();
  InitMyQuest();
  StageSearch();
  // The progress is a text made here, which a change of language does not reach by itself.
  Qv::QvLocaleTable::onLanguageChanged.AddUnique(this, &GameUI_Lobby::StageSearch);
}

void GameUI_Lobby::OnDisable() { Qv::QvLocaleTable::onLanguageChanged.RemoveAll(this); }

namespace {

/// The stage to which the map's lesson leads, which the variable counts from 1.
bool IsSecondStageOpen() {
  // The lookup counts from 0, so a variable of 2 asks for index 1.
  const int index = GameTable_EnvVars::GetVarInt(eGameEnvVar::TUTORIAL_FORCE_PLAY_STAGE) - 1;
  return UserDataManager::MyUserData()->GetScenarioStagePlayable(eDifficulty::Normal, index);
}

}  // namespace

void GameUI_Lobby::StartLessons() {
  constexpr auto kLobby = TutorialManager::eTutorialConditionCategory::Lobby;
  const Ref<TutorialManager> tutorial = TutorialManager::Instance();
  const auto done = [tutorial](eTutorialSequence::e sequence) { return tutorial->IsCompleteSequence(sequence); };
  if (done(eTutorialSequence::NicknameChange)) TutorialManager::RepeatLessonsWhoseCallWasLost();

  if (done(eTutorialSequence::Main) && done(eTutorialSequence::Main2) && !done(eTutorialSequence::Main3)) {
    // The way to the second stage would end at a locked one for a newcomer who lost the first: back to that instead.
    TutorialManager::AddCondition(
        IsSecondStageOpen() ? eTutorialCondition::Exit_Team_Done : eTutorialCondition::Stage_Select_After_Clear_1_1,
        kLobby);
  }
  // The last lesson of the detail screen only leads back here: a game that left before it ends it by coming back.
  if (done(eTutorialSequence::Character_LevelUp) && !done(eTutorialSequence::Basic_Tutorial_End) &&
      !TutorialManager::IsProgressingSequence()) {
    // Not done while a lesson is in progress, so that one being played is not cut short.
    tutorial->ForceCompleteSequence(eTutorialSequence::Basic_Tutorial_End);
  }
  if (done(eTutorialSequence::Character_LevelUp) && !done(eTutorialSequence::QuestGuide)) {
    GameRule::ReportMilestone("tutorial_5");
    TutorialManager::AddCondition(eTutorialCondition::QuestGuide_Touch_Icon, kLobby);
  }
  // Comes last, so that the conditions added above are in place when the lessons are checked.
  tutorial->CheckAndStartLobbyTutorialExistanceByLevelUp();
}

// `questNum` counts from 1: with 20 quests in the table, number 20 gives 19 and shows, while 21
// gives 20 and hides the entry. Without a current quest the first one is assumed.
void GameUI_Lobby::InitMyQuest() {
  const auto quest = UserDataManager::MyUserData()->GetMissionAndQuest_MainQuest();
  const int episode = quest ? quest->questNum - 1 : 0;
  SafeActive(_questScenario, episode < GameTable_Mission::Instance()->QuestDataCount());
}

// Goes from the hardest difficulty down and through each from its last stage back, so the first
// clear found is the answer. Stages cleared on an easier difficulty do not count once a harder one
// has a clear.
std::string GameUI_Lobby::LastProgressText(const FullUserData& me) {
  const StageList& stages = GameTable_Stage::Instance()->SerializedStages();
  for (const eDifficulty::e difficulty : {eDifficulty::Hell, eDifficulty::Hard, eDifficulty::Normal}) {
    // The difficulty is also the index into the player's list, which may be shorter than the list
    // of difficulties.
    if (difficulty >= std::ssize(me.ScenarioAccessable())) continue;
    const Bytes& ranks = me.ScenarioAccessable()[difficulty];
    // The smaller size keeps `i` valid for both lists. The test lowers `i` before the body runs: a
    // size of 5 visits 4 down to 0, and a size of 0 visits nothing, although the type is unsigned.
    for (size_t i = std::min(ranks.size(), stages.size()); i-- > 0;) {
      if (!eGameClearRank::IsCleared(eGameClearRank::ParseByte(ranks[i]))) continue;
      // The main stage counts from 0 and the round is printed as it is: `parentMainStage` 1 with
      // `roundIndex` 5 gives "2-5".
      return Format("{0} {1}-{2}", Localised(eDifficulty::GetLocalstring(difficulty)), stages[i]->parentMainStage + 1,
                    stages[i]->roundIndex);
    }
  }
  return Localised("UI_NoneProgress");
}

void GameUI_Lobby::StageSearch() { m_stageText->SetText(LastProgressText(*UserDataManager::MyUserData())); }

void GameUI_Lobby::OnClickMission() {
  if (const auto missions = Qv::Utils::OpenScreen<UIPopup_Quest_OutGame>()) {
    missions->SetTab(UIPopup_Quest_OutGame::eMissionTag::Daily);
  }
}

void GameUI_Lobby::OnClickSubscribe() { UIButton_Subscribe::OpenOverview(); }

void GameUI_Lobby::SetUserArenaRanks() {
  if (Object()->IsActiveInHierarchy()) SetArenaRank();
}

void GameUI_Lobby::SetArenaRank() { m_setArenaRankCor = StartRoutine(UpdateRank()); }

Routine GameUI_Lobby::UpdateRank() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // The callback holds the flag too, so it can still write to it if the answer comes after this
  // routine has gone.
  const auto waiting = New<bool>(true);
  me->RequestPVPTotalRankInfo([waiting] { *waiting = false; });
  while (*waiting) co_await EndOfFrame();
  SafeSetText(m_text_pvpRank, me->Challange_Arena()->GetMyRankText());

  const Ptr<ServerData_ContentAIArena_Client> league = me->Challange_AIArena();
  // The league is asked only when its record is missing or has a negative score; otherwise the
  // record at hand is used.
  if (!league->myRecord || league->myRecord->score < 0) {
    *waiting = true;
    // The flag is raised again before the request, so even an immediate answer is not lost. The
    // result is ignored, as the record itself decides what follows.
    me->RequestAIPvpMyRank([waiting](eServerResult::e) { *waiting = false; });
    while (*waiting) co_await EndOfFrame();
  }
  // Still no record: the league text stays as it was. A record whose score fits no tier shows the
  // "no ranking" text instead.
  if (!league->myRecord) co_return;
  const Ptr<RankTierData> tier = GameTable_Rank::Instance()->GetTierData("AI_PVP_RANK", league->myRecord->score);
  SafeSetText(m_text_LeagueRank, Localised(tier ? tier->tierName : "PVP_Text_No_Ranking"));
}
