/*
 * Shows up to two unfinished goals of a main quest episode, or the panel for claiming its reward
 * once none is left. InitMyQuest works out the current episode and QuestStateRefresh fills the
 * lines, whose number decides in CheckQuest which panel is seen. A claim goes to the server, and a
 * successful reply leads back into QuestStateRefresh. _lastEpisodeGroup links the two, as the
 * claim is made for the episode drawn last. Folding is separate and moves the slider between two
 * positions.
 */
#include "ui/widgets/quests/UIFeature_MyQusetState.h"

#include "base/Log.h"
#include "framework/core/time/TimeUtils.h"
#include "game/Shortcuts.h"
#include "game/content/missions/GameTable_Mission.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/quests/UIList_QusetState.h"

using namespace Drawing;

namespace {

// SetQusetElement fetches its widget with at(), so m_uIList_Quest_State needs at least this many
// entries.
constexpr int kMostLines = 2;

int CurrentEpisode() {
  const auto record = UserDataManager::MyUserData()->GetMissionAndQuest_MainQuest();
  // Turns questNum into an index from 0: 3 gives 2, while 1, 0 and a missing record give 0.
  return record ? std::max(record->questNum - 1, 0) : 0;
}

Ptr<ServerData_MissionData_RewardTypeINT> FindEntry(const FullUserData::StepMissions& entries,
                                                    std::string_view mission) {
  for (const auto& entry : entries) {
    if (entry->aid == mission) return entry;
  }
  return nullptr;
}

}  // namespace

DEFINE_COMPONENT(UIFeature_MyQusetState)

void UIFeature_MyQusetState::Describe(Fields& f) {
  FIELDS(f, m_uIList_Quest_State, m_panel_QuestComplete, m_text_Complete, m_btn_ReceiveReward, m_slider);
  OPTIONAL_FIELDS(f, m_panel_QuestState, m_btn_Fold, m_btn_Curve, m_unfoldPos, m_foldPos, m_speed, m_arrow);
}

void UIFeature_MyQusetState::OnWake() {
  m_btn_ReceiveReward->onClick.Add(this, &UIFeature_MyQusetState::OnClickReceiveBtn);
  Qv::UIUtils::SafeAddClickEvent(m_btn_Fold, {this, &UIFeature_MyQusetState::SetButtonFold});
}

void UIFeature_MyQusetState::OnEnable() {
  // On the loading screen the host calls InitMyQuest itself, so nothing is drawn from here.
  if (m_isLoading || !m_btn_Fold || !UserDataManager::MyUserData()) return;
  // A slide ends where it is when a screen covers the lobby.
  m_slider->SetAnchoredPosition(m_isFold ? m_foldPos : m_unfoldPos);
  // Slide turns the arrow before it moves anything, so after a broken slide the arrow has to be
  // set back along with the slider.
  TurnArrow(m_isFold);
  InitMyQuest();
  // The goals are texts made here, which a change of language does not reach by itself.
  Qv::QvLocaleTable::onLanguageChanged.AddUnique(this, &UIFeature_MyQusetState::InitMyQuest);
}

void UIFeature_MyQusetState::OnDisable() { Qv::QvLocaleTable::onLanguageChanged.RemoveAll(this); }

void UIFeature_MyQusetState::InitMyQuest() {
  if (!m_panel_QuestState) {
    Log::Warning("#로그 [UIPopup_LoadingScreen] m_panel_QuestState is null !!!");
    return;
  }
  m_panel_QuestState->SetActive(true);
  QuestStateRefresh(CurrentEpisode());
}

void UIFeature_MyQusetState::QuestStateRefresh(int nEpisode) {
  // Lines are switched on again one by one below; without this, a goal that has since been met
  // would stay on screen.
  SafeActive(m_uIList_Quest_State, false);
  const auto table = GameTable_Mission::Instance();
  const bool allDone = nEpisode >= table->QuestDataCount();
  // Past the last episode, the final one is taken so that the index stays within the table: with
  // 10 episodes, nEpisode 10 gives group 9.
  _lastEpisodeGroup = allDone ? nEpisode - 1 : nEpisode;

  const auto record = UserDataManager::MyUserData()->GetMissionAndQuest_MainQuest();
  int lines = 0;
  for (const auto& quest : table->FindQuestData(_lastEpisodeGroup)) {
    if (lines == kMostLines) break;
    const std::string mission(quest->GetMissionTid());
    auto entry = record ? FindEntry(record->missions, mission) : nullptr;
    // A cumulative mission may have no entry in the record yet while its total already counts.
    // With no record at all, every goal starts from 0.
    if (record && !entry) entry = CheckTotalData(mission);
    const int64_t progress = entry ? entry->progress : 0;
    // Goals that are met take no line, so a count of 0 after the loop means that the whole episode
    // is done.
    if (!entry || progress < quest->targetValue) SetQusetElement(lines++, *quest, progress);
  }
  // An episode before the current one counts as finished too, whatever its goals say.
  const bool finished = allDone || _lastEpisodeGroup < CurrentEpisode();
  CheckQuest(_lastEpisodeGroup, lines, finished ? eQuestState::AllClear : eQuestState::Proceeding);
}

