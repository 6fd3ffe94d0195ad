/*
 * Fills the rows and cards for event, hunt, idle and daily stages from their table data. Each
 * `Init` binds the stage to the base row and then sets pictures, texts and, for idle and daily
 * stages, whether it can be played. The daily list also owns a pool of cards: `StagePoolSet` sizes
 * it, `Init` fills one card at a time, and a click opens the character selection with a start and
 * a sweep action.
 */
#include "ui/widgets/stages/ChallengeRows.h"

#include "battle/world/GameManager.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/Shortcuts.h"
#include "game/definitions/actors/ActorTableData.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/screens/stage/ready/UIPopup_CharacterSelect.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

namespace {

constexpr float kFaintestBlink = 0.1f;
constexpr float kBrightestBlink = 0.9f;

void ShowDifficulty(Ref<Text> label, eDifficulty::e difficulty) {
  // Indexed by the difficulty's value, so the keys must stay in the order of the enum. An invalid
  // difficulty leaves the label's text alone.
  constexpr std::array kNames{"UI_Nomal", "UI_Hard", "UI_Hell"};
  if (eDifficulty::IsValid(difficulty)) label->SetKey(kNames[difficulty]);
}

/// A row of an unknown difficulty keeps the colour that it had.
template <class Paint>
void PaintDifficulty(const std::vector<Color>& colors, eDifficulty::e difficulty, Paint paint) {
  // The signed comparison rejects both ends before the cast: with three colours, 0 to 2 paint,
  // while -1 and 3 do nothing. `paint` is a parameter because event rows colour a text and daily
  // cards an image.
  if (difficulty >= 0 && difficulty < std::ssize(colors)) paint(colors[static_cast<size_t>(difficulty)]);
}

}  // namespace

DEFINE_COMPONENT(UIList_SubStage_Event)

void UIList_SubStage_Event::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _background, _difficultyText, _root_Ticket, _ticket, _color_Difficulty, _clearObj);
}

void UIList_SubStage_Event::Init(Ptr<SubStageTableData> pSubStage, bool bTicket, int nTicket, bool clear) {
  Bind(pSubStage);
  ShowDifficulty(_difficultyText, pSubStage->scenarioDifficulty);
  PaintDifficulty(_color_Difficulty, pSubStage->scenarioDifficulty, [&](Color c) { _difficultyText->SetColor(c); });
  _background->SetSprite(SpriteOf(pSubStage->scenarioImage));
  _root_Ticket->SetActive(bTicket);
  _ticket->SetText(std::to_string(nTicket));
  _clearObj->SetActive(clear);
}

DEFINE_COMPONENT(UIList_SubStage_Hunt)

void UIList_SubStage_Hunt::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _background, _icon, _select, _clear, _block, _waitBlock, _round, _selectEffSpeed, _sprite_ClearState);
  OPTIONAL_FIELDS(f, _selectImg, _bossName);
}

void UIList_SubStage_Hunt::Init(Ptr<SubStageTableData> pSubStage, eGameRuleType::e) {
  Bind(pSubStage);
  _round->SetText(Localised("Gameplay_Huntmode_Text_Level", pSubStage->roundIndex));
  for (const Ref<Image> picture : _icon) picture->SetSprite(SpriteOf(pSubStage->scenarioImage));
  if (const auto boss = pSubStage->GetBossActor()) SafeSetText(_bossName, Localised(boss->nameLocale));
  // Every row starts on the left, so a caller that wants the right-hand side must call
  // `SetDataAngle(false)` after `Init`, not before.
  SetDataAngle(true);
}

void UIList_SubStage_Hunt::SetDataAngle(bool bLeft) {
  // Half a turn about the vertical axis mirrors a flat picture. The angles are set and not added,
  // so calling this twice for the same side changes nothing.
  const Vector3 turn{0, bLeft ? 0.0f : 180.0f, 0};
  _background->Object()->SetLocalEulerAngles(turn);
  _round->Object()->SetLocalEulerAngles(turn);
  _round->SetAlignment(bLeft ? Alignment::Left() : Alignment::Right());
}

void UIList_SubStage_Hunt::SetData(CHALLENGEHUNTSTATE eState) {
  _eState = eState;
  // Needs one sprite for each state, in the order of the enum; `at` throws if one is missing.
  _background->SetSprite(_sprite_ClearState.at(static_cast<size_t>(eState)));
  _select->SetActive(eState == CHALLENGEHUNTSTATE::SELECT);
  // A cleared level shows its clear mark and is blocked as well; a waiting one has a block of its
  // own.
  SafeActive(std::array{_clear, _block}, eState == CHALLENGEHUNTSTATE::CLEAR);
  _waitBlock->SetActive(eState == CHALLENGEHUNTSTATE::WAIT);
}

void UIList_SubStage_Hunt::OnFrame() {
  // The blink runs only while the row is selected, and the alpha stays where it stopped.
  if (!_selectImg || _eState != CHALLENGEHUNTSTATE::SELECT) return;
  const float alpha = _selectImg->GetColor().a;
  // The direction turns only past a limit and is kept in between. With a step of 0.03, a falling
  // alpha of 0.09 turns and becomes 0.12, and a rising 0.91 turns and becomes 0.88.
  if (alpha < kFaintestBlink) isalphaUp = true;
  if (alpha > kBrightestBlink) isalphaUp = false;
  // The step is for each frame, not for a time, so the blink speeds up with the frame rate.
  _selectImg->SetAlpha(alpha + (isalphaUp ? _selectEffSpeed : -_selectEffSpeed));
}

DEFINE_COMPONENT(UIList_SubStage_IdleMode)

