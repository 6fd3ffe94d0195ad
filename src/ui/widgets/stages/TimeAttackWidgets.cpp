/*
 * Shows the time-attack button once the mode is unlocked, and a card for each stage with the
 * player's best score, squad and next difficulty. `Init` stores the stage, finds its record and
 * calls `ShowDifficulty`, which also picks the difficulty to play. A click opens the character
 * selection, and its answer comes back to `OnStart`, which starts the battle with that difficulty.
 * `OnWake` must have set up the slot pool before `Init` uses it.
 */
#include "ui/widgets/stages/TimeAttackWidgets.h"

#include "battle/world/GameManager.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/seasons/GameTable_TimeAttack.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ContentRecords.h"
#include "ui/screens/stage/challenge/UIPopup_CharacterSelect_TimeAttack.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"

using namespace Drawing;

DEFINE_COMPONENT(UIElement_TimeAttackButton)
DEFINE_COMPONENT(UIElement_TimeAttackStage)

namespace {

// Positions in both label lists, so the images must be listed in this order for each language.
constexpr int kNormalLabel = 0, kHardLabel = 1, kHellLabel = 2;

}  // namespace

void UIElement_TimeAttackButton::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _nowOpenAllState);
  OPTIONAL_FIELDS(f, _timeAttackHud, _canvasGroup);
}

void UIElement_TimeAttackButton::CheckUnLock() {
  // Either source is enough: the environment variable, or the flag set on the component.
  _isUnLock = GameTable_EnvVars::GetVarBool(eGameEnvVar::TIMEATTACK_UNLOCK) || _nowOpenAllState;
  if (_canvasGroup) _canvasGroup->SetAlpha(_isUnLock ? 1.0f : 0.0f);
  SafeActive(_timeAttackHud, _isUnLock);
}

// Asks again each frame, so a change of the variable shows without an event.
void UIElement_TimeAttackButton::OnLateFrame() { CheckUnLock(); }

// Uses the result of the latest `CheckUnLock`, so a button that is hidden by its alpha also fails
// this condition.
bool UIElement_TimeAttackButton::CheckCondition() { return Base::CheckCondition() && _isUnLock; }

void UIElement_TimeAttackStage::Describe(Fields& f) {
  FIELDS(f, m_bossImage, m_stageName, m_myScore, m_enter, m_clearImg, m_content, m_contentInstance);
  OPTIONAL_FIELDS(f, m_difficultKorObj, m_difficultKor, m_difficultEngObj, m_difficultEng);
}

void UIElement_TimeAttackStage::OnWake() {
  m_enter->onClick.Add(this, &UIElement_TimeAttackStage::OnClick_EnterStage);
  _objectPool_Actor.Init(m_contentInstance, m_content);
}

Ptr<ServerData_TimeAttackState> UIElement_TimeAttackStage::FindRecord() const {
  const Ptr<ServerData_TimeAttackInfo>& info = UserDataManager::MyUserData()->TimeAttackInfo();
  if (!info || !m_timeAttackData) return nullptr;
  for (const auto& state : info->timeAttackState) {
    // A record without a character list counts as none, so the card then looks unplayed. The first
    // match wins.
    if (state && state->timeAttackTid == m_timeAttackData->TId() && !state->characters.IsNull()) return state;
  }
  return nullptr;
}

