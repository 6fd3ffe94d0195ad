/*
 * Plays back the draws of one summon as a queue, each shown behind a door dressed in its own
 * grade. Begin drops null entries, queues characters before equipment, picks the light line from
 * the whole summon and shows the first draw through SetPlayNext. Only that first draw gets the
 * opening scene; later ones go straight to the door. From there the buttons drive everything:
 * opening plays the door clip, closing advances by one, and skipping jumps to the next rare draw.
 * An empty queue closes the popup, and OnClose then lets an open purchase result play its own
 * effect.
 */
#include "ui/screens/store/UIPopup_CharGatchaResult.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/items/GameItemData.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ItemRecords.h"
#include "ui/lobby/behaviours/UIFeature_SFX.h"
#include "ui/screens/store/UIPopup_PurchasedResult.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIFeature_ActorInfo.h"
#include "ui/widgets/status/GradeLooks.h"

DEFINE_COMPONENT(UIPopup_CharGatchaResult)

using namespace Drawing;

namespace {

/// The illustration of the summon reveal is the tenth of a character's lobby placements.
constexpr int kRevealPlacement = 9;
constexpr float kAutoOpenSeconds = 0.5f;

// Gives null when the tables have no matching equipment row; the callers fall back to grade 1 and
// the raw id, or treat the draw as not rare.
Ptr<GameItemData_Equipment> EquipmentRow(const ServerData_Item_Equip& equip) {
  return GameTable_Item::Instance()->FindItemData(equip.tId, false).As<GameItemData_Equipment>();
}

Ptr<ActorTableData_PC> CharacterRow(const ServerData_Actor& actor) {
  return GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(actor.charTid, false);
}

// Yields null for an index outside the list, so sprite lists may be shorter than the range of
// grades. std::ssize keeps the comparison signed; a negative index is caught by the first test.
template <class T>
Ptr<T> At(const std::vector<Ptr<T>>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

}  // namespace

void UIPopup_CharGatchaResult::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _charInfo, _ItemIllust, _expCharIllust, _propertyIcon, _charName, _stars, _gloryEffectByGrade, m_rarityRoot,
         m_lightLine, m_lightLineArray, _doorR, _doorR_Sprite, _doorL, _doorL_Sprite, _doorFrame, _doorFrame_Sprite,
         _skip_FirstSeq, _skip_SecondSeq, _close, _root_FirstSeq, _root_DoorSeq, _doorOpen, _animator_DoorOpen,
         _animation_DoorOpen, _summonSfx, _crashedSfx);
  // The broken door leaves may be absent from a layout, which is why SetDoorImage checks the image
  // as well as the sprite.
  OPTIONAL_FIELDS(f, _doorRBroken, _doorR_Broken1_Sprite, _doorR_Broken2_Sprite, _doorLBroken, _doorL_Broken1_Sprite,
                  _doorL_Broken2_Sprite);
  METHODS(f, OnAnimEvent_SceneToDoor, OnAnimEvent_DoorToChar, OnAnimEvent_SubwayCrashed, SetDoorImage, OnClickSkip,
          OnClickClose, OnClickDoorOpen);
}

void UIPopup_CharGatchaResult::OnWake() {
  Base::OnWake();
  // Both skip buttons share one handler; m_isFirstSeq, not the button pressed, decides what a skip
  // does.
  Qv::UIUtils::SafeAddClickEvent(_skip_FirstSeq, {this, &UIPopup_CharGatchaResult::OnClickSkip});
  Qv::UIUtils::SafeAddClickEvent(_skip_SecondSeq, {this, &UIPopup_CharGatchaResult::OnClickSkip});
  Qv::UIUtils::SafeAddClickEvent(_close, {this, &UIPopup_CharGatchaResult::OnClickClose});
  Qv::UIUtils::SafeAddClickEvent(_doorOpen, {this, &UIPopup_CharGatchaResult::OnClickDoorOpen});
}

void UIPopup_CharGatchaResult::Set(std::vector<Ptr<ServerData_Actor>> vActors,
                                   std::vector<Ptr<ServerData_Item_Equip>> vEquips) {
  Begin(vActors, vEquips);
}

