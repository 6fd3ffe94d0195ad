/*
 * Shows one episode at a time from a horizontal strip of stage lists, for one difficulty. The
 * state is _currentShowingIndex and _difficulty: arrows, swipes and the dropdown change it, and
 * Refresh redraws from it. The strip itself moves in OnFrame, which slides it towards RestingX()
 * while MoveStrip hides the lists out of view. Init relies on OnAwake having collected the lists.
 */
#include "ui/screens/stage/map/UIPopup_StageSelect.h"

#include "battle/modes/LobbyBGMManager.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/pointer/DragEventers.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/lobby/badges/RedDotWidgets.h"
#include "ui/screens/stage/map/UIPopup_PrevEvent.h"
#include "ui/screens/stage/map/UIPopup_SRankReward.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/stages/UIElement_StageList.h"

using namespace Drawing;

namespace {

// FindNewestEpisode finds episode ends with this number, so it relies on all episodes having the
// same count of rounds.
constexpr int kRoundsPerEpisode = 8;
/// How far the event button gives way to the note about a finished difficulty.
constexpr float kNoteHeight = 100;

bool IsCleared(eDifficulty::e difficulty, int globalIndex) {
  return eGameClearRank::IsCleared(UserDataManager::MyUserData()->GetScenarioStageClearRank(difficulty, globalIndex));
}

std::optional<ScenarioPosition> NewestClear() {
  const int rounds = static_cast<int>(GameTable_Stage::Instance()->SerializedStages().size());
  // Hardest first and last round first, so the first hit wins: with Normal cleared up to 40 and
  // Hard up to 3, the result is 3 on Hard.
  for (const eDifficulty::e difficulty : {eDifficulty::Hell, eDifficulty::Hard, eDifficulty::Normal}) {
    for (int index = rounds - 1; index >= 0; --index) {
      if (IsCleared(difficulty, index)) return ScenarioPosition{index, difficulty};
    }
  }
  return std::nullopt;
}

/// Episodes may be listed before they have any round.
int LastPlayableEpisode() {
  const auto& episodes = GameTable_Stage::Instance()->TableData();
  // With round counts 8, 8, 0, 0 the walk goes from index 3 back to 1.
  int last = static_cast<int>(episodes.size()) - 1;
  while (last > 0 && episodes[last]->subStages.empty()) --last;
  return last;
}

void ReportArrivalToTutorial() {
  constexpr auto kLobby = TutorialManager::eTutorialConditionCategory::Lobby;
  const Ref<TutorialManager> tutorial = TutorialManager::Instance();
  if (tutorial->IsCompleteSequence(eTutorialSequence::Main3)) return;
  // The variable counts rounds from 1, and the lessons go on once the round before it has been cleared.
  const int lastGuidedRound = GameTable_EnvVars::GetVarInt(eGameEnvVar::TUTORIAL_FORCE_PLAY_STAGE) - 2;
  // Global indexes count from 0: a variable of 5 gives 3, which is the fourth round, the one
  // before the fifth.
  if (IsCleared(eDifficulty::Normal, lastGuidedRound)) {
    for (const auto condition : {eTutorialCondition::Enter_Adventure, eTutorialCondition::Enter_Adventure_Done}) {
      TutorialManager::AddCondition(condition, kLobby);
    }
    return;
  }
  // Before that, only the lesson that leads a newcomer who lost the first stage back to it goes on here.
  if (tutorial->CurSequence() == eTutorialSequence::Stage_Clear_1_1) {
    TutorialManager::AddCondition(eTutorialCondition::Enter_Adventure_Done, kLobby);
  }
}

}  // namespace

DEFINE_COMPONENT(UIPopup_StageSelect)

void UIPopup_StageSelect::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _stageGroupRoot, _scrollTime, _scrollElementWidth, _next, _prev, _sRankReward, _curSRankClearCount,
         _difficultyDropDown, _sRankRedDot, m_sRankTextBoxText, m_sRankFX, _dragPanel, _chapter_cleared,
         btn_alwaysEvent);
  OPTIONAL_FIELDS(f, _difficultyDropDown_Eng, _text_chapter_cleared);
}

