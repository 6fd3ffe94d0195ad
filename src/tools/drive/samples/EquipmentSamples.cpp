/*
 * Opens the equipment and rune popups on pieces found in the player's own account. Small finders
 * walk the character, equipment and rune lists and return the first match, or null when there is
 * none, and the table entries pass the result straight to a popup. Nothing is kept between
 * samples, so each opening searches the account as it stands at that moment. Many entries go
 * through Bearer and so depend on an account with a suitable character outside the squad.
 */
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/items/GameItemData_Rune.h"
#include "game/content/items/GameTable_Item.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/screens/character/UIPopup_ChangeEquipment.h"
#include "ui/screens/character/UIPopup_CharacterRune.h"
#include "ui/screens/character/UIPopup_CharacterRuneSet.h"
#include "ui/screens/character/UIPopup_EquipLimit.h"
#include "ui/screens/character/UIPopup_EquipReinforce.h"
#include "ui/screens/character/UIPopup_EquipRuneSet.h"
#include "ui/screens/character/UIPopup_RuneAllCombine.h"
#include "ui/screens/character/UIPopup_RuneCreate.h"
#include "ui/screens/character/UIPopup_SimpleInfo_Equip.h"
#include "ui/screens/character/items/UIPopup_ItemInfoEquip.h"
#include "ui/screens/character/items/UIPopup_ItemInfoRune.h"

