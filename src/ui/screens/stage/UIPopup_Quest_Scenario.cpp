/*
 * Shows one episode of the main quest at a time, with its quests, its shared reward and a gauge of
 * the cleared ones, and claims that reward. RefreshList does the drawing: it places the episode
 * against the player's current one as cleared, running or still to come, and passes that state to
 * ShowRewards and ShowGauge. _lastEpisodeGroup holds the episode in view, from which the previous
 * and next buttons, the language redraw and the claim work. While the quest guide is unfinished,
 * drawing the list and tapping a quest also report conditions to the tutorial.
 */
#include "ui/screens/stage/UIPopup_Quest_Scenario.h"

#include <exception>

#include "battle/world/GameManager.h"
#include "engine/ui/UI.h"
#include "framework/core/debug/QvDebug.h"
#include "game/Shortcuts.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/boxes/RandomBoxTableData.h"
#include "game/content/missions/GameTable_Mission.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/MissionRecords.h"
#include "services/attribution/Attribution.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/screens/store/UIPopup_Attendance.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"

DEFINE_COMPONENT(UIPopup_Quest_Scenario)

using namespace Drawing;

namespace {

constexpr auto kLobby = TutorialManager::eTutorialConditionCategory::Lobby;

bool QuestGuideRuns() { return !TutorialManager::IsCompleteSequence(eTutorialSequence::QuestGuide); }

/// The episode that the player is on, from 0.
int CurrentEpisode() {
  const auto quest = UserDataManager::MyUserData()->GetMissionAndQuest_MainQuest();
  // The record counts from 1 and the table from 0, so questNum 3 is episode 2. Without a record
  // the player is on the first one.
  return quest ? quest->questNum - 1 : 0;
}

// Gives null when no record matches; empty entries in the list are passed over.
Ptr<ServerData_MissionData_RewardTypeINT> FindEntry(const FullUserData::StepMissions& entries,
                                                    std::string_view mission) {
  for (const auto& entry : entries) {
    if (entry && entry->aid == mission) return entry;
  }
  return nullptr;
}

}  // namespace

void UIPopup_Quest_Scenario::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _scenarioNameDest, _contentRoot, _contentInstance, _fadeMask, _rewardRoot, _rewardInstance, _slider_Img,
         _slider_Desc, _button_Prev, _button_Next, _button_Receive, _root_AllRecieved, _text_ReceiveDesc);
  METHODS(f, OnClickPrevBtn, OnClickNextBtn, OnClickReceiveBtn);
}

void UIPopup_Quest_Scenario::OnAwake() {
  _objectPool.Init(_contentInstance, _contentRoot);
  _rewardObjPool.Init(_rewardInstance, _rewardRoot);
  _button_Prev->onClick.Add(this, &UIPopup_Quest_Scenario::OnClickPrevBtn);
  _button_Next->onClick.Add(this, &UIPopup_Quest_Scenario::OnClickNextBtn);
  _button_Receive->onClick.Add(this, &UIPopup_Quest_Scenario::OnClickReceiveBtn);
}

void UIPopup_Quest_Scenario::OnEnable() {
  Base::OnEnable();
  if (!UserDataManager::MyUserData()) return;
  // Opening the screen leads back to the current episode, whichever was in view before.
  _lastEpisodeGroup = CurrentEpisode();
  RefreshList(_lastEpisodeGroup);
  // The names are texts made here, which a change of language does not reach by itself.
  Qv::QvLocaleTable::onLanguageChanged.AddUnique(this, &UIPopup_Quest_Scenario::RedrawShown);
}

void UIPopup_Quest_Scenario::OnDisable() {
  Qv::QvLocaleTable::onLanguageChanged.RemoveAll(this);
  Base::OnDisable();
}

void UIPopup_Quest_Scenario::RedrawShown() { RefreshList(_lastEpisodeGroup); }

// Looks up the running total for a mission that is marked cumulative and gives null for others.
// RefreshList uses it when the main quest's own records lack the mission.
Ptr<ServerData_MissionData_RewardTypeINT> UIPopup_Quest_Scenario::CheckTotalData(const std::string& szMission) {
  const auto kind = GameTable_Mission::Instance()->FindMissionData(szMission);
  return kind && kind->isCumulative ? UserDataManager::MyUserData()->GetMissionAndQuest_Total(szMission) : nullptr;
}

