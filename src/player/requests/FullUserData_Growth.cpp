/*
 * Sends the requests that make characters stronger: levels, ranks, training, DNA, skills and the
 * like. RequestOn fills in the character's id for most of them, and the public methods add what is
 * particular to their request. Where an animation follows, its pictures of the character and the
 * materials are taken while the call is being put together, before Send, because the reply may
 * change or remove those records. The animation hangs on success, while the caller's callback is
 * passed to Send on its own.
 */
#include "battle/actors/ActorData.h"
#include "engine/ui/Canvas.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "net/ServerCall.h"
#include "net/calls/GrowthCalls.h"
#include "player/FullUserData.h"
#include "ui/screens/character/UIPopup_Effect_CharAwake.h"
#include "ui/screens/character/UIPopup_Effect_CharLvUp.h"
#include "ui/screens/store/UIPopup_CharGatchaResult.h"

using Qv::QvUIManager;

namespace {

using Actor = Ptr<ServerData_Actor_Client>;

// Returns the request with the character's id set and the other fields still to be filled by the
// caller. The character must not be null.
template <class Request>
Ptr<Request> RequestOn(FullUserData& player, const Ptr<ServerData_Actor>& character) {
  const auto request = New<Request>(player.LastUserData());
  request->actorUniqueID = character->uniqueID;
  return request;
}

/// A character as it is now, for an animation to compare with later.
Actor BeforeImage(FullUserData& player, const Ptr<ServerData_Actor>& character) {
  // Copied first, so that the client record is built on data that later updates of the live
  // character do not reach.
  return character->Copy()->CreateClientData(&player);
}

// Keeps the order of the ids. It has to run before the request is sent, as the materials may be
// gone from the player afterwards.
std::vector<Actor> RecordsOf(const FullUserData& player, const std::vector<int64_t>& ids) {
  std::vector<Actor> records;
  for (const int64_t id : ids) records.push_back(player.GetActorData(id));
  return records;
}

/// Without materials, the part of the animation that shows them is skipped.
auto LevelUpAnimation(FullUserData& player, const Ptr<ServerData_Actor>& character, std::vector<Actor> materials) {
  // Both captures are evaluated when the animation is built, not when it plays. current is the
  // player's own record, so a rise shows if the merge updates that same record, while before keeps
  // the old level: 10 before and 12 now makes rose true.
  return [current = player.GetActorData(character->uniqueID), before = BeforeImage(player, character),
          materials](const auto&) {
    const auto popup = QvUIManager::OpenPopup<UIPopup_Effect_CharLvUp>();
    if (!popup) return;
    popup->Object()->SetParent(Qv::QvGlobalUI::Instance()->MainCanvas()->Object());
    const bool rose = current->GetCurLevel() > before->GetCurLevel();
    // An empty list comes from the upgrade with items, which passes {}, or from an upgrade by
    // characters that was given no materials.
    materials.empty() ? popup->SetSkipMaterialEffect(current, before, rose)
                      : popup->Set(current, before, materials, rose);
  };
}

// Shared by awakening and transcending, which differ here in the request type alone. Request must
// have a material field and a reply that the same animation can follow.
template <class Request>
void RaiseRank(FullUserData& player, const Actor& character, const std::vector<int64_t>& materials,
               FullUserData::ResultCallback callback) {
  const auto request = RequestOn<Request>(player, character);
  request->material = NullableList<int64_t>::OrAbsent(materials);
  // character is the live record and is read when the popup opens; before and shown are fixed now,
  // ahead of Send.
  const auto animate = [character, before = BeforeImage(player, character),
                        shown = RecordsOf(player, materials)](const auto&) {
    if (const auto popup = QvUIManager::OpenPopup<UIPopup_Effect_CharAwake>()) {
      // The last argument is a compile-time flag: true for ServerRequest_ActorWakeUp, false for
      // ServerRequest_ActorTrans. A third request type would also count as false.
      popup->Set(character, before, shown, std::same_as<Request, ServerRequest_ActorWakeUp>);
    }
  };
  ServerCall(request).MergeInto(&player).OnSuccess(&player, animate).Send(callback);
}

}  // namespace

void FullUserData::RequestCharUpgrade(Ptr<ServerData_Actor> pActor, const std::vector<int64_t>& vMaterials,
                                      ResultCallback callback) {
  const auto request = RequestOn<ServerRequest_ActorUpgrade>(*this, pActor);
  request->materials = NullableList<int64_t>::OrAbsent(vMaterials);
  ServerCall(request)
      .MergeInto(this)
      .OnSuccess(this, LevelUpAnimation(*this, pActor, RecordsOf(*this, vMaterials)))
      .Send(callback);
}