void UIElement_TimeAttackStage::Init(Ptr<SubStageTableData> pStageData, Ptr<TimeAttackData> pTimeAttackData) {
  // Both are stored before `FindRecord` runs, because it compares the records with
  // `m_timeAttackData`.
  m_stageData = std::move(pStageData);
  m_timeAttackData = std::move(pTimeAttackData);
  SafeSetImage(m_bossImage, SpriteOf(m_stageData ? m_stageData->scenarioImage : nullptr));
  SafeSetText(m_stageName, m_stageData ? Localised(m_stageData->stageName) : "");
  SafeActive(m_clearImg, false);

  // A pooled card may have shown another stage's record before.
  m_myBestScore = 0;
  // `Max` stands for no record here, and `ShowDifficulty` turns it into a first try at normal.
  m_clearDifficult = eDifficulty::Max;
  std::vector<Ptr<ServerData_Actor>> squad;
  if (const Ptr<ServerData_TimeAttackState> record = FindRecord()) {
    m_myBestScore = record->bestScore;
    m_clearDifficult = static_cast<eDifficulty::e>(record->difficult);
    for (const auto& member : record->characters) {
      // Empty positions are dropped and the rest close up: a squad of A, nobody and C fills two
      // slots, not three.
      if (member && !member->charTid.empty()) squad.push_back(member);
    }
  }
  _objectPool_Actor.ChangeObjectCount(static_cast<int>(squad.size()));
  for (size_t slot = 0; slot < squad.size(); ++slot) _objectPool_Actor.Item(static_cast<int>(slot))->Init(squad[slot]);

  SafeSetText(m_myScore, Amount(m_myBestScore));
  ShowDifficulty();
}

void UIElement_TimeAttackStage::ShowDifficulty() {
  const std::vector<Ref<Image>>* labels = nullptr;
  // The language is read from which label group is active in the scene, and the Korean one is
  // asked first. With neither active no label shows, but the difficulty to play is still chosen
  // below.
  if (m_difficultKorObj && m_difficultKorObj->IsActiveSelf()) {
    labels = &m_difficultKor;
  } else if (m_difficultEngObj && m_difficultEngObj->IsActiveSelf()) {
    labels = &m_difficultEng;
  }
  const auto show = [&](int label) {
    // A list that is too short shows no label instead of throwing.
    if (labels && label < std::ssize(*labels)) SafeActive(labels->at(label), true);
  };
  if (labels) {
    // All labels go off first, since a reused card may still show the one for its former stage.
    for (const Ref<Image> label : *labels) SafeActive(label, false);
  }

  // The label names the next difficulty to play, not the one cleared: a record at normal shows the
  // hard label and plays hard. Hard and hell both lead to hell, as nothing comes after it, and
  // only a record at hell shows the clear mark.
  switch (m_clearDifficult) {
    case eDifficulty::Hard:
    case eDifficulty::Hell:
      show(kHellLabel);
      SafeActive(m_clearImg, m_clearDifficult == eDifficulty::Hell);
      m_challengDifficult = eDifficulty::Hell;
      break;
    case eDifficulty::Normal:
      show(kHardLabel);
      m_challengDifficult = eDifficulty::Hard;
      break;
    case eDifficulty::Max:
      show(kNormalLabel);
      m_challengDifficult = eDifficulty::Normal;
      break;
    default: break;
  }
}

void UIElement_TimeAttackStage::OnClick_EnterStage() {
  const auto screen = Qv::QvUIManager::OpenPopup<UIPopup_CharacterSelect_TimeAttack>();
  if (!screen || !m_stageData || !m_timeAttackData) return;
  screen->SetStageData(m_stageData, eGameRuleType::TimeAttack, {this, &UIElement_TimeAttackStage::OnStart}, nullptr);
  screen->SetStageInfo(m_timeAttackData, m_myBestScore);
}

void UIElement_TimeAttackStage::OnStart(bool bStart, std::vector<std::string>, Ptr<UserData>,
                                        std::vector<Ptr<ServerData_Actor_Client>> vSquad) {
  // Buff items and a helper are ignored in this mode; only the squad is passed on.
  if (!bStart || !m_timeAttackData) return;
  // Reads the stage and the difficulty from the card at this moment, not from when the screen
  // opened, so the card must not be given another stage in between.
  GameManager::Instance()->GameModeChange_TimeAttack(m_timeAttackData->TId(), m_challengDifficult, std::move(vSquad),
                                                     [](eServerResult::e) {});
}