void UIPopup_StageSelect::OnAwake() {
  // Asks for inactive lists too, since MoveStrip may have hidden some. A list's place in this
  // vector is its episode index.
  _stages = _stageGroupRoot->Object()->GetComponentsInChildren<UIElement_StageList>(true);
  _next->onClick.Add(this, &UIPopup_StageSelect::OnClickNext);
  _prev->onClick.Add(this, &UIPopup_StageSelect::OnClickPrev);
  _sRankReward->onClick.Add(this, &UIPopup_StageSelect::OnClickSRankReward);
  btn_alwaysEvent->onClick.Add(this, &UIPopup_StageSelect::AlwaysEventButton);
  SafeActive(btn_alwaysEvent, !UIPopup_PrevEvent::PastEvents().empty());
  for (const Ref<Dropdown> chooser : {_difficultyDropDown, _difficultyDropDown_Eng}) {
    if (chooser) chooser->onValueChanged.Add(this, &UIPopup_StageSelect::OnDifficultyChanged);
  }
  _dragPanel->Init({this, &UIPopup_StageSelect::OnDragEvent}, nullptr, {this, &UIPopup_StageSelect::OnQuickDragEvent});
}

void UIPopup_StageSelect::Init(int nShowStageIndex, eDifficulty::e difficultType) {
  // An index out of range, such as -1, asks for the newest episode, and difficultType is then
  // ignored.
  if (nShowStageIndex >= 0 && nShowStageIndex < std::ssize(_stages)) {
    _currentShowingIndex = nShowStageIndex;
    _difficulty = difficultType;
  } else {
    FindNewestEpisode();
  }
  Refresh();
  m_sRankTextBoxText->SetKey("Mission_Text_Reward_Receive");
  // Jumps straight to the resting place, so opening shows no slide. The index must be settled by
  // now.
  MoveStrip(RestingX());
}

void UIPopup_StageSelect::FindNewestEpisode() {
  const StageList& rounds = GameTable_Stage::Instance()->SerializedStages();
  const std::optional<ScenarioPosition> cleared = NewestClear();
  ScenarioPosition shown = cleared.value_or(ScenarioPosition());
  const int next = shown.globalStageIndex + 1;
  // Moves on only when the last clear ended an episode. Index 7 gives next = 8, so the view goes
  // to round 8 if it exists, or else to the first round of the next difficulty. Index 5 gives 6
  // and stays. Hell has no difficulty after it.
  if (cleared && shown.difficulty != eDifficulty::Hell && next % kRoundsPerEpisode == 0) {
    shown = next < std::ssize(rounds) ? ScenarioPosition{next, shown.difficulty}
                                      : ScenarioPosition{0, eDifficulty::e(shown.difficulty + 1)};
  }
  _currentShowingIndex = rounds.at(shown.globalStageIndex)->parentMainStage;
  _difficulty = shown.difficulty;
}

void UIPopup_StageSelect::ShowEpisode(int index) {
  // Clamping lets a swipe ask for one step beyond either end.
  _currentShowingIndex = std::clamp(index, 0, static_cast<int>(_stages.size()) - 1);
  Refresh();
}

void UIPopup_StageSelect::Refresh() {
  for (const Ref<Dropdown> chooser : {_difficultyDropDown, _difficultyDropDown_Eng}) {
    // Set silently, because a change event would call OnDifficultyChanged, which calls Refresh
    // again.
    if (chooser) chooser->SetValueSilently(DifficultyToDropDownIndex(_difficulty));
  }
  const auto& episodes = GameTable_Stage::Instance()->TableData();
  // Fills just the list being shown; the others keep what they last held.
  _stages.at(_currentShowingIndex)->Init(_difficulty, episodes.at(_currentShowingIndex)->stageGroup, nullptr);
  RefreshRewardBadge();
  const int sRanks =
      UserDataManager::MyUserData()->GetScenarioClearCount(_difficulty, _currentShowingIndex, eGameClearRank::S);
  _curSRankClearCount->SetText(Format("x{0}", sRanks));

  const int last = LastPlayableEpisode();
  RefreshClearedNote(*episodes.at(last));
  SafeActive(_prev, _currentShowingIndex != 0);
  // The first episode keeps its next arrow even when it is also the last playable one.
  SafeActive(_next, _currentShowingIndex == 0 || _currentShowingIndex != last);
}

void UIPopup_StageSelect::RefreshRewardBadge() {
  _sRankRedDot->Set(_difficulty, _currentShowingIndex);
  // The effect copies the badge's image state, so the badge has to be set first.
  m_sRankFX->SetActive(_sRankRedDot->GetComponent<Image>()->IsEnabled());
}

