/*
 * Sends a request to sweep a stage 1, 5 or 10 times and handles the reply. One of three Init
 * overloads must run first: it stores what its kind of stage needs, sets the target and draws the
 * popup. A button then leads to DoSweep, which notes the squad's levels and picks the request by
 * target. OnSweepResult either reports a refusal or redraws the popup, opens the result screen,
 * marks the characters that rose and calls the opener back.
 */
#include "ui/screens/stage/UIPopup_Sweep.h"

#include <algorithm>

#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/events/EventTableData.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/SweepCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "startup/OptionManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/stage/UIPopup_SweepResult.h"
#include "ui/screens/store/rubyDiaLogic.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"

DEFINE_COMPONENT(UIPopup_Sweep)

using namespace Drawing;

namespace {

// The daily sweep allowance, used both as the figure after the slash and as a cap on the buttons.
int DailySweeps() { return GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_TICKET_SWEEP_VALUE); }

// Copies the levels out as plain numbers, because the actor records themselves change when a reply
// is merged. Empty squad places are skipped, and without a current squad the map is empty, so
// nobody is later found to have risen.
std::map<int64_t, int> SquadLevels() {
  std::map<int64_t, int> levels;
  if (const auto squad = UserDataManager::MyUserData()->CurrentSquardState()) {
    for (const auto& actor : squad->actors) {
      if (actor) levels[actor->uniqueID] = actor->GetCurLevel();
    }
  }
  return levels;
}

}  // namespace

void UIPopup_Sweep::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _sweepTicketCount, _subTicketText, _moneyViewer, _subTicketCount, _btn_Sweep_Small, _btn_Sweep_Medium,
         _btn_Sweep_Large, _btn_Sweep_Small_Text, _btn_Sweep_Medium_Text, _btn_Sweep_Large_Text);
  METHODS(f, OnClickSweepSmall, OnClickSweepMedium, OnClickSweepLarge);
}

void UIPopup_Sweep::OnAwake() {
  ShowLabels();
  // The labels are texts made here, which a change of language does not reach by itself.
  Qv::QvLocaleTable::onLanguageChanged.Add(this, &UIPopup_Sweep::ShowLabels);
  _btn_Sweep_Small->onClick.Add(this, &UIPopup_Sweep::OnClickSweepSmall);
  _btn_Sweep_Medium->onClick.Add(this, &UIPopup_Sweep::OnClickSweepMedium);
  _btn_Sweep_Large->onClick.Add(this, &UIPopup_Sweep::OnClickSweepLarge);
}

// The counts 1, 5 and 10 must match those the OnClickSweep handlers pass to DoSweep, since nothing
// else ties a label to what its button sends.
void UIPopup_Sweep::ShowLabels() {
  const auto label = [](int count) { return Localised("GameContents_Sweep_Text_Count", count); };
  _btn_Sweep_Small_Text->SetText(label(1));
  _btn_Sweep_Medium_Text->SetText(label(5));
  _btn_Sweep_Large_Text->SetText(label(10));
}

// Each overload sets only the fields its own target reads, so values from an earlier Init of
// another kind may remain. They do no harm because DoSweep looks only at the fields belonging to
// _sweepTarget, which is why the target must be set along with them.
void UIPopup_Sweep::Init(Ptr<SubStageTableData> pStage, int nMainStage, int nSubStage, eDifficulty::e eDiff,
                         Callback<> pOnSweepResult) {
  _curSubStage = std::move(pStage);
  _mainStageIndex = nMainStage;
  _subStageIndex = nSubStage;
  _diffculty = eDiff;
  _onSweepResult = std::move(pOnSweepResult);
  _sweepTarget = eSweepTarget::Scenario;
  Refresh();
}

void UIPopup_Sweep::Init(Ptr<SubStageTableData> pStage, eWeekType::e eWeek, eDifficulty::e eDiff, int nStageGroup,
                         int nRound, Callback<> pOnSweepResult) {
  _curSubStage = std::move(pStage);
  _weekType = eWeek;
  _diffculty = eDiff;
  m_stageGroup = nStageGroup;
  m_round = nRound;
  _onSweepResult = std::move(pOnSweepResult);
  _sweepTarget = eSweepTarget::Daily;
  Refresh();
}

// An event stage is requested by its position in the dungeon's stage list, not by difficulty: the
// third stage gives index 2. The index is 0 when there is no dungeon or the stage is not in its
// list. The search has to come before pStage is moved into _curSubStage, as the pointer is what it
// compares.
void UIPopup_Sweep::Init(Ptr<EventStageData> pStage, Ptr<EventDungeonData> pDungeonData, Callback<> pOnSweepResult) {
  _eventDungeon = std::move(pDungeonData);
  _subStageIndex = 0;
  if (_eventDungeon) {
    const auto found = std::ranges::find(_eventDungeon->stages, pStage);
    if (found != _eventDungeon->stages.end()) _subStageIndex = static_cast<int>(found - _eventDungeon->stages.begin());
  }
  _curSubStage = std::move(pStage);
  _onSweepResult = std::move(pOnSweepResult);
  _sweepTarget = eSweepTarget::Event;
  Refresh();
}

