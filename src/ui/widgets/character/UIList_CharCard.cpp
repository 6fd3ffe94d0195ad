/*
 * Draws a character card from the actor's data and keeps it current through events. Init swaps the
 * actor, RegistEvent and UnregistEvent tie the card to that actor's events, the inventory and the
 * model viewer, and Refresh redraws the card section by section. Unregistering must happen while
 * _userActor is still the actor that was registered. Two variants build on the card: one adds
 * remaining health, the other marks worn gear already used in other time attack stages. A small
 * separate button passes the card's actor to the squad screen.
 */
#include "ui/widgets/character/UIList_CharCard.h"

#include "battle/actors/ActorData.h"
#include "battle/world/GameManager.h"
#include "engine/render/RenderTarget.h"
#include "framework/core/shell/ShellState.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/growth/GameTable_DNA.h"
#include "game/definitions/skills/ChainSkillTableData.h"
#include "game/definitions/skills/SkillTableData.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/screens/stage/ready/UIPopup_SquadSelect.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/GameModelViewer.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"
#include "ui/widgets/slots/UIList_Slot_ItemRune.h"
#include "ui/widgets/slots/UIList_Slot_Skill.h"
#include "ui/widgets/squad/UIFeature_SquadTeamIndexer.h"
#include "ui/widgets/status/StarViews.h"
#include "ui/widgets/status/UIElement_CharStatus.h"

using namespace Drawing;

namespace {

constexpr float kNameMargin = 5;
constexpr int kHighestGrade = 6;
constexpr int kChainSkillLevelOffset = -1;

// The required level itself already unlocks: with a requirement of 10, account level 9 is locked
// and 10 is open. The player's data must be loaded.
bool IsLockedUntil(eGameEnvVar::e accountLevel) {
  return UserDataManager::MyUserData()->UserLevel() < GameTable_EnvVars::GetVarInt(accountLevel);
}

bool IsAllowed(eServerResult::e check) { return check == eServerResult::OK_Success; }

// A missing object counts as hidden.
bool IsShown(Ref<SceneObject> object) { return object && object->IsActiveSelf(); }

}  // namespace

DEFINE_COMPONENT(UIList_CharCard)

void UIList_CharCard::Describe(Fields& f) {
  FIELDS(f, _usePortraitOffset, _color_Property, _nameDestResize, _charDestType, _expShowByPercentage,
         _btnShow_WhenDisable, _skills, _equipState, _runeState, _showStatus, _otherUserOpen);
  OPTIONAL_FIELDS(f, _cardCanvas, _button, _change, _info_Cancel, _info_Detail, _isFocused, _plus, _defaultChar,
                  _panel_Info, _select, _charIllust, _charIllustCover, _charRenderImg);
  OPTIONAL_FIELDS(f, _charName, _charDest, _statusDest, _reinforceDest, _activatedDNALevel, _leaderSkill, _transSkill,
                  _chainSkill, _toggle_Like);
  OPTIONAL_FIELDS(f, _charStarRoot, _charStar_Instance, _starCountView, m_charRarity, _expSlider_Img, _elementIcon,
                  _activatedDNAIcon, _characterLimitNumImg, _expSlider, _expDest, _maxExpDest, _characterLimitObj,
                  _squadTeamIndexer);
  OPTIONAL_FIELDS(f, _charInfo, _btn_info, _btn_LevelUp, _btn_WakeUp, _btn_LevelupAndWakeup, _btn_Trainning,
                  _btn_Reinforce, _btn_Transcedence, _btn_DNA, _btn_Rune, _btn_AutoEquip, _btn_UnequipAll, _btn_Sell,
                  _btn_Decomp, _teamOutAll);
  OPTIONAL_FIELDS(f, _btn_Training_Disabled, m_btn_Transcedence_Disabled, _btn_DNA_Disabled, _btn_Rune_Disabled,
                  _btn_Decomp_Disabled, _equipDisabled_SubWpn, _equipDisabled_Glove, _equipDisabled_Acc);
}

void UIList_CharCard::OnWake() {
  BindButtons();
  BindLockedCovers();
  // ShowStars uses the pool under this same condition; if one changes, the other must too.
  if (_charStarRoot && _charStar_Instance) _starObjectPool.Init(_charStar_Instance, _charStarRoot);
  SafeActive(_characterLimitObj, false);
}

