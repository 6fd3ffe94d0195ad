/*
 * Draws one rune, or the empty socket that waits for one. Init stores the record, looks up its
 * definition by tId and lets either ShowDefinition or ShowEmpty fill the texts. ShowSocket and
 * TurnTo then run in both cases, followed by the status lines and onChanged. The helpers read
 * _curItem, so it has to be set before any of them is called.
 */
#include "ui/widgets/slots/UIList_Slot_ItemRune.h"

#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "player/records/ItemRecords.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/status/UIElement_CharStatus.h"

using namespace Drawing;

namespace {

// A character's sockets fan out around the upright third one.
constexpr float kDegreesPerSocket = 45;
// Position 2 gives 0 degrees, position 0 gives (0 - 2) * 45 = -90, and position 3 gives 45.
constexpr int kUprightSocket = 2;

}  // namespace

DEFINE_COMPONENT(UIList_Slot_ItemRune)

void UIList_Slot_ItemRune::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _actorRuneIcon, _runeRoot_Rune, _runeRoot_Glyph, _runeSlotFrame, _setEffectName, _setColorDest,
                  _iconRoot, _focused_Glow, _starRoot, _exclusive, _isEquiped, _extraInfoRoot, _statusList,
                  _defaultIcon_Rune, _defaultIcon_Glyph, _defaultSlot_Rune, _defaultSlot_Glyph,
                  _showSlotFrameWhenDataNull);
}

void UIList_Slot_ItemRune::Init(Ptr<ServerData_Item_Rune> pItem, ClickCallback pOnClick, bool bIsRune, int nSlot) {
  _curItem = std::move(pItem);
  _onClick = std::move(pOnClick);
  Release();

  // Null both for an empty socket and for a record whose tId has no rune definition. The latter
  // gets the empty texts, yet still counts as filled wherever _curItem is tested.
  const auto rune =
      _curItem ? GameTable_Item::Instance()->FindItemData(eItemType::RUNE, _curItem->tId).As<GameItemData_Rune>()
               : nullptr;
  if (rune) {
    ShowDefinition(*rune);
    bIsRune = rune->IsActorRune();
    nSlot = rune->exclusiveSlot;
  } else {
    ShowEmpty();
  }
  ShowSocket(bIsRune, rune ? rune->iconData : nullptr);
  // Only symbols fan out. A glyph passes -1, which turns the parts back to 0 in case the cell last
  // showed a tilted symbol.
  TurnTo(bIsRune ? nSlot : -1);
  for (int i = 0; i < std::ssize(_statusList); ++i) _statusList[i]->Init(_curItem, i);
  // Raised last, so that listeners find the slot completely filled.
  onChanged();
}

// Reads _curItem without a check: a definition is only found through a record, so Init never gets
// here without one.
void UIList_Slot_ItemRune::ShowDefinition(const GameItemData_Rune& rune) {
  SetName(rune.nameLocale);
  SetDesc(rune.descLocale, true);
  SafeActive(std::array{_extraInfoRoot, _starRoot}, true);
  SetReinforce(rune.grade);
  SafeSetColor(_setColorDest, GameDefine::GetRuneGradeColor(rune.grade));
  SafeActive(_isEquiped, _curItem->ownerUniqueID != kNoID);

  // A rune whose exclusive id matches no player character hides the line instead of showing an old
  // name.
  const auto wearer = GameTable_Actor::Instance()->FindActorData(eActorType::PC, rune.exclusive);
  SafeActive(_exclusive, wearer != nullptr);
  if (wearer) SafeSetText(_exclusive, Localised("Character_Private_Text", Localised(wearer->nameLocale)));
  SafeActive(_setEffectName, rune.setItemData != nullptr);
  if (rune.setItemData) SafeSetText(_setEffectName, Localised(rune.setItemData->nameLocale));
}

void UIList_Slot_ItemRune::ShowEmpty() {
  SafeActive(std::array{_extraInfoRoot, _starRoot, _isEquiped}, false);
  SafeActive(std::array{_exclusive, _setEffectName}, false);
  SafeSetColor(_setColorDest, GameDefine::GetRuneSetColor(nullptr));
  SafeSetColor(_runeSlotFrame, Color::White());
}

void UIList_Slot_ItemRune::ShowSocket(bool isSymbol, const Ptr<IconTableData>& icon) {
  SetBackgroundColor(Color::White());
  SetDefaultIcon(isSymbol ? _defaultIcon_Rune : _defaultIcon_Glyph);
  // A filled socket shows its frame regardless of the flag, which matters only when there is no
  // record.
  SafeActive(_runeSlotFrame, _curItem || _showSlotFrameWhenDataNull);
  SafeSetImage(_runeSlotFrame, isSymbol ? _defaultSlot_Rune : _defaultSlot_Glyph);
  SetIcon(icon);
  // Here the default icon is the bed that a rune lies on.
  SetDefaultIconActivate(_curItem != nullptr);
  // At most one root is active, and neither is when there is no icon.
  SafeActive(_runeRoot_Rune, icon && isSymbol);
  SafeActive(_runeRoot_Glyph, icon && !isSymbol);
}

void UIList_Slot_ItemRune::TurnTo(int position) {
  const float degrees = position < 0 ? 0 : (position - kUprightSocket) * kDegreesPerSocket;
  for (const Ref<SceneObject> part : {_iconRoot, _focused_Glow}) {
    if (part) part->SetLocalEulerAngles({0, 0, degrees});
  }
  // Uses world angles, and only after the roots have turned, so the icon stays upright inside a
  // tilted socket.
  if (_actorRuneIcon) _actorRuneIcon->Object()->SetEulerAngles({});
}

// Mirrors each sprite into the second image, which the base class does not know about.
void UIList_Slot_ItemRune::SetIcon(const Ptr<Sprite>& pSprite, bool bDefaultIconWhenNull) {
  Base::SetIcon(pSprite, bDefaultIconWhenNull);
  SafeSetImage(_actorRuneIcon, pSprite);
}
