/*
 * Draws one mission row, for a quest, a daily, a weekly, an achievement or a battle pass mission,
 * with its texts, reward, progress and button. The first four store their table row and the
 * player's entry through the long SetData and then call Refresh, which derives the button from
 * what is stored. Battle pass missions get their progress and claim state as arguments and set the
 * button directly. SetButton also sets the completion marks, so a caller that wants other marks
 * has to set them afterwards.
 */
#include "ui/widgets/quests/UIList_Quest.h"

#include "battle/world/GameManager.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/missions/GameTable_Mission.h"
#include "player/records/MissionRecords.h"
#include "ui/screens/stage/UIPopup_Quest_OutGame.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/BoxContent.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"

using namespace Drawing;

namespace {

Ptr<MissionTableData_MissionList> KindOf(const IMissionTableData& mission) {
  return GameTable_Mission::Instance()->FindMissionData(mission.missionID);
}

bool HasShortcut(const IMissionTableData& mission) {
  return KindOf(mission)->locationType != eMissionLocationType::EMPTY;
}

// Levels of one achievement are table rows with the same missionID; field buff rows are not
// counted. Three such rows mean that the achievement is complete once three rewards have been
// taken.
int LevelsOf(const IMissionTableData& achievement) {
  const auto& levels = GameTable_Mission::Instance()->TableAchievementData().Values();
  return static_cast<int>(std::count_if(levels.begin(), levels.end(), [&](const auto& level) {
    return !level->isFieldBuff && level->missionID == achievement.missionID;
  }));
}

}  // namespace

DEFINE_COMPONENT(UIList_Quest)

void UIList_Quest::Describe(Fields& f) {
  FIELDS(f, _subject, _description, _procSlider, _procDest, _sprite_button);
  OPTIONAL_FIELDS(f, _button, _button_Glow, _comPleteMark, _image_Button, _buttonDest, _slot, _root_Complete,
                  _text_Point, _battlePassCnt, _glitterEffect);
}

// Writes all six fields, the empty ones too, so that a reused row does not keep the mission or
// entry of another kind. The other overloads rely on this to leave one mission set.
void UIList_Quest::SetData(Ptr<MissionTableData_Quest> pQuest, Ptr<MissionTableData_Daily> pDaily,
                           Ptr<MissionTableData_Weekly> pWeekly, Ptr<MissionTableData_Achievement> pAchievement,
                           StepEntry pStep, PeriodEntry pPeriod) {
  _questData = std::move(pQuest);
  _dailyData = std::move(pDaily);
  _weeklyData = std::move(pWeekly);
  _achievementData = std::move(pAchievement);
  _rewardTypeINTData = std::move(pStep);
  _rewardTypeBOOLData = std::move(pPeriod);
}

void UIList_Quest::SetData(Ptr<MissionTableData_Quest> pQuest, StepEntry pEntry, QuestClearState eState) {
  SetData(pQuest, {}, {}, {}, std::move(pEntry), {});
  ShowTexts(*pQuest);
  Refresh(eState);
}

void UIList_Quest::SetData(Ptr<MissionTableData_Daily> pDaily, PeriodEntry pEntry) {
  SetData({}, pDaily, {}, {}, {}, std::move(pEntry));
  ShowTexts(*pDaily);
  ShowPoints(pDaily->dailyActivityPoint);
  SetSlot(pDaily->randomboxID);
  Refresh(QuestClearState::RUN);
}

void UIList_Quest::SetData(Ptr<MissionTableData_Weekly> pWeekly, PeriodEntry pEntry) {
  SetData({}, {}, pWeekly, {}, {}, std::move(pEntry));
  ShowTexts(*pWeekly);
  ShowPoints(pWeekly->weeklyActivityPoint);
  SetSlot(pWeekly->randomboxID);
  Refresh(QuestClearState::RUN);
}

void UIList_Quest::SetData(Ptr<MissionTableData_Achievement> pAchievement, StepEntry pEntry) {
  SetData({}, {}, {}, pAchievement, std::move(pEntry), {});
  _subject->SetText(Localised(pAchievement->achievementName));
  // The achievement serves as its own description row, where ShowTexts looks up the row by
  // missionID.
  _description->SetText(pAchievement->GetDescription(*pAchievement));
  SetSlot(pAchievement->randomboxID);
  Refresh(QuestClearState::RUN);
}

void UIList_Quest::SetData(Ptr<MissionTableData_BattlePass> pMission, int64_t nProgress, bool bReceived, int nNumber) {
  _battlePassData = pMission;
  ShowTexts(*pMission);
  ShowPoints(pMission->activePoint);
  SafeSetText(_battlePassCnt, std::to_string(nNumber));
  // Capped for display, so 130 of 100 reads "100 / 100" with a full bar.
  ShowProgress(std::min<int64_t>(nProgress, pMission->targetValue), pMission->targetValue);
  // Below the target the button offers the shortcut without asking HasShortcut, unlike the other
  // kinds.
  if (nProgress < pMission->targetValue) return SetButton(eButtonState::Move);
  SetButton(bReceived ? eButtonState::Complete : eButtonState::RewardOn);
}