void UIList_CharCard::OnEnable() {
  RegistEvent();
  // The name, the level and the stats are sentences of the language shown.
  Qv::QvLocaleTable::onLanguageChanged.AddUnique(this, &UIList_CharCard::Refresh);
  Refresh();
}

void UIList_CharCard::OnDisable() {
  Qv::QvLocaleTable::onLanguageChanged.RemoveAll(this);
  UnregistEvent();
}

// Checked at each fixed step because the change and select markers can be switched without a
// Refresh, as ClosePanel does.
void UIList_CharCard::OnFixedStep() { SafeActive(_plus, !_userActor && !IsShown(Change()) && !IsShown(_select)); }

void UIList_CharCard::Init(Ptr<ServerData_Actor_Client> pActorData, Callback<> pOnClosePopup, bool bAutoRefrsh) {
  _onClosePopup = std::move(pOnClosePopup);
  // Must come before the actor is replaced. Afterwards the handlers would stay on the old actor,
  // and the viewer would be asked to release the wrong character.
  UnregistEvent();
  _userActor = std::move(pActorData);
  _autoRefrsh = bAutoRefrsh;
  // A hidden card registers when it is shown.
  if (!IsActiveAndEnabled()) return;
  RegistEvent();
  Refresh();
}

void UIList_CharCard::RegistEvent() {
  // Init and OnEnable both come through here, and the flag makes a repeated call harmless:
  // handlers and the viewer's reference are added once. A card without an actor stays
  // unregistered.
  if (_eventRegisted || !_userActor) return;
  _eventRegisted = true;
  _userActor->onChangeExp.Add(this, &UIList_CharCard::OnCharExpChanged);
  _userActor->onChangeLevel.Add(this, &UIList_CharCard::OnCharLevelUp);
  FullUserData::onInvenStateUpdated.Add(this, &UIList_CharCard::OnInvenRefresh);
  if (_charRenderImg) {
    // This reference is counted per character and must be matched by the RemoveReference in
    // UnregistEvent, under the same charTid.
    _charRenderImg->SetTexture(GameModelViewer::Instance()->AddReference(eActorType::PC, _userActor->charTid));
  }
}

void UIList_CharCard::UnregistEvent() {
  // Once the game is closing, nothing is detached, and the actor and the viewer are not touched.
  if (Qv::ShellState::gameClosed || !_eventRegisted) return;
  _eventRegisted = false;
  _userActor->onChangeExp.RemoveAll(this);
  _userActor->onChangeLevel.RemoveAll(this);
  FullUserData::onInvenStateUpdated.RemoveAll(this);
  // The viewer may be gone already, in which case there is no reference to give back.
  if (const auto viewer = GameModelViewer::Instanced(); viewer && _charRenderImg) {
    viewer->RemoveReference(eActorType::PC, _userActor->charTid);
  }
}

void UIList_CharCard::OnCharLevelUp(Ptr<ServerData_Actor_Client>) {
  // This redraws only with automatic refresh on, but the level-up event below is raised either
  // way.
  OnInvenRefresh();
  onCharLevelUp(this);
}

void UIList_CharCard::OnInvenRefresh() {
  if (_autoRefrsh) Refresh();
}

Ptr<ServerData_Actor> UIList_CharCard::Actor() const { return _userActor; }

// True only if the frame's object is active and its component enabled. SetIsFocused switches the
// component and SetHasFocus the object, so either one can turn the focus off.
bool UIList_CharCard::IsFocused() const { return _isFocused && _isFocused->IsActiveAndEnabled(); }

void UIList_CharCard::SetIsFocused(bool bFocused) { SafeEnable(_isFocused, bFocused); }

void UIList_CharCard::SetHasFocus(bool bFocus) { SafeActive(_isFocused, bFocus); }

Ref<SceneObject> UIList_CharCard::Change() const { return _change ? _change->Object() : nullptr; }

void UIList_CharCard::ClosePanel() { SafeActive(std::array{_defaultChar, _select, Change(), _panel_Info}, false); }

// Drawing

