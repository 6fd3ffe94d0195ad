/*
 * Shows a character's level-up by counting from the previous record to the current one. Set and
 * SetSkipMaterialEffect both load the previous record with a reset, so start and end agree, and
 * then replay the clip; ShowCurrent moves the ends to the current record. DrawCountUp passes one
 * progress value to the stat rows and the experience bar, which keeps them in step. The level
 * shown by the bar is worked out anew from the experience at each draw.
 */
#include "ui/screens/character/UIPopup_Effect_CharLvUp.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/actors/ActorData.h"
#include "engine/animation/ClipPlayer.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "ui/lobby/behaviours/UIFeature_SFX.h"
#include "ui/screens/character/ResultPopupKit.h"
#include "ui/screens/character/UIPopup_CharacterInfo.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"

using namespace Drawing;
namespace Kit = ResultPopupKit;

DEFINE_COMPONENT(UIPopup_Effect_CharLvUp)

void UIPopup_Effect_CharLvUp::CharLevelUpStatElement::Describe(Fields& f) {
  StatRow::Describe(f);
  // The stat comes in with the row's described fields, so Init needs no index, unlike the
  // awakening and equipment rows.
  FIELDS(f, statType);
}

void UIPopup_Effect_CharLvUp::CharLevelUpStatElement::Init(const ServerData_Actor_Client& pActor, bool bReset) {
  SafeSetText(statName, Localised(eActorStatType::GetName(statType)));
  _endValue = pActor.pcActorData ? pActor.pcActorData->GetStatValue(statType) : 0;
  // Without a reset the start value stays at the previous record's, which is what the row counts
  // from.
  if (bReset) _startValue = _endValue;
}

void UIPopup_Effect_CharLvUp::CharLevelUpStatElement::Update(float t) const {
  Kit::DrawStat(statDest, statChanged, eActorStatParam::Parse(statType), _startValue, _endValue, t);
}

void UIPopup_Effect_CharLvUp::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _expSlider, _expDest, _levelUpDest);
  OPTIONAL_FIELDS(f, _curActor, _matActors, _matActorsEffect, _matSfx, _levelUpEffect, _levelUpRoot, _showStatus,
                  _trainingPoint);
}

void UIPopup_Effect_CharLvUp::SetActorData(const Actor& pActor, bool bReset) {
  if (!pActor) return;
  for (const Ref<UIList_Slot_Actor>& slot : _curActor) slot->Init(pActor);
  for (CharLevelUpStatElement& row : _showStatus) row.Init(*pActor, bReset);
  StartCountUp();
  _endExp = pActor->exp;
  // As with the stats, only a reset moves the start; the later call for the current record leaves
  // it at the old experience.
  if (bReset) _startExp = _endExp;
}

void UIPopup_Effect_CharLvUp::Set(Actor pCurrent, Actor pPrevious, std::vector<Actor> vMaterials, bool bIsLevelUp) {
  _curData = std::move(pCurrent);
  _prevData = std::move(pPrevious);
  SetActorData(_prevData, true);
  ShowMaterials(_matActors, _matActorsEffect, _matSfx, vMaterials);
  ShowLevelUp(bIsLevelUp);
  Replay();
}

// Differs from Set in hiding every material slot and effect instead of filling them, and in
// seeking once the clip has been replayed. If the clip has no such event it plays from its
// beginning.
void UIPopup_Effect_CharLvUp::SetSkipMaterialEffect(Actor pCurrent, Actor pPrevious, bool bIsLevelUp) {
  _curData = std::move(pCurrent);
  _prevData = std::move(pPrevious);
  SetActorData(_prevData, true);
  for (const Ref<UIList_Slot_Actor>& slot : _matActors) SafeActive(slot, false);
  for (const Ref<SceneObject>& effect : _matActorsEffect) SafeActive(effect, false);
  ShowLevelUp(bIsLevelUp);
  Replay();
  // The clip itself brings the numbers in at its last such event.
  if (const auto start = Kit::LastEventTime(_animation, "OnAnimEvent")) _animation->Seek(*start);
}

// With bIsLevelUp both records must be present, since their levels are read; without it neither is
// touched.
void UIPopup_Effect_CharLvUp::ShowLevelUp(bool bIsLevelUp) {
  SafeActive(_levelUpEffect, bIsLevelUp);
  SafeActive(_levelUpRoot, bIsLevelUp);
  if (!bIsLevelUp) {
    SafeSetText(_trainingPoint, Localised("GameContents_Training_Points_Unacquired"));
    return;
  }
  const int now = _curData->GetCurLevel(), before = _prevData->GetCurLevel();
  // The format writes the sign itself: from level 10 to 12 it shows +2.
  _levelUpDest->SetText(Format("{0:+0;-0}", now - before));
  // The gain is the difference between the table's values at the two levels: 30 now and 24 before
  // give 6 points.
  const int points = GameTable_EnvVars::GetTrainingPointPerLevel(static_cast<uint8_t>(now)) -
                     GameTable_EnvVars::GetTrainingPointPerLevel(static_cast<uint8_t>(before));
  SafeSetText(_trainingPoint, Localised("GameContents_Training_Points_Acquired", points));
}

std::vector<Ref<Component>> UIPopup_Effect_CharLvUp::MaterialSlots() const {
  return {_matActors.begin(), _matActors.end()};
}

void UIPopup_Effect_CharLvUp::DrawCountUp(float t) {
  for (const CharLevelUpStatElement& row : _showStatus) row.Update(t);
  DrawExp(t);
}

void UIPopup_Effect_CharLvUp::DrawExp(float t) {
  // The level cap comes from the current record, so there is nothing to draw without one.
  if (!_curData) return;
  // Converted before subtracting, because an unsigned difference would wrap if the end were below
  // the start.
  const float span = float(_endExp) - float(_startExp);
  uint32_t exp = static_cast<uint32_t>(float(_startExp) + std::clamp(t, 0.0f, 1.0f) * span);
  const uint8_t level = GameTable_EnvVars::GetLevelByExp(exp, _curData->GetMaxLevel());
  // A level's span runs from the entry one below it to its own. With entries of 150 and 250, 200
  // experience fills half the bar and reads 50%.
  const uint32_t lo = GameTable_EnvVars::GetReqExpByLevel(static_cast<uint8_t>(level - 1));
  const uint32_t hi = GameTable_EnvVars::GetReqExpByLevel(level);
  // At the level cap the experience can exceed the last requirement; capping it keeps the text and
  // the bar from passing the end.
  exp = std::min(exp, hi);
  // At the top of the curve the bar has no span left: it stays full.
  const float fill = hi > lo ? float(exp - std::min(exp, lo)) / float(hi - lo) : 1.0f;
  _expSlider->SetFillAmount(fill);
  // The small addition keeps a percentage that rounding left just short, such as 28.9999, from
  // being cut to 28.
  _expDest->SetText(Format("{0:N0} / {1:N0} ({2}%)", exp, hi, static_cast<int>(fill * 100 + 0.01f)));
}

void UIPopup_Effect_CharLvUp::Finish() {
  ClosePopup();
  // The result lies over the detail screen without hiding it, so its end is the player's return there.
  if (const auto detail = Qv::QvUIManager::GetUIPopup<UIPopup_CharacterInfo>()) detail->ReportTutorialOnReturn();
}
