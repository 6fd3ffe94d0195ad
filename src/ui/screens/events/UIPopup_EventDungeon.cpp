/*
 * Runs the event dungeon popup: it lists the stages with the plays left and leads from a chosen
 * stage to the ready screen, a sweep or the battle. Init draws everything for one dungeon, and
 * _dungeonData and _roundInd then carry the choice through the callbacks. _refreshUI makes the
 * next opening redraw the list after a battle was requested.
 */
#include "ui/screens/events/UIPopup_EventDungeon.h"

#include "battle/world/GameManager.h"
#include "game/Shortcuts.h"
#include "game/content/events/GameTable_Event.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/stage/ready/UIPopup_CharacterSelect.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/stages/ChallengeRows.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_EventDungeon)

namespace {

constexpr const char* kHalloweenDungeon = "EVENTSTORE_Dungeon";

}  // namespace

void UIPopup_EventDungeon::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _listRoot, _listInstance, _eventTicketLeft);
  OPTIONAL_FIELDS(f, _leastTicket, _eventTicketDesc, _eventTicketImage, _backGrountImage, _textNameImage,
                  _eventTicketRoot);
  METHODS(f, OnClickEventTicketButton);
}

void UIPopup_EventDungeon::OnAwake() {
  _refreshUI = true;
  _objectPool.Init(_listInstance, _listRoot);
}

// Redraws only when the flag is set, and does nothing visible before the first Init, when there is
// no dungeon yet.
void UIPopup_EventDungeon::OnOpen() {
  if (!_refreshUI) return;
  _refreshUI = false;
  if (_dungeonData) Init(_dungeonData->TId());
}

void UIPopup_EventDungeon::OnEnable() {
  if (_dungeonData) RefreshTicketsLeft();
}

void UIPopup_EventDungeon::Init(const std::string& szDungeonTid) {
  const auto dungeon = GameTable_Event::Instance()->GetEventDungeonData(szDungeonTid);
  if (!OpenEvent(szDungeonTid, dungeon != nullptr, "Event_Text_Dungeon")) return;
  // Stored only once OpenEvent has accepted the dungeon, and before RefreshTicketsLeft, which
  // reads it.
  _dungeonData = dungeon;

  std::string name = Localised(dungeon->nameLocale);
  if (dungeon->TId() == kHalloweenDungeon) {
    const auto sized = [](std::string_view key) { return Format("<size=70>{0}</size>", Localised(key)); };
    // For this dungeon the localised name is itself a pattern, into which the three sized texts
    // are inserted.
    name = Format(name, sized("UI_Halloween_01"), sized("UI_Halloween_02"), sized("UI_Halloween_03"));
  }
  SafeSetText(_curEventName, name);
  SafeSetText(_eventTicketDesc, Localised("UI_EventTicketDesc") + " " + Localised("UI_Currency"));
  SafeSetImage(_backGrountImage, SpriteOf(dungeon->eventImage));
  SafeSetImage(_textNameImage, SpriteOf(dungeon->eventTitleBackImage));
  RefreshTicketsLeft();

  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // A maximum equal to this setting means that plays are not limited.
  const bool limited = dungeon->playEventDungeonMaxCount !=
                       GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_EVENT_DUNGEON_LIMIT_OVER_COUNT);
  SafeActive(_leastTicket, limited);
  // Without a limit the value stays at 1, just so that the check for plays left below succeeds.
  int playsLeft = 1;
  if (limited) {
    playsLeft = dungeon->playEventDungeonMaxCount;
    // The stages share one allowance: with a maximum of 5 and plays of 2 and 1 on two stages,
    // every row shows 2 left.
    for (int i = 0; i < std::ssize(dungeon->stages); ++i) playsLeft -= me->GetEventDungeonStagePlayCount(*dungeon, i);
  }

  _objectPool.ChangeObjectCount(static_cast<int>(dungeon->stages.size()));
  for (int i = 0; i < std::ssize(dungeon->stages); ++i) {
    const auto row = _objectPool.Item(i).As<UIList_SubStage_Event>();
    if (!row) continue;
    row->Init(dungeon->stages[i], limited, playsLeft, me->GetEventStageCleared(*dungeon, i));
    const bool open = playsLeft > 0 && me->GetEventStagePlayable(*dungeon, i);
    // Rows come from a pool and are filled again by each Init, so a closed row has its callback
    // cleared explicitly.
    row->onClick = open ? Callback<bool, Ptr<SubStageTableData>>{this, &UIPopup_EventDungeon::OnClickStage} : nullptr;
    if (const auto button = row->GetComponent<Button>()) button->SetInteractable(open);
  }
}

