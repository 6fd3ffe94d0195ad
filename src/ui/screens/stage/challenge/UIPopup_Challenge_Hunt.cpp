/*
 * Shows a sliding window of hunt floors and takes the player from the current floor to the squad
 * screen and into battle. Progress is the number of cleared floors, and so also the index of the
 * floor to play next; the rows' states and the check on which floor may open both rest on it. A
 * click arrives as a stage and is turned into an index, while a UI command brings the index
 * itself, and both end in the same checked method. The countdown to the daily reset is worked out
 * anew in OnLateFrame.
 */
#include "ui/screens/stage/challenge/UIPopup_Challenge_Hunt.h"

#include "base/Format.h"
#include "battle/modes/LobbyBGMManager.h"
#include "battle/world/GameManager.h"
#include "framework/core/data/Extension_String.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/NetworkManager.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ContentRecords.h"
#include "ui/screens/stage/ready/UIPopup_CharacterSelect.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/stages/ChallengeRows.h"

using namespace Qv;
using namespace Drawing;

DEFINE_COMPONENT(UIPopup_Challenge_Hunt)

namespace {

int Progress() {
  const Ptr<ServerData_ContentHunt>& hunt = UserDataManager::MyUserData()->Challange_HuntMode();
  // A player without a hunt record counts as having cleared nothing, which makes floor index 0 the
  // current one.
  return hunt ? hunt->progress : 0;
}

}  // namespace

void UIPopup_Challenge_Hunt::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _listRoot, _listInstance, _leastTime, _subject);
  OPTIONAL_FIELDS(f, _panel_Detail, _button_Detail_Open, _button_Detail_Close, _text_Detail_Subject, _text_Detail_Desc);
}

void UIPopup_Challenge_Hunt::OnAwake() {
  Base::OnAwake();
  _objectPool.Init(_listInstance, _listRoot);
  // The pool gets its full size once, 1 + 8 = 9 rows by default. ShowFloors never resizes it and
  // hides the rows it can't fill.
  _objectPool.ChangeObjectCount(LIST_ITEM_COUNT_CLEARED + LIST_ITEM_COUNT_UNCLEARED);
  // The rules panel and its buttons are optional fields, so a layout without them must still load.
  if (_button_Detail_Open) _button_Detail_Open->onClick.Add(this, [this] { SafeActive(_panel_Detail, true); });
  if (_button_Detail_Close) _button_Detail_Close->onClick.Add(this, [this] { SafeActive(_panel_Detail, false); });
}

// With progress 5, row 0 gives index 4, the last cleared floor, row 1 gives 5, the current one,
// and rows 2 to 8 give 6 to 12. With progress 0 there is no cleared floor to show, so row 0 is
// index 0.
int UIPopup_Challenge_Hunt::StageIndexOfRow(int row, int progress) {
  // The window starts at the last floor cleared.
  return progress > 0 ? row + progress - 1 : row;
}

void UIPopup_Challenge_Hunt::OnOpen() {
  Base::OnOpen();
  ShowFloors();
}

void UIPopup_Challenge_Hunt::ShowFloors() {
  const int progress = Progress();
  const StageList& stages = GameTable_Stage::Instance()->HuntModeStages();
  const int openFloors = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_HUNT_DUNGEON_STAGE_OPEN_VALUE);
  for (int row = 0; row < std::ssize(_objectPool.ObjectPoolList()); ++row) {
    const auto rowItem = _objectPool.Item(row).As<UIList_SubStage_Hunt>();
    const int index = StageIndexOfRow(row, progress);
    // A row is hidden when its index runs past the table or past the number of open floors. With
    // progress 5 and 8 open floors, rows 0 to 3 show indices 4 to 7 and the other five are hidden.
    // The pool's item is used here because the cast row may be null.
    if (!rowItem || index >= std::ssize(stages) || index >= openFloors) {
      SafeActive(_objectPool.Item(row), false);
      continue;
    }
    // An earlier draw may have hidden this row, so it is switched on again.
    SafeActive(rowItem, true);
    const Ptr<SubStageTableData>& stage = stages.at(index);
    rowItem->Init(stage, eGameRuleType::HuntMode);
    using State = UIList_SubStage_Hunt::CHALLENGEHUNTSTATE;
    const State state = index < progress ? State::CLEAR : index == progress ? State::SELECT : State::WAIT;
    rowItem->SetData(state);
    // A cleared row is disabled, which is why it gets no click handler below.
    rowItem->SetEnabled(state != State::CLEAR);
    if (state == State::SELECT)
      rowItem->onClick = {this, [this](bool nuclear, Ptr<SubStageTableData> chosen) { OnClickStage(nuclear, chosen); }};
    if (state == State::WAIT) rowItem->onClick = {this, &UIPopup_Challenge_Hunt::OnClickRewardInfo};
    // These texts belong to the popup and not to the row, so the last visible row's stage is the
    // one whose title and rules stay on show.
    SafeSetText(_subject, Localised(stage->missionTitle));
    SafeSetText(_text_Detail_Subject, Localised("GameContents_Challenge_Text_Rule"));
    SafeSetText(_text_Detail_Desc, Localised(stage->missionRuleText));
  }
}