namespace {

using Qv::QvUIManager;

// Asked for at each use rather than stored, so the finders follow whatever user data is current.
Ptr<FullUserData> Me() { return UserDataManager::MyUserData(); }

/// The squad's leader, who wears a piece in every slot.
Ptr<ServerData_Actor_Client> Leader() { return Me()->CharacterList().at(0); }

/// A character out of the squad with a socketed weapon and two symbols.
Ptr<ServerData_Actor_Client> Bearer() {
  const auto squad = Me()->GetSquad();
  for (const auto& character : Me()->CharacterList()) {
    // A place in the squad may be null, so each member is tested before it is compared. The
    // comparison goes through Equals, not through pointer identity.
    const bool inSquad =
        std::ranges::any_of(squad, [&](const auto& member) { return member && member->Equals(character); });
    const auto weapon = character->GetEquipItem(eActorEquipSlot::WEAPON);
    // Only the weapon's slot count is tested, and two slots are enough. The symbols that the
    // character wears are not looked at, so ItemInfoRune relies on the account for them.
    if (!inSquad && weapon && weapon->GetRuneSlotCount() >= 2) return character;
  }
  // BearersWeapon and several table entries use the result at once, so they need an account in
  // which this search succeeds.
  return nullptr;
}

/// A character out of the squad, who wears nothing.
Ptr<ServerData_Actor_Client> Bare() { return Me()->CharacterList().at(4); }

// Opens on the weapon slot whoever the character is. The table calls it with a fully equipped
// leader, with the bearer and with a character who wears nothing, which covers a filled and an
// empty slot.
void OpenChange(const Ptr<ServerData_Actor_Client>& character) {
  QvUIManager::OpenPopup<UIPopup_ChangeEquipment>()->Init(character, eActorEquipSlot::WEAPON, nullptr);
}

/// The first free piece of that kind.
Ptr<ServerData_Item_Equip> FreePiece(std::string_view tid) {
  for (const auto& piece : Me()->ItemListEquips()) {
    // An owner of kNoID means that no character wears the piece. A worn "Equip_Weapon_SSR" early
    // in the list is therefore passed over for a free one further on.
    if (piece->ownerUniqueID == kNoID && piece->tId == tid) return piece;
  }
  return nullptr;
}

/// The first piece whose limit-break steps do nothing of their own, as on every piece below the top grade.
Ptr<ServerData_Item_Equip> PlainPiece() {
  for (const auto& piece : Me()->ItemListEquips()) {
    const auto row =
        GameTable_Item::Instance()->FindItemData(eItemType::EQUIPMENT, piece->tId).As<GameItemData_Equipment>();
    // Unlike FreePiece, this does not check the owner, so a worn piece can be returned. A piece
    // without an equipment row is skipped.
    if (row && row->equipLimit.empty() && !row->exclusiveOnlyExpProvide) return piece;
  }
  return nullptr;
}

/// The first symbol that nobody wears.
Ptr<ServerData_Item_Rune> FreeSymbol() {
  for (const auto& rune : Me()->ItemListRune()) {
    const auto row = GameTable_Item::Instance()->TableData_Rune().Retrieve(rune->tId);
    // The row is tested before IsActorRune is called on it, so a rune whose tId has no row in the
    // table is skipped.
    if (rune->ownerUniqueID == kNoID && row && row->IsActorRune()) return rune;
  }
  return nullptr;
}

/// The free symbols that a combination can raise, as the symbol combining screen hands them on.
std::vector<Ptr<ServerData_Item_Rune>> CombinableSymbols() {
  // Stays empty when nothing qualifies, so the combining popup receives an empty list and never a
  // null one.
  std::vector<Ptr<ServerData_Item_Rune>> symbols;
  for (const auto& rune : Me()->ItemListRune()) {
    const auto row = GameTable_Item::Instance()->TableData_Rune().Retrieve(rune->tId);
    // The test of FreeSymbol with one more condition: a symbol with an empty upgradeTargetTid has
    // nothing to be raised into and is left out.
    if (rune->ownerUniqueID == kNoID && row && row->IsActorRune() && !row->upgradeTargetTid.empty())
      symbols.push_back(rune);
  }
  return symbols;
}

// Bearer has already checked that the weapon is there, so whenever it finds a character this
// returns a piece.
Ptr<ServerData_Item_Equip> BearersWeapon() { return Bearer()->GetEquipItem(eActorEquipSlot::WEAPON); }

// ItemInfoEquip and ItemInfoEquipShown open the same weapon and differ only in showOnly, so the
// two can be compared side by side.
void OpenInfo(const Ptr<ServerData_Item_Equip>& piece, bool showOnly) {
  QvUIManager::OpenPopup<UIPopup_ItemInfoEquip>()->Set(piece, nullptr, showOnly, true);
}

// The lookups sit inside lambdas because this table is built during static initialization. The
// account is searched only when an entry runs.
const ScreenSampleTable kSamples{
    {"ItemInfoEquip", [] { OpenInfo(BearersWeapon(), false); }},
    {"ItemInfoEquipFree", [] { OpenInfo(FreePiece("Equip_Weapon_SSR"), false); }},
    {"ItemInfoEquipIngot", [] { OpenInfo(FreePiece("Equip_Ingot_1"), false); }},
    {"ItemInfoEquipPlain", [] { OpenInfo(PlainPiece(), false); }},
    {"EquipmentCardSocketed",
     [] { QvUIManager::OpenPopup<UIPopup_SimpleInfo_Equip>()->Init(Me().Get(), BearersWeapon()); }},
    {"ItemInfoEquipShown", [] { OpenInfo(BearersWeapon(), true); }},
    {"ItemInfoRune",
     [] { QvUIManager::OpenPopup<UIPopup_ItemInfoRune>()->Set(Bearer()->GetRuneItem(0), nullptr, false); }},
    {"ItemInfoFreeSymbol", [] { QvUIManager::OpenPopup<UIPopup_ItemInfoRune>()->Set(FreeSymbol(), nullptr, false); }},
    {"ItemInfoGlyph",
     [] {
       // The weapon's rune list holds references to runes, not the runes themselves, so its first
       // entry is resolved through the user data before it is shown.
       QvUIManager::OpenPopup<UIPopup_ItemInfoRune>()->Set(Me()->FindRuneItemState(BearersWeapon()->rune.at(0)),
                                                           nullptr, false);
     }},
    {"CreateSymbols", [] { QvUIManager::OpenPopup<UIPopup_RuneCreate>()->Init(true, nullptr); }},
    {"CombineAllRunes", [] { QvUIManager::OpenPopup<UIPopup_RuneAllCombine>()->Init(CombinableSymbols()); }},
    {"EquipReinforce", [] { QvUIManager::OpenPopup<UIPopup_EquipReinforce>()->Init(BearersWeapon(), nullptr); }},
    {"EquipLimit", [] { QvUIManager::OpenPopup<UIPopup_EquipLimit>()->Init(FreePiece("Equip_Weapon_SSR"), false); }},
    {"EquipLimitPlain", [] { QvUIManager::OpenPopup<UIPopup_EquipLimit>()->Init(PlainPiece(), false); }},
    {"CharacterRune", [] { QvUIManager::OpenPopup<UIPopup_CharacterRune>()->Init(Bearer()); }},
    {"CharacterRuneSet", [] { QvUIManager::OpenPopup<UIPopup_CharacterRuneSet>()->Init(Bearer(), 2, nullptr); }},
    {"EquipRuneSet",
     [] {
       QvUIManager::OpenPopup<UIPopup_EquipRuneSet>()->Set(Bearer()->GetEquipItem(eActorEquipSlot::WEAPON), 0, nullptr);
     }},
    {"ChangeEquipment", [] { OpenChange(Leader()); }},
    {"ChangeEquipmentBearer", [] { OpenChange(Bearer()); }},
    {"ChangeEquipmentEmpty", [] { OpenChange(Bare()); }},
};

}  // namespace
