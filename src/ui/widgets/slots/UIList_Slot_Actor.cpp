/*
 * Draws a character slot from its server record and two tables, the actor definition and the list
 * of player characters. Init goes through Reset, which clears the slot and calls Refresh; Refresh
 * hides all marks and then shows identity, frame and growth as far as the data allows. In the
 * collection, a character that is not owned also gets a button that trades pieces for it. The
 * squad variant adds a health bar on top.
 */
#include "ui/widgets/slots/UIList_Slot_Actor.h"

#include "engine/ui/layout/LayoutGroup.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "net/calls/GrowthCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/slots/TutorialReports.h"
#include "ui/widgets/status/GradeLooks.h"
#include "ui/widgets/status/StarViews.h"

using namespace Drawing;
using Qv::QvUIManager;

namespace {

// Shares of the slot's width.
constexpr float kStarRowHeight = 0.25f;
constexpr float kOverlapPerStar = 0.0166f;

constexpr Color kEnoughPieces{250 / 255.f, 240 / 255.f, 200 / 255.f};

// A third open popup ends the collection view even while UIPopup_Character stays open beneath it.
bool IsInCollection() { return QvUIManager::IsOpened("UIPopup_Character") && QvUIManager::OpenedPopupCount() <= 2; }

// Null for an empty slot as well as for an id that the table does not know as a player character.
Ptr<ActorTableData_PC> DefinitionOf(const Ptr<ServerData_Actor>& actor) {
  return actor ? GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(actor->charTid) : nullptr;
}

}  // namespace

DEFINE_COMPONENT(UIList_Slot_Actor)

void UIList_Slot_Actor::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _root_defaultChar, _root_materialChar, _transIcon, _transDest, _frame, _actorType, _locked,
                  _isLeaderActor, _teamRoot, _exclusiveNameDest, _levelDest, _expDest, _star_Root, _starContentRoot,
                  _starInstance, m_charCombatPower, m_rarityRoot, m_dnaObj, m_dnaState);
  OPTIONAL_FIELDS(f, _charPiececBtn, _charPieceLock, _charPieceState, _charPieceUnlock, _characterLimitObj,
                  _characterLimitNumImg, _baseIcon, _pieceIcon, _pieceCount, _reinforceFormat);
}

// The trade flag is cleared so that a reused slot does not refuse clicks because of the character
// it showed before. The callback is replaced too, even by an empty one.
void UIList_Slot_Actor::Init(Ptr<ServerData_Actor> pActor, ClickCallback pOnClick) {
  _onClick = std::move(pOnClick);
  m_isCharPieceTradeProcessing = false;
  Reset(std::move(pActor));
  onChanged();
}

// The record must not be null. The slot itself holds no character afterwards, so CurActor() is
// null and Refresh would draw an empty slot.
void UIList_Slot_Actor::Init_CharacterPiece(const Ptr<ServerData_Actor>& pActor) {
  Reset(nullptr);
  const auto piece = GameTable_Item::Instance()->FindCharacterPiece(pActor->charTid);
  if (!piece || !_baseIcon) return;
  // Reset has just turned the default icon on, because Release sets a null icon; it would show
  // together with the piece.
  SetDefaultIconActivate(false);
  ShowSprite(_baseIcon, SpriteOf(piece->m_baseIconData));
  SafeSetImage(_pieceIcon, SpriteOf(piece->iconData));
  SafeSetText(_pieceCount, std::to_string(GameTable_Item::GetPieceCountWithRarity(*pActor)));
}

// Release has to come before Refresh, since it wipes the icon, name and count that Refresh fills
// in. The base icon is hidden here because Refresh does not handle it: only Init_CharacterPiece
// shows it.
void UIList_Slot_Actor::Reset(Ptr<ServerData_Actor> actor) {
  _curActor = std::move(actor);
  _onClickFocused = {};
  SafeActive(_baseIcon, false);
  SetDefaultFrame();
  Release();
  Refresh();
}

// May be called again at will for the same character. It hides marks that were set from outside,
// such as the team mark and the combat power, so those have to be set after it.
void UIList_Slot_Actor::Refresh() {
  HideMarks();
  const auto definition = DefinitionOf(_curActor);
  const auto listed = definition ? GameTable_PCActorList::Instance()->FindDataByActorTid(_curActor->charTid) : nullptr;
  if (!listed) {
    // An empty slot is normal and stays silent; only a character that is defined but not listed is
    // logged.
    if (definition) {
      Qv::QvDebug::PrintLog(Qv::eMessageType::Error,
                            Format("[ActorSlot] {0} is not PC Actor data!", _curActor->charTid));
    }
    // The leader mark is switched off only on this path. For a listed character Refresh leaves it
    // as it was.
    SetLeaderMark(false);
    SetBackgroundColor(Color::White());
    return;
  }

  // Characters that only provide experience get the material root and a tint by their starting
  // grade, and no level, stars or other growth.
  const bool playable = !listed->exclusiveOnlyExpProvide;
  ShowIdentity(*definition, *listed,
               playable ? GameDefine::GetCharTransColor(_curActor->trans)
                        : GameDefine::GetExpCharGradeColor(definition->startGrade));
  SafeActive(playable ? _root_defaultChar : _root_materialChar, true);
  SetFrame(playable);
  if (playable) ShowGrowth();
}

