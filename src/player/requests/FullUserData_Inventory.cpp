/*
 * Covers squads, inventory size, selling and decomposing characters. Replies are merged into the
 * player, and the outcome goes to the caller's callback. Decomposing differs: it shows the
 * characters in a popup first and answers the caller through that popup.
 */
#include "framework/presentation/popup/QvUIManager.h"
#include "net/ServerCall.h"
#include "net/calls/InventoryCalls.h"
#include "player/FullUserData.h"
#include "ui/screens/character/UIPopup_Effect_CharDecompose.h"

void FullUserData::RequestSquadRefresh(int nIndex, Ptr<ServerData_Squard> pSquad, ResultCallback callback) {
  const auto request = New<ServerRequest_RefreshSquad>(LastUserData());
  request->index = nIndex;
  // The request carries a copy, so it does not share the squad object that the caller may go on
  // editing.
  request->squadState = pSquad->Copy();
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestDeleteSquadAll(int64_t nUniqueID, ResultCallback callback) {
  const auto request = New<ServerRequest_DeleteSquadAll>(LastUserData());
  request->targetUniqueId = nUniqueID;
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestExpandInventory(eExpandInvenType::e eType, ResultCallback callback) {
  const auto request = New<ServerRequest_ExpandInven>(LastUserData());
  request->expandInvenType = eType;
  // Listeners are told on success only, since a refused expansion leaves nothing new to show.
  ServerCall(request).MergeInto(this).OnSuccess(this, [](const auto&) { onInvenStateUpdated(); }).Send(callback);
}

// Sells up to four kinds of goods in one request. Characters, equipment and runes are all lists of
// int64_t, so a mix-up in the argument order compiles unnoticed.
void FullUserData::RequestSell(const std::vector<int64_t>& vChars, const std::vector<std::string>& vItems,
                               const std::vector<int64_t>& vEquips, const std::vector<int64_t>& vRunes,
                               ReplyCallback<ServerResponse_RandomBox> callback) {
  const auto request = New<ServerRequest_Sell>(LastUserData());
  request->sellChars = NullableList<int64_t>::OrAbsent(vChars);
  request->sellItems = NullableList<std::string>::OrAbsent(vItems);
  request->sellEquips = NullableList<int64_t>::OrAbsent(vEquips);
  request->sellRunes = NullableList<int64_t>::OrAbsent(vRunes);
  ServerCall(request).MergeInto(this).Send(callback);
}

void FullUserData::RequestActorDecomp(const std::vector<int64_t>& vChars,
                                      ReplyCallback<ServerResponse_RandomBox> callback) {
  // An empty selection ends here: no request is sent and the callback is not called.
  if (vChars.empty()) return;
  const auto request = New<ServerRequest_DecompActor>(LastUserData());
  request->decompChars = vChars;
  // Looked up now, while they still exist.
  std::vector<Ptr<ServerData_Actor_Client>> characters;
  for (const int64_t id : vChars) characters.push_back(GetActorData(id));

  const auto animate = [characters, callback](const Ptr<ServerResponse_RandomBox>& reply) {
    const auto popup = Qv::QvUIManager::OpenPopup<UIPopup_Effect_CharDecompose>();
    // With a popup, the answer is handed over as a closure and reaches the caller when the popup
    // runs it. Without one, the caller is answered at once, so a popup that fails to open does not
    // swallow the reply.
    popup ? popup->Set(characters, [callback, reply] { callback(reply); }) : callback(reply);
  };
  ServerCall(request).MergeInto(this).OnSuccess(this, animate).Send();
}
