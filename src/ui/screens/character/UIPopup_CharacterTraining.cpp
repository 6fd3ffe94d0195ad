/*
 * Shows a character's training panels with the points left to spend, and runs the smaller popup
 * that resets one stat. In the main popup, inventory events and the panels' own callbacks lead to
 * Refresh, which sets the panels again from _currentActorData. The reset popup owns one panel and,
 * when that reports back, tells its opener and closes.
 */
#include "ui/screens/character/UIPopup_CharacterTraining.h"

#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "player/FullUserData.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/lobby/home/Headline.h"
#include "ui/screens/character/BackgroundRarity.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIElement_TrainingPanel.h"
#include "ui/widgets/character/UIFeature_ActorInfo.h"
#include "ui/widgets/slots/TutorialReports.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_CharacterTraining)
DEFINE_COMPONENT(UIPopup_CharacterTrainingReset)

namespace {

// Index 2 means the third entry, so both offset arrays of a definition need at least three.
constexpr int kIllustrationEntry = 2;
constexpr int kPanels = 3;

}  // namespace

void UIPopup_CharacterTraining::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _actorInfo, _trainingPanel);
  OPTIONAL_FIELDS(f, _trainingPoint, m_backgroundRarity, m_panel_Illust, m_characterFront);
}

void UIPopup_CharacterTraining::OnOpen() {
  UIFeature_GlobalHeadline::PushOverlappedMoneyViewer(eMoneyType::GOLDDUST);
  FullUserData::onInvenStateUpdated.Add(this, &UIPopup_CharacterTraining::Refresh);
}

void UIPopup_CharacterTraining::OnClose() {
  FullUserData::onInvenStateUpdated.Remove(this, &UIPopup_CharacterTraining::Refresh);
  UIFeature_GlobalHeadline::PopOverlappedMoneyViewer();
}

// Needs a non-null actor: unlike Refresh, it reads the record without a test.
void UIPopup_CharacterTraining::Init(Ptr<ServerData_Actor_Client> pActor) {
  _currentActorData = std::move(pActor);
  _actorInfo->Set(_currentActorData, {}, {}, {1, 1});
  SetActorTableData(GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(_currentActorData->charTid));
  Refresh();
  if (m_backgroundRarity) {
    SafeSetImage(m_panel_Illust, m_backgroundRarity->GetBG(_currentActorData->GetCharacterRarity()));
    m_backgroundRarity->BackgroundOFF();
  }
  ReportToTutorial({eTutorialCondition::Enter_Training_Done});
}

void UIPopup_CharacterTraining::SetActorTableData(const Ptr<ActorTableData_PC>& pTableData) {
  // Without a definition the picture stays as _actorInfo->Set left it.
  if (!pTableData) return;
  _actorInfo->Refresh_Illust(pTableData, {}, pTableData->lobbySoloSpineAniOffset.at(kIllustrationEntry),
                             pTableData->lobbySoloSpineAniOffsetScale.at(kIllustrationEntry));
}

void UIPopup_CharacterTraining::Refresh() {
  if (!_currentActorData) return;
  // The smaller count wins: a layout with two panels fills stats 0 and 1 and stops there.
  for (int i = 0; i < kPanels && i < std::ssize(_trainingPanel); ++i) {
    // The panel's position is also the stat's index. Refresh is its callback because a change in
    // one panel alters the points shared by them all.
    _trainingPanel[i]->Set(_currentActorData, i, {this, &UIPopup_CharacterTraining::Refresh});
  }
  // Points left are the maximum less those in use: 10 and 4 show 6.
  SafeSetText(_trainingPoint,
              Format("{0}", _currentActorData->GetMaxTrainingPoint() - _currentActorData->GetUsingTrainingPoint()));
}

void UIPopup_CharacterTraining::SetCharacterFront(int nRarity) {
  constexpr float kShade = 0.33f;
  const Color grade = GameDefine::GetGradeColor(nRarity);
  // Darkens the grade colour but keeps it opaque: a channel of 0.9 becomes 0.297, while alpha is
  // fixed at 1.
  SafeSetColor(m_characterFront, Color(grade.r * kShade, grade.g * kShade, grade.b * kShade, 1));
}

// Resetting one stat

void UIPopup_CharacterTrainingReset::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _trainingPanel);
}

void UIPopup_CharacterTrainingReset::Init(Ptr<ServerData_Actor_Client> pActor, int nIndex, Callback<> pCallback) {
  _callback = std::move(pCallback);
  // The mode goes in before Set, so the panel knows it is resetting by the time it gets its stat.
  _trainingPanel->SetResetMode(true);
  _trainingPanel->Set(std::move(pActor), nIndex, {this, &UIPopup_CharacterTrainingReset::OnPanelDone});
}

void UIPopup_CharacterTrainingReset::OnPanelDone() {
  _callback();
  ClosePopup();
}