// Spends items instead of characters. The item list is copied into the request, and the empty
// material list makes the animation take its SetSkipMaterialEffect branch.
void FullUserData::RequestCharUpgrade(Ptr<ServerData_Actor> pActor, const ItemList& vUsedItems,
                                      ResultCallback callback) {
  const auto request = RequestOn<ServerRequest_ActorUpgradeRenewal>(*this, pActor);
  request->usedItemList = CopyOf(vUsedItems);
  ServerCall(request).MergeInto(this).OnSuccess(this, LevelUpAnimation(*this, pActor, {})).Send(callback);
}

void FullUserData::RequestCharAwake(Actor pActor, const std::vector<int64_t>& vMaterials, ResultCallback callback) {
  RaiseRank<ServerRequest_ActorWakeUp>(*this, pActor, vMaterials, callback);
}

void FullUserData::RequestCharTrans(Actor pActor, const std::vector<int64_t>& vMaterials, ResultCallback callback) {
  RaiseRank<ServerRequest_ActorTrans>(*this, pActor, vMaterials, callback);
}

void FullUserData::RequestCharTraining(Ptr<ServerData_Actor> pActor, int nSlot, ResultCallback callback) {
  const auto request = RequestOn<ServerRequest_ActorTraining>(*this, pActor);
  request->trainingIndex = nSlot;
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestCharTrainingReset(Ptr<ServerData_Actor> pActor, int nSlot, ResultCallback callback) {
  const auto request = RequestOn<ServerRequest_ActorTrainingReset>(*this, pActor);
  request->trainingIndex = nSlot;
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestCharReinforce(Ptr<ServerData_Actor> pActor, ResultCallback callback) {
  ServerCall(RequestOn<ServerRequest_ActorReinforce>(*this, pActor)).MergeInto(this).Send(callback);
}

// The slot goes into slotIndex here, but RequestCharDNAInvestExtra puts its slot into dnaIndex and
// training uses trainingIndex, so the field name cannot be carried over from one request to
// another.
void FullUserData::RequestCharDNAUpgrade(Ptr<ServerData_Actor> pActor, int nSlot, ResultCallback callback) {
  const auto request = RequestOn<ServerRequest_DNAUpgrade>(*this, pActor);
  request->slotIndex = nSlot;
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestCharDNAInvestExtra(Ptr<ServerData_Actor> pActor, int nSlot, ResultCallback callback) {
  const auto request = RequestOn<ServerRequest_DNAInvestExtra>(*this, pActor);
  request->dnaIndex = nSlot;
  ServerCall(request).MergeInto(this).Send(callback);
}

// The receiver is the character the request is made on, and the giver goes into sourceActorID.
// Both parameters have the same type, so swapping them compiles and reverses the transfer.
void FullUserData::RequestCharDNATransition(Ptr<ServerData_Actor> pReceiver, Ptr<ServerData_Actor> pGiver, int nSlot,
                                            ResultCallback callback) {
  const auto request = RequestOn<ServerRequest_DNATransition>(*this, pReceiver);
  request->sourceActorID = pGiver->uniqueID;
  request->slotIndex = nSlot;
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestCharLimitBreak(Ptr<ServerData_Actor> pActor, ResultCallback callback) {
  ServerCall(RequestOn<ServerRequest_ActorLimitBreak>(*this, pActor)).MergeInto(this).Send(callback);
}

void FullUserData::RequestCharSkillUpgrade(Actor pActor, Ptr<SkillTableData> pSkill, ResultCallback callback) {
  // The server is told a skill type, not a skill, so the type is worked out from the character's
  // table data. If that gives no valid type, nothing is sent and the callback is not called.
  const eSkillIndexType::e skill = eSkillIndexType::GetSkillIndexType(pActor->pcActorData->TableData(), pSkill);
  if (!eSkillIndexType::IsValid(skill)) return;
  const auto request = RequestOn<ServerRequest_SkillWakeUp>(*this, pActor);
  request->skillType = skill;
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestHeadCharacter(Ptr<ServerData_Actor> pActor, ResultCallback callback) {
  ServerCall(RequestOn<ServerRequest_ChangeHeadChar>(*this, pActor)).MergeInto(this).Send(callback);
}

// Names the character by szCharTid, since there is no owned record whose uniqueID RequestOn could
// take. On success the character in the reply's rewards is shown in the result popup.
void FullUserData::RequestCharacterPieceTrade(const std::string& szCharTid,
                                              ReplyCallback<ServerResponse_CharPieceTrade> callback) {
  const auto request = New<ServerRequest_CharPieceTrade>(LastUserData());
  request->charTid = szCharTid;
  const auto present = [](const Ptr<ServerResponse_CharPieceTrade>& reply) {
    if (const auto popup = QvUIManager::OpenPopup<UIPopup_CharGatchaResult>())
      popup->Set(reply->rewards->charData, std::nullopt);
  };
  ServerCall(request).MergeInto(this).OnSuccess(this, present).Send(callback);
}