// Slots are reused, so whatever one kind of character shows must not stay on the next.
void UIList_Slot_Actor::HideMarks() {
  SafeActive(std::array{_root_defaultChar, _root_materialChar, _locked, m_dnaObj, _characterLimitObj}, false);
  SafeActive(std::array{_transIcon, _actorType, _teamRoot}, false);
  SafeActive(std::array{_levelDest, m_charCombatPower}, false);
  SafeActive(_charPiececBtn, false);
  if (m_rarityRoot) m_rarityRoot->SetNoneRarity();
  SetStarCount(0);
  SafeSetImageFill(_expDest, 0);
}

void UIList_Slot_Actor::ShowIdentity(const ActorTableData& definition, const PCActorListData& listed, Color tint) {
  SetIcon(definition.iconData);
  SafeSetColor(_icon, tint);
  SetName(definition.nameLocale);
  // The element may belong to this one character, hence the unique id; None means that the listed
  // default applies.
  const eActorElementType::e element = listed.GetElementType(_curActor->uniqueID);
  ShowSprite(_actorType,
             GameDefine::GetActorElementIcon(element == eActorElementType::None ? listed.defaultElementType : element));
  ShowSprite(_transIcon, GameDefine::GetActorTransIcon(_curActor->trans));
  SafeSetText(_transDest, std::to_string(_curActor->trans));
}

void UIList_Slot_Actor::ShowGrowth() {
  const ServerData_Actor& actor = *_curActor;
  SetLevel(actor.GetCurLevel());
  // Where the template has a trans icon, it takes the place of the stars. Grade 5 with trans 0
  // shows five stars; with trans 2 it shows none, or still five if there is no such icon.
  SetStarCount(_transIcon && actor.trans != 0 ? 0 : actor.grade);
  SetCharacterRarity();
  SetReinforce(actor.reinforce, _reinforceFormat);
  SafeActive(_locked, actor.GetLike());
  ShowInTeam();
  SafeActive(m_dnaObj, true);
  if (m_dnaState) m_dnaState->Init(_curActor);
  SafeActive(_characterLimitObj, actor.limit > 0);
  // The number icon is looked up only for a limit above 0, as the object that holds it is hidden
  // otherwise.
  if (actor.limit > 0) SafeSetImage(_characterLimitNumImg, GameDefine::GetCharLimitNumIcon(actor.limit));
  ShowCharPieceState(_curActor);
  SafeSetImageFill(_expDest, actor.GetExpRatio());
}

void UIList_Slot_Actor::SetName(std::string_view szKey) {
  Base::SetName(szKey);
  SafeSetText(_exclusiveNameDest, Localised(szKey));
}

void UIList_Slot_Actor::SetDefaultFrame() {
  if (_frame) _frame->SetBasicFrame();
}

void UIList_Slot_Actor::SetFrame(bool isDefaultChar) {
  if (_frame && _curActor) _frame->SetCharacterFrame(_curActor->GetCharacterRarity(), GetCharName(), isDefaultChar);
}

std::string UIList_Slot_Actor::GetCharName() const {
  const auto definition = DefinitionOf(_curActor);
  return definition ? Localised(definition->nameLocale) : std::string();
}

void UIList_Slot_Actor::SetLevel(int64_t n) { ShowText(_levelDest, Localised("Cmn_Char_Stat_Lv", n)); }

void UIList_Slot_Actor::SetLevel(std::string_view szText, Alignment alignment) {
  ShowText(_levelDest, szText);
  if (_levelDest) _levelDest->SetAlignment(alignment);
}

float UIList_Slot_Actor::Width() const { return GetComponent<RectTransform>()->PreferredWidth(); }

// Needs both the row and the star to copy. The row is sized from the slot, so a width of 200 gives
// a row of 200 by 50.
void UIList_Slot_Actor::SetStarCount(uint8_t n) {
  if (!_starContentRoot || !_starInstance) return;
  _starContentRoot->SetSize({Width(), Width() * kStarRowHeight});
  // The more stars, the tighter they overlap: at a width of 200, five stars get a gap of -16.6 and
  // one star -3.32.
  if (const auto row = _starContentRoot->GetComponent<LinearLayout>()) row->SetGap(-Width() * kOverlapPerStar * n);
  _starObjectPool.Init(_starInstance, _starContentRoot);
  _starObjectPool.ChangeObjectCount(n);
}

void UIList_Slot_Actor::SetCharacterRarity() {
  if (m_rarityRoot && _curActor) m_rarityRoot->SettingWithSlot(_curActor->GetCharacterRarity(), Width());
}