void UIList_CharCard::Refresh() {
  SafeActive(_defaultChar, !_userActor);
  // An empty card turns transparent but stays active, so OnFixedStep goes on deciding about _plus.
  Qv::UIUtils::SafeSetCanvasAlpha(_cardCanvas, _userActor ? 1 : 0);
  if (!_userActor) return;
  const auto definition = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(_userActor->charTid);
  const auto row = GameTable_PCActorList::Instance()->FindDataByActorTid(_userActor->charTid);
  // Without a definition or a list row, the card keeps what it showed before.
  if (!definition || !row) return;

  ShowPortrait(*definition, *row);
  ShowTexts(*definition);
  ShowStars();
  ShowExperience();
  // For such a character the growth buttons are switched off, and the gear and skill slots are
  // told so through SetFocus.
  const bool locked = row->exclusiveOnlyExpProvide;
  ShowGear(locked);
  ShowGene();
  ShowSkills(*definition, *row, locked);
  for (const Ref<UIElement_CharStatus> status : _showStatus) status->Init(_userActor);
  if (_squadTeamIndexer) _squadTeamIndexer->Set(_userActor);
  ShowGrowthButtons(locked);
  ShowDisposal();
}

void UIList_CharCard::ShowPortrait(const ActorTableData_PC& definition, const PCActorListData& row) {
  SafeSetImage(_charIllust, SpriteOf(definition.illustData));
  if (_charIllust && _usePortraitOffset) {
    _charIllust->Transform()->SetAnchoredPosition(definition.portraitOffset);
    _charIllust->Object()->SetLocalScale({definition.portraitScale.x, definition.portraitScale.y, 1});
  }
  // The element is asked for by the actor's unique ID, not read from the definition.
  const eActorElementType::e element = row.GetElementType(_userActor->uniqueID);
  ShowSprite(_elementIcon, GameDefine::GetActorElementIcon(element));
  // The element serves as index into the colours; one beyond the list leaves the cover's colour as
  // it is.
  if (element < std::ssize(_color_Property)) SafeSetColor(_charIllustCover, _color_Property[element]);
}

void UIList_CharCard::ShowTexts(const ActorTableData_PC& definition) {
  const PCActorData& live = *_userActor->pcActorData;
  const std::string name = Localised(definition.nameLocale);
  const int level = live.Level();
  // This is the general limit from the environment table. ShowExperience measures its cap against
  // the actor's own highest level.
  const int highestLevel = GameTable_EnvVars::GetVarInt(eGameEnvVar::ACTOR_MAX_LEVEL);
  SafeSetText(_charDest, _charDestType == eCharDestType::FullString
                             ? Localised("Cmn_Char_Model_Lv_Name", level, highestLevel, name)
                             : Localised("Cmn_Char_Stat_Lv", level));
  SafeSetText(_charName, name);
  // The text must be set first, since the preferred width depends on it. A name that needs 120
  // gets a width of 125.
  if (_charName && _nameDestResize) _charName->Transform()->SetWidth(_charName->PreferredWidth() + kNameMargin);

  const auto stat = [&](std::string_view key, eActorStatType::e type) {
    return Format("{0} {1:N0}", Localised(key), Math::ToInt(live.GetStatValue(type)));
  };
  SafeSetText(_statusDest, Format("{0}   {1}   {2}", stat("Cmn_Char_Stat_Short_HP", eActorStatType::HP),
                                  stat("Cmn_Char_Stat_Short_Atk", eActorStatType::ATK),
                                  stat("Cmn_Char_Stat_Short_Def", eActorStatType::DEF)));
  // A character that was never reinforced shows no +0.
  ShowText(_reinforceDest, Format("+{0}", int{_userActor->reinforce}), _userActor->reinforce != 0);
}

void UIList_CharCard::ShowStars() {
  const ServerData_Actor& actor = *_userActor;
  // With a root and a template there is one star per grade: at grade 5 and trans 2, the first two
  // stars get false and the other three true. With the template alone, that single star gets the
  // grade as a number.
  if (_charStarRoot && _charStar_Instance) {
    _starObjectPool.ChangeObjectCount(actor.grade);
    for (int i = 0; i < actor.grade; ++i) _starObjectPool.Item(i)->Init(i >= actor.trans, -1);
  } else if (_charStar_Instance) {
    _charStar_Instance->Init(actor.trans == 0, actor.grade);
  }
  if (_starCountView) _starCountView->Set(_userActor);
  SafeSetImage(m_charRarity, GameDefine::GetCharRarityIcon(actor.GetCharacterRarity()));
  SafeActive(_characterLimitObj, actor.limit > 0);
  // Asked for only above 0, so no picture is looked up for a character without a limit.
  if (actor.limit > 0) SafeSetImage(_characterLimitNumImg, GameDefine::GetCharLimitNumIcon(actor.limit));
}