void UIList_SubStage_IdleMode::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _icon, _rewardNameBg, _rewardCount, _shade);
}

void UIList_SubStage_IdleMode::Init(Ptr<SubStageTableData> pSubStage, eGameRuleType::e) {
  Bind(pSubStage);
  const auto record = UserDataManager::MyUserData()->IdleModeState();
  // Round 1 is open to everybody, even without a record. With `lastPlayStage` at 4, round 5 opens
  // because 4 + 1 >= 5, and round 6 stays shut.
  const bool playable = pSubStage->roundIndex == 1 || (record && record->lastPlayStage + 1 >= pSubStage->roundIndex);
  StagePlayEnable(playable, !playable);
  _icon->SetSprite(SpriteOf(pSubStage->scenarioImage));
  _rewardNameBg->SetActive(true);
  _rewardCount->SetText(Amount(pSubStage->vauleInt));
}

// The two flags are separate, so a caller can disable the row without shading it; `Init` passes
// them as opposites.
void UIList_SubStage_IdleMode::StagePlayEnable(bool bEnable, bool bShaded) {
  SetEnabled(bEnable);
  SafeActive(_shade, bShaded);
}

DEFINE_COMPONENT(UIElement_SubStage_Daily)

void UIElement_SubStage_Daily::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _day, _icon, _rewardName, _shade, _difficulty_Index, _difficulty_Bg, _color_Difficulty);
}

void UIElement_SubStage_Daily::Init(Ptr<SubStageTableData> pSubStage, eGameRuleType::e) {
  Bind(pSubStage);
  ShowDifficulty(_difficulty_Index, pSubStage->scenarioDifficulty);
  PaintDifficulty(_color_Difficulty, pSubStage->scenarioDifficulty, [&](Color c) { _difficulty_Bg->SetColor(c); });
  _icon->SetSprite(SpriteOf(pSubStage->scenarioImage));
  _rewardName->SetText(Localised(pSubStage->rewardName));
  const eWeekType::e day = pSubStage.As<SubStageTableData_Daily>()->weekType;
  _day->SetText(Qv::UIUtils::Format("{0} {1}", Localised(eWeekType::GetLocalstring(day)), Localised("UI_Mission")));
}

void UIElement_SubStage_Daily::StagePlayEnable(bool bEnable, bool bShaded) {
  SetEnabled(bEnable);
  SafeActive(_shade, bShaded);
}

DEFINE_COMPONENT(UIList_SubStage_Daily)

void UIList_SubStage_Daily::Describe(Fields& f) {
  FIELDS(f, m_stage, m_content, m_rect, m_gridLayOutGroup, m_stageName);
}

void UIList_SubStage_Daily::StagePoolSet(int subStageCount) {
  // A part-filled last row still needs its height, or its stages fall outside the group.
  const int perRow = std::max(m_gridLayOutGroup->Columns(), 1);
  // A single row keeps the height it has. Otherwise the division rounds up: 7 stages at 3 in a row
  // give (7 + 2) / 3 = 3 rows, so a height of 3 * 345 = 1035. The minimum of 1 above prevents a
  // division by zero.
  if (perRow < subStageCount) {
    const int rows = (subStageCount + perRow - 1) / perRow;
    m_rect->SetHeight(static_cast<float>(rows) * CONSTRAINTCOUNT_PER_HEIGHT);
  }
  m_objectPool_Daily.Init(m_stage, m_content);
  m_objectPool_Daily.ChangeObjectCount(subStageCount);
}

void UIList_SubStage_Daily::Init(Ptr<SubStageTableData_Daily> stageData, int subStageIndex) {
  const Ref<UIElement_SubStage_Daily> element = m_objectPool_Daily.Item(subStageIndex);
  element->Init(stageData, eGameRuleType::Weekly);
  // Assigned and not added, so filling a pooled card again doesn't stack up handlers.
  element->onClick = {this, &UIList_SubStage_Daily::OnClickStage};
  // Normal is open without a look at the records, so index 0 never asks for index -1 if it is the
  // normal stage. A harder one depends on the state of the index before it: index 2 asks about
  // index 1. The stages must therefore be indexed from easy to hard.
  const bool playable = stageData->scenarioDifficulty == eDifficulty::Normal ||
                        UserDataManager::MyUserData()->GetDailyStageState(subStageIndex - 1, stageData->stageGroup);
  element->StagePlayEnable(playable, !playable);
  m_stageName->SetText(Localised(stageData->stageName));
}

void UIList_SubStage_Daily::OnClickStage(bool, Ptr<SubStageTableData> pData) {
  const auto stage = pData.As<SubStageTableData_Daily>();
  // Checked before the screen opens, so a stage of another type or without a valid day opens
  // nothing.
  if (!stage || !eWeekType::IsValid(stage->weekType)) return;
  const auto screen = Qv::Utils::OpenScreen<UIPopup_CharacterSelect>("UIPopup_CharacterSelect_Daily");
  if (!screen) return;
  // Both actions hold `stage` by value, because the screen may run them after this method has
  // returned.
  const auto start = [stage](bool confirmed, std::vector<std::string> buffItems, Ptr<UserData> helper) {
    if (!confirmed) return;
    GameManager::Instance()->GameModeChange_Daily(stage->scenarioDifficulty, stage->weekType, stage->stageGroup,
                                                  stage->roundIndex, std::move(buffItems), std::move(helper), nullptr);
  };
  const auto sweep = [stage] {
    GameManager::OpenSweepPopup(stage, stage->weekType, stage->scenarioDifficulty, stage->stageGroup, stage->roundIndex,
                                nullptr);
  };
  screen->SetStageData(pData, eGameRuleType::Weekly, start, sweep);
}
