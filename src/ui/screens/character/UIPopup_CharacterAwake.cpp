/*
 * Drives the awakening and transcendence screen and the picker that chooses the characters it
 * consumes. Init stores the character and the mode, and Refresh then derives the cost, stat gains,
 * materials, character slots and button state from them. The picker works on its own list and
 * hands back unique ids, which go through OnSelected into another Refresh. Pressing the button
 * first unequips the chosen characters if some are required, then sends the request for the
 * current mode; a successful reply runs the opener's callback and closes the screen. One flag
 * blocks a second request while the first is under way.
 */
#include "ui/screens/character/UIPopup_CharacterAwake.h"

#include "battle/actors/ActorData.h"
#include "battle/world/GameManager.h"
#include "game/Shortcuts.h"
#include "game/content/items/GameItemData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/growth/GameTable_ActorUpgradeMat.h"
#include "game/definitions/growth/StatGrowthTables.h"
#include "net/calls/GrowthCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/lobby/home/Headline.h"
#include "ui/screens/character/BackgroundRarity.h"
#include "ui/screens/character/MaterialSlots.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIFeature_ActorInfo.h"
#include "ui/widgets/lists/UIElement_CharList.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"
#include "ui/widgets/status/StarViews.h"
#include "ui/widgets/status/UIElement_CharStatus.h"

using namespace Drawing;
using Env = GameTable_EnvVars;
using Qv::UIUtils::SafeAddClickEvent;

DEFINE_COMPONENT(UIPopup_CharacterAwake)
DEFINE_COMPONENT(UIPopup_CharacterAwakeSelect)

namespace {

// Index into the table's offset and scale lists that places the illustration on this screen; the
// detail screen uses a different entry of the same lists.
constexpr int kIllustrationEntry = 1;
/// Short of what is needed.
constexpr Color kShortColor{1, 0.92156863f, 0.015686275f, 1};
// Last transcendence count for which SetTransLevelText writes a limit requirement.
constexpr int kHighestLimitedTrans = 5;

// The row is looked up by where the character stands now, not by where it is going. A character of
// grade 4 with trans 2 is looked up with 4 for an awakening and with 2 for a transcendence.
Ptr<ActorUpgradeMatTableData> MaterialsOf(const ServerData_Actor& actor, bool bAwake) {
  return GameTable_ActorUpgradeMat::Instance()->FindMaterialData(actor, bAwake, bAwake ? actor.grade : actor.trans);
}

/// Whether the call would be accepted as the player stands now.
template <class Request>
bool Passes(const ServerData_Actor& actor, const std::vector<int64_t>& selected) {
  // The request is built only to run its own check against the player's latest data; nothing is
  // sent from here. Refresh uses the answer to enable the button.
  const auto request = New<Request>(UserDataManager::MyUserData()->LastUserData());
  request->actorUniqueID = actor.uniqueID;
  request->material = NullableList<int64_t>::OrAbsent(selected);
  return request->CheckAvailability() == eServerResult::OK_Success;
}

}  // namespace

void UIPopup_CharacterAwake::Describe(Fields& f) {
  Base::Describe(f);
  // These fields are used without a null check, so the layout must supply them. The optional ones
  // below are reached through the Safe helpers or behind an explicit test.
  FIELDS(f, _actorInfo, _levelUpButton, _materials, _materialCharacters, _statChanges);
  OPTIONAL_FIELDS(f, _actorStarViewer, _reqStarCount, _helpButton_Awake, _helpButton_Trans, _levelUpButtonText,
                  _levelUpCostViewer, _transLevelText, _popupSubject, _upgradeDesc, _materialSubject,
                  _btn_SelectCharacters, _selectedCount, m_backgroundRarity);
  METHODS(f, OnClickRequestAwake, OnClickSelectCharacters);
}

void UIPopup_CharacterAwake::OnAwake() {
  _levelUpButton->onClick.Add(this, &UIPopup_CharacterAwake::OnClickRequestAwake);
  SafeAddClickEvent(_btn_SelectCharacters, {this, &UIPopup_CharacterAwake::OnClickSelectCharacters});
  for (const Ref<UIList_EntitySlot> slot : _materials) {
    slot->onClicked = [](Ref<UIList_EntitySlot> clicked) { GameManager::OnShowCommonInfo(clicked); };
  }
}