// Passing nullopt is not the same as passing an empty equipment list: SetLightLine counts the
// light line differently for the two.
void UIPopup_CharGatchaResult::Set(std::vector<Ptr<ServerData_Actor>> vActors, std::nullopt_t) {
  Begin(vActors, std::nullopt);
}

// Resets all state left by an earlier summon before the first draw is shown. The pending automatic
// opening is stopped too, or it would open a door of the new summon.
void UIPopup_CharGatchaResult::Begin(const std::vector<Ptr<ServerData_Actor>>& vActors,
                                     const std::optional<std::vector<Ptr<ServerData_Item_Equip>>>& vEquips) {
  _purchasedList.clear();
  _autoOpen.Stop();
  ShowLightLine(0);
  for (const auto& actor : vActors) {
    // Null entries are left out here, so each queued entry holds exactly one non-null pointer.
    // IsRare and Show rely on this when they take a missing actor to mean equipment.
    if (actor) _purchasedList.push_back({.actor = actor});
  }
  if (vEquips) {
    for (const auto& equip : *vEquips) {
      if (equip) _purchasedList.push_back({.equip = equip});
    }
  }
  SafeActive(_skip_SecondSeq, false);
  _isFirst = true;
  m_isFirstSeq = true;
  SafeActive(_skip_FirstSeq, true);
  SetLightLine(vActors, vEquips);
  // Needs the queue filled and _isFirst set, since this call takes the first draw and uses up that
  // flag to choose the opening scene.
  SetPlayNext(false);
  // Off first, so that a second summon sounds again.
  SafeActive(_summonSfx, false);
  SafeActive(_summonSfx, true);
  SafeActive(_crashedSfx, false);
  // Has to follow SetPlayNext, because showing a draw switches the rarity on; here it is hidden
  // again for the opening scene.
  SafeActive(m_rarityRoot, false);
}

// Takes the best draw of the whole summon, not the first in the queue. With an equipment list,
// even an empty one, the index is the highest value less 2: grade 4 gives 2. Without one it is the
// highest rarity less 1: rarity 3 gives 2. Characters below NONE_SKIP_RARITY don't count, and low
// results end at 0.
void UIPopup_CharGatchaResult::SetLightLine(const std::vector<Ptr<ServerData_Actor>>& vActors,
                                            const std::optional<std::vector<Ptr<ServerData_Item_Equip>>>& vEquips) {
  int highest = 0;
  for (const auto& actor : vActors) {
    if (actor && actor->GetCharacterRarity() >= NONE_SKIP_RARITY)
      highest = std::max(highest, actor->GetCharacterRarity());
  }
  if (vEquips) {
    for (const auto& equip : *vEquips) {
      if (const auto row = equip ? EquipmentRow(*equip) : nullptr) highest = std::max<int>(highest, row->grade);
    }
    return ShowLightLine(highest > 2 ? highest - 2 : 0);
  }
  ShowLightLine(!vActors.empty() && highest > 1 ? highest - 1 : 0);
}

// Records the index even when no sprite exists for it; the image then keeps its current sprite,
// which is the one for 0 after Begin's reset, if there is one.
void UIPopup_CharGatchaResult::ShowLightLine(int index) {
  _lightLineIndex = index;
  if (const Ptr<Sprite> sprite = At(m_lightLineArray, index)) m_lightLine->SetSprite(sprite);
}

bool UIPopup_CharGatchaResult::IsRare(const Entry& entry) {
  if (entry.actor) return entry.actor->GetCharacterRarity() >= NONE_SKIP_RARITY;
  const auto row = EquipmentRow(*entry.equip);
  return row && row->grade >= NONE_SKIP_GRADE;
}

// Takes draws off the front of the queue until one is shown or none is left. With rarities 1, 1
// and 3 waiting, a skip discards the first two and shows the third, while a plain advance shows
// the first.
void UIPopup_CharGatchaResult::SetPlayNext(bool isSkip) {
  if (!isSkip) {
    if (_purchasedList.empty()) return ClosePopup();
    // Copied before the pop, which destroys the element in the queue.
    const Entry next = _purchasedList.front();
    _purchasedList.pop_front();
    Show(next, std::exchange(_isFirst, false));
    return;
  }
  // Common draws are passed over unseen; the next rare one opens its own door.
  while (!_purchasedList.empty()) {
    const Entry next = _purchasedList.front();
    _purchasedList.pop_front();
    if (!IsRare(next)) continue;
    Show(next, std::exchange(_isFirst, false));
    _autoOpen = StartRoutine(OpenDoorSoon());
    return;
  }
  ClosePopup();
}