void UIPopup_Challenge_Hunt::OnOpenComplete() {
  Base::OnOpenComplete();
  LobbyBGMManager::Instance()->PlayBGM(eLobbyBGMType::Challenge);
}

void UIPopup_Challenge_Hunt::OnCloseComplete() {
  Base::OnCloseComplete();
  LobbyBGMManager::Instance()->StopBGM();
}

void UIPopup_Challenge_Hunt::OnLateFrame() {
  // The hunt resets at the same hour as the server's challenges do.
  const int resetHour = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_RESET_TIME_CONTENTS_CHALLENGE);
  const DateTime now = NetworkManager::GetCurrentTime();
  DateTime reset = now.Date().AddHours(resetHour);
  // From the reset hour on, the next reset is tomorrow's. With a reset hour of 5, 04:00 gives 3600
  // seconds, and 05:00 sharp gives 86400 rather than 0.
  if (now.Hour() >= resetHour) reset = reset.AddDays(1);
  const int64_t seconds = static_cast<int64_t>((reset - now).TotalSeconds());
  if (seconds < 0) return;
  SafeSetText(_leastTime, Format("{0} : {1}", Localised("Cmn_Remain_Time_Title"),
                                 TimeUtils::FormatRemainTime(seconds, false, true, true)));
}

void UIPopup_Challenge_Hunt::OnClickStage(bool bNuclear, Ptr<SubStageTableData> pStage) {
  const StageList& stages = GameTable_Stage::Instance()->HuntModeStages();
  // The search compares pointers, so it finds a stage that came from this same table; another one
  // is ignored.
  const auto found = std::ranges::find(stages, pStage);
  if (found != stages.end()) OnClickStage(bNuclear, static_cast<int>(found - stages.begin()), false);
}

void UIPopup_Challenge_Hunt::OnClickStage(bool, int nIndex, bool) {
  const StageList& stages = GameTable_Stage::Instance()->HuntModeStages();
  // Cleared floors and the current one pass, later ones don't: progress 5 lets 0 to 5 through. The
  // range check is still needed, as progress equals the table's size once all floors are cleared.
  if (nIndex < 0 || nIndex >= std::ssize(stages) || nIndex > Progress()) return;
  const Ptr<SubStageTableData> stage = stages.at(nIndex);
  const auto screen = QvUIManager::OpenPopup<UIPopup_CharacterSelect>("UIPopup_CharacterSelect_HuntRenewal");
  if (!screen) return;
  const Ref<UIPopup_Challenge_Hunt> lobby = this;
  screen->SetStageData(
      stage, eGameRuleType::HuntMode,
      [lobby, stage](bool start, std::vector<std::string>, Ptr<UserData>) {
        if (!start) return;
        // This precedes the mode change, so it is already in force when success closes the lobby
        // and OnCloseComplete calls StopBGM.
        LobbyBGMManager::Instance()->SetChangable(false);
        GameManager::Instance()->GameModeChange_HuntMode(stage, {}, nullptr, [lobby](eServerResult::e result) {
          // The answer comes later, when the lobby may be gone, so the reference is tested first.
          // On a failure the lobby stays open.
          if (result == eServerResult::OK_Success && lobby) lobby->ClosePopup();
        });
      },
      nullptr);
}

void UIPopup_Challenge_Hunt::OnClickRewardInfo(bool, Ptr<SubStageTableData> pStage) {
  QvDebug::PrintLog(eMessageType::Warning, "Show reward info!");
  QvUIManager::OpenPopup<UIPopup_RandomBoxResult>()->OnOpen(pStage, "Result_Defeat_Reward_Title", false);
}

void UIPopup_Challenge_Hunt::SetUICommand(const std::string& szCommand) {
  if (szCommand.empty()) return;
  // The command is a zero-based index: "3" asks for the fourth floor, which opens if at least
  // three are cleared.
  OnClickStage(false, Extension_String::ToInt(szCommand), true);
}