// With the player on episode 2 of 5, episode 1 is ALREADYCLEAR, 2 is RUN and 3 is SCHEDULE. Once
// the player's index is 5, asking for 5 shows episode 4 as cleared.
void UIPopup_Quest_Scenario::RefreshList(int nEpisode) {
  if (QuestGuideRuns()) {
    TutorialManager::AddCondition(eTutorialCondition::QuestGuide_Touch_Icon_Done, kLobby);
    TutorialManager::AddCondition(eTutorialCondition::QuestGuide_Mission, kLobby);
  }

  const auto table = GameTable_Mission::Instance();
  const int episodes = table->QuestDataCount();
  const int current = CurrentEpisode();
  QuestClearState state = QuestClearState::RUN;
  if (nEpisode >= episodes) {
    // Every episode is done: the last one stays in view.
    nEpisode = episodes - 1;
    state = QuestClearState::ALREADYCLEAR;
  } else if (nEpisode < current) {
    state = QuestClearState::ALREADYCLEAR;
  } else if (nEpisode > current) {
    state = QuestClearState::SCHEDULE;
  }
  // An empty table would give -1 from the step above, and so would a request before the first
  // episode.
  nEpisode = std::max(nEpisode, 0);

  // Stored after the limits are applied, so that the previous and next buttons count from the
  // episode really shown.
  _lastEpisodeGroup = nEpisode;
  const auto episode = table->FindQuestEpisodeData(nEpisode);
  _scenarioNameDest->SetText(episode ? Localised(episode->scriptid) : std::string());
  // The buttons disappear at either end, which keeps the player from paging past the first or last
  // episode.
  SafeActive(_button_Prev, nEpisode > 0);
  SafeActive(_button_Next, nEpisode < episodes - 1);

  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const auto mainQuest = me->GetMissionAndQuest_MainQuest();
  const auto quests = table->FindQuestData(nEpisode);
  _objectPool.ChangeObjectCount(static_cast<int>(quests.size()));
  int cleared = 0;
  for (size_t i = 0; i < quests.size(); ++i) {
    const auto& quest = quests[i];
    const std::string mission(quest->GetMissionTid());
    auto record = mainQuest ? FindEntry(mainQuest->missions, mission) : nullptr;
    if (!record) record = CheckTotalData(mission);
    // Progress decides here, not a claimed mark: the quests have no rewards of their own to claim.
    if (record && record->progress >= quest->targetValue) ++cleared;

    const Ref<UIList_Quest> row = _objectPool.Item(static_cast<int>(i));
    row->SetData(quest, record, state);
    // A quest's reward is the episode's, shown below the list.
    SafeActive(row->GetEntitySlot(), false);
    if (const Ref<Button> button = row->GetButton()) {
      // The row is reused between episodes, so the handler of the quest it showed before has to
      // go.
      button->onClick.Clear();
      button->onClick.Add(this, [this, mission] { OnClickListItem(mission); });
    }
  }

  ShowRewards(episode ? episode->randomboxID : std::string(), state);
  ShowGauge(state, cleared, static_cast<int>(quests.size()));
}

void UIPopup_Quest_Scenario::ShowRewards(const std::string& szBox, QuestClearState eState) {
  const auto boxes = GameTable_RandomBox::Instance();
  const auto actors = boxes->RandomBoxDataActorList(szBox);
  const auto items = boxes->RandomBoxDataItemList(szBox);
  const int64_t cash = boxes->RandomBoxDataCash(szBox);
  const int64_t money = boxes->RandomBoxDataMoney(szBox);
  // Must match the slots filled below, which are taken from the pool one after another. One actor,
  // two items and some cash without money make 4.
  const int count = static_cast<int>(actors.size() + items.size()) + (cash > 0 ? 1 : 0) + (money > 0 ? 1 : 0);
  _rewardObjPool.ChangeObjectCount(count);

  int next = 0;
  // Hands out the next free slot on each call, so it may be called once for each reward.
  const auto slot = [&]() -> UIList_EntitySlot& { return *_rewardObjPool.Item(next++); };
  for (const auto& actor : actors) actor->ShowToEntitySlot(slot(), true);
  for (const auto& item : items) item->ShowToEntitySlot(slot(), true);
  if (cash > 0) slot().SetData(eCashType::FREE, cash);
  if (money > 0) {
    const bool special = boxes->GetMoneyTypeOnReward(szBox) == eMoneyType::SPECIAL;
    // Money of a type other than SPECIAL is shown as DEFAULT.
    slot().SetData(special ? eMoneyType::SPECIAL : eMoneyType::DEFAULT, money);
  }

  // The whole reward is marked as received or not, since an episode is claimed in one go.
  const bool received = eState == QuestClearState::ALREADYCLEAR;
  for (int i = 0; i < count; ++i) {
    const Ref<UIList_EntitySlot> reward = _rewardObjPool.Item(i);
    SafeActive(reward->Focus_Root(), received);
    reward->SetFocus(received);
    reward->onClicked = [this](Ref<UIList_EntitySlot> pSlot) { OnClickSlot(pSlot); };
  }
}

