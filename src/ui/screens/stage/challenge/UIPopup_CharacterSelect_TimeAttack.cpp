/*
 * Prepares a time attack start and decides whether the squad may go. SetStageData keeps the stage
 * and the callback, then SetStageInfo binds the squad viewer to the time attack and has CheckSquad
 * mark members used elsewhere. Those markers are also the state that CanTimeAttack reads, so the
 * start depends on the last CheckSquad. OnClickStart turns away a marked or empty squad, asks for
 * confirmation if CheckNew finds something new, and ends in StartGame, which hands the squad to
 * the callback.
 */
#include "ui/screens/stage/challenge/UIPopup_CharacterSelect_TimeAttack.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/modes/LobbyBGMManager.h"
#include "framework/core/util/SafeInvoke.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/seasons/GameTable_TimeAttack.h"
#include "game/content/stages/SubStageTableData.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ContentRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/squad/UIElement_SquadView.h"

using namespace Qv;
using namespace Drawing;

DEFINE_COMPONENT(UIPopup_CharacterSelect_TimeAttack)

namespace {

using Ids = std::vector<int64_t>;

bool Holds(const Ids& ids, int64_t id) { return std::ranges::find(ids, id) != ids.end(); }

/// Whether one of the ids, none of which is empty, is in `used`.
bool AnyIn(const std::vector<int64_t>& ids, const Ids& used) {
  // Skipping kNoID keeps an empty equipment or rune slot from matching an empty slot in another
  // record.
  return std::ranges::any_of(ids, [&](int64_t id) { return id != kNoID && Holds(used, id); });
}

/// Whether one of the ids, none of which is empty, is missing from `listed`; a kind that lists none is not compared.
bool AnyMissing(const std::vector<int64_t>& ids, const Ids& listed) {
  // With ids {5, 7}, a listed {5} gives true because of 7, while an empty listed gives false.
  if (listed.empty()) return false;
  return std::ranges::any_of(ids, [&](int64_t id) { return id != kNoID && !Holds(listed, id); });
}

}  // namespace

void UIPopup_CharacterSelect_TimeAttack::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_stageBestScore, m_exceptionList);
}

// Gives null when the base's viewer is of another kind, so callers test it.
Ref<UIElement_SquadView_TimeAttack> UIPopup_CharacterSelect_TimeAttack::Viewer() const {
  return _squadViewer.As<UIElement_SquadView_TimeAttack>();
}

// Entries may be null for unfilled places, and the order matters: CheckSquad pairs entry i with
// marker i.
std::vector<Ptr<ServerData_Actor_Client>> UIPopup_CharacterSelect_TimeAttack::CurrentSquad() const {
  const Ref<UIElement_SquadView_TimeAttack> viewer = Viewer();
  if (!viewer) return {};
  const auto squad = viewer->CurrentSquad();
  return {squad.begin(), squad.end()};
}

Ptr<ServerData_TimeAttackState> UIPopup_CharacterSelect_TimeAttack::OwnRecord() const {
  const Ptr<ServerData_TimeAttackInfo>& info = UserDataManager::MyUserData()->TimeAttackInfo();
  if (!info || !m_timeAttackData) return nullptr;
  Ptr<ServerData_TimeAttackState> found;
  for (const auto& state : info->timeAttackState) {
    // The loop runs to the end, so if two states carry the same tid the later one is returned.
    if (state && state->timeAttackTid == m_timeAttackData->TId()) found = state;
  }
  return found;
}

void UIPopup_CharacterSelect_TimeAttack::SetStageData(Ptr<SubStageTableData> pStageData, eGameRuleType::e eCurRuleType,
                                                      TimeAttackCallback pCallback, Callback<> pClickSweep) {
  // The callback type differs from the base's, so the base's fields are filled here directly. They
  // must be set before the Show calls, which take no arguments.
  m_callback = std::move(pCallback);
  _curStageData = std::move(pStageData);
  _sweepCallback = std::move(pClickSweep);
  _curRuleType = eCurRuleType;
  const SubStageTableData& stage = *_curStageData;
  // parentMainStage counts from 0 and roundIndex is shown as is: 0 and 3 give "STAGE 1 - 3".
  SafeSetText(StageText(), Format("STAGE {0} - {1}", stage.parentMainStage + 1, stage.roundIndex));
  ShowScenery();
  ShowBoss();
  SafeSetText(RecommendedPower(), Format("{0:N0}", stage.recommendOverall));
  SetTeamOverall();
  ShowEnemyElements();
}

// Call after SetStageData, since it uses _curStageData and _curRuleType. The stage's own name then
// replaces the numbered label.
void UIPopup_CharacterSelect_TimeAttack::SetStageInfo(Ptr<TimeAttackData> pTimeAttackData, int64_t nBestScore) {
  m_timeAttackData = std::move(pTimeAttackData);
  if (m_timeAttackData) ShowText(BossName(), Localised(m_timeAttackData->bossNameTid));
  if (_curStageData) SafeSetText(StageText(), Localised(_curStageData->stageName));
  SafeSetText(m_stageBestScore, Format("{0:N0}", nBestScore));
  for (const Ref<Image> marker : m_exceptionList) SafeActive(marker, false);
  if (const Ref<UIElement_SquadView_TimeAttack> viewer = Viewer(); viewer && m_timeAttackData) {
    // The viewer learns its time attack before Init, so that it is set up for this stage and not
    // the one shown earlier.
    viewer->SetCurrentTimeAttackTid(m_timeAttackData->TId());
    viewer->Clear();
    viewer->Init(_curRuleType, {this, &UIPopup_CharacterSelect_TimeAttack::OnRefreshSquad});
  }
  CheckSquad();
}

