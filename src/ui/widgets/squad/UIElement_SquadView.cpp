/*
 * Shows a squad as character cards with its attack power, its synergy and the controls that switch
 * squads. Refresh does the drawing and reads the squad through getters, some of which the time
 * attack and friend views further down redefine for their own data. In the player's own view, a
 * switch writes the index into the shared option state and raises FullUserData::onSquadUpdated,
 * which leads enabled views back to Refresh. The friend view keeps its own squads and index
 * instead. Refresh draws nothing until OnWake has set up the pools.
 */
#include "ui/widgets/squad/UIElement_SquadView.h"

#include "framework/presentation/pointer/DragEventers.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/definitions/actors/GameTable_DeckBuffList.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/RankingRecords.h"
#include "startup/OptionManager.h"
#include "ui/screens/character/UIPopup_FriendActorInfo.h"
#include "ui/screens/character/UIPopup_SimpleInfo_Skill.h"
#include "ui/screens/stage/ready/UIPopup_DeckBuff.h"
#include "ui/screens/stage/ready/UIPopup_SquadSelect.h"
#include "ui/screens/stage/ready/UIPopup_TriggerActionV2.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIList_CharCard.h"
#include "ui/widgets/slots/UIList_Slot_Skill.h"

using namespace Drawing;
using Qv::UIUtils::SafeAddClickEvent;
using Qv::Utils::OpenScreen;

namespace {

// Taken from the size of the Squad type, so loops over the positions follow if that size changes.
constexpr int kPositions = std::tuple_size_v<UIElement_SquadView::Squad>;
// Fills the empty positions in GetEquipedCharTids. An empty string there would equal a character
// id that is empty.
constexpr const char* kNobodyTid = "_TID_NOT_TO_MATCH___XXXXXX_____";
/// The share of a swipe that has to go sideways.
constexpr float kLeastSideways = 0.5f;

// Indices count from 0 and the text from 1, so index 0 reads as squad 1.
std::string SquadTitle(int index) { return Localised("Ready_Team_Select_Btn", index + 1); }

}  // namespace

DEFINE_COMPONENT(UIElement_SquadView)

void UIElement_SquadView::Describe(Fields& f) {
  FIELDS(f, _charCards, _dragHandler);
  OPTIONAL_FIELDS(f, _leaderSkills, _leaderSkillActivatedMark, _indicatorRoot, _indicatorInstance, _prevSquad,
                  _nextSquad, _showSquadDropDown, _curSquadIndex, _showSquadMask, _squadDropdownRoot);
  OPTIONAL_FIELDS(f, _squadDropdownInstance, _squadDropdownSetting, _showTeam, _teamAttackPower,
                  _button_elementChainInfo, _button_TriggerAction, _button_DeckBuff);
  METHODS(f, OnClickShowTeam);
}

void UIElement_SquadView::OnWake() {
  using View = UIElement_SquadView;
  // The first callback switches the team button off and the second switches it on again, so that a
  // swipe across the button is not taken for a tap as well.
  for (const auto swipeArea : _dragHandler) {
    swipeArea->Init({this, [this](Vector2) { SafeSetInteractable(_showTeam, false); }},
                    {this, [this] { SafeSetInteractable(_showTeam, true); }}, {this, &View::OnFastDrag});
  }
  SafeAddClickEvent(_prevSquad, {this, [this] { DoChangeSquadPos(-1); }});
  SafeAddClickEvent(_nextSquad, {this, [this] { DoChangeSquadPos(1); }});
  SafeAddClickEvent(_showTeam, {this, &View::OnClickShowTeam});
  SafeAddClickEvent(_squadDropdownSetting, {this, &View::OnClickShowTeam});
  SafeAddClickEvent(_showSquadMask, {this, &View::OnClickHideDropdown});
  SafeAddClickEvent(_showSquadDropDown, {this, &View::OnClickShowDropdown});
  SafeAddClickEvent(_button_elementChainInfo, [] { OpenScreen("UIPopup_CharacterElementChainInfo"); });
  SafeAddClickEvent(_button_TriggerAction, {this, &View::OnClickTriggerAction});
  SafeAddClickEvent(_button_DeckBuff, {this, &View::OnClickDeckBuff});
  _squadDropdown.Init(_squadDropdownInstance, _squadDropdownRoot);
  _indicators.Init(_indicatorInstance, _indicatorRoot);
  // Set last because Refresh tests it: drawing needs the pools initialised above.
  _bAwakeDone = true;
}

// The view does not hear of squad changes while it is disabled, so it draws itself anew each time
// it is enabled.
void UIElement_SquadView::OnEnable() {
  FullUserData::onSquadUpdated.Add(this, &UIElement_SquadView::Refresh);
  OnClickHideDropdown();
  Refresh();
}

