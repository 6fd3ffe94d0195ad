/*
 * Sends the player's equipment and rune changes to the server. The request methods fill a request
 * built on LastUserData, chain MergeInto(this) on the call and hand the outcome to the caller's
 * callback. Reinforcing and combining also play an effect, which needs records gathered before the
 * request goes out, because the reply may change or remove them. Undressing characters is a chain
 * of two requests, the equipment slots first and the runes after them.
 */
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/items/GameItemData_Rune.h"
#include "game/content/items/GameTable_Item.h"
#include "net/ServerCall.h"
#include "net/calls/EquipmentCalls.h"
#include "net/calls/RuneCalls.h"
#include "player/FullUserData.h"
#include "ui/screens/character/UIPopup_Effect_EquipLvUp.h"
#include "ui/screens/character/UIPopup_Effect_RuneComposite.h"

using Qv::QvUIManager;
using Actors = std::vector<Ptr<ServerData_Actor_Client>>;
using Ids = NullableList<int64_t>;

namespace {

// Keeps the order of the records and any duplicates. Every entry is dereferenced, so the list must
// hold no null.
template <class Record>
std::vector<int64_t> IdsOf(const std::vector<Ptr<Record>>& records) {
  std::vector<int64_t> ids;
  for (const Ptr<Record>& record : records) ids.push_back(record->uniqueID);
  return ids;
}

/// Recomputes the characters' stats, whatever the result, before passing it on.
FullUserData::ResultCallback RefreshingFirst(Actors characters, FullUserData::ResultCallback callback) {
  // Captured by value, because the parameters are gone by the time the reply arrives.
  return [=](eServerResult::e result) {
    for (const auto& character : characters) character->RefreshAllData();
    callback(result);
  };
}

}  // namespace

void FullUserData::RequestActorEquipmentSet(Ptr<ServerData_Actor> pActor, eActorEquipSlot::e eSlot, int64_t nEquipID,
                                            ResultCallback callback) {
  const auto request = New<ServerRequest_ActorEquipmentSet>(LastUserData());
  request->actorUniqueID = pActor->uniqueID;
  request->slot = eSlot;
  request->equipUniqueID = nEquipID;
  ServerCall(request).MergeInto(this).Send(callback);
}

// Pairs the two lists by index, so character i gets vChanges[i]. A shorter vChanges makes at()
// throw std::out_of_range before anything is sent; surplus entries are ignored.
void FullUserData::RequestActorEquipmentsSet(const Actors& vActors, const std::vector<std::vector<EquipData>>& vChanges,
                                             ResultCallback callback) {
  const auto request = New<ServerRequest_ActorEquipmentsSet>(LastUserData());
  for (size_t i = 0; i < vActors.size(); ++i)
    request->actorEquipStates.push_back({vActors[i]->uniqueID, vChanges.at(i)});
  ServerCall(request).MergeInto(this).Send(callback);
}

// Chains two requests, and the runes are touched only after the equipment request has succeeded.
// callback runs when both are through; onFailure gets the result of the step that failed. If the
// second step fails, the equipment has already been taken off.
void FullUserData::DoProcessUnequipAll(const Actors& vActors, Callback<> callback, ResultCallback onFailure) {
  std::vector<EquipData> emptySlots;
  // One entry per slot from 0 to Max - 1, each holding kNoID. A Max of 4 would give the slots 0,
  // 1, 2 and 3.
  for (uint8_t slot = 0; slot < eActorEquipSlot::Max; ++slot) emptySlots.push_back({slot, kNoID});

  const auto removeRunes = [this, vActors, callback, onFailure](eServerResult::e undressed) {
    if (undressed != eServerResult::OK_Success) return onFailure(undressed);
    RequestRemoveAllRunesOnActor(vActors, [callback, onFailure](eServerResult::e stripped) {
      if (stripped == eServerResult::OK_Success) return callback();
      onFailure(stripped);
    });
  };
  // Each character gets its own copy of the emptied slots, which meets the one-to-one pairing that
  // RequestActorEquipmentsSet relies on.
  RequestActorEquipmentsSet(vActors, std::vector(vActors.size(), emptySlots), {this, removeRunes});
}

void FullUserData::RequestEquipReinforce(Ptr<ServerData_Item_Equip> pEquip, const std::vector<int64_t>& vMaterials,
                                         ResultCallback callback) {
  const auto request = New<ServerRequest_EquipReinforce>(LastUserData());
  request->equipUniqueID = pEquip->uniqueID;
  request->materials = Ids::OrAbsent(vMaterials);
  std::vector<Ptr<ServerData_Item_Equip>> materials;
  // Looked up before sending, since the ids may no longer lead to a record once the reinforcement
  // has used the materials up.
  for (const int64_t id : vMaterials) materials.push_back(FindEquipmentItemState(id));

  // Copy() freezes the level from before the request, and the live item is looked up again on
  // success. A copy at level 4 against a live item at level 5 passes true to the popup, while 4
  // against 4 passes false.
  const auto animate = [this, before = pEquip->Copy(), materials](const auto&) {
    const Ptr<ServerData_Item_Equip> current = FindEquipmentItemState(before->uniqueID);
    if (const auto popup = QvUIManager::OpenPopup<UIPopup_Effect_EquipLvUp>()) {
      popup->Set(current, before, materials, current->GetCurLevel() > before->GetCurLevel());
    }
  };
  ServerCall(request).MergeInto(this).OnSuccess(this, animate).Send(callback);
}

