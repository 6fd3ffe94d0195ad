/*
 * Presents a stage and the player's squad before a battle, and passes the decision to start, sweep
 * or leave back to whoever opened the screen. SetStageData stores the stage, the mode and the
 * callbacks, then fills every part from them; later clicks and refreshes work on that stored
 * stage. Between OnOpen and OnClose, updates of the squad, the inventory and the actors redraw the
 * parts that depend on them. A start has to pass several checks before the callback receives it
 * together with the chosen striker, and the battle itself begins outside this class.
 */
#include "ui/screens/stage/ready/UIPopup_CharacterSelect.h"

#include "base/Text.h"
#include "battle/modes/LobbyBGMManager.h"
#include "battle/modes/RuleManager.h"
#include "engine/ui/graphics/DiamondGraph.h"
#include "framework/core/util/SafeInvoke.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/seasons/GameTable_ClanBattle.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/ActorTableData.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/social/UIPopup_FriendSelect.h"
#include "ui/screens/stage/map/UIPopup_StageRankInfo.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/events/UIElement_ActiveBuffItem.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"
#include "ui/widgets/slots/TutorialReports.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"
#include "ui/widgets/slots/UIList_Slot_Item.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"
#include "ui/widgets/slots/UIList_Slot_ItemRune.h"
#include "ui/widgets/squad/UIElement_SquadView.h"

using namespace Drawing;
using Qv::QvUIManager;
using Qv::UIUtils::SafeAddClickEvent;

namespace {

// The size for cut-in art, which takes its position from the boss's own table row. Other pictures
// use the fixed position and size below.
constexpr Vector2 kCutInSize{588, 588};
constexpr Vector2 kBossPosition{95, 3};
constexpr Vector2 kBossSize{320, 320};

// Goes by words inside the stage's id: one such as "HUNT_3" takes no buff items, and neither does
// a nuclear stage, whatever its id.
bool TakesBuffItems(const SubStageTableData& stage) {
  const auto names = [&](std::string_view mode) { return Strings::Contains(stage.tid, mode); };
  return !stage.isNuclearMode && !names("HUNT") && !names("IDLE") && !names("CLAN");
}

bool IsClanStage(const SubStageTableData& stage) {
  return Strings::Contains(stage.stageName, "Clan") || Strings::Contains(stage.tid, "Clan");
}

/// Tells the player when nobody is in the squad.
bool CheckSquadHasMember() {
  // Empty places in the squad are null entries, so a list with entries can still be an empty team.
  // One real actor is enough, and a missing squad counts as empty.
  const Ptr<UserSquadState> squad = UserDataManager::MyUserData()->CurrentSquardState();
  if (squad && std::ranges::any_of(squad->actors, [](const auto& actor) { return actor != nullptr; })) return true;
  if (const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>()) notice->Set("Team_Select_Text_Empty_All");
  return false;
}

}  // namespace

DEFINE_COMPONENT(UIPopup_CharacterSelect)

void UIPopup_CharacterSelect::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _btn_Start, m_toggle_Repeat, _btn_Start_CostRoot, _color_Enough, _color_NotEnough, _btn_StageRankInfo,
         _teamOverallColorChanges, _text_TeamOverall_Positive, _text_TeamOverall_Negative, _bossElement, _bossName,
         _synastryGraphs, _synastryTexts, _button_elementChainInfo);
  FIELDS(f, _moneyViewer_Silver, _moneyViewer_Cash, _root_Exp, _moneyViewer_Exp, m_rewardListText);
  _drops.Describe(f);
  FIELDS(f, _striker_UserName, _striker_UserLevel, _btn_Sweep, _btn_Sweep_Lock, m_buffItemObj);
  // These may be unset, so code that uses one directly, such as _squadViewer, _boss or
  // _striker_Point, tests it first.
  OPTIONAL_FIELDS(f, _stage, _icon_Nuclear, _squadViewer, _btn_Start_Cost, _btn_Start_Cost_Dest, _scenery, _boss,
                  _text_Recommend_Overall, _text_Team_Overall, _synastryRoot, _root_Striker, _root_Striker_None,
                  _striker_Point, _strikerCaption, m_activeBuffItem, _keeperName, _keeperPicture);
  METHODS(f, OnClickClose, OnClickStriker);
}