void UIList_CharCard::ShowExperience() {
  const float ratio = _userActor->GetExpRatio();
  const uint8_t level = _userActor->GetCurLevel();
  Qv::UIUtils::SafeSetSlider(_expSlider, ratio);
  SafeSetImageFill(_expSlider_Img, ratio);
  // Only a card with a maximum label swaps it with the experience text; otherwise the text stays
  // visible at the cap.
  if (_maxExpDest) {
    const bool isCapped = level >= _userActor->GetMaxLevel();
    SafeActive(_maxExpDest, isCapped);
    SafeActive(_expDest, !isCapped);
  }
  // As a percentage, a ratio of 0.25 is passed as 25. Otherwise the text sets the total experience
  // against the level's threshold, without taking off the earlier levels: 1300 / 1500, not the
  // progress within the level.
  SafeSetText(_expDest, _expShowByPercentage
                            ? Localised("Char_Model_Gauge", ratio * 100)
                            : Format("{0} / {1}", _userActor->exp, GameTable_EnvVars::GetReqExpByLevel(level)));
}

void UIList_CharCard::ShowGear(bool locked) {
  bool wearsAny = false;
  for (int i = 0; i < std::ssize(_equipState); ++i) {
    const Ptr<ServerData_Item_Equip> worn = _userActor->GetEquipItem(i);
    // Empty slots are set as well, with null, so that a piece taken off does not stay on the card.
    _equipState[i]->Init(worn, {this, &UIList_CharCard::OnClickEquipState});
    _equipState[i]->SetExclusiveGlow(false);
    _equipState[i]->SetFocus(locked);
    wearsAny |= worn != nullptr;
  }
  // Only equipment counts here; a character that wears nothing but runes leaves the button off.
  SafeSetInteractable(_btn_UnequipAll, wearsAny);
  // These covers depend on the account's level, not on the character.
  SafeActive(_equipDisabled_SubWpn, IsLockedUntil(eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_SUB_WEAPON));
  SafeActive(_equipDisabled_Glove, IsLockedUntil(eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_GLOVES));
  SafeActive(_equipDisabled_Acc, IsLockedUntil(eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_ACC));

  for (int i = 0; i < std::ssize(_runeState); ++i) {
    _runeState[i]->Init(_userActor->GetRuneItem(i), {this, &UIList_CharCard::OnClickRuneState});
    _runeState[i]->SetFocus(locked);
  }
}

void UIList_CharCard::ShowGene() {
  if (!_activatedDNAIcon && !_activatedDNALevel) return;
  const auto& genes = _userActor->dnaState;
  // Entries may be null or carry no id; the first one that has an id is the one shown.
  const auto first = std::ranges::find_if(genes, [](const auto& gene) { return gene && !gene->tId.empty(); });
  const auto row = first != genes.end() ? GameTable_DNA::Instance()->GetDNA((*first)->tId) : nullptr;
  ShowSprite(_activatedDNAIcon, row ? SpriteOf(row->icon) : nullptr);
  // The gene is read only if its row was found, which also means that the search did not run to
  // the end.
  ShowText(_activatedDNALevel, row ? Localised("UI_Level", int{(*first)->level}) : "", row != nullptr);
}