void UIPopup_CharacterSelect_TimeAttack::OnRefreshSquad() {
  Base::OnRefreshSquad();
  // The squad can refresh before SetStageInfo has supplied the time attack, and then there is
  // nothing to compare with.
  if (m_timeAttackData) CheckSquad();
}

void UIPopup_CharacterSelect_TimeAttack::CheckSquad() {
  // Hiding the markers first means that an early return below leaves no stale mark to bar the
  // start.
  for (const Ref<Image> marker : m_exceptionList) SafeActive(marker, false);
  const Ptr<ServerData_TimeAttackInfo>& info = UserDataManager::MyUserData()->TimeAttackInfo();
  if (!info || info->timeAttackState.empty() || !Viewer() || !m_timeAttackData) return;

  Ids usedCharUids, usedEquipUids, usedRuneUids;
  for (const auto& state : info->timeAttackState) {
    // This stage's own record is left out, so its squad may play it again. For tid 3, ids recorded
    // under tid 2 count and those under 3 don't.
    if (!state || state->timeAttackTid == m_timeAttackData->TId()) continue;
    usedCharUids.insert(usedCharUids.end(), state->usedCharUids.begin(), state->usedCharUids.end());
    usedEquipUids.insert(usedEquipUids.end(), state->usedEquipUids.begin(), state->usedEquipUids.end());
    usedRuneUids.insert(usedRuneUids.end(), state->usedRuneUids.begin(), state->usedRuneUids.end());
  }
  const auto squad = CurrentSquad();
  for (size_t card = 0; card < squad.size() && card < m_exceptionList.size(); ++card) {
    const Ptr<ServerData_Actor_Client>& member = squad[card];
    if (!member) continue;
    // One shared piece is enough: an unused character wearing equipment or a rune from another
    // record is marked too.
    const bool used = Holds(usedCharUids, member->uniqueID) || AnyIn(member->equipment, usedEquipUids) ||
                      AnyIn(member->rune, usedRuneUids);
    SafeActive(m_exceptionList[card], used);
  }
}

bool UIPopup_CharacterSelect_TimeAttack::CanTimeAttack() const {
  // none_of is true for an empty list, so the separate test makes a layout without markers refuse
  // the start.
  return !m_exceptionList.empty() && std::ranges::none_of(m_exceptionList, [](const Ref<Image>& marker) {
    return marker && marker->Object()->IsActiveSelf();
  });
}

// Looks for additions, not for any difference. Against recorded characters {1, 2, 3}, a squad {1,
// 2} with unchanged gear gives false and {1, 4} gives true. Without a record there is nothing to
// compare, and the result is false.
bool UIPopup_CharacterSelect_TimeAttack::CheckNew() const {
  const Ptr<ServerData_TimeAttackState> record = OwnRecord();
  if (!record) return false;
  for (const Ptr<ServerData_Actor_Client>& member : CurrentSquad()) {
    if (!member) continue;
    if (member->uniqueID != kNoID && AnyMissing({member->uniqueID}, record->usedCharUids)) return true;
    if (AnyMissing(member->equipment, record->usedEquipUids)) return true;
    if (AnyMissing(member->rune, record->usedRuneUids)) return true;
  }
  return false;
}

void UIPopup_CharacterSelect_TimeAttack::OnClickStart() {
  if (!CanTimeAttack()) {
    QvUIManager::OpenPopup<UIPopup_BarNotice>()->AutoCloseSet(Localised("UI_TimeAttack_NoEntry"));
    return;
  }
  if (const auto music = LobbyBGMManager::Instanced()) music->SetChangable(false);
  const auto squad = CurrentSquad();
  // The squad may hold null entries, so testing for an empty vector would not be enough.
  if (std::ranges::none_of(squad, [](const auto& member) { return member != nullptr; })) {
    QvUIManager::OpenPopup<UIPopup_Notice>()->Set("Team_Select_Text_Empty_All");
    return;
  }
  if (!CheckNew()) return StartGame();
  // Only the yes button carries an action; the no button gets an empty callback.
  QvUIManager::OpenPopup<UIPopup_Notice>()->Set("UI_TimeAttack_NewDetected", "Cmn_Yes_Btn", "Cmn_No_Btn",
                                                {this, [this] { StartGame(); }}, {});
}

void UIPopup_CharacterSelect_TimeAttack::StartGame() {
  // The squad is read again here, after any confirmation. No concentrates and no striker are
  // passed.
  Utils::SafeInvoke(m_callback, true, std::vector<std::string>(), Ptr<UserData>(), CurrentSquad());
}