void UIPopup_CharacterSelect::OnAwake() {
  SafeAddClickEvent(_btn_Start, {this, &UIPopup_CharacterSelect::OnClickStart});
  SafeAddClickEvent(_btn_Sweep, {this, &UIPopup_CharacterSelect::OnClickSweep});
  SafeAddClickEvent(_btn_Sweep_Lock, {this, &UIPopup_CharacterSelect::OnClickSweepLock});
  SafeAddClickEvent(_root_Striker_None, {this, &UIPopup_CharacterSelect::OnClickStriker});
  SafeAddClickEvent(_btn_StageRankInfo, {this, &UIPopup_CharacterSelect::OnClickStageRankInfo});
  SafeAddClickEvent(_button_elementChainInfo, {this, &UIPopup_CharacterSelect::OnClickElementChainInfo});
  // While the toggle stays hidden, OnClickStart saves the repeat option as off.
  SafeActive(m_toggle_Repeat, false);

  _drops.Init();
}

void UIPopup_CharacterSelect::OnOpen() {
  // Each opening starts without a striker, and with the locked-sweep toast allowed again even if
  // an earlier one never reported its end.
  _friendUser = nullptr;
  m_canTouchSweep = true;
  // The events report only later changes, so the first drawing is done by hand.
  OnRefreshSquad();
  // A change of scene drops the screen without closing it, so it may still be subscribed.
  FullUserData::onSquadUpdated.AddUnique(this, &UIPopup_CharacterSelect::OnRefreshSquad);
  FullUserData::onInvenStateUpdated.AddUnique(this, &UIPopup_CharacterSelect::RefreshEnterCost);
  // A sweep from here raises the squad's levels without touching the squad itself.
  FullUserData::onActorListUpdated.AddUnique(this, &UIPopup_CharacterSelect::SetTeamOverall);
}

void UIPopup_CharacterSelect::OnOpenComplete() { ReportToTutorial({eTutorialCondition::Enter_Stage_Done}); }

// Mirrors the subscriptions in OnOpen; one added there needs its removal here.
void UIPopup_CharacterSelect::OnClose() {
  FullUserData::onSquadUpdated.Remove(this, &UIPopup_CharacterSelect::OnRefreshSquad);
  FullUserData::onInvenStateUpdated.Remove(this, &UIPopup_CharacterSelect::RefreshEnterCost);
  FullUserData::onActorListUpdated.Remove(this, &UIPopup_CharacterSelect::SetTeamOverall);
}

// The stage

void UIPopup_CharacterSelect::SetStageData(Ptr<SubStageTableData> pStageData, eGameRuleType::e eCurRuleType,
                                           StartCallback pCallback, Callback<> pClickSweep) {
  _callback = std::move(pCallback);
  // The stage must not be null, as it is dereferenced just below. It and the mode are stored
  // first, because the helpers that follow read them from the members.
  _curStageData = std::move(pStageData);
  _sweepCallback = std::move(pClickSweep);
  _curRuleType = eCurRuleType;
  const SubStageTableData& stage = *_curStageData;

  SafeSetText(_stage, Title());
  SafeActive(_icon_Nuclear, stage.isNuclearMode);
  ShowScenery();
  if (m_activeBuffItem) m_activeBuffItem->Init(_curRuleType);
  SafeActive(m_buffItemObj, TakesBuffItems(stage));
  ShowRewards();
  ShowBoss();
  SafeSetText(_text_Recommend_Overall, Amount(stage.recommendOverall));
  SetTeamOverall();
  ShowEnemyElements();
  if (_squadViewer) _squadViewer->Init(_curRuleType, {this, &UIPopup_CharacterSelect::OnRefreshSquad});
  RefreshEnterCost();
  ShowFixedRewards();
  // CanSweep knows only daily records and scenario ranks, so for an event the sweep button and its
  // lock are left as they are.
  if (_curRuleType != eGameRuleType::Event) AllowSweep(CanSweep());

  const bool takesStriker = _curRuleType == eGameRuleType::Event || _curRuleType == eGameRuleType::Scenario;
  // Picks a striker only in the two modes that take one, on a form that has the slot, with the
  // setting on and nobody chosen yet. If no friend is found, RefreshStriker shows the empty slot.
  if (takesStriker && _root_Striker && !_friendUser && OptionManager::State()->strikerAutoSelect) {
    _friendUser = FullUserData::GetAutoSelectedStrikerFriend();
  }
  RefreshStriker();

  if (stage.isNuclearMode) ReportToTutorial(eTutorialSequence::Nuclear, {eTutorialCondition::Enter_Nuclear_Stage});
  SafeActive(_btn_StageRankInfo, _curRuleType == eGameRuleType::Scenario && !stage.isNuclearMode);
  ShowActiveBuff();
}