void UIElement_SquadView::OnDisable() { FullUserData::onSquadUpdated.Remove(this, &UIElement_SquadView::Refresh); }

// May run before OnWake. The rule type and the callback are then only stored, and the first
// Refresh after OnWake uses them.
void UIElement_SquadView::Init(eGameRuleType::e eCurRuleType, Callback<> pOnRefresh) {
  _curRuleType = eCurRuleType;
  _onRefresh = std::move(pOnRefresh);
  Refresh();
}

void UIElement_SquadView::Refresh() {
  if (!_bAwakeDone) return;
  SafeSetText(_curSquadIndex, SquadTitle(GetCurrentSquadIndex()));
  ShowIndicators();

  int power = 0;
  for (int position = 0; position < kPositions; ++position) {
    const Ptr<ServerData_Actor_Client> actor = GetSquadActor(position);
    // There may be fewer cards than positions; an actor without a card still counts towards the
    // power. An empty position passes null to its card, so that the card does not go on showing
    // the previous actor.
    if (position < std::ssize(_charCards) && _charCards[position]) BindCard(_charCards[position], actor);
    if (actor) power += actor->GetAttackPower(GetOwner());
  }
  ShowDeckBuff();
  SetAttackPower(power);
  ShowSwitches();
  // Runs last, so that a listener finds the view already redrawn. A listener that calls Refresh
  // itself would cause endless recursion.
  _onRefresh();
}

void UIElement_SquadView::BindCard(Ref<UIList_CharCard> card, Ptr<ServerData_Actor_Client> actor) {
  card->Init(std::move(actor), nullptr, true);
  card->onClick = {this, &UIElement_SquadView::OnClickActorCard};
  card->onClickFriend = nullptr;
}

void UIElement_SquadView::ShowIndicators() {
  if (!_indicatorInstance) return;
  const int count = GetSquadMaxSlotCount();
  // A single squad needs no indicators, so a count of 1 becomes 0. With three squads and index 1,
  // indicators 0 and 2 can be tapped and 1 cannot, which marks the squad shown.
  _indicators.ChangeObjectCount(count > 1 ? count : 0);
  for (int i = 0; i < _indicators.ActivatedCount(); ++i)
    _indicators.Item(i)->SetInteractable(i != GetCurrentSquadIndex());
}

void UIElement_SquadView::ShowDeckBuff() {
  if (!_leaderSkills) return;
  const auto deckBuffs = GameTable_DeckBuffList::Instance();
  const Ptr<UserSquadState> squad = GetSquadState();
  // The skill and its mark come from separate checks. The skill shown depends on the squad alone,
  // while the mark also needs the condition to hold for the rule type. With the rule type at Max
  // the mark stays off, though the skill can still show.
  const Ptr<SkillRawData> met = squad ? deckBuffs->CheckConditionOnlySquad(squad) : nullptr;
  SafeActive(_leaderSkills, true);
  _leaderSkills->Init(met, {this, &UIElement_SquadView::OnClickLeaderSkill});
  SafeActive(_leaderSkillActivatedMark,
             squad && _curRuleType != eGameRuleType::Max && deckBuffs->CheckCondition(_curRuleType, squad));
}

void UIElement_SquadView::ShowSwitches() {
  const int index = GetCurrentSquadIndex(), count = GetSquadMaxSlotCount();
  // The buttons stop at both ends although DoChangeSquadPos wraps around, so only a swipe gets
  // from the first squad to the last.
  SafeActive(_prevSquad, index > 0);
  SafeActive(_nextSquad, index + 1 < count);
  SafeActive(_showSquadDropDown, count > 1);
}

void UIElement_SquadView::SetAttackPower(int nPower) { SafeSetText(_teamAttackPower, Amount(nPower)); }

Ptr<UserSquadState> UIElement_SquadView::GetSquadState() const {
  return UserDataManager::MyUserData()->CurrentSquardState();
}

Ptr<ServerData_Actor_Client> UIElement_SquadView::GetSquadActor(int nIndex) const {
  const Ptr<UserSquadState> squad = GetSquadState();
  // nIndex has to be a valid position, as at() throws otherwise. No squad and an empty position
  // both give null.
  return squad ? squad->actors.at(nIndex) : nullptr;
}

int UIElement_SquadView::GetSquadMaxSlotCount() const {
  return UserDataManager::MyUserData()->SlotState()->GetCurSlotCount();
}

int UIElement_SquadView::GetCurrentSquadIndex() const { return OptionManager::State()->currentSquardIndex; }

Ref<IUserDataConstruct> UIElement_SquadView::GetOwner() const { return UserDataManager::MyUserData().Get(); }

