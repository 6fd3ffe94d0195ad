/*
 * Runs the idle mode's lobby, where a stage leads to its squad screen and plays are exchanged for
 * stamina. The totals are copied from the player's record into fields, and the number of plays
 * left is derived from them, so ReadTotals has to run before that number is drawn. An exchange
 * goes from the button through a confirmation to a server request, whose success reads the totals
 * again. The small squad screen defined here adds a coupon count to its base.
 */
#include "ui/screens/stage/challenge/UIPopup_Challenge_Idle.h"

#include "base/Format.h"
#include "battle/world/GameManager.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ContentRecords.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/stage/challenge/UIPopup_CharacterSelect_IdleMode.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/stages/ChallengeRows.h"

using namespace Qv;
using namespace Drawing;

DEFINE_COMPONENT(UIPopup_CharacterSelect_IdleMode)
DEFINE_COMPONENT(UIPopup_Challenge_Idle)

void UIPopup_CharacterSelect_IdleMode::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_idleModeCoupon);
}

void UIPopup_CharacterSelect_IdleMode::SetCoupon(int nCoupon) { SafeSetText(m_idleModeCoupon, Format("{0}", nCoupon)); }

void UIPopup_Challenge_Idle::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_content, m_stage, m_totalPlayCnt, m_getStaminaBtn);
}

void UIPopup_Challenge_Idle::OnAwake() {
  Base::OnAwake();
  m_getStaminaBtn->onClick.Add(this, &UIPopup_Challenge_Idle::OnClickExchange);
  // AvailablePlays multiplies by this unit, so it must be read before the first draw. With 25
  // plays, 2 rewards taken and a unit of 10, 25 - 2 * 10 leaves 5.
  m_exchangeUnitPerPlay = GameTable_EnvVars::GetVarInt(eGameEnvVar::IDLE_STAMINA_TRADE_PLAYCOUNT);
  m_objectPoolStage.Init(m_stage, m_content);
}

void UIPopup_Challenge_Idle::OnEnable() {
  Base::OnEnable();
  // Showing the popup again frees the button, even if it was turned off while OnClickExchange had
  // it disabled.
  m_getStaminaBtn->SetInteractable(true);
}

void UIPopup_Challenge_Idle::ReadTotals() {
  const Ptr<ServerData_IdleModeState>& record = UserDataManager::MyUserData()->IdleModeState();
  // Without a record both totals become 0, replacing the 1 that the fields start with.
  m_userTotalPlayCount = record ? record->totalPlayCount : 0;
  m_userRewardCount = record ? record->totalRewardCount : 0;
}

void UIPopup_Challenge_Idle::OnOpen() {
  Base::OnOpen();
  ReadTotals();
  OnTextSetting();
}

void UIPopup_Challenge_Idle::OnTextSetting() {
  const StageList& stages = GameTable_Stage::Instance()->IdleModeStages();
  m_objectPoolStage.ChangeObjectCount(static_cast<int>(stages.size()));
  for (size_t index = 0; index < stages.size(); ++index) {
    const Ref<UIList_SubStage_IdleMode> row = m_objectPoolStage.Item(static_cast<int>(index));
    row->Init(stages.at(index), eGameRuleType::IdleMode);
    row->onClick = {this, &UIPopup_Challenge_Idle::OnEnterStage};
  }
  SafeSetText(m_totalPlayCnt, Amount(AvailablePlays()));
}

void UIPopup_Challenge_Idle::OnEnterStage(bool, Ptr<SubStageTableData> pStage) {
  const auto screen = QvUIManager::OpenPopup<UIPopup_CharacterSelect_IdleMode>();
  if (!screen || !pStage) return;
  // The callback keeps its own copy of the id, so it doesn't need the stage row when the player
  // starts.
  const std::string stageTid = pStage->tid;
  screen->SetStageData(
      pStage, eGameRuleType::IdleMode,
      [stageTid](bool start, std::vector<std::string>, Ptr<UserData>) {
        if (start) GameManager::Instance()->GameModeChange_IdleMode(stageTid, [](eServerResult::e) {});
      },
      nullptr);
  screen->SetCoupon(pStage->vauleInt);
}

void UIPopup_Challenge_Idle::OnClickExchange() {
  const int available = AvailablePlays();
  const int unit = m_exchangeUnitPerPlay;
  // At least one whole unit is needed: with a unit of 10, 9 plays are refused and 10 pass.
  if (available - unit < 0) {
    // The button stays off until the notice closes, so that repeated taps don't pile up notices.
    m_getStaminaBtn->SetInteractable(false);
    QvUIManager::OpenPopup<UIPopup_BarNotice>()->AutoCloseSet(
        Localised("Challenge_Idle_NonExchangable"), {this, [this](bool) { m_getStaminaBtn->SetInteractable(true); }});
    return;
  }
  // Whole units only: 25 plays at 10 each make 2 exchanges. A unit of 0 can pass the check above,
  // so it is kept out of the division. The count serves the question alone, as the request takes
  // no number.
  const int exchanges = unit > 0 ? available / unit : 0;
  QvUIManager::OpenPopup<UIPopup_Notice>()->Set(
      Localised("Challenge_Idle_Notice_ExChange", exchanges), "Cmn_Yes_Btn", "Cmn_No_Btn",
      {this,
       [this] {
         UserDataManager::MyUserData()->Request_ExchangeStamina({this, &UIPopup_Challenge_Idle::OnExchanged});
       }},
      {});
}

void UIPopup_Challenge_Idle::OnExchanged(eServerResult::e result) {
  // After a failure, or without a record, the old totals stay on show.
  if (result != eServerResult::OK_Success || !UserDataManager::MyUserData()->IdleModeState()) return;
  ReadTotals();
  SafeSetText(m_totalPlayCnt, Format("{0}", AvailablePlays()));
}