// A daily stage is recognised by its type, before the mode is looked at. In the default case the
// main stage counts from zero and the round is shown as stored: parentMainStage 0 with roundIndex
// 3 gives "STAGE 1 - 3".
std::string UIPopup_CharacterSelect::Title() const {
  const SubStageTableData& stage = *_curStageData;
  if (_curStageData.As<SubStageTableData_Daily>()) {
    return Localised("UI_Week_Contents") + " _ " + Localised(stage.stageName);
  }
  const auto withLevel = [&](std::string_view mode) {
    return Localised(mode) + " _ " + Localised("Gameplay_Huntmode_Text_Level", stage.roundIndex);
  };
  switch (_curRuleType) {
    case eGameRuleType::IdleMode: return withLevel("UI_IdleMode");
    case eGameRuleType::HuntMode: return withLevel("UI_Hunting");
    case eGameRuleType::ClanBattle: return Localised(stage.stageName);
    default: return Format("STAGE {0} - {1}", stage.parentMainStage + 1, stage.roundIndex);
  }
}

void UIPopup_CharacterSelect::ShowScenery() {
  ShowSprite(_scenery, SpriteOf(_curStageData ? _curStageData->scenarioImage : nullptr));
}

// Chooses between three looks: the boss of the stage, the keeper's picture if there is no boss, or
// no name and no picture if there is neither.
void UIPopup_CharacterSelect::ShowBoss() {
  const Ptr<ActorTableData_PC> boss = _curStageData->GetBossActor();
  ShowSprite(_bossElement, GameDefine::GetActorElementIcon(_curStageData->stageElement));
  if (!boss && _keeperPicture) return ShowKeeper();
  ShowText(_bossName, boss ? Localised(boss->nameLocale) : "", boss != nullptr);
  SafeActive(_boss, boss != nullptr);
  if (!boss || !_boss) return;

  // The stage icon is used only once its texture is loaded; until then the lobby illustration
  // stands in for it.
  const bool hasStageIcon = boss->stageIcon && boss->stageIcon->LoadedTexture();
  const Ptr<IconTableData> picture = hasStageIcon ? boss->stageIcon : boss->lobbyIllust;
  const auto isNamed = [&](std::string_view word) {
    return picture && Strings::ContainsIgnoreCase(picture->address, word);
  };
  // The kind of art is told from the picture's address, ignoring case, so an address containing
  // "Skill" gets the cut-in size and the offset from the table.
  const bool isCutIn = isNamed("skill") || isNamed("cutin");
  _boss->SetSprite(SpriteOf(picture));
  _boss->Transform()->SetAnchoredPosition(isCutIn ? boss->gameReadyIllustOffset : kBossPosition);
  _boss->Transform()->SetSize(isCutIn ? kCutInSize : kBossSize);
}

void UIPopup_CharacterSelect::ShowKeeper() {
  _bossName->SetKey(_keeperName);
  _bossName->Object()->SetActive(!_keeperName.empty());
  if (!_boss) return;
  _boss->SetSprite(_keeperPicture);
  _boss->Transform()->SetAnchoredPosition(kBossPosition);
  _boss->Transform()->SetSize(kBossSize);
  // Switched on explicitly, because ShowBoss returns before its own switch and an earlier stage
  // may have hidden the picture.
  _boss->Object()->SetActive(true);
}

void UIPopup_CharacterSelect::ShowEnemyElements() {
  if (!_synastryRoot) return;
  for (size_t element = 0; element < _synastryGraphs.size(); ++element) {
    // Ratios and texts are matched to the graphs by position, so both lists need at least as many
    // entries as there are graphs.
    const int percent = _curStageData->enpcElementRatio.at(element);
    const Ref<DiamondGraph> graph = _synastryGraphs[element];
    const float least = graph->Value(0);
    // Value 0 of the graph is the low end, and the percentage fills the rest up to 1. With a low
    // end of 0.2, 50 percent gives 0.2 + 0.5 * 0.8 = 0.6. Percentages below 0 or above 100 are
    // clamped for the graph, while the text shows them unchanged.
    graph->SetValue(1, least + Math::Clamp01(percent / 100.f) * (1 - least));
    SafeSetText(_synastryTexts.at(element), Format("{0} %", percent));
  }
}

// Answers whether the way to a stage is open, not whether the stage has been cleared. The very
// first Normal stage is open to everybody; otherwise the round before it is checked, so round 5
// asks about round 4. No stage gives false.
bool UIPopup_CharacterSelect::CheckFirstClear(const Ptr<SubStageTableData>& pStage) {
  if (!pStage) return false;
  if (pStage->globalStageIndex == 0 && pStage->scenarioDifficulty == eDifficulty::Normal) return true;
  const auto stages = GameTable_Stage::Instance();
  const int season = stages->GetCurrentEpisodeSeason(pStage->parentMainStage);
  return stages
      ->CheckPrevStageCleared(pStage->scenarioDifficulty, pStage->parentMainStage, pStage->roundIndex - 1, season)
      .IsOpen();
}