void UIPopup_EventDungeon::RefreshTicketsLeft() {
  const int paid = UserDataManager::MyUserData()->GetEventDungeonRewardReceiveCount(_dungeonData->TId());
  // This pattern prints 1234 as "1,234" but gives an empty text for 0, which the next line
  // replaces with "0". The lower bound of 0 keeps a count above the limit from showing as
  // negative.
  const std::string left = Format("{0:#,###}", std::max(0, _dungeonData->rewardTokenLimit - paid));
  SafeSetText(_eventTicketLeft, left.empty() ? "0" : left);
  const auto ticket = GameTable_Event::Instance()->GetTicketListData(_dungeonData->rewardToken);
  if (ticket) SafeSetImage(_eventTicketImage, SpriteOf(ticket->GetTokenIcon()));
  // Its count would read 0 beside an empty icon.
  SafeActive(_eventTicketRoot, !_dungeonData->rewardToken.empty());
}

void UIPopup_EventDungeon::OnClickStage(bool /*bNuclearMode*/, Ptr<SubStageTableData> pStage) {
  if (!pStage || !_dungeonData) return;
  // Rounds count from 1 and the stage list from 0, so round 3 is stored as 2. A round of 0 gives
  // -1 and is refused before the ready screen opens.
  _roundInd = pStage->roundIndex - 1;
  if (_roundInd < 0) return;
  const auto ready = Qv::Utils::OpenScreen<UIPopup_CharacterSelect>();
  if (!ready) return;
  // Remembered so that OnSweepResult can update this same screen.
  _ready = ready;
  ready->SetStageData(_dungeonData->TId(), pStage.As<EventStageData>(), {this, &UIPopup_EventDungeon::OnClickStart},
                      {this, &UIPopup_EventDungeon::OnClickSweep});
}

// Looks the stage up again by _roundInd, and an index past the end of the list opens nothing.
void UIPopup_EventDungeon::OnClickSweep() {
  const auto stage =
      _dungeonData && _roundInd < std::ssize(_dungeonData->stages) ? _dungeonData->stages[_roundInd] : nullptr;
  if (stage) GameManager::OpenSweepPopup(stage, _dungeonData, {this, &UIPopup_EventDungeon::OnSweepResult});
}

void UIPopup_EventDungeon::OnSweepResult() {
  // The ready screen shows the counts after the sweep.
  const auto ready = _ready.As<UIPopup_CharacterSelect>();
  if (!ready || !_dungeonData || _roundInd >= std::ssize(_dungeonData->stages)) return;
  ready->SetStageData(_dungeonData->TId(), _dungeonData->stages[_roundInd], {this, &UIPopup_EventDungeon::OnClickStart},
                      {this, &UIPopup_EventDungeon::OnClickSweep});
}

void UIPopup_EventDungeon::OnClickStart(bool bStart, std::vector<std::string> vConcentrates, Ptr<UserData> pFriend) {
  if (!bStart || !_dungeonData) return;
  // A battle can change play counts and cleared stages, which the rows read only in Init, so the
  // next opening has to redraw them.
  _refreshUI = true;
  GameManager::Instance()->GameModeChange_Event(_roundInd, _dungeonData->TId(), std::move(vConcentrates),
                                                std::move(pFriend), {this, &UIPopup_EventDungeon::OnStartModeResult});
}

void UIPopup_EventDungeon::OnStartModeResult(eServerResult::e eResult) {
  // On any other result the popup stays open, and the player can choose again.
  if (eResult == eServerResult::OK_Success) ClosePopup();
}

void UIPopup_EventDungeon::OnClickEventTicketButton() {
  if (!_dungeonData) return;
  if (const auto notice = Qv::Utils::OpenScreen<UIPopup_Notice>()) notice->Set(Localised(_dungeonData->TId()));
}

void UIPopup_EventDungeon::OnFixedStep() {
  if (_dungeonData) CountDown();
}

void UIPopup_EventDungeon::OnTextSetting() {
  // Names and stage rows are texts of the language in use.
  if (_dungeonData && PopupState() == ePopupState::eOpen) Init(_dungeonData->TId());
}