void UIPopup_CharacterAwake::OnOpen() { UIFeature_GlobalHeadline::PushOverlappedMoneyViewer(eMoneyType::GOLDDUST); }

void UIPopup_CharacterAwake::OnClose() { UIFeature_GlobalHeadline::PopOverlappedMoneyViewer(); }

void UIPopup_CharacterAwake::OnOpenComplete() {
  // The flag is cleared as it is read, so one postponed close cannot carry over into a later
  // opening.
  if (std::exchange(_closeWhenOpen, false)) ClosePopup();
}

void UIPopup_CharacterAwake::CloseWhenOpen() {
  // The opener fills the screen while it is still opening, when a close would go unheard.
  if (PopupState() == ePopupState::eOpen) return ClosePopup();
  // Kept until OnOpenComplete, which then does the close.
  _closeWhenOpen = true;
}

// Needs a character that is not null, since it is dereferenced below. The mode, the character and
// the emptied selection must be in place before Refresh, which reads all three. Refresh comes last
// because it may find the character already at its cap and close the screen.
void UIPopup_CharacterAwake::Init(Ptr<ServerData_Actor_Client> pActor, bool bAwake, Callback<> pOnRefresh) {
  m_isRequestProc = false;
  _closeWhenOpen = false;
  _isAwake = bAwake;
  _onCallback = std::move(pOnRefresh);
  _currentActorData = std::move(pActor);
  _selectedActors.clear();
  SafeActive(_transLevelText, !_isAwake);

  _actorInfo->Set(_currentActorData, {}, {}, {1, 1});
  SetActorTableData(GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(_currentActorData->charTid));
  if (_actorStarViewer) _actorStarViewer->Set(_currentActorData, _isAwake, !_isAwake, false);
  if (_reqStarCount) _reqStarCount->Set(_currentActorData, _isAwake, false, true);

  SafeSetText(_popupSubject, Localised(_isAwake ? "Char_Wkup_Pop_Title" : "Char_Trans_Pop_Title"));
  SafeSetText(_levelUpButtonText, Localised(_isAwake ? "Char_Pop_Wake_Btn" : "Char_Pop_Trans_Btn"));
  SafeSetText(_upgradeDesc, Localised(_isAwake ? "GameContents_Wakeup_Text" : "GameContents_Transcendence_Text"));
  SafeSetText(_materialSubject,
              Localised(_isAwake ? "GameContents_Wakeup_Text_Material" : "GameContents_Transcendence_Text_Material"));
  SafeActive(_helpButton_Awake, _isAwake);
  SafeActive(_helpButton_Trans, !_isAwake);
  if (m_backgroundRarity) m_backgroundRarity->SetBG(_currentActorData->GetCharacterRarity());
  SetTransLevelText();
  Refresh();
}

// Clears the selection even when the row is null; in that case the illustration is left as it was.
void UIPopup_CharacterAwake::SetActorTableData(const Ptr<ActorTableData_PC>& pTableData) {
  _selectedActors.clear();
  if (!pTableData) return;
  _actorInfo->Refresh_Illust(pTableData, {}, pTableData->lobbySoloSpineAniOffset.at(kIllustrationEntry),
                             pTableData->lobbySoloSpineAniOffsetScale.at(kIllustrationEntry));
}

// The first transcendence asks for a level, so trans 0 shows the character's current maximum
// level. Trans 1 to 5 show the limit that has to be reached. Beyond that the text keeps what it
// last said.
void UIPopup_CharacterAwake::SetTransLevelText() {
  const int trans = _currentActorData->trans;
  if (trans == 0) {
    SafeSetText(_transLevelText,
                Format("{0} : {1}", Localised("UI_RequirCharLevel"), _currentActorData->GetMaxLevel()));
  } else if (trans <= kHighestLimitedTrans) {
    SafeSetText(_transLevelText, Localised("UI_RequirCharLimit", Env::GetTransEnableLimit(*_currentActorData)));
  }
}

