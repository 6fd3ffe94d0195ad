/*
 * Extends the squad screen for clan battles with a score, a practice start and the season's
 * countdown. A normal start and a practice differ in useTicket, which each sets before the battle
 * begins. The normal start then goes on through the base class, while practice makes its own
 * checks and calls StartGame directly. Practice is refused once the season is over, and the
 * countdown then shows the settlement text.
 */
#include "ui/screens/stage/challenge/UIPopup_CharacterSelect_ClanBattle.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/modes/LobbyBGMManager.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/SafeInvoke.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/seasons/GameTable_ClanBattle.h"
#include "game/content/stages/SubStageTableData.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/slots/TutorialReports.h"

using namespace Qv;
using namespace Drawing;

DEFINE_COMPONENT(UIPopup_CharacterSelect_ClanBattle)

namespace {

constexpr int64_t kMillisPerHour = 3'600'000;

}  // namespace

void UIPopup_CharacterSelect_ClanBattle::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, score, _btn_Start_Practice);
  OPTIONAL_FIELDS(f, scorePanel, myScore, clanBattleExplain, _leastSeasonTime);
}

void UIPopup_CharacterSelect_ClanBattle::OnAwake() {
  Base::OnAwake();
  _btn_Start_Practice->onClick.Add(this, &UIPopup_CharacterSelect_ClanBattle::OnClickPracticeStart);
}

void UIPopup_CharacterSelect_ClanBattle::SetStageData(Ptr<SubStageTableData> pStageData, eGameRuleType::e eCurRuleType,
                                                      StartCallback pCallback, Callback<> pClickSweep) {
  // The base runs first, so that hiding the two sweep buttons below has the last word over what it
  // shows.
  Base::SetStageData(std::move(pStageData), eCurRuleType, std::move(pCallback), std::move(pClickSweep));
  // A clan battle is never swept, so neither the sweep nor its lock shows.
  SafeActive(Btn_Sweep(), false);
  SafeActive(Btn_Sweep_Lock(), false);
}

void UIPopup_CharacterSelect_ClanBattle::SetStageInfo(int64_t nScore) { SafeSetText(score, Format("{0}", nScore)); }

bool UIPopup_CharacterSelect_ClanBattle::IsFinishClanBattle() {
  // The check also tells the player why nothing starts, so a caller that gets true can simply
  // return.
  if (GameTable_ClanBattle::GetIsSeasonTime()) return false;
  // Over the global overlay, so that it outlasts a change of scene.
  Utils::ShowGlobalNotice("ClanBattle_Score_Settlement");
  return true;
}

// An earlier practice may have left useTicket false, so it is set again before the base starts
// anything.
void UIPopup_CharacterSelect_ClanBattle::OnClickStart() {
  // Every start decides afresh whether it spends a ticket.
  useTicket = true;
  Base::OnClickStart();
}

void UIPopup_CharacterSelect_ClanBattle::OnClickPracticeStart() {
  if (!_curStageData || IsFinishClanBattle()) return;
  if (const auto music = LobbyBGMManager::Instanced()) music->SetChangable(false);
  ReportToTutorial({eTutorialCondition::Enter_InGame});
  const Ptr<UserSquadState> squad = UserDataManager::MyUserData()->CurrentSquardState();
  // Empty places in the squad are null, so one filled place is enough to go on. A missing squad is
  // treated like an empty one.
  if (!squad || std::ranges::none_of(squad->actors, [](const auto& actor) { return actor != nullptr; })) {
    QvUIManager::OpenPopup<UIPopup_Notice>()->Set("Team_Select_Text_Empty_All");
    return;
  }
  // Food is checked just for stages that cost food; other cost types pass this line untested.
  if (_curStageData->requireCostType == eCostType::FOOD && !FullUserData::CheckEnoughFood(*_curStageData)) return;
  std::vector<std::string>& registered = OptionManager::State()->inGameRegistedKey;
  // The key is added once, so repeated practices don't make the list grow.
  if (std::ranges::count(registered, "Tutorial") == 0) registered.emplace_back("Tutorial");
  // Only a practice that really starts spends no ticket.
  useTicket = false;
  // StartGame is called without Base::OnClickStart, which is why the checks above stand here.
  StartGame();
}

void UIPopup_CharacterSelect_ClanBattle::OnFixedStep() {
  // The countdown is an optional field, so a layout may lack it.
  if (!_leastSeasonTime) return;
  const int64_t least = GameTable_ClanBattle::GetLeastSeasonTime();
  // The time is in milliseconds, and below 1 the season counts as over.
  if (least < 1) {
    _leastSeasonTime->SetText(Format("<color=#CF3E3E>{0}</color>", Localised("UI_Settlement")));
    return;
  }
  // The last argument turns true within the final hour: 3,599,999 gives true and 3,600,000 still
  // gives false.
  const std::string left = TimeUtils::FormatRemainTime(least / 1000, true, true, least < kMillisPerHour);
  _leastSeasonTime->SetText(
      Format("{0} <color=#CF3E3E>{1}</color>", Localised("AIPVP_Text_Weekly_Compensation_Time"), left));
}
