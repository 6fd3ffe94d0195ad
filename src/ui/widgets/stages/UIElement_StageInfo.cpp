/*
 * Draws one round of the scenario map from the stage tables and the player's clear ranks, and
 * turns taps into entering the round or a notice about what locks it. Init works out the gate, the
 * rank and the state of the next round, then derives from them what is shown and what can be
 * pressed. The gate is kept in _gate, because a later tap on a locked round reads its reason from
 * there. Drags over the button are passed on to the callback given to Init.
 */
#include "ui/widgets/stages/UIElement_StageInfo.h"

#include "framework/presentation/pointer/DragEventers.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/ActorTableData.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/stages/ScenarioEntry.h"

using namespace Drawing;

DEFINE_COMPONENT(UIElement_StageInfo)

void UIElement_StageInfo::Describe(Fields& f) {
  FIELDS(f, _button, _quickDragHandler, _root_currentStage, _root_Boss, _bossIllust, _stageIndex, _stageIndexOutline,
         _stageDiffColor_Nrml, _stageDiffColor_Hard, _stageDiffColor_Hell, _stageName, _color_StageCleared,
         _color_StageNotClear, _clearRank, _btn_Nuclear, _nuclearImageRotTarget, _nuclearRoot, _nuclearStates,
         _nuclearActiveMark, _nuclearClearMark);
  // Parts that a template may leave out. The code reaches them through the Safe helpers or a loop
  // that may run zero times, while the fields above are used directly.
  OPTIONAL_FIELDS(f, _root_RewardItem, _stageLinkRoot, _nextStageLink, _prevClearLink, _lockedButton, _nameButton);
}

void UIElement_StageInfo::OnWake() {
  _button->onClick.Add(this, &UIElement_StageInfo::OnClickButton);
  _btn_Nuclear->onClick.Add(this, &UIElement_StageInfo::OnClickNuclear);
  Qv::UIUtils::SafeAddClickEvent(_lockedButton, {this, &UIElement_StageInfo::OnClickLocked});
  Qv::UIUtils::SafeAddClickEvent(_nameButton, {this, &UIElement_StageInfo::OnClickName});
  // The pad follows a drag only while someone listens.
  _quickDragHandler->Init([](Vector2) {}, nullptr, {this, &UIElement_StageInfo::OnFastDrag});
}

void UIElement_StageInfo::Init(eDifficulty::e eDiff, int nMainStage, int nSubStage, Callback<Vector2> pOnQuickDrag) {
  _mainStage = nMainStage;
  _subStage = nSubStage;
  _difficulty = eDiff;
  _onQuickDrag = std::move(pOnQuickDrag);
  // Indices count from 0 and the label from 1: main stage 2 with sub stage 4 reads 3-5 after the
  // difficulty's name.
  _stageIndex->SetText(
      Format("{0} {1}-{2}", Localised(eDifficulty::GetLocalstring(eDiff)), nMainStage + 1, nSubStage + 1));
  _stageIndex->SetColor(DifficultyColor());

  const auto episode = GameTable_Stage::Instance()->FindMainStageTableData(nMainStage);
  const auto stage = episode->FindSubStageTableData(nSubStage, eDiff, false, false);
  // The node is switched on as well as off here, so a node hidden for one episode comes back when
  // the next one has this round.
  Object()->SetActive(stage != nullptr);
  if (!stage) return;

  // The names bind by position, so they must follow the order of the fields in Progress.
  const auto [gate, hasNext, nextCleared] = ProgressAround(*stage);
  _gate = gate;
  const bool unlocked = gate.IsOpen();
  const auto rank = UserDataManager::MyUserData()->GetScenarioStageClearRank(eDiff, stage->globalStageIndex);
  const bool cleared = eGameClearRank::IsCleared(rank);
  // The current round is open and not cleared, and neither is the one after it. A cleared next
  // round means that the player is already past this one, so it is not marked.
  const bool current = unlocked && !cleared && !nextCleared;
  // Sub stages count from 0, so in an episode of 10 only index 9 can match. A locked last round
  // shows its boss ahead of time, as the current round does.
  const bool lockedFinale = !unlocked && std::ssize(episode->subStages) == nSubStage + 1;

  _button->SetInteractable(unlocked);
  SafeActive(_lockedButton, !unlocked);
  SafeActive(_root_currentStage, current);
  SafeActive(_stageLinkRoot, hasNext);
  // The links show progress through their interactable state: the way onward follows this round's
  // clear, the way back follows its gate.
  for (const Ref<Button> segment : _nextStageLink) segment->SetInteractable(cleared);
  SafeSetInteractable(_prevClearLink, unlocked);
  ShowRank(rank);
  _stageName->SetText(Localised(stage->stageName));
  _stageIndexOutline->SetOutlineColor(unlocked ? _color_StageCleared : _color_StageNotClear);
  ShowBoss(current || lockedFinale ? stage->GetBossActor() : nullptr);
  SafeActive(_root_RewardItem, eDiff == eDifficulty::Normal);
}