// Redraws everything that depends on the player's tickets and food. It runs after every Init,
// after a successful sweep and as the callback given to both recharge dialogs. With no sweep left
// it closes the popup.
void UIPopup_Sweep::Refresh() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const int value = DailySweeps();
  const int remaining = SweepTicketsLeft(*me->StageSweep());
  if (remaining < 1) DoCloseInstant();

  _sweepTicketCount->SetText(Format("{0} / {1}", remaining, value));
  SafeActive(_moneyViewer, true);
  SafeActive(_subTicketCount, false);
  _subTicketText->SetKey("GameContents_Sweep_Food_Count");
  _moneyViewer->SetMoney(eCostType::FOOD, static_cast<int64_t>(me->GetFood()), true);

  // A button is usable only if its whole count fits both the daily allowance and what is left.
  // With an allowance of 10 and 7 left, most is 7: the five-sweep button works and the ten-sweep
  // button does not. One sweep needs no test, as the popup closes when none remain.
  const int most = std::min(value, remaining);
  _btn_Sweep_Small->SetInteractable(true);
  _btn_Sweep_Medium->SetInteractable(most > 4);
  _btn_Sweep_Large->SetInteractable(most > 9);
}

// Only tells the player that food is fully charged; it neither reads nor changes the cost or the
// figures shown.
void UIPopup_Sweep::RefreshEnterCost() {
  if (const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>()) notice->Set("UI_Text_Food_Full_Charge_Done");
}

// Sends one request for nCount sweeps and returns without waiting; the answer arrives in
// OnSweepResult. Without a stage nothing is sent.
void UIPopup_Sweep::DoSweep(int nCount) {
  if (!_curSubStage) return;
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const Ref<OptionManager> options = OptionManager::Instance();
  const FullUserData::SweepCallback reply{this, &UIPopup_Sweep::OnSweepResult};
  // Must be taken before the request goes out: by the time OnSweepResult runs, the actors already
  // carry their new levels.
  _levelsBefore = SquadLevels();
  switch (_sweepTarget) {
    case eSweepTarget::Scenario:
      me->RequestStageSweep_Scenario(nCount, _mainStageIndex, _subStageIndex, static_cast<uint8_t>(_diffculty),
                                     options->GetUseBuffItems(eGameRuleType::Scenario, true), reply);
      break;
    case eSweepTarget::Daily:
      me->RequestStageSweep_Daily(nCount, static_cast<uint8_t>(_diffculty), _weekType, m_stageGroup, m_round,
                                  options->GetUseBuffItems(eGameRuleType::Weekly, true), reply);
      break;
    case eSweepTarget::Event:
      // The event request needs the dungeon's id, so without a dungeon nothing is sent.
      if (!_eventDungeon) return;
      me->RequestStageSweep_Event(nCount, _eventDungeon->TId(), _subStageIndex,
                                  options->GetUseBuffItems(eGameRuleType::Event, true), reply);
      break;
  }
}

// The checks run from the particular to the general: lack of tickets and lack of food lead to an
// offer to recharge, a missing answer ends silently, and any other failure shows its own text.
// Only a success gets past them, so _onSweepResult is never called for a refused sweep.
void UIPopup_Sweep::OnSweepResult(Ptr<ServerResponse_SweepResult> pResponse) {
  if (!pResponse) return;
  const eServerResult::e result = pResponse->Code();
  if (result == eServerResult::GameErr_NotEnoughSweepTicket) {
    rubyDiaLogic::RechageSweep(Localised("GameContents_Sweep_Count_Reset"), nullptr, {this, [this] { Refresh(); }});
    return;
  }
  if (result == eServerResult::GameErr_NotEnoughMoney) {
    rubyDiaLogic::RechageFood(Localised("Store_Buy_LackGoods", Localised("UI_Food")), {this, [this] { Refresh(); }},
                              nullptr);
    return;
  }
  // A call that got no answer has been dealt with by the connection's own dialogs.
  if (result == eServerResult::NetErr_Unknown || result == eServerResult::NetErr_RequestTimeout) return;
  if (!pResponse->IsSuccess()) {
    // Sweeps fail quietly in the request layer, so their refusals are told here.
    if (const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>()) {
      notice->Set(eServerResult::GetLocalKey(result), nullptr);
    }
    return;
  }

  // Comes first so that the ticket and food figures are current behind the result. It may close
  // this popup when the last sweep was used, and the result still opens after that.
  Refresh();
  if (const auto sweepResult = Qv::Utils::OpenScreen<UIPopup_SweepResult>()) {
    // The reply is merged before the result opens, so whoever rose a level is found by comparing.
    if (const auto squad = UserDataManager::MyUserData()->CurrentSquardState()) {
      for (const auto& actor : squad->actors) {
        // A null actor is given end() as well, so the test below fails before the actor is
        // touched. A character missing from the snapshot is passed over; one noted at 14 and now
        // at 15 is marked.
        const auto before = actor ? _levelsBefore.find(actor->uniqueID) : _levelsBefore.end();
        if (before != _levelsBefore.end() && actor->GetCurLevel() > before->second)
          sweepResult->OnCharCardLevelUp(actor);
      }
    }
    // Follows the marking because Set starts the presentation that reads the marks.
    sweepResult->Set(pResponse, _curSubStage);
  }
  if (_onSweepResult) _onSweepResult();
}