// Ends in the same handler as a tap on the door, so an automatic opening behaves like a manual
// one. The handle in _autoOpen lets Begin, OnClickClose and OnClose cancel it during the wait.
Routine UIPopup_CharGatchaResult::OpenDoorSoon() {
  co_await Seconds(kAutoOpenSeconds);
  OnClickDoorOpen();
}

void UIPopup_CharGatchaResult::Show(const Entry& entry, bool bShowFirstSeq) {
  if (entry.actor) return Set(entry.actor, bShowFirstSeq);
  Set(entry.equip, bShowFirstSeq);
}

void UIPopup_CharGatchaResult::Set(Ptr<ServerData_Actor> pActor, bool bShowFirstSeq) {
  SafeActive(_ItemIllust, false);
  const Ptr<ActorTableData_PC> row = CharacterRow(*pActor);
  const Ptr<PCActorListData> listRow = GameTable_PCActorList::Instance()->FindDataByActorTid(pActor->charTid);
  // A character flagged this way is shown by the separate illustration instead of the character
  // view; exactly one of the two is active.
  const bool expOnly = listRow && listRow->exclusiveOnlyExpProvide;
  SafeActive(_charInfo, !expOnly);
  SafeActive(_expCharIllust, expOnly);
  if (!expOnly && row) {
    const Vector2 offset = row->lobbySoloSpineAniOffset.at(kRevealPlacement);
    _charInfo->Set(pActor->CreateClientData(UserDataManager::MyUserData().Get()), offset, offset,
                   row->lobbySoloSpineAniOffsetScale.at(kRevealPlacement));
  }
  const eActorElementType::e element = listRow ? listRow->GetElementType(pActor->uniqueID) : eActorElementType::None;
  ShowSprite(_propertyIcon, GameDefine::GetActorElementIcon(element));
  SafeSetText(_charName, row ? Localised(row->nameLocale) : std::string(pActor->charTid));
  const int rarity = pActor->GetCharacterRarity();
  SetActor(rarity, pActor->grade, bShowFirstSeq);
  SafeActive(m_rarityRoot, true);
  m_rarityRoot->SettingWithoutSlot(rarity);
}

void UIPopup_CharGatchaResult::Set(Ptr<ServerData_Item_Equip> pEquip, bool bShowFirstSeq) {
  SafeActive(_charInfo, false);
  SafeActive(_expCharIllust, false);
  SafeActive(_propertyIcon, false);
  const auto row = EquipmentRow(*pEquip);
  const int grade = row ? row->grade : 1;
  SafeActive(_ItemIllust, true);
  SafeSetImage(_ItemIllust, row ? SpriteOf(row->iconData) : nullptr);
  SafeSetText(_charName, row ? Localised(row->nameLocale) : std::string(pEquip->tId));
  SetItem(grade, bShowFirstSeq);
  SafeActive(m_rarityRoot, true);
  // The rarity display counts from 0 while equipment grades count from 1, so grade 3 passes 2, the
  // same index that SetItem uses for the door.
  m_rarityRoot->SettingWithoutSlot(grade - 1);
}

// Swaps only the illustration, leaving name, stars and door as they are. The placement lists need
// at least ten entries, as they do in Set.
void UIPopup_CharGatchaResult::SetActorTableData(const Ptr<ActorTableData_PC>& pTableDataPC) {
  if (!pTableDataPC) return;
  const Vector2 offset = pTableDataPC->lobbySoloSpineAniOffset.at(kRevealPlacement);
  _charInfo->Refresh_Illust(pTableDataPC, offset, offset,
                            pTableDataPC->lobbySoloSpineAniOffsetScale.at(kRevealPlacement));
}

void UIPopup_CharGatchaResult::SetActor(int rarity, int nGrade, bool bShowFirstSeq) {
  SetGrade(rarity, nGrade, bShowFirstSeq);
}