void UIList_CharCard::ShowSkills(const ActorTableData_PC& definition, const PCActorListData& row, bool locked) {
  SafeActive(_leaderSkill, false);
  if (_transSkill) {
    _transSkill->Init(row.transSkill, _userActor->trans, onClickTransSkill);
    _transSkill->SetFocus(locked, locked);
  }
  if (_chainSkill) {
    // A character without a chain skill passes null, and the slot is set up all the same.
    const auto chain = definition.chainSkill ? definition.chainSkill->OverrideSkillData() : nullptr;
    _chainSkill->Init(_userActor, chain, onClickChainSkill, kChainSkillLevelOffset);
    _chainSkill->SetFocus(locked);
  }
  // Active skills fill the slots in list order, and others are passed over without using up a
  // slot. For active, other, active and two slots, the first and third skills are shown. The loop
  // ends when the slots run out.
  auto slot = _skills.begin();
  for (const Ptr<SkillTableData>& skill : definition.skillList) {
    if (slot == _skills.end()) break;
    if (skill->skillType != eSkillType::ACTIVE) continue;
    (*slot)->Init(_userActor, skill, {this, &UIList_CharCard::OnClickSkillSlot});
    (*slot++)->SetFocus(locked);
  }
}

void UIList_CharCard::ShowGrowthButtons(bool locked) {
  const ServerData_Actor& actor = *_userActor;
  // The lock comes first: a locked character cannot grow, whatever its own checks say.
  const bool canLevel = !locked && IsAllowed(actor.CanUpgrade());
  const bool canAwake = !locked && IsAllowed(actor.CanAwake());
  const bool canTranscend = !locked && IsAllowed(actor.CanTranscedence());
  SetButtonInteractable(_btn_LevelUp, canLevel);
  SetButtonInteractable(_btn_WakeUp, canAwake);
  SetButtonInteractable(_btn_LevelupAndWakeup, canLevel || canAwake);
  SetButtonInteractable(_btn_Reinforce, !locked && IsAllowed(actor.CanReinforce()));
  // This call may also show or hide the button, so the lines that settle its visibility have to
  // follow it.
  SetButtonInteractable(_btn_Transcedence, !locked);
  // At the highest grade the button shows as long as trans is below its maximum and the feature is
  // open: with a maximum of 5, trans 4 shows the button and 5 the cover.
  if (actor.grade == kHighestGrade) {
    const bool isOpen = actor.trans < GameTable_EnvVars::GetVarInt(eGameEnvVar::CHAR_MAX_TRANS_VALUE) &&
                        GameTable_EnvVars::GetVarBool(eGameEnvVar::TRANS_UNLOCK);
    SafeActive(_btn_Transcedence, isOpen);
    SafeActive(m_btn_Transcedence_Disabled, !isOpen);
  } else if (!locked) {
    SafeActive(_btn_Transcedence, canTranscend);
    // Below the highest grade the cover needs both steps to be impossible. A character that can
    // awaken but not yet transcend therefore shows neither the button nor the cover.
    SafeActive(m_btn_Transcedence_Disabled, !canAwake && !canTranscend);
  }

  // The button follows the character's lock alone. An account level that is too low raises the
  // cover, and a locked character gets a disabled button without one.
  const auto offer = [&](Ref<Button> button, Ref<Button> cover, eGameEnvVar::e accountLevel) {
    SafeSetInteractable(button, !locked);
    SafeActive(cover, !locked && IsLockedUntil(accountLevel));
  };
  offer(_btn_Trainning, _btn_Training_Disabled, eGameEnvVar::OPEN_ACCOUNT_LEVEL_TRAINING);
  offer(_btn_DNA, _btn_DNA_Disabled, eGameEnvVar::OPEN_ACCOUNT_LEVEL_DNA);
  offer(_btn_Rune, _btn_Rune_Disabled, eGameEnvVar::OPEN_ACCOUNT_LEVEL_RUNE);
}

void UIList_CharCard::ShowDisposal() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const bool isInSquad = me->IsInSquad(_userActor->uniqueID);
  // A liked character, a squad member and the head character cannot be given away. Selling needs
  // just this; decomposition also needs the account level.
  const bool isDisposable = !_userActor->GetLike() && !isInSquad && !_userActor->Equals(me->HeadCharacter());
  const bool isDecompLocked = IsLockedUntil(eGameEnvVar::OPEN_ACCOUNT_LEVEL_DECOM_CHAR);
  SafeActive(_btn_Decomp_Disabled, isDecompLocked);
  SafeSetInteractable(_btn_Sell, isDisposable);
  SafeSetInteractable(_btn_Decomp, isDisposable && !isDecompLocked);
  // Set silently, so that a redraw is not taken for a tap on the toggle.
  if (_toggle_Like) _toggle_Like->SetOnSilently(_userActor->GetLike());
  SafeSetInteractable(_teamOutAll, isInSquad);
}

