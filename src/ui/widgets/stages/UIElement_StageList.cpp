/*
 * Shows one episode at one difficulty and draws it again whenever the player's data is refreshed.
 * Init stores the episode, difficulty, season and drag callback, and RefreshList redraws
 * everything from those members, so it can run at any time without arguments. Each round's node is
 * filled anew on every refresh, and its drags come back through this page to the stored callback.
 */
#include "ui/widgets/stages/UIElement_StageList.h"

#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Stage.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/screens/stage/map/UIPopup_SRankReward.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/stages/UIElement_StageInfo.h"

using namespace Drawing;

DEFINE_COMPONENT(UIElement_StageList)

void UIElement_StageList::Describe(Fields& f) {
  FIELDS(f, _root, _colorGradeMask, _difficultyColorMask, _episodeDest, _subjectDest, _stages, _conditionGroup,
         _conditionText);
  OPTIONAL_FIELDS(f, _showSRankReward);
}

void UIElement_StageList::OnWake() {
  Qv::UIUtils::SafeAddClickEvent(_showSRankReward, {this, &UIElement_StageList::OnClickSRankReward});
}

void UIElement_StageList::OnEnable() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me) return;
  me->onUserDataRefreshed.Add(this, &UIElement_StageList::RefreshList);
  // A sweep may have changed things while another screen covered the map.
  RefreshList();
}

// Undoes the subscription of OnEnable, so a disabled page does not redraw and enabling it again
// does not leave a second listener.
void UIElement_StageList::OnDisable() {
  if (const auto me = UserDataManager::MyUserData())
    me->onUserDataRefreshed.Remove(this, &UIElement_StageList::RefreshList);
}

void UIElement_StageList::Init(eDifficulty::e eDiff, int nMainStageIndex, Callback<Vector2> pOnQuickDrag) {
  _currentMainStage = nMainStageIndex;
  _currentDifficulty = eDiff;
  _currentStageSeason = GameTable_Stage::Instance()->GetCurrentEpisodeSeason(nMainStageIndex);
  _onQuickDrag = std::move(pOnQuickDrag);
  RefreshList();
}

void UIElement_StageList::RefreshList() {
  // Before Init the episode is -1, so an OnEnable that comes first ends here without touching the
  // page.
  if (_currentMainStage < 0 || !eDifficulty::IsValid(_currentDifficulty)) return;
  // An episode that the tables no longer hold leaves the page as it was.
  const auto episode = GameTable_Stage::Instance()->FindMainStageTableData(_currentMainStage);
  if (!episode) return;
  // The difficulty is the index into the masks, and one beyond the list borrows Normal's: with two
  // masks, index 2 falls back. The Normal entry must therefore exist, since at() throws otherwise.
  const bool hasOwnMask = _currentDifficulty < std::ssize(_difficultyColorMask);
  _colorGradeMask->SetSprite(_difficultyColorMask.at(hasOwnMask ? _currentDifficulty : eDifficulty::Normal));

  const int rounds = static_cast<int>(_stages.size());
  for (int round = 0; round < rounds; ++round) {
    // The nodes are stored in reverse, so with 10 of them round 0 goes to _stages[9] and round 9
    // to _stages[0].
    _stages[rounds - 1 - round]->Init(_currentDifficulty, _currentMainStage, round,
                                      {this, &UIElement_StageList::OnFastDragEvent});
  }
  RefreshLock(*episode);
  _episodeDest->SetText(Localised("GameContents_Text_Episode", episode->stageGroup + 1));
  _subjectDest->SetText(Localised(episode->stageName));
}

void UIElement_StageList::RefreshLock(const MainStageTableData& episode) {
  // Hidden first, so that each early return below leaves the page without a lock notice. Only a
  // closed gate reaches the end and shows it again.
  _conditionGroup->SetActive(false);
  if (_currentMainStage == 0 && _currentDifficulty == eDifficulty::Normal) return;
  const auto first = episode.FindSubStageTableData(0, _currentDifficulty, false, false);
  if (!first) return;
  // The check takes a sub stage counted from 0, so a roundIndex of 1 becomes 0. The episode counts
  // as locked when its first round is.
  const StageUnlock unlock = GameTable_Stage::Instance()->CheckPrevStageCleared(
      _currentDifficulty, _currentMainStage, first->roundIndex - 1, _currentStageSeason);
  if (unlock.IsOpen()) return;
  _conditionText->SetText(Localised("GameErr_Episode_Stage_Play_Restriction",
                                    Localised(eDifficulty::GetLocalstring(unlock.reasonDifficulty)),
                                    unlock.reasonMain + 1, unlock.reasonSub));
  _conditionGroup->SetActive(true);
}

void UIElement_StageList::OnClickSRankReward() {
  if (const auto popup = Qv::QvUIManager::OpenPopup<UIPopup_SRankReward>()) {
    popup->Init(GameTable_Stage::Instance()->FindMainStageTableData(_currentMainStage), _currentDifficulty);
  }
}