void FullUserData::RequestEquipLimitBreak(Ptr<ServerData_Item_Equip> pTarget,
                                          const std::vector<Ptr<ServerData_Item_Equip>>& vMaterials, bool bRefining,
                                          ResultCallback callback) {
  const auto request = New<ServerRequest_EquipLimitBreak>(LastUserData());
  request->limitBreakTargetEquip = pTarget->uniqueID;
  request->materialEquips = IdsOf(vMaterials);
  request->equipRefining = bRefining;
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestRuneEquip(Ptr<ServerData_Item_Rune> pRune, Ptr<ServerData_Actor_Client> pActor, int nSlot,
                                    ResultCallback callback) {
  const auto request = New<ServerRequest_RuneEquip>(LastUserData());
  request->actorUniqueID = pActor->uniqueID;
  // A null rune goes out as kNoID, the same id that marks an emptied slot in DoProcessUnequipAll.
  request->runeUniqueID = pRune ? pRune->uniqueID : kNoID;
  request->slot = nSlot;
  ServerCall(request).MergeInto(this).Send(RefreshingFirst({pActor}, callback));
}

// Addresses a piece of equipment instead of a character, so equipUniqueID is filled and
// actorUniqueID keeps its initial value. The callback goes out without the RefreshAllData step of
// the other overload.
void FullUserData::RequestRuneEquip(Ptr<ServerData_Item_Rune> pRune, Ptr<ServerData_Item_Equip> pEquip, int nSlot,
                                    ResultCallback callback) {
  const auto request = New<ServerRequest_RuneEquip>(LastUserData());
  request->equipUniqueID = pEquip->uniqueID;
  request->runeUniqueID = pRune ? pRune->uniqueID : kNoID;
  request->slot = nSlot;
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestRemoveAllRunesOnActor(const Actors& vActors, ResultCallback callback) {
  const auto request = New<ServerRequest_RemoveAllRunesOnActor>(LastUserData());
  request->actorUniqueID = IdsOf(vActors);
  ServerCall(request).MergeInto(this).Send(RefreshingFirst(vActors, callback));
}

void FullUserData::RequestRunCombine(int64_t nRuneID, const std::vector<int64_t>& vMaterials, ResultCallback callback,
                                     std::vector<Ptr<ServerData_Item_Rune>> vSelected) {
  const auto request = New<ServerRequest_RuneCombine>(LastUserData());
  request->runeUniqueID = nRuneID;
  request->materialRunes = Ids::OrAbsent(vMaterials);
  // Without a given selection the list is rebuilt with the target first and the materials after it
  // in their order: rune 7 with materials 8 and 9 gives 7, 8, 9. This has to happen before
  // sending, while the materials can still be found.
  if (vSelected.empty()) {
    vSelected.push_back(FindRuneItemState(nRuneID));
    for (const int64_t id : vMaterials) vSelected.push_back(FindRuneItemState(id));
  }

  // The caller is answered before the popup opens, so work done directly in the callback is
  // finished by then. A failure goes to the callback and ends there.
  const auto answerThenAnimate = [this, nRuneID, vSelected, callback](eServerResult::e result) {
    callback(result);
    if (result != eServerResult::OK_Success) return;
    // Fetched after success, so that the popup gets the rune as it is now beside the selection
    // gathered earlier.
    const Ptr<ServerData_Item_Rune> combined = FindRuneItemState(nRuneID);
    const bool isSymbol = GameTable_Item::Instance()->TableData_Rune().Retrieve(combined->tId)->IsActorRune();
    const char* effect = isSymbol ? "UIPopup_Effect_RuneCompositeSymbol" : "UIPopup_Effect_RuneCompositeGlyph";
    if (const auto popup = QvUIManager::OpenPopup<UIPopup_Effect_RuneComposite>(effect))
      popup->Set(vSelected, combined);
  };
  ServerCall(request).MergeInto(this).Send(ResultCallback(this, answerThenAnimate));
}

// The callback hangs on the success handler and Send gets none, so the caller does not hear of a
// failure through it. Listeners of onRuneUpdated are told after the caller has taken the new data.
void FullUserData::RequestAllRuneCombine(const std::vector<int64_t>& vRunes,
                                         Callback<Ptr<ServerData_CoreData>> callback) {
  const auto request = New<ServerRequest_CombineAllRune>(LastUserData());
  request->combineRunes = Ids::OrAbsent(vRunes);
  const auto announce = [callback](const Ptr<ServerResponse_Game>& reply) {
    callback(reply->userData);
    onRuneUpdated();
  };
  ServerCall(request).MergeInto(this).OnSuccess(this, announce).Send();
}

void FullUserData::RequestRuneDecomp(const std::vector<int64_t>& vRunes,
                                     ReplyCallback<ServerResponse_RandomBox> callback) {
  const auto request = New<ServerRequest_DecompRune>(LastUserData());
  request->decompRunes = vRunes;
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestRuneCreate(bool bActorRune, eRuneCreateType::e eType, bool bLarge,
                                     ReplyCallback<ServerResponse_RandomBox> callback) {
  const auto request = New<ServerRequest_CreateRune>(LastUserData());
  request->actorRune = bActorRune;
  request->createType = eType;
  request->largeCreate = bLarge;
  ServerCall(request).MergeInto(this).Send(callback);
}