void UIList_Quest::Refresh(QuestClearState eState) {
  SafeActive(_button, true);
  const Ptr<IMissionTableData> mission = Mission();
  const int target = mission ? mission->GetTarget() : 0;
  if (_questData) {
    const bool complete =
        eState == QuestClearState::ALREADYCLEAR || (eState == QuestClearState::RUN && Progress() >= target);
    // A quest row does not offer its reward here: the button leads to the mission or is hidden.
    SetButton(!complete && HasShortcut(*mission) ? eButtonState::Move : eButtonState::RewardOff);
    // Has to follow SetButton, which clears the marks for both states passed above.
    ShowComplete(complete);
  } else if (mission) {
    SetButton(StateOf(*mission));
  }

  if (eState == QuestClearState::RUN) return ShowProgress(Progress(), target);
  // A quest already cleared shows a full bar, and one in any other state but RUN shows 0, whatever
  // the entry says.
  ShowProgress(eState == QuestClearState::ALREADYCLEAR ? target : 0, target);
  // Comes last, because SetButton may have switched the button on for its shortcut.
  SafeActive(_button, false);
}

Ptr<IMissionTableData> UIList_Quest::Mission() const {
  if (_questData) return _questData;
  if (_achievementData) return _achievementData;
  if (_dailyData) return _dailyData;
  return _weeklyData;
}

int64_t UIList_Quest::Progress() const {
  // The two entry kinds exclude each other, and a mission without an entry counts as not begun.
  if (_rewardTypeINTData) return _rewardTypeINTData->progress;
  return _rewardTypeBOOLData ? _rewardTypeBOOLData->progress : 0;
}

UIList_Quest::eButtonState UIList_Quest::StateOf(const IMissionTableData& mission) const {
  // Quests take another path in Refresh, so a step entry here belongs to an achievement. With 3
  // levels and 2 rewards taken it is not complete, and the next reward can still be claimed.
  if (_rewardTypeINTData && _rewardTypeINTData->rewarded >= LevelsOf(mission)) return eButtonState::Complete;
  // Tested before the target, since a mission whose reward was taken still meets its target and
  // would offer it again.
  if (_rewardTypeBOOLData && _rewardTypeBOOLData->rewarded) return eButtonState::Complete;
  if ((_rewardTypeINTData || _rewardTypeBOOLData) && Progress() >= mission.GetTarget()) return eButtonState::RewardOn;
  return HasShortcut(mission) ? eButtonState::Move : eButtonState::RewardOff;
}

void UIList_Quest::SetButton(eButtonState eState) {
  // Stands before the check for the button, so that rows without one show their marks too.
  ShowComplete(eState == eButtonState::Complete);
  SafeActive(_glitterEffect, true);
  if (!_button) return;
  m_buttonState = eState;
  if (eState == eButtonState::Complete) SafeActive(_glitterEffect, false);
  SafeActive(_button, eState != eButtonState::RewardOff);
  SafeActive(_button_Glow, eState == eButtonState::RewardOn);
  // Complete borrows the picture of RewardOff, so the sprite list needs no picture for it. The
  // other states index the list by their enum value, which ties its order to the enum.
  const eButtonState look = eState == eButtonState::Complete ? eButtonState::RewardOff : eState;
  SafeSetImage(_image_Button, _sprite_button.at(static_cast<size_t>(look)));
  Qv::UIUtils::SafeSetKey(_buttonDest,
                          eState == eButtonState::Move ? "Mission_Text_Quick_Move" : "Mission_Text_Reward_Receive");
}

void UIList_Quest::SetSlot(const std::string& szBoxTid) {
  const auto box = GameTable_RandomBox::Instance()->FindRandomBoxData(szBoxTid);
  // For an unknown box the slot is left as it was.
  if (!_slot || !box) return;
  if (!box->showIconInnerBox) {
    // The box stands for itself, with the count of its first element, or 1 when it has none.
    _slot->SetData(box, box->elements.empty() ? 1 : box->elements.front()->maxCount);
  } else {
    ShowBoxContent(*_slot, box);
  }
  _slot->onClicked = [](Ref<UIList_EntitySlot> slot) { GameManager::OnShowCommonInfo(slot); };
}

void UIList_Quest::onUpdateItem(int nIndex, Ref<UIPopup_Quest_OutGame> pHost) {
  // The first host is kept; one passed in later calls is ignored.
  if (!_pOutGame) _pOutGame = pHost;
  _pOutGame->SetData(this, nIndex);
}

void UIList_Quest::ShowTexts(const IMissionTableData& mission) {
  _subject->SetText(Localised(mission.GetNameTid()));
  _description->SetText(mission.GetDescription(*KindOf(mission)));
}

void UIList_Quest::ShowPoints(int points) { SafeSetText(_text_Point, Format("{0}pt", points)); }

void UIList_Quest::ShowProgress(int64_t progress, int target) {
  // A target of 0, as Refresh passes without a mission, gives an empty bar and avoids dividing by
  // zero; 3 of 4 gives 0.75.
  _procSlider->SetValue(target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 0);
  _procDest->SetText(Format("{0} / {1}", progress, target));
}

void UIList_Quest::ShowComplete(bool complete) {
  SafeActive(_root_Complete, complete);
  SafeActive(_comPleteMark, complete);
}