std::vector<std::string> UIElement_SquadView::GetAcquiredCharTids() {
  std::vector<std::string> tids;
  for (const auto& owned : UserDataManager::MyUserData()->CharacterList()) {
    const std::string tid = owned->charTid;
    // Several owned copies of a character give one entry, at the place of the first copy.
    if (std::ranges::count(tids, tid) == 0) tids.push_back(tid);
  }
  return tids;
}

std::vector<std::string> UIElement_SquadView::GetEquipedCharTids() const {
  // Index i stands for position i, so the list has its full length even for an empty squad.
  std::vector<std::string> tids(kPositions, kNobodyTid);
  for (int position = 0; position < kPositions; ++position) {
    if (const auto actor = GetSquadActor(position)) tids[position] = actor->charTid;
  }
  return tids;
}

// Switching

void UIElement_SquadView::DoChangeSquadPos(int nOffset) {
  const int count = GetSquadMaxSlotCount();
  const int target = GetCurrentSquadIndex() + nOffset;
  // Wraps at both ends: with three squads, -1 from index 0 leads to 2, and 1 from index 2 leads to
  // 0.
  DoChangeSquadIndex(target < 0 ? count - 1 : target >= count ? 0 : target);
}

void UIElement_SquadView::DoChangeSquadIndex(int nIndex) {
  // The index has to be written before the event, because Refresh reads it from the option state.
  // There is no direct call to Refresh here; an enabled view gets it through the event.
  OptionManager::State()->currentSquardIndex = nIndex;
  FullUserData::onSquadUpdated();
}

void UIElement_SquadView::OnFastDrag(Vector2 direction) {
  // Normalising leaves only the direction, so the length of the swipe does not matter. (3, 4)
  // gives 0.6 and switches; (1, 2) gives about 0.45 and does not. A positive x leads to the
  // previous squad.
  const float sideways = direction.Normalized().x;
  if (std::abs(sideways) >= kLeastSideways) DoChangeSquadPos(sideways > 0 ? -1 : 1);
}

void UIElement_SquadView::OnClickShowDropdown() {
  SafeActive(_showSquadMask, true);
  SafeActive(_squadDropdownRoot, true);
  _squadDropdown.ChangeObjectCount(GetSquadMaxSlotCount());
  for (int i = 0; i < _squadDropdown.ActivatedCount(); ++i) {
    const Ref<Button> entry = _squadDropdown.Item(i);
    SafeSetText(entry->GetComponentInChildren<Text>(), SquadTitle(i));
    // The pool reuses its entries. Without this, a tap would also run the handlers added each time
    // the list was opened before.
    entry->onClick.RemoveAll(this);
    entry->onClick.Add(this, [this, i] {
      DoChangeSquadIndex(i);
      OnClickHideDropdown();
    });
  }
  // Entries that the pool has added may come after the settings button, so it is moved to the end
  // each time.
  if (_squadDropdownSetting) _squadDropdownSetting->Object()->SetAsLastSibling();
}

void UIElement_SquadView::OnClickHideDropdown() {
  SafeActive(_showSquadMask, false);
  SafeActive(_squadDropdownRoot, false);
}

// Other screens

void UIElement_SquadView::OnClickShowTeam() { OpenEditor("UIPopup_SquadSelect"); }

void UIElement_SquadView::OpenEditor(std::string_view screen) {
  OnClickHideDropdown();
  if (const auto editor = OpenScreen<UIPopup_SquadSelect>(screen)) {
    editor->Init({this, &UIElement_SquadView::Refresh}, true, GetCurrentSquadIndex());
  }
}

void UIElement_SquadView::OnClickLeaderSkill(Ref<UIList_Slot_Skill> pSlot) {
  OnClickHideDropdown();
  // A slot without a skill has nothing to explain, so the tap just closes the dropdown.
  if (!pSlot->RawSkill()) return;
  if (const auto info = OpenScreen<UIPopup_SimpleInfo_Skill>()) info->Init(GetSquadActor(0), pSlot->RawSkill());
}

void UIElement_SquadView::OnClickTriggerAction() {
  if (const auto list = OpenScreen<UIPopup_TriggerActionV2>())
    list->SetData(GetAcquiredCharTids(), GetEquipedCharTids());
}

void UIElement_SquadView::OnClickDeckBuff() {
  // The editor is found only if this view sits inside it. The list is told so because a tap on a
  // character there should lead back to the open editor rather than open another.
  const bool isInEditor = static_cast<bool>(GetComponentInParent<UIPopup_SquadSelect>());
  if (const auto list = OpenScreen<UIPopup_DeckBuff>())
    list->SetData(GetAcquiredCharTids(), GetEquipedCharTids(), isInEditor);
}

DEFINE_COMPONENT(UIElement_SquadView_ClanBattle)

DEFINE_COMPONENT(UIElement_SquadView_TimeAttack)