void UIPopup_CharGatchaResult::SetItem(int nGrade, bool bShowFirstSeq) { SetGrade(nGrade - 1, nGrade, bShowFirstSeq); }

// Keeps two scales apart: index picks the door, frame and glow, and nGrade the number of lit
// stars. Equipment of grade 3 arrives as index 2 with three stars.
void UIPopup_CharGatchaResult::SetGrade(int index, int nGrade, bool bShowFirstSeq) {
  for (int i = 0; i < std::ssize(_stars); ++i) SafeActive(_stars[i], i < nGrade);
  _currentGrade = nGrade;
  SetDoorImage(index);
  ShowOnly(_gloryEffectByGrade, index);
  if (const Ptr<Sprite> frame = At(_doorFrame_Sprite, index)) _doorFrame->SetSprite(frame);
  // Both leaves return to zero rotation, so a door starts from the same pose whatever the previous
  // draw left behind.
  _doorL->Object()->SetLocalRotation({});
  _doorR->Object()->SetLocalRotation({});
  if (bShowFirstSeq) {
    SafeActive(_root_FirstSeq, true);
    SafeActive(_root_DoorSeq, false);
  } else {
    OnAnimEvent_SceneToDoor();
  }
}

void UIPopup_CharGatchaResult::SetDoorImage(int nIndex) {
  const auto show = [nIndex](Ref<Image> image, const std::vector<Ptr<Sprite>>& sprites) {
    if (const Ptr<Sprite> sprite = At(sprites, nIndex); sprite && image) image->SetSprite(sprite);
  };
  show(_doorR, _doorR_Sprite);
  show(_doorRBroken, _doorR_Broken2_Sprite);
  show(_doorL, _doorL_Sprite);
  show(_doorLBroken, _doorL_Broken2_Sprite);
  show(_doorFrame, _doorFrame_Sprite);
}

// Hands the door back to the animator and stops the clip that the last opening may have left
// running; OnClickDoorOpen does the reverse.
void UIPopup_CharGatchaResult::OnAnimEvent_SceneToDoor() {
  _animator_DoorOpen->SetEnabled(true);
  _animation_DoorOpen->Stop();
  OnAnimEvent_DoorToChar();
}

void UIPopup_CharGatchaResult::OnAnimEvent_DoorToChar() {
  SafeActive(_root_FirstSeq, false);
  SafeActive(_root_DoorSeq, true);
  SafeActive(_skip_SecondSeq, true);
  // From here on a skip moves through the queue instead of ending the opening scene.
  m_isFirstSeq = false;
}

void UIPopup_CharGatchaResult::OnAnimEvent_SubwayCrashed() { SafeActive(_crashedSfx, true); }

void UIPopup_CharGatchaResult::OnClickDoorOpen() {
  _animator_DoorOpen->SetEnabled(false);
  _animation_DoorOpen->Play();
}

// During the opening scene a skip only cuts to the door of the first draw and discards nothing. At
// a door it searches the draws still queued; the one on screen has already left the queue.
void UIPopup_CharGatchaResult::OnClickSkip() {
  if (!m_isFirstSeq) return SetPlayNext(true);
  SafeActive(_summonSfx, false);
  SafeActive(_crashedSfx, false);
  OnAnimEvent_SceneToDoor();
}

void UIPopup_CharGatchaResult::OnClickClose() {
  // A press while the door is still moving jumps to the end of the clip; it takes another press to
  // move on.
  if (_animation_DoorOpen->IsPlaying()) return _animation_DoorOpen->Seek(_animation_DoorOpen->Length());
  // Without this, an opening still waiting from a skip would open the next draw's door unasked.
  _autoOpen.Stop();
  SetPlayNext(false);
}

void UIPopup_CharGatchaResult::OnClose() {
  Base::OnClose();
  _purchasedList.clear();
  _autoOpen.Stop();
  // The summon's result waits underneath for the reveal to end.
  for (const Ref<Qv::UIPopup>& popup : Qv::QvUIManager::OpenedPopupList()) {
    // Returns at the first purchase result found, so at most one plays its effect.
    if (const auto result = popup.As<UIPopup_PurchasedResult>()) return result->PlayPurchaseEffect();
  }
}