void UIPopup_CharacterSelect::RefreshEnterCost() {
  // An inventory update can arrive before SetStageData has supplied a stage.
  if (!_curStageData) return;
  const bool hasPrice = _curRuleType == eGameRuleType::Scenario || _curRuleType == eGameRuleType::Weekly ||
                        _curRuleType == eGameRuleType::Event;
  SafeActive(_btn_Start_Cost, hasPrice);
  if (hasPrice && _btn_Start_Cost) {
    _btn_Start_Cost->SetMoney(_curStageData->requireCostType, _curStageData->requireCost, true);
  }

  // Zero stands for a mode without tickets, which hides the ticket display and ends the method.
  // Only clan battles read a limit.
  const int mostTickets = _curRuleType == eGameRuleType::ClanBattle
                              ? GameTable_EnvVars::GetVarInt(eGameEnvVar::CLAN_BATTLE_TICKET_MAX_VALUE)
                              : 0;
  SafeActive(_btn_Start_CostRoot, mostTickets > 0);
  if (mostTickets < 1) return;
  const auto record = UserDataManager::MyUserData()->Challange_Clan()->arenaInfo;
  // A player without a clan battle record is shown with 0 tickets.
  const int tickets = record ? record->playCount : 0;
  SafeSetText(_btn_Start_Cost_Dest, Format("{0} / {1}", tickets, mostTickets));
  SafeSetColor(_btn_Start_Cost_Dest, tickets < 0 ? _color_NotEnough : _color_Enough);
}

// Also called by UIPopup_ActiveBuffItem after it has saved new switches.
void UIPopup_CharacterSelect::ShowActiveBuff() {
  if (m_activeBuffItem) m_activeBuffItem->ShowActiveBuff();
}

// The squad and the striker

void UIPopup_CharacterSelect::OnRefreshSquad() {
  // Once a battle is running, a screen that was dropped without closing may still receive this
  // event. It then unsubscribes itself instead of drawing. With no rule, or in the lobby, it
  // refreshes as usual.
  if (RuleManager::RunningRule() && !RuleManager::IsRunning(eGameRuleType::Lobby)) {
    FullUserData::onSquadUpdated.Remove(this, &UIPopup_CharacterSelect::OnRefreshSquad);
    return;
  }
  RefreshStriker();
  SetTeamOverall();
}

void UIPopup_CharacterSelect::SetTeamOverall() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const Ptr<UserSquadState> squad = me->CurrentSquardState();
  const int power = squad ? squad->GetAttackPower(me.Get()) : 0;
  const int recommended = _curStageData ? _curStageData->recommendOverall : 0;
  SafeSetText(_text_Team_Overall, Amount(power));
  // Reaching the recommendation exactly is enough: 5000 against 5000 is positive, 4999 is
  // negative. Without a stage the recommendation is 0, and without a squad the power is 0.
  SafeSetColor(_teamOverallColorChanges, power < recommended ? _text_TeamOverall_Negative : _text_TeamOverall_Positive);
}

// Shows either the chosen friend or the empty slot, never both. Both lead to the same choice: the
// empty slot through its click event, the filled one through the callback given to Init.
void UIPopup_CharacterSelect::RefreshStriker() {
  const bool chosen = _friendUser != nullptr;
  SafeActive(_root_Striker, chosen);
  SafeActive(_strikerCaption, chosen);
  SafeActive(_root_Striker_None, !chosen);
  if (!chosen || !_root_Striker) return;

  _root_Striker->Init(_friendUser->HeadCharacter(), {this, [this](Ref<UIList_Slot_Actor>) { OnClickStriker(); }});
  SafeSetText(_striker_UserName, _friendUser->UserNickName());
  SafeSetText(_striker_UserLevel, Format("LV.{0}", _friendUser->UserLevel()));
  if (!_striker_Point) return;
  const int points = FullUserData::GetFriendPoint(_friendUser->UniqueID());
  _striker_Point->SetText(Format("+{0}", points));
  // Stores the same number that was just shown; a form without _striker_Point returns before this.
  UserDataManager::Instance()->SetFriendPoint(points);
}

void UIPopup_CharacterSelect::OnClickStriker() {
  if (const auto choice = QvUIManager::OpenPopup<UIPopup_FriendSelect>()) {
    choice->Init({this, &UIPopup_CharacterSelect::OnFriendSelectComplete});
  }
}