// Redraws the whole screen from the current character and selection. It runs from Init and after
// the picker returns, so anything that depends on the selection belongs here.
void UIPopup_CharacterAwake::Refresh() {
  const ServerData_Actor& actor = *_currentActorData;
  // Both values are filled in by whichever cost function the mode selects.
  eCostType::e costType = eCostType::Max;
  int64_t cost = 0;
  (_isAwake ? Env::GetGradeUpCost : Env::GetTranscedenceCost)(actor, costType, cost);
  if (_levelUpCostViewer) _levelUpCostViewer->SetMoney(costType, cost, true);

  // True when no further step exists. With a maximum of 5, trans 4 compares 5 < 5 and goes on,
  // while trans 5 compares 5 < 6 and closes. The return skips the rest of the drawing, so the
  // lookups below deal only with a character that can still advance.
  const bool atCap = _isAwake ? actor.grade >= actor.GetMaxGrade()
                              : Env::GetVarInt(eGameEnvVar::CHAR_MAX_TRANS_VALUE) < actor.trans + 1;
  if (atCap) return CloseWhenOpen();

  const auto definition = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(actor.charTid);
  // Null when the character has no table row or its growth type has no gains; the stat rows then
  // show a gain of zero.
  const auto gains = !definition ? nullptr
                     : _isAwake  ? GameTable_ActorAwake::Instance()->FindActorUpgradeData(definition->growthTypeTid)
                                 : GameTable_ActorTrans::Instance()->FindActorTransData(definition->growthTypeTid);
  const auto& shown = _isAwake ? GameTable_ActorAwake::Instance()->AwakeStatParams()
                               : GameTable_ActorTrans::Instance()->TransStatParams();
  for (size_t i = 0; i < _statChanges.size(); ++i) {
    // The layout may hold more rows than there are parameters to show; the surplus rows are set to
    // the Max placeholder with zeros.
    if (i >= shown.size()) {
      _statChanges[i]->SetOffset(eActorStatParam::Max, 0, 0);
      continue;
    }
    const eActorStatType::e stat = eActorStatParam::ToStatType(shown[i]);
    const float current = _currentActorData->pcActorData->GetStatValueNoneLimit(stat);
    // The gain is added as a flat amount to the present value: 1200 with a gain of 150 shows 1200
    // and 1350.
    const float gain = gains ? gains->stat.at(stat) : 0;
    _statChanges[i]->SetConst(shown[i], current, current + gain);
  }

  const auto materials = MaterialsOf(actor, _isAwake);
  const auto& needed = materials ? materials->reqMaterials : IGameTableData_UpgradeMaterial::List{};
  MaterialSlots::Show(_materials, needed, definition.Get());

  // Remembered for the click handlers too: it is the picker's limit and decides whether the
  // request has to unequip first. Without a materials row it is zero, which hides the picker
  // button and the count.
  _reqSameGradeCharCount = materials ? materials->reqSameGradeCharCount : 0;
  const int selected = static_cast<int>(_selectedActors.size());
  // Without characters to take, there is nothing to pick.
  SafeActive(_btn_SelectCharacters, _reqSameGradeCharCount > 0);
  SafeActive(_selectedCount, _reqSameGradeCharCount > 0);
  if (_selectedCount) {
    _selectedCount->SetText(Format("{0} / {1}", selected, _reqSameGradeCharCount));
    _selectedCount->SetColor(selected >= _reqSameGradeCharCount ? Color::White() : kShortColor);
  }
  for (size_t i = 0; i < _materialCharacters.size(); ++i) {
    const Ref<UIList_Slot_Actor> slot = _materialCharacters[i];
    slot->SetDefaultFrame();
    // Slots up to the required count are shown, whether filled or not. With 2 required and 1
    // chosen, slot 0 gets the character, slot 1 is initialised with null, and the slots from 2 on
    // are hidden.
    const bool used = static_cast<int>(i) < _reqSameGradeCharCount;
    SafeActive(slot, used);
    if (!used) continue;
    const auto chosen =
        i < _selectedActors.size() ? UserDataManager::MyUserData()->GetActorData(_selectedActors[i]) : nullptr;
    // Filled and empty slots alike open the picker, so a choice can be changed from either.
    slot->Init(chosen, {this, [this](Ref<UIList_Slot_Actor>) { OnClickSelectCharacters(); }});
  }

  // One pick is enough for this first test, and none is needed when no characters are required.
  // The button also depends on the limit and on the request's own check, which runs only once the
  // first two tests have passed.
  const bool charactersReady = _reqSameGradeCharCount == 0 || !_selectedActors.empty();
  const bool limitReached = actor.limit >= Env::GetTransEnableLimit(actor);
  _levelUpButton->SetInteractable(charactersReady && limitReached &&
                                  (_isAwake ? Passes<ServerRequest_ActorWakeUp>(actor, _selectedActors)
                                            : Passes<ServerRequest_ActorTrans>(actor, _selectedActors)));
  SetTransLevelText();
}