void UIList_Slot_Actor::SetTeamRoot(bool bShow) { SafeActive(_teamRoot, bShow); }

void UIList_Slot_Actor::SetLeaderMark(bool bShow) { SafeActive(_isLeaderActor, bShow); }

// Outside the collection the mark is left alone, so a value set through SetTeamRoot stays until
// the next Refresh.
void UIList_Slot_Actor::ShowInTeam() {
  if (_curActor && IsInCollection()) SetTeamRoot(UserDataManager::MyUserData()->IsInSquad(_curActor->uniqueID));
}

// Offers the trade only for a character that the player does not own. The cost itself is enough:
// at a cost of 50, 50 pieces show the unlock look and 49 the lock.
void UIList_Slot_Actor::ShowCharPieceState(const Ptr<ServerData_Actor>& pActor) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const bool offered = IsInCollection() && !GameTable_Actor::CheckOwnedCharacter(pActor->charTid, me->CharacterList());
  SafeActive(_charPiececBtn, offered);
  if (!offered || !_charPiececBtn) return;

  const int pieces = GameTable_Item::Instance()->GetPieceCount(pActor->charTid, me->ItemListCharacterPiece());
  const int cost = GameTable_EnvVars::GetVarInt(eGameEnvVar::CHARPIECE_CHAR_UNLOCK_COST);
  const bool canUnlock = pieces >= cost;
  SafeActive(_charPieceLock, !canUnlock);
  SafeActive(_charPieceUnlock, canUnlock);
  SafeSetColor(_charPieceState, canUnlock ? kEnoughPieces : Color::White());
  SafeSetText(_charPieceState, Format("{0} / {1}", pieces, cost));
  // This runs on each Refresh, so the old handler has to go first; otherwise handlers would pile
  // up and one click would run them all. The new one keeps its own copy of the id and the answer
  // of this refresh.
  _charPiececBtn->onClick.RemoveAll(this);
  _charPiececBtn->onClick.Add(this,
                              [this, tid = pActor->charTid, canUnlock] { OnClick_CharacterPieceLock(tid, canUnlock); });
}

void UIList_Slot_Actor::OnClick_CharacterPieceLock(const std::string& charTid, bool canUnlock) {
  if (m_isCharPieceTradeProcessing || !canUnlock) return;
  // Blocks further clicks until the reply, so that a double click sends one request.
  m_isCharPieceTradeProcessing = true;
  const auto onResult = [this](Ptr<ServerResponse_CharPieceTrade> reply) {
    // Cleared before the result is looked at, so a failed trade can be tried again. A missing
    // reply counts as a timeout.
    m_isCharPieceTradeProcessing = false;
    const eServerResult::e result = reply ? reply->Code() : eServerResult::NetErr_RequestTimeout;
    if (result == eServerResult::OK_Success) return;
    Qv::QvDebug::PrintLog(Qv::eMessageType::Error, Format("#로그 [Slot_Actor] 캐릭터 조각 해금 실패 : {0} ", result));
  };
  UserDataManager::MyUserData()->RequestCharacterPieceTrade(charTid, {this, onResult});
}

void UIList_Slot_Actor::SetCombatPowerText(int value) {
  ShowText(m_charCombatPower, Localised("UI_Overall") + Format(" +{0}", value), value >= 1);
}

// Not a plain getter: it redraws the slot first, which hides the combat power text. Call
// SetCombatPowerText with the result afterwards. An empty slot gives 0.
int UIList_Slot_Actor::GetCombatPower() {
  Refresh();
  return _curActor ? _curActor->GetAttackPower(UserDataManager::MyUserData().Get(), false) : 0;
}

// The callback goes first, so the popup checks below see whatever it has opened or closed.
void UIList_Slot_Actor::OnClickButton() {
  _onClick(this);
  if (QvUIManager::IsOpened("UIPopup_Character") && !QvUIManager::IsOpened("UIPopup_CharacterLevelup")) {
    ReportToTutorial(eTutorialSequence::Character_LevelUp, {eTutorialCondition::Enter_Character_Detail});
  }
}

DEFINE_COMPONENT(UIList_Slot_Actor_Squad)

void UIList_Slot_Actor_Squad::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _slider);
}

void UIList_Slot_Actor_Squad::Init(Ptr<ServerData_Actor> pActor, ClickCallback pOnClick) {
  Base::Init(std::move(pActor), std::move(pOnClick));
  SetSlider();
}

// Without hunt data the bar keeps its fill; with it, an empty slot gets 0. Refresh does not touch
// the bar.
void UIList_Slot_Actor_Squad::SetSlider() {
  const Ptr<ServerData_ContentHunt>& hunt = UserDataManager::MyUserData()->Challange_HuntMode();
  if (hunt) SafeSetImageFill(_slider, CurActor() ? hunt->GetActorHPRatio(CurActor()->uniqueID) : 0);
}