void UIPopup_StageSelect::RefreshClearedNote(const MainStageTableData& lastEpisode) {
  const auto finale = lastEpisode.subStages.empty() ? nullptr : lastEpisode.subStages.back()->stages.at(_difficulty);
  // The note names the next difficulty, so Hell is excluded; the text is optional in the layout
  // and is tested here as well.
  const bool shown = _text_chapter_cleared && finale && _difficulty != eDifficulty::Hell &&
                     IsCleared(_difficulty, finale->globalStageIndex);
  SafeActive(_chapter_cleared, shown);
  if (shown) {
    _text_chapter_cleared->SetText(Localised("GameText_Episode_Stage_Clear_Difficulty",
                                             Localised(eDifficulty::GetLocalstring(_difficulty)),
                                             Localised(eDifficulty::GetLocalstring(eDifficulty::e(_difficulty + 1)))));
  }
  const Ref<RectTransform> button = btn_alwaysEvent->Transform();
  // Computed from the note's place, not the button's own, so repeated calls don't add up: a note
  // at y 300 puts the button at 200 while shown and at 300 otherwise.
  button->SetAnchoredPosition(
      {button->AnchoredPosition().x, _chapter_cleared->AnchoredPosition().y - (shown ? kNoteHeight : 0)});
}

void UIPopup_StageSelect::OnFrame() {
  const float x = _stageGroupRoot->AnchoredPosition().x;
  // The furthest the strip may move this frame: a width of 1000 and a time of 0.5 allow 40 in a
  // frame of 0.02.
  const float reach = _scrollElementWidth / _scrollTime * Qv::TimeUtils::GameTime();
  MoveStrip(std::clamp(RestingX(), x - reach, x + reach));
}

void UIPopup_StageSelect::MoveStrip(float x) {
  const Vector2 position = _stageGroupRoot->AnchoredPosition();
  if (position.x != x) _stageGroupRoot->SetAnchoredPosition({x, position.y});

  // The exact comparison works because the clamp in OnFrame returns RestingX() itself once it is
  // within reach.
  const bool resting = x == RestingX();
  // At width 1000 and x = -1500 the floor is -2, so lists 2 and 1 share the view during the slide.
  const int rightmost = -Math::ToInt(std::floor(x / _scrollElementWidth));
  for (int i = 0; i < std::ssize(_stages); ++i) {
    _stages[i]->SetShow(resting ? i == _currentShowingIndex : i == rightmost || i == rightmost - 1);
  }
}

int UIPopup_StageSelect::DifficultyToDropDownIndex(eDifficulty::e eDiff) {
  // The dropdown runs from the hardest down, with Hell at 0. An invalid difficulty is shown as
  // Normal.
  return eDifficulty::Hell - (eDifficulty::IsValid(eDiff) ? eDiff : eDifficulty::Normal);
}

void UIPopup_StageSelect::OnDifficultyChanged(int nIndex) {
  if (nIndex >= 0 && nIndex < eDifficulty::Max) _difficulty = eDifficulty::e(eDifficulty::Hell - nIndex);
  // Runs for a rejected index too, which puts the dropdown back to the kept difficulty.
  Refresh();
}

void UIPopup_StageSelect::OnQuickDragEvent(Vector2 direction) {
  // Swipes are ignored until the Main3 lessons are complete.
  if (!TutorialManager::Instance()->IsCompleteSequence(eTutorialSequence::Main3)) return;
  // Dragging to the right brings back the previous episode.
  ShowEpisode(_currentShowingIndex + (direction.x > 0 ? -1 : 1));
}

void UIPopup_StageSelect::OnClickSRankReward() {
  const auto popup = Qv::QvUIManager::OpenPopup<UIPopup_SRankReward>();
  if (!popup) return;
  popup->Init(GameTable_Stage::Instance()->FindMainStageTableData(_currentShowingIndex), _difficulty,
              {this, &UIPopup_StageSelect::RefreshRewardBadge});
}

void UIPopup_StageSelect::AlwaysEventButton() {
  // Init fills the list; opening alone just prepares the pool.
  if (const auto popup = Qv::QvUIManager::OpenPopup<UIPopup_PrevEvent>()) popup->Init();
}

void UIPopup_StageSelect::OnOpenComplete() {
  if (const auto music = LobbyBGMManager::Instanced()) music->PlayBGM(eLobbyBGMType::Stage);
  ReportArrivalToTutorial();
  // The action is taken out before it runs, so it runs once and may itself store a new one.
  std::exchange(_openAcion, {})();
}

void UIPopup_StageSelect::OnCloseComplete() {
  if (const auto music = LobbyBGMManager::Instanced()) music->StopBGM();
}
