/*
 * Fills the result screen of an awakening or a transcendence and counts its stats up. Set draws
 * everything that does not move, then loads the previous record as the starting point and replays
 * the clip. ShowCurrent later loads the current record without a reset, which moves only the end
 * values, and DrawCountUp draws each row between the two. Every row finds its stat by its index in
 * the awakening table.
 */
#include "ui/screens/character/UIPopup_Effect_CharAwake.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/actors/ActorData.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/growth/StatGrowthTables.h"
#include "ui/screens/character/ResultPopupKit.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIFeature_ActorInfo.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"
#include "ui/widgets/slots/UIList_Slot_Skill.h"

using namespace Drawing;
namespace Kit = ResultPopupKit;

DEFINE_COMPONENT(UIPopup_Effect_CharAwake)

void UIPopup_Effect_CharAwake::CharWakeUpStatElement::Init(const ServerData_Actor_Client& pActor, int nIndex,
                                                           bool bReset) {
  const auto& params = GameTable_ActorAwake::Instance()->AwakeStatParams();
  // Rows beyond the table get Max: with four parameters, a fifth row asks for index 4 and finds
  // none.
  const eActorStatParam::e param = nIndex < std::ssize(params) ? params[nIndex] : eActorStatParam::Max;
  statType = eActorStatParam::ToStatType(param);
  SafeSetText(statName, eActorStatType::IsValid(statType) ? Localised(eActorStatType::GetName(statType)) : "");
  // A record without computed actor data, or a row without a valid stat, ends at 0.
  _endValue = pActor.pcActorData && eActorStatType::IsValid(statType) ? pActor.pcActorData->GetStatValue(statType) : 0;
  // With a reset both ends are equal, so the row shows no change until a later call without one
  // moves the end.
  if (bReset) _startValue = _endValue;
}

void UIPopup_Effect_CharAwake::CharWakeUpStatElement::Update(float t) const {
  // A row without a stat keeps the blank name from Init and draws no numbers.
  if (!eActorStatType::IsValid(statType)) return;
  Kit::DrawStat(statDest, statChanged, eActorStatParam::Parse(statType), _startValue, _endValue, t);
}

void UIPopup_Effect_CharAwake::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _StrokeText, _subject);
  OPTIONAL_FIELDS(f, _background, _background_Awake, _background_Trans, _matActorRoot, _matActors, _strokeImage,
                  _strokeAwake, _strokeTrans, _stars, _trans, _transDest, _actorInfo, _actorIllust, _skillTypeDest,
                  _leaderSkill_UI_Area, _leaderSkill, _showStatus, _maxSkillLevelIncreased);
}

// Used twice per showing: with the previous record and a reset, then with the current one and
// none. A null record leaves the rows as they were.
void UIPopup_Effect_CharAwake::SetActorData(const Actor& pActor, bool bReset) {
  if (!pActor) return;
  for (int i = 0; i < std::ssize(_showStatus); ++i) _showStatus[i].Init(*pActor, i, bReset);
  StartCountUp();
}

void UIPopup_Effect_CharAwake::Set(Actor pCurrent, Actor pPrevious, std::vector<Actor> vMaterials, bool bIsAwake) {
  _curData = std::move(pCurrent);
  _prevData = std::move(pPrevious);
  // Both records are needed from here on; without either one, the screen keeps its former content
  // and the clip is not replayed.
  if (!_curData || !_prevData) return;
  SafeSetImage(_background, bIsAwake ? _background_Awake : _background_Trans);
  SafeSetImage(_strokeImage, bIsAwake ? _strokeAwake : _strokeTrans);
  SafeActive(_leaderSkill_UI_Area, !bIsAwake);

  const auto definition = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(_curData->charTid);
  if (_actorInfo) _actorInfo->Set(_curData, {}, {}, {});
  ShowSprite(_actorIllust, definition ? SpriteOf(definition->lobbyIllust) : nullptr);
  const std::string name = definition ? Localised(definition->nameLocale) : std::string();
  _StrokeText->SetText(Format("{0} {1}", name, Localised(bIsAwake ? "UI_Wake_Up" : "UI_Trans")));

  SafeActive(_maxSkillLevelIncreased, bIsAwake);
  _subject->SetText(Localised(bIsAwake ? "GameContents_Wakeup_Text_Result" : "GameContents_Transcendence_Text_Result"));
  SafeSetText(_skillTypeDest, Localised(bIsAwake ? "UI_Leader_Skill" : "UI_Trans_Skill"));
  // Only a transcendence fills the skill slot, as its area is hidden for an awakening. A character
  // without a row in the list passes a null skill.
  if (!bIsAwake && _leaderSkill) {
    const auto row = GameTable_PCActorList::Instance()->FindDataByActorTid(_curData->charTid);
    _leaderSkill->Init(row ? row->transSkill : nullptr, _curData->trans, {});
  }

  const int trans = _curData->trans, grade = _curData->grade;
  // Stars and badge exclude each other. Grade 4 with no transcendence lights the first four stars;
  // at transcendence 2 all stars go dark and the badge shows with a 2.
  for (int i = 0; i < std::ssize(_stars); ++i) SafeActive(_stars[i], trans == 0 && i < grade);
  if (!_trans.empty()) SafeActive(_trans[0], trans > 0);
  SafeSetText(_transDest, Format("{0}", trans));

  // The previous record has to come first with a reset, or the count would start from values left
  // by an earlier showing.
  SetActorData(_prevData, true);
  ShowMaterials(_matActors, _matActorRoot, {}, vMaterials);
  Replay();
}

std::vector<Ref<Component>> UIPopup_Effect_CharAwake::MaterialSlots() const {
  return {_matActors.begin(), _matActors.end()};
}

void UIPopup_Effect_CharAwake::DrawCountUp(float t) {
  for (const CharWakeUpStatElement& row : _showStatus) row.Update(t);
}