void UIList_CharCard::SetButtonInteractable(Ref<Button> pButton, bool b) {
  SafeSetInteractable(pButton, b);
  // Depending on the card's setting, a button that cannot be used stays visible but disabled, or
  // disappears until it can be used again.
  if (!_btnShow_WhenDisable) SafeActive(pButton, b);
}

DEFINE_COMPONENT(UIList_CharCard_ActorState)

void UIList_CharCard_ActorState::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _hpState, _hpDesc);
}

void UIList_CharCard_ActorState::Init(Ptr<ServerData_Actor_Client> pActorData, const Ptr<ServerData_ActorState>& pState,
                                      bool bAutoRefrsh) {
  Base::Init(std::move(pActorData), nullptr, bAutoRefrsh);
  // No state counts as full health.
  const float ratio = pState ? pState->ratio : 1;
  SafeSetImageFill(_hpState, ratio);
  if (!UserActor()) return;
  const float most = UserActor()->pcActorData->GetOriginalStat(eActorStatParam::HP);
  // The health is drawn here and not in a Refresh, so a changed state needs another Init. A most
  // of 1200 at a ratio of 0.35 reads 420 / 1200.
  SafeSetText(_hpDesc, Format("{0} / {1}", Math::ToInt(most * ratio), Math::ToInt(most)));
}

DEFINE_COMPONENT(UIList_CharCard_TimeAttack)

void UIList_CharCard_TimeAttack::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_exceptionList);
}

void UIList_CharCard_TimeAttack::Init(Ptr<ServerData_Actor_Client> pActorData, std::string timeAttackTid,
                                      Callback<> pOnClosePopup, bool bAutoRefrsh) {
  // Stored first, because Base::Init can end in a redraw and CheckValidEquip compares against this
  // id.
  m_currentTimeAttackTid = std::move(timeAttackTid);
  Base::Init(std::move(pActorData), std::move(pOnClosePopup), bAutoRefrsh);
}

void UIList_CharCard_TimeAttack::Refresh() {
  Base::Refresh();
  CheckValidEquip();
}

void UIList_CharCard_TimeAttack::CheckValidEquip() {
  // All marks go off before the early return and the search, so none from an earlier actor or
  // stage remains. The loop below only switches marks on.
  SafeActive(m_exceptionList, false);
  const auto record = UserActor() ? UserDataManager::MyUserData()->TimeAttackInfo() : nullptr;
  if (!record) return;
  // The card may have fewer marks than the actor has slots, or more; the shorter list sets the
  // limit.
  const size_t slots = std::min(m_exceptionList.size(), UserActor()->equipment.size());
  for (const Ptr<ServerData_TimeAttackState>& stage : record->timeAttackState) {
    // Gear used in the current stage itself does not count against it.
    if (stage->timeAttackTid == m_currentTimeAttackTid) continue;
    for (size_t slot = 0; slot < slots; ++slot) {
      const int64_t worn = UserActor()->equipment[slot];
      // An empty slot holds kNoID and is never marked. One other stage that used the piece is
      // enough.
      if (worn != kNoID && std::ranges::count(stage->usedEquipUids, worn) > 0) SafeActive(m_exceptionList[slot], true);
    }
  }
}

void UIList_CharCard_TimeAttack::OnClickCharInfo() {
  GameManager::OnShowCommonInfo_TimeAttack(UserActor(), m_currentTimeAttackTid);
}

DEFINE_COMPONENT(UIElement_ModelViewerAnimCaller)

void UIElement_ModelViewerAnimCaller::Describe(Fields& f) { FIELDS(f, _button, _charCard); }

void UIElement_ModelViewerAnimCaller::OnWake() {
  _button->onClick.Add(this, &UIElement_ModelViewerAnimCaller::OnClickButton);
}

void UIElement_ModelViewerAnimCaller::OnClickButton() {
  // Looks the squad screen up and does not open it, so without that screen the tap has no effect.
  // An empty card passes on a null actor.
  if (const auto editor = Qv::QvUIManager::GetUIPopup<UIPopup_SquadSelect>())
    editor->OnClickCard(_charCard->UserActor());
}