void UIPopup_Quest_Scenario::ShowGauge(QuestClearState eState, int nCleared, int nTotal) {
  // An episode without quests gets 0 instead of a division by zero, so it does not become
  // claimable.
  const float rate = nTotal > 0 ? static_cast<float>(nCleared) / static_cast<float>(nTotal) : 0;
  // The reward opens when the running episode is complete: 3 of 4 quests give 0.75 and keep the
  // button disabled, 4 of 4 give 1.
  const bool claimable = eState == QuestClearState::RUN && rate >= 1;
  switch (eState) {
    case QuestClearState::ALREADYCLEAR:
      _slider_Img->SetFillAmount(1);
      // A cleared episode is drawn full without regard to the counted records.
      _slider_Desc->SetText(Format("{0} / {1}", nTotal, nTotal));
      _text_ReceiveDesc->SetKey("Quest_Text_Acquired_Reward");
      break;
    case QuestClearState::RUN:
      _slider_Img->SetFillAmount(rate);
      _slider_Desc->SetText(Format("{0} / {1}", nCleared, nTotal));
      _text_ReceiveDesc->SetKey(claimable ? "Mission_Text_Reward_Receive" : "Quest_Text_Acquireable_Reward");
      break;
    // Covers an episode still to come, which shows no progress even if some of its quests already
    // have some.
    default:
      _slider_Img->SetFillAmount(0);
      _slider_Desc->SetText(Format("0 / {0}", nTotal));
      _text_ReceiveDesc->SetKey("Quest_Text_Acquireable_Reward");
      break;
  }
  _button_Receive->SetInteractable(claimable);
  SafeActive(_root_AllRecieved, eState == QuestClearState::ALREADYCLEAR);
  SafeActive(_fadeMask, eState == QuestClearState::SCHEDULE);
}

void UIPopup_Quest_Scenario::OnClickPrevBtn() { RefreshList(_lastEpisodeGroup - 1); }

void UIPopup_Quest_Scenario::OnClickNextBtn() { RefreshList(_lastEpisodeGroup + 1); }

void UIPopup_Quest_Scenario::OnClickSlot(Ref<UIList_EntitySlot> pSlot) { GameManager::OnShowCommonInfo(pSlot); }

// Collects the running totals that belong to the episode's quests and sends them along with the
// main quest record. ShowGauge enables the button in the RUN state alone, so the episode in view
// is then the player's current one.
void UIPopup_Quest_Scenario::OnClickReceiveBtn() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const FullUserData::StepMissions totals = me->GetMissionAndQuest_Total();
  FullUserData::StepMissions proof;
  for (const auto& quest : GameTable_Mission::Instance()->FindQuestData(_lastEpisodeGroup)) {
    for (const auto& entry : totals) {
      if (entry && entry->aid == quest->GetMissionTid()) proof.push_back(entry);
    }
  }
  me->RequestRewardQuest(proof, me->GetMissionAndQuest_MainQuest(),
                         {this, &UIPopup_Quest_Scenario::OnResponseRewardQuest});
}

void UIPopup_Quest_Scenario::OnResponseRewardQuest(Ptr<ServerResponse_RandomBox> pResponse) {
  if (!pResponse || !pResponse->IsSuccess()) return;
  // Comes before CurrentEpisode, which reads the main quest record to choose the episode to show.
  UserDataManager::MyUserData()->SetMissionAndQuest_MainQuest();
  RefreshList(CurrentEpisode());
  // The list has moved on by now; a reply without rewards just opens no popup.
  if (!pResponse->rewards) return;
  if (const auto popup = Qv::Utils::OpenScreen<UIPopup_RandomBoxResult>()) {
    popup->OnOpen(pResponse->rewards, "GameText_Reward_Get_Complete", true);
  }
}

// Opens the place where the quest is played. While the guide is unfinished, it also reports the
// tutorial step and prepares the attendance screen as a follow-up.
void UIPopup_Quest_Scenario::OnClickListItem(const std::string& szMission) {
  Callback<> followUp = nullptr;
  if (QuestGuideRuns()) {
    TutorialManager::AddCondition(eTutorialCondition::QuestGuide_QuickMove, kLobby);
    Qv::QvDebug::PrintLog(Qv::eMessageType::Good, "위치 : [UIPopup_Quest_Scenario] - 성공 : 튜토리얼 완료후 로그 출력");
    // An exception from sending the event is logged and goes no further, so the player still gets
    // to the quest.
    try {
      Attribution::SendEvent("tutorial_finish", {});
      Qv::QvDebug::PrintLog(Qv::eMessageType::Good, "[tutorial_finish] Success");
    } catch (const std::exception&) {
      Qv::QvDebug::PrintLog(
          Qv::eMessageType::Error,
          "위치 : [UIPopup_Quest_Scenario] - 에러 : [Attribution_Tutorial / 튜토리얼 진행 완료시 오류 발생]");
    }
    // Captures nothing, so it does not depend on this popup still being there when it runs.
    followUp = [] {
      if (const auto attendance = Qv::Utils::OpenScreen<UIPopup_Attendance>()) attendance->Init(true);
      UserDataManager::MyUserData()->SetAttendanceState(false);
    };
  }
  const auto kind = GameTable_Mission::Instance()->FindMissionData(szMission);
  // A mission without table data opens the EMPTY location. The follow-up is null once the guide is
  // complete.
  Qv::Utils::MissionLocationUIOpen(kind ? kind->locationType : eMissionLocationType::EMPTY, followUp);
}
