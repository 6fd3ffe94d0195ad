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
  FIELDS(f, statType);
  OPTIONAL_FIELDS(f, statName, statDest, statChanged);
}

void UIPopup_Effect_CharLvUp::CharLevelUpStatElement::Init(const ServerData_Actor_Client& pActor, bool bReset) {
  SafeSetText(statName, Localised(eActorStatType::GetName(statType)));
  _endValue = pActor.pcActorData ? pActor.pcActorData->GetStatValue(statType) : 0;
  if (bReset) _startValue = _endValue;
}

void UIPopup_Effect_CharLvUp::CharLevelUpStatElement::Update(float t) const {
  Kit::DrawStat(statDest, statChanged, eActorStatParam::Parse(statType), _startValue, _endValue, t);
}

void UIPopup_Effect_CharLvUp::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _animation, _expSlider, _expDest, _levelUpDest);
  OPTIONAL_FIELDS(f, _curActor, _matActors, _matActorsEffect, _matSfx, _levelUpEffect, _levelUpRoot, _showStatus,
                  _trainingPoint, _materialPopSfxTid, _skip);
  METHODS(f, OnAnimEvent, OnClickSkip, OnPlayMaterialPopSfx_01, OnPlayMaterialPopSfx_02, OnPlayMaterialPopSfx_03,
          OnPlayMaterialPopSfx_04, OnPlayMaterialPopSfx_05, OnPlayMaterialPopSfx_06, OnPlayMaterialPopSfx_07,
          OnPlayMaterialPopSfx_08, OnPlayMaterialPopSfx_09, OnPlayMaterialPopSfx_10);
}

void UIPopup_Effect_CharLvUp::OnAwake() {
  if (_skip) _skip->onClick.Add(this, &UIPopup_Effect_CharLvUp::OnClickSkip);
}

void UIPopup_Effect_CharLvUp::SetActorData(const Actor& pActor, bool bReset) {
  if (!pActor) return;
  for (const Ref<UIList_Slot_Actor>& slot : _curActor) slot->Init(pActor);
  for (CharLevelUpStatElement& row : _showStatus) row.Init(*pActor, bReset);
  _leastLerpTime = Kit::kValueLerpTime;
  _endExp = pActor->exp;
  if (bReset) _startExp = _endExp;
}

void UIPopup_Effect_CharLvUp::Set(Actor pCurrent, Actor pPrevious, std::vector<Actor> vMaterials, bool bIsLevelUp) {
  _curData = std::move(pCurrent);
  _prevData = std::move(pPrevious);
  SetActorData(_prevData, true);
  for (int i = 0; i < std::ssize(_matActors); ++i) {
    const bool exists = i < std::ssize(vMaterials) && vMaterials[i];
    SafeActive(_matActors[i], exists);
    if (i < std::ssize(_matActorsEffect)) SafeActive(_matActorsEffect[i], exists);
    if (exists) _matActors[i]->Init(vMaterials[i]);
    if (i < std::ssize(_matSfx) && _matSfx[i]) {
      _matSfx[i]->SetType(exists ? UIFeature_SFX::eType::Enable : UIFeature_SFX::eType::Max);
    }
  }
  ShowLevelUp(bIsLevelUp);
  _animation->Stop();
  _animation->Play();
}

void UIPopup_Effect_CharLvUp::SetSkipMaterialEffect(Actor pCurrent, Actor pPrevious, bool bIsLevelUp) {
  _curData = std::move(pCurrent);
  _prevData = std::move(pPrevious);
  SetActorData(_prevData, true);
  for (const Ref<UIList_Slot_Actor>& slot : _matActors) SafeActive(slot, false);
  for (const Ref<SceneObject>& effect : _matActorsEffect) SafeActive(effect, false);
  ShowLevelUp(bIsLevelUp);
  _animation->Stop();
  _animation->Play();
  // The clip itself brings the numbers in at its last such event.
  if (const auto start = Kit::LastEventTime(_animation, "OnAnimEvent")) _animation->Seek(*start);
}

void UIPopup_Effect_CharLvUp::ShowLevelUp(bool bIsLevelUp) {
  SafeActive(_levelUpEffect, bIsLevelUp);
  SafeActive(_levelUpRoot, bIsLevelUp);
  if (!bIsLevelUp) {
    SafeSetText(_trainingPoint, Localised("GameContents_Training_Points_Unacquired"));
    return;
  }
  const int now = _curData->GetCurLevel(), before = _prevData->GetCurLevel();
  _levelUpDest->SetText(Format("{0:+0;-0}", now - before));
  const int points = GameTable_EnvVars::GetTrainingPointPerLevel(static_cast<uint8_t>(now)) -
                     GameTable_EnvVars::GetTrainingPointPerLevel(static_cast<uint8_t>(before));
  SafeSetText(_trainingPoint, Localised("GameContents_Training_Points_Acquired", points));
}

void UIPopup_Effect_CharLvUp::OnAnimEvent() { SetActorData(_curData, false); }

void UIPopup_Effect_CharLvUp::OnFrame() {
  if (_leastLerpTime <= 0) return;
  _leastLerpTime = Kit::Tick(_leastLerpTime);
  const float t = Kit::Progress(std::max(_leastLerpTime, 0.0f));
  for (const CharLevelUpStatElement& row : _showStatus) row.Update(t);
  DrawExp(t);
}

void UIPopup_Effect_CharLvUp::DrawExp(float t) {
  if (!_curData) return;
  const float span = float(_endExp) - float(_startExp);
  uint32_t exp = static_cast<uint32_t>(float(_startExp) + std::clamp(t, 0.0f, 1.0f) * span);
  const uint8_t level = GameTable_EnvVars::GetLevelByExp(exp, _curData->GetMaxLevel());
  const uint32_t lo = GameTable_EnvVars::GetReqExpByLevel(static_cast<uint8_t>(level - 1));
  const uint32_t hi = GameTable_EnvVars::GetReqExpByLevel(level);
  exp = std::min(exp, hi);
  // At the top of the curve the bar has no span left: it stays full.
  const float fill = hi > lo ? float(exp - std::min(exp, lo)) / float(hi - lo) : 1.0f;
  _expSlider->SetFillAmount(fill);
  _expDest->SetText(Format("{0:N0} / {1:N0} ({2}%)", exp, hi, static_cast<int>(fill * 100 + 0.01f)));
}

void UIPopup_Effect_CharLvUp::PlayMaterialPopSfx(int nIndex) {
  std::vector<Ref<Component>> slots(_matActors.begin(), _matActors.end());
  Kit::PlayMaterialSound(slots, nIndex, _materialPopSfxTid);
}

void UIPopup_Effect_CharLvUp::OnClickSkip() {
  if (Kit::SkipToEnd(_animation)) return;
  ClosePopup();
  // The result lies over the detail screen without hiding it, so its end is the player's return there.
  if (const auto detail = Qv::QvUIManager::GetUIPopup<UIPopup_CharacterInfo>()) detail->ReportTutorialOnReturn();
}