void UIPopup_CharacterSelect::OnFriendSelectComplete(Ptr<UserData> pFriendUser) {
  // Null is accepted and brings back the empty slot.
  _friendUser = std::move(pFriendUser);
  RefreshStriker();
}

// The decision

void UIPopup_CharacterSelect::OnClickStart() {
  if (!_curStageData) return;
  // Clan stages can be started only during the season; outside it the player gets a notice and
  // nothing else happens.
  if (IsClanStage(*_curStageData) && !GameTable_ClanBattle::GetIsSeasonTime()) {
    return Qv::Utils::ShowGlobalNotice("ClanBattle_Score_Settlement");
  }
  ReportToTutorial({eTutorialCondition::Enter_InGame});
  if (!CheckSquadHasMember()) return;
  // Only a price in food is checked here; with other kinds of cost the start goes on.
  if (_curStageData->requireCostType == eCostType::FOOD && !FullUserData::CheckEnoughFood(*_curStageData)) return;

  // Only now, or a refused start would leave the lobby's music frozen.
  if (const auto music = LobbyBGMManager::Instanced()) music->SetChangable(false);
  OptionState& options = *OptionManager::State();
  // The key is added only if it isn't there yet, so the list doesn't grow with each start.
  if (std::ranges::count(options.inGameRegistedKey, "Tutorial") == 0) options.inGameRegistedKey.push_back("Tutorial");
  // A hidden toggle counts as off, even if it was left switched on.
  options.isStageRepeat =
      m_toggle_Repeat && m_toggle_Repeat->Object()->IsActiveInHierarchy() && m_toggle_Repeat->IsOn();
  StartGame();
}

void UIPopup_CharacterSelect::StartGame() {
  // True means that the battle should start. The list is passed empty, and the friend is null if
  // no striker was chosen.
  Qv::Utils::SafeInvoke(_callback, true, std::vector<std::string>(), _friendUser);
}

void UIPopup_CharacterSelect::OnClickClose() {
  // False tells the caller that the player left without starting.
  _callback(false, {}, nullptr);
  ClosePopup();
}

// Daily stages have their own record, looked up from zero: round 3 asks for index 2. Other stages
// need a clear with rank S or Nuclear, and a nuclear stage can't be swept at all.
bool UIPopup_CharacterSelect::CanSweep() const {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (const auto daily = _curStageData.As<SubStageTableData_Daily>()) {
    return me->GetDailyStageState(daily->roundIndex - 1, daily->stageGroup);
  }
  if (_curStageData->isNuclearMode) return false;
  const auto rank = me->GetScenarioStageClearRank(_curStageData->scenarioDifficulty, _curStageData->globalStageIndex);
  return rank == eGameClearRank::S || rank == eGameClearRank::Nuclear;
}

// The button and its lock are set as opposites, so a click while sweeping isn't allowed can reach
// OnClickSweepLock for an explanation.
void UIPopup_CharacterSelect::AllowSweep(bool allowed) {
  SafeSetInteractable(_btn_Sweep, allowed);
  SafeActive(_btn_Sweep_Lock, !allowed);
}

void UIPopup_CharacterSelect::OnClickSweep() {
  // The sweep is carried out by the callback from SetStageData; this method only makes sure of a
  // stage and a squad with somebody in it.
  if (_curStageData && CheckSquadHasMember()) _sweepCallback();
}

void UIPopup_CharacterSelect::OnClickSweepLock() {
  // The flag lets one toast through at a time. It drops only after a toast has really opened, and
  // the toast's callback raises it again, so repeated taps don't pile up messages.
  const auto toast = m_canTouchSweep ? QvUIManager::OpenPopup<UIPopup_BarNotice>() : nullptr;
  if (!toast) return;
  m_canTouchSweep = false;
  const bool isScenario = _curRuleType == eGameRuleType::Scenario;
  toast->AutoCloseSet(Localised(isScenario ? "GameContents_Sweep_Text_unopen" : "GameContents_Sweep_Text_unopen_Else"),
                      {this, [this](bool) { m_canTouchSweep = true; }});
}

void UIPopup_CharacterSelect::OnClickStageRankInfo() {
  if (!_curStageData) return;
  if (const auto ranks = Qv::Utils::OpenScreen<UIPopup_StageRankInfo>()) ranks->Init(_curStageData);
}

void UIPopup_CharacterSelect::OnClickElementChainInfo() { Qv::Utils::OpenScreen("UIPopup_CharacterElementChainInfo"); }
