/*
 * Picks better equipment for a character and asks the server to put it on. One walk over the
 * player's pieces keeps the best candidate for each slot, and a second walk over the slots returns
 * those that beat what is worn. A piece exclusive to the wearer comes first, then grade, then
 * level. Equal ranks are settled by different rules among candidates than against the worn piece,
 * so that a swap needs a real gain.
 */
#include "ui/widgets/character/AutoEquip.h"

#include <optional>
#include "base/Text.h"

#include "base/Log.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/widgets/character/UIList_CharCard.h"

namespace {

/// A piece of equipment, as far as it is compared.
struct Piece {
  int64_t uniqueID = kNoID;
  Ptr<GameItemData_Equipment> kind;
  uint8_t level = 0;
  // True only if the piece is exclusive to this very character, not to some other.
  bool isOwnExclusive = false;

  // Tuples compare from left to right, so a higher grade at level 1 beats a lower grade at level
  // 50.
  auto Rank() const { return std::tuple(isOwnExclusive, kind->grade, level); }
  bool IsWeapon() const { return kind->equipSlot == eActorEquipSlot::WEAPON; }
  float Attack() const { return kind->GetStatByLevel(eActorStatParam::ATK, level); }
};

// No item and an item of unknown kind both give nothing. A worn piece of unknown kind therefore
// counts as an empty slot.
std::optional<Piece> Assess(const Ptr<ServerData_Item_Equip>& item, const ServerData_Actor& wearer) {
  if (!item) return std::nullopt;
  const auto kind = GameTable_Item::Instance()->TableData_Equipment().Retrieve(item->tId);
  if (!kind) {
    Log::Error("No exist a item data in GameTable_Item - " + item->GetTID());
    return std::nullopt;
  }
  return Piece{item->uniqueID, kind, item->GetCurLevel(), kind->exclusive == wearer.charTid};
}

bool IsSlotOpen(eActorEquipSlot::e slot, int accountLevel) {
  const auto reached = [&](eGameEnvVar::e level) { return accountLevel >= GameTable_EnvVars::GetVarInt(level); };
  switch (slot) {
    case eActorEquipSlot::GLOVE: return reached(eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_SUB_WEAPON);
    case eActorEquipSlot::BOOTS: return reached(eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_GLOVES);
    case eActorEquipSlot::ACCESSORY: return reached(eGameEnvVar::OPEN_ACCOUNT_LEVEL_EQUIP_ACC);
    // Slots not listed above, the weapon among them, are open at any level.
    default: return true;
  }
}

bool BeatsCandidate(const Piece& next, const Piece& best) {
  // The first exclusive piece found is kept, even if a later one has a higher grade or level.
  if (best.isOwnExclusive) return false;
  if (next.Rank() != best.Rank()) return next.Rank() > best.Rank();
  if (next.IsWeapon()) return next.Attack() > best.Attack();
  // Other pieces of equal rank are settled by id, the greater one winning, so the pick between
  // different kinds does not depend on the order of the list.
  return Strings::CompareIgnoreCase(next.kind->TId(), best.kind->TId()) > 0;
}

bool BeatsWorn(const Piece& best, const Piece& worn) {
  if (worn.isOwnExclusive) return false;
  if (best.Rank() != worn.Rank()) return best.Rank() > worn.Rank();
  // At equal rank neither piece is the wearer's own exclusive, so this prefers one that is
  // exclusive to another character over one that is exclusive to nobody.
  if (worn.kind->exclusive.empty() && !best.kind->exclusive.empty()) return true;
  // Other equal pieces are not swapped; the id rule of BeatsCandidate is left out here, as it
  // brings no gain.
  return best.IsWeapon() && best.Attack() > worn.Attack();
}

}  // namespace

std::vector<EquipData> ChooseAutoEquipment(const ServerData_Actor_Client& actor, const FullUserData& player) {
  std::array<std::optional<Piece>, ServerData_Actor::kEquipmentSlots> bestOfSlot;
  for (const Ptr<ServerData_Item_Equip>& item : player.ItemListEquips()) {
    // A piece with an owner is passed over, so nothing is taken from another character.
    const auto piece = item->ownerUniqueID == kNoID ? Assess(item, actor) : std::nullopt;
    if (!piece || piece->kind->exclusiveOnlyExpProvide || !piece->kind->CheckElementTypeCondition(actor)) continue;
    if (!IsSlotOpen(piece->kind->equipSlot, player.UserLevel())) continue;
    std::optional<Piece>& best = bestOfSlot.at(piece->kind->equipSlot);
    if (!best || BeatsCandidate(*piece, *best)) best = piece;
  }

  std::vector<EquipData> changes;
  for (uint8_t slot = 0; slot < bestOfSlot.size(); ++slot) {
    const std::optional<Piece>& best = bestOfSlot[slot];
    const std::optional<Piece> worn = Assess(actor.GetEquipItem(slot), actor);
    // An empty slot takes any candidate. A slot without a candidate is left out of the result, so
    // its worn piece stays.
    if (best && (!worn || BeatsWorn(*best, *worn))) changes.push_back({slot, best->uniqueID});
  }
  return changes;
}

void UIList_CharCard::DoProcessAutoEquip() {
  const std::string tid = _userActor->charTid;
  if (!GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(tid)) {
    return Log::Error("No exist a actor data in GameTable_Item - " + tid);
  }
  if (!GameTable_PCActorList::Instance()->FindDataByActorTid(tid)) {
    return Log::Error(Format("[ActorSlot] {0} is not PC Actor data!", tid));
  }
  const auto onResult = [this](eServerResult::e result) {
    if (result == eServerResult::OK_Success) Refresh();
  };
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // The request goes out even when no slot changes, with an empty list for the character.
  me->RequestActorEquipmentsSet({_userActor}, {ChooseAutoEquipment(*_userActor, *me)}, {this, onResult});
}