UIElement_StageInfo::Progress UIElement_StageInfo::ProgressAround(const SubStageTableData& stage) const {
  // The very first round has nothing before it, so the defaults of Progress stand: a gate of rank
  // S, a next round, and that one not cleared.
  if (_difficulty == eDifficulty::Normal && stage.globalStageIndex == 0) return {};
  const auto table = GameTable_Stage::Instance();
  const int season = table->GetCurrentEpisodeSeason(_mainStage);
  const ScenarioPosition next = table->GetNextGlobalStageIndex(_difficulty, stage.globalStageIndex);
  const auto nextRank =
      UserDataManager::MyUserData()->GetScenarioStageClearRank(next.difficulty, next.globalStageIndex);
  // The gate is checked against the round before this one, using the season of the episode. A next
  // index equal to this round's own means that there is no round after it, and Init then hides the
  // link.
  return {.gate = table->CheckPrevStageCleared(_difficulty, _mainStage, _subStage, season),
          .hasNext = next.globalStageIndex != stage.globalStageIndex,
          .nextCleared = eGameClearRank::IsCleared(nextRank)};
}

Color UIElement_StageInfo::DifficultyColor() const {
  if (_difficulty == eDifficulty::Hell) return _stageDiffColor_Hell;
  return _difficulty == eDifficulty::Hard ? _stageDiffColor_Hard : _stageDiffColor_Nrml;
}

// The nuclear part appears from rank S on. At S its buttons can be pressed, at Nuclear it stays
// visible with the clear mark but disabled, and any other rank hides the whole root.
void UIElement_StageInfo::ShowRank(eGameClearRank::e rank) {
  ShowSprite(_clearRank, eGameClearRank::IsCleared(rank) ? GameDefine::GetRankClearSprite(rank) : nullptr);
  const bool nuclearOpen = rank == eGameClearRank::S;
  const bool nuclearDone = rank == eGameClearRank::Nuclear;
  _nuclearRoot->SetActive(nuclearOpen || nuclearDone);
  for (const Ref<Button> part : _nuclearStates) part->SetInteractable(nuclearOpen);
  _nuclearActiveMark->SetActive(!nuclearDone);
  _nuclearClearMark->SetActive(nuclearDone);
  _nuclearImageRotTarget->SetLocalEulerAngles({});
}

// A null boss hides the boss nodes and leaves the old picture in place, unseen until the next boss
// replaces it.
void UIElement_StageInfo::ShowBoss(const Ptr<ActorTableData_PC>& boss) {
  SafeActive(_root_Boss, boss != nullptr);
  if (boss) _bossIllust->SetSprite(SpriteOf(boss->iconData));
}

void UIElement_StageInfo::OnClickButton() {
  // Any round of the first Normal episode meets this tutorial condition, not just its first round.
  // It is reported before the entry screen is opened.
  if (_difficulty == eDifficulty::Normal && _mainStage == 0) {
    TutorialManager::AddCondition(eTutorialCondition::Enter_Stage, TutorialManager::eTutorialConditionCategory::Lobby);
  }
  CallCharacterSelectUI(false);
}

void UIElement_StageInfo::OnClickName() {
  // The name can be tapped in both states, so the interactable flag that Init set from the gate
  // picks between entering and the locked notice.
  if (!_button->IsInteractable()) return OnClickLocked();
  OnClickButton();
}

void UIElement_StageInfo::OnClickNuclear() {
  // The nuclear entry is ignored while a tutorial sequence is running; the normal entry has no
  // such check.
  if (!TutorialManager::Instance()->IsProgressingSequence()) CallCharacterSelectUI(true);
}

void UIElement_StageInfo::OnClickLocked() {
  const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_BarNotice>();
  if (!notice) return;
  // reasonMain counts from 0 and gets 1 added, while reasonSub goes in as it comes: 1 and 4 are
  // passed as 2 and 4.
  notice->AutoCloseSet(Localised("Map_Stage_Locked", Localised(eDifficulty::GetLocalstring(_gate.reasonDifficulty)),
                                 _gate.reasonMain + 1, _gate.reasonSub));
}

void UIElement_StageInfo::CallCharacterSelectUI(bool bNuclearMode) {
  OpenScenarioEntry(_mainStage, _subStage, _difficulty, bNuclearMode, eGameRuleType::Scenario);
}