UIElement_SquadView::Squad UIElement_SquadView_TimeAttack::CurrentSquad() const {
  // Once the editor has reported a squad, that one is shown; until then the squad comes from the
  // members stored for the stage.
  if (m_currentSquad) return *m_currentSquad;
  return {GetTimeAttackSquadActor(0), GetTimeAttackSquadActor(1), GetTimeAttackSquadActor(2)};
}

Ptr<ServerData_Actor_Client> UIElement_SquadView_TimeAttack::GetTimeAttackSquadActor(int position) const {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me->TimeAttackInfo()) return nullptr;
  Ptr<ServerData_Actor_Client> found;
  for (const Ptr<ServerData_TimeAttackState>& stage : me->TimeAttackInfo()->timeAttackState) {
    // A state with two characters leaves position 2 empty. The loop does not stop at a match, so
    // if several states carry the same id, the last one with a member at this position decides.
    if (stage->timeAttackTid != m_currentTimeAttackTid || position >= std::ssize(stage->characters)) continue;
    if (const auto& member = stage->characters[position]) found = me->GetActorData(member->uniqueID);
  }
  return found;
}

Ptr<UserSquadState> UIElement_SquadView_TimeAttack::GetSquadState() const {
  // Each call builds a new state that has only its actors filled in, so writing to the result does
  // not change this view.
  return New<UserSquadState>(UserSquadState{.actors = CurrentSquad()});
}

void UIElement_SquadView_TimeAttack::BindCard(Ref<UIList_CharCard> card, Ptr<ServerData_Actor_Client> actor) {
  // Has to come before the base method, so that the card already has the id when its Init runs.
  if (const auto marked = card.As<UIList_CharCard_TimeAttack>()) marked->SetCurrentTimeAttackId(m_currentTimeAttackTid);
  Base::BindCard(card, std::move(actor));
}

void UIElement_SquadView_TimeAttack::OnClickShowTeam() {
  const auto editor = OpenScreen<UIPopup_SquadSelect_TimeAttack>();
  if (!editor) return;
  // Set before Init, so that a change reported from there on is not missed. The squad is stored
  // before Refresh, which reads it through CurrentSquad.
  editor->OnChangeSquad = {this, [this](Squad changed) {
                             m_currentSquad = changed;
                             Refresh();
                           }};
  editor->Init(CurrentSquad(), m_currentTimeAttackTid, true);
}

DEFINE_COMPONENT(UIElement_FriendSquadView)

void UIElement_FriendSquadView::Init(std::vector<Ptr<ServerData_PvPSquad>> vSquad, eGameRuleType::e eCurRuleType) {
  _userSquad = std::move(vSquad);
  // Needs the squads to be stored already, as it creates the actors from them. Base::Init then
  // draws again with the new rule type.
  DoChangeSquadIndex(0);
  Base::Init(eCurRuleType, nullptr);
}

Ptr<ServerData_PvPSquad> UIElement_FriendSquadView::ShownSquad() const {
  // An index past the end gives null, as does index 0 of an empty list, and the view then shows
  // empty positions.
  return _showingSquadIndex < std::ssize(_userSquad) ? _userSquad[_showingSquadIndex] : nullptr;
}

// Makes Refresh work out the attack power for the owner of the squad shown instead of for the
// player.
Ref<IUserDataConstruct> UIElement_FriendSquadView::GetOwner() const { return ShownSquad().Get(); }

void UIElement_FriendSquadView::DoChangeSquadIndex(int nIndex) {
  _showingSquadIndex = nIndex;
  // Emptied first, so that positions which the new squad does not fill lose the actors of the
  // previous one.
  _curSquadActors = {};
  const Ptr<ServerData_PvPSquad> squad = ShownSquad();
  for (int i = 0; squad && i < kPositions && i < std::ssize(squad->characters); ++i) {
    const Ptr<ServerData_Actor>& member = squad->characters[i];
    // A member without a character id counts as an empty position.
    if (member && !member->charTid.empty()) _curSquadActors[i] = member->CreateClientData(squad.Get());
  }
  // Called directly because the index belongs to this view alone, and the player's own squads have
  // not changed.
  Refresh();
}

void UIElement_FriendSquadView::BindCard(Ref<UIList_CharCard> card, Ptr<ServerData_Actor_Client> actor) {
  Base::BindCard(card, std::move(actor));
  // Has to follow the base method, which sets onClick and clears onClickFriend. Both kinds of tap
  // then end in OnClickActorCard.
  card->onClickFriend = card->onClick;
}

void UIElement_FriendSquadView::OnClickActorCard(Ref<UIList_CharCard> pCard) {
  if (!pCard->UserActor()) return;
  if (const auto info = OpenScreen<UIPopup_FriendActorInfo>()) info->Init(ShownSquad(), pCard->UserActor());
}