void UIPopup_CharacterAwake::OnClickSelectCharacters() {
  if (!_currentActorData) return;
  if (const auto picker = Qv::Utils::OpenScreen<UIPopup_CharacterAwakeSelect>()) {
    // The present selection goes along so that the picker opens with it marked. The fourth
    // argument restricts the list to copies of the character, which only a transcendence asks for.
    picker->Init(_currentActorData, _reqSameGradeCharCount, true, !_isAwake, _selectedActors,
                 {this, &UIPopup_CharacterAwake::OnSelected});
  }
}

void UIPopup_CharacterAwake::OnSelected(std::vector<int64_t> vSelected) {
  _selectedActors = std::move(vSelected);
  Refresh();
}

void UIPopup_CharacterAwake::OnClickRequestAwake() {
  if (m_isRequestProc || !_currentActorData) return;
  // Set before anything is started, so a second tap falls out at the test above. It is let go by
  // the reply, by a failed unequip, or by the next Init.
  m_isRequestProc = true;
  // With nobody to consume there is no equipment to return, so the request goes out at once.
  if (_reqSameGradeCharCount <= 0) return SendRequest();
  std::vector<Ptr<ServerData_Actor_Client>> consumed;
  for (const int64_t id : _selectedActors) {
    // The selection holds ids; one that no longer resolves to an owned character is passed over
    // here.
    if (const auto actor = UserDataManager::MyUserData()->GetActorData(id)) consumed.push_back(actor);
  }
  // What the consumed characters wear goes back to the bag first; a refusal there lets go of the request.
  UserDataManager::MyUserData()->DoProcessUnequipAll(consumed, {this, &UIPopup_CharacterAwake::SendRequest},
                                                     {this, &UIPopup_CharacterAwake::OnUnequipFailed});
}

// Reached directly or as the success callback of the unequipping. The mode is read here to choose
// the call, and both calls answer to OnResponse.
void UIPopup_CharacterAwake::SendRequest() {
  const auto player = UserDataManager::MyUserData();
  const FullUserData::ResultCallback reply{this, &UIPopup_CharacterAwake::OnResponse};
  if (_isAwake) {
    player->RequestCharAwake(_currentActorData, _selectedActors, reply);
  } else {
    player->RequestCharTrans(_currentActorData, _selectedActors, reply);
  }
}

void UIPopup_CharacterAwake::OnResponse(eServerResult::e eResult) {
  // Released on failure as well, so that the player can try again; the screen then stays open with
  // its selection.
  m_isRequestProc = false;
  if (eResult != eServerResult::OK_Success) return;
  // The opener is told before the screen closes, and only after a success.
  _onCallback();
  ClosePopup();
}

// Picking the characters

void UIPopup_CharacterAwakeSelect::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _actorList, _accept);
  OPTIONAL_FIELDS(f, _textCharLimit, _textCount);
  METHODS(f, OnClickAccept);
}

void UIPopup_CharacterAwakeSelect::OnAwake() {
  auto& shown = _actorList->ShowState();
  // Sets these four list filters to Ignore once, at creation; the filters that depend on the
  // target are set in Refresh.
  shown.headChar = shown.inSquad = shown.excludeOnlyExp = shown.like = eListShow::Ignore;
  _actorList->Init({this, &UIPopup_CharacterAwakeSelect::OnClickCard});
  _accept->onClick.Add(this, &UIPopup_CharacterAwakeSelect::OnClickAccept);
}