Ptr<ServerData_MissionData_RewardTypeINT> UIFeature_MyQusetState::CheckTotalData(const std::string& szMission) {
  const auto kind = GameTable_Mission::Instance()->FindMissionData(szMission);
  // Null for a mission that is unknown or not cumulative, which the caller shows as progress 0.
  return kind && kind->isCumulative ? UserDataManager::MyUserData()->GetMissionAndQuest_Total(szMission) : nullptr;
}

void UIFeature_MyQusetState::CheckQuest(int nEpisode, int nShownLines, eQuestState eState) {
  if (eState == eQuestState::AllClear) {
    // Switches off the whole widget, not just a panel, as there is neither a goal nor a reward
    // left to show.
    Object()->SetActive(false);
    return;
  }
  SafeActive(m_panel_QuestState, nShownLines > 0);
  m_panel_QuestComplete->SetActive(nShownLines == 0);
  if (nShownLines > 0) return;
  const auto episode = GameTable_Mission::Instance()->FindQuestEpisodeData(nEpisode);
  m_text_Complete->SetText(Localised("Mission_Text_Episode_All_Clear", Localised(episode->scriptid)));
}

void UIFeature_MyQusetState::SetQusetElement(int nLine, const MissionTableData_Quest& pQuest, int64_t nProgress) {
  const Ref<UIList_QusetState> line = m_uIList_Quest_State.at(nLine);
  SafeActive(line, true);
  line->Init(pQuest, nProgress, pQuest.targetValue);
  // The texts are filled by now; what follows is the shortcut, which the loading screen does
  // without.
  if (m_isLoading) return;

  const std::string mission(pQuest.GetMissionTid());
  const auto location = GameTable_Mission::Instance()->FindMissionData(mission)->locationType;
  line->ShowQuickButton(location != eMissionLocationType::EMPTY);
  // The lambda holds its own copy of the id because it runs on a later click, when the local
  // string is gone.
  if (location != eMissionLocationType::EMPTY) line->OnClick_QuickMove([mission] { OnClickListItem(mission); });
}

void UIFeature_MyQusetState::OnClickListItem(const std::string& szMission) {
  Qv::Utils::MissionLocationUIOpen(GameTable_Mission::Instance()->FindMissionData(szMission)->locationType);
}

void UIFeature_MyQusetState::OnClickReceiveBtn() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // The claim carries the player's totals for the missions of this episode; a mission without a
  // total is left out.
  const FullUserData::StepMissions totals = me->GetMissionAndQuest_Total();
  FullUserData::StepMissions proof;
  for (const auto& quest : GameTable_Mission::Instance()->FindQuestData(_lastEpisodeGroup)) {
    if (const auto entry = FindEntry(totals, quest->GetMissionTid())) proof.push_back(entry);
  }
  me->RequestRewardQuest(proof, me->GetMissionAndQuest_MainQuest(),
                         {this, &UIFeature_MyQusetState::OnResponseRewardQuest});
}

void UIFeature_MyQusetState::OnResponseRewardQuest(Ptr<ServerResponse_RandomBox> pResponse) {
  // A failed claim changes nothing on screen, so the reward button can be pressed again.
  if (!pResponse || !pResponse->IsSuccess()) return;
  // Called before CurrentEpisode reads the quest record again for the redraw.
  UserDataManager::MyUserData()->SetMissionAndQuest_MainQuest();
  QuestStateRefresh(CurrentEpisode());
  if (!pResponse->rewards) return;
  if (const auto popup = Qv::Utils::OpenScreen<UIPopup_RandomBoxResult>()) {
    popup->OnOpen(pResponse->rewards, "GameText_Reward_Get_Complete", true);
  }
}

void UIFeature_MyQusetState::TurnArrow(bool folded) {
  if (m_arrow) m_arrow->Object()->SetLocalEulerAngles({0, folded ? 0.0f : 180.0f, 0});
}

Routine UIFeature_MyQusetState::Slide(bool folds) {
  TurnArrow(folds);
  const Vector2 from = folds ? m_unfoldPos : m_foldPos;
  const Vector2 to = folds ? m_foldPos : m_unfoldPos;
  // elapsed is also the share of the way covered, so the curve must last at least 1 for the slider
  // to arrive. A GameTime of 0.5 at the default speed of 0.1 adds 0.05.
  for (float elapsed = 0; elapsed < m_btn_Curve.Duration();) {
    elapsed += Qv::TimeUtils::GameTime() * m_speed;
    m_slider->SetAnchoredPosition(from + (to - from) * std::min(elapsed, 1.0f));
    co_await NextFrame();
  }
  // Changes on arrival and not at the start, so OnEnable puts a broken slide back to where it
  // began.
  m_isFold = folds;
}