void UIPopup_CharacterAwakeSelect::OnOpen() {
  UIFeature_GlobalHeadline::PushOverlappedMoneyViewer(eMoneyType::GOLDDUST);
}

void UIPopup_CharacterAwakeSelect::OnClose() { UIFeature_GlobalHeadline::PopOverlappedMoneyViewer(); }

// Starts a fresh choice on a possibly reused screen. The ids handed in are turned back into
// character records, and those no longer owned drop out, so the picker may begin with fewer than
// it was given.
void UIPopup_CharacterAwakeSelect::Init(Ptr<ServerData_Actor_Client> pUpgradeTargetActor, int nReqCount,
                                        bool bReqSameGrade, bool bReqSameCharTid,
                                        const std::vector<int64_t>& vSelectedList,
                                        Callback<std::vector<int64_t>> pCallback) {
  _curActor = std::move(pUpgradeTargetActor);
  _reqCount = nReqCount;
  _reqSameGrade = bReqSameGrade;
  _reqSameCharTid = bReqSameCharTid;
  _onCallback = std::move(pCallback);
  _selectedActors.clear();
  for (const int64_t id : vSelectedList) {
    if (const auto actor = UserDataManager::MyUserData()->GetActorData(id)) _selectedActors.push_back(actor);
  }
  _actorList->SetFocusAll(false);
  const char* hint = _reqSameCharTid ? "Character_Transcendence_Select_Desc" : "Character_Awake_Select_Desc";
  SafeSetText(_textCharLimit, "- " + Localised(hint) + " -");
  Refresh();
}

// Sets the filters, rebuilds the list, then marks the chosen cards. The marks come after the
// rebuild and start from a cleared state, so a card that was just deselected loses its mark.
void UIPopup_CharacterAwakeSelect::Refresh() {
  auto& shown = _actorList->ShowState();
  shown.ResetAndAddIgnoreActor(_curActor);
  shown.ResetShowElement(true);
  // All grades are switched off first, then only the target's is switched on: for a target of
  // grade 3, only characters of grade 3 pass this filter.
  shown.ResetShowGrades(false);
  if (_curActor) shown.showGrades.at(_curActor->grade) = true;
  shown.ResetShowTrans(true);
  // Narrows the list to copies of the target for a transcendence; an awakening sets no such
  // constraint.
  shown.tidConstraints = _reqSameCharTid && _curActor ? _curActor->charTid : std::string();
  _actorList->Refresh();
  _actorList->SetFocusAll(false);
  for (const auto& selected : _selectedActors) _actorList->SetFocus(selected, true, false);

  if (_textCount) {
    const int count = static_cast<int>(_selectedActors.size());
    _textCount->SetText(Format("{0} / {1}", count, _reqCount));
    _textCount->SetColor(count >= _reqCount ? Color::White() : kShortColor);
  }
}

// Works as a toggle. With 2 required, tapping a third character changes nothing until one of the
// chosen two is tapped off. Characters are matched through Equals and not by pointer, so another
// record of the same character still deselects it.
void UIPopup_CharacterAwakeSelect::OnClickCard(Ptr<ServerData_Actor_Client> pActor) {
  if (!pActor) return;
  const auto found = std::ranges::find_if(_selectedActors, [&](const auto& chosen) { return chosen->Equals(pActor); });
  if (found != _selectedActors.end()) {
    _selectedActors.erase(found);
  } else if (std::ssize(_selectedActors) < _reqCount) {
    _selectedActors.push_back(pActor);
  }
  Refresh();
}

// Accepts any number of picks, even none, since the opener decides in its Refresh whether the
// button may be pressed. The ids are delivered before the picker closes.
void UIPopup_CharacterAwakeSelect::OnClickAccept() {
  std::vector<int64_t> ids;
  for (const auto& chosen : _selectedActors) ids.push_back(chosen->uniqueID);
  _onCallback(std::move(ids));
  ClosePopup();
}
