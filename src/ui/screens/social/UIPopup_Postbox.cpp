/*
 * Shows the player's mail as a list with a detail panel for one piece, and claims one piece or
 * many from the server. Opening the popup or pressing refresh requests the mail, and the answer
 * fills _messageList with copies. Refresh then redraws what depends on that list: the rows, the
 * receive-all button and the notice for an empty box. Claims from a row, the panel or the
 * receive-all button meet in Send, whose answer takes pieces out of the list and ends in Refresh
 * again. The panel runs its own countdown, which OnFixedStep lowers and OnPause sets anew from the
 * server's time.
 */
#include "ui/screens/social/UIPopup_Postbox.h"

#include "base/Text.h"
#include "battle/world/GameManager.h"
#include "engine/ui/controls/ScrollBar.h"
#include "framework/core/time/TimeUtils.h"
#include "game/Shortcuts.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "net/NetworkManager.h"
#include "net/calls/RewardReplies.h"
#include "net/calls/SocialCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/EventRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "player/records/ServerData_CoreData.h"
#include "player/records/ServiceRecords.h"
#include "ui/lobby/badges/RedDotManager.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"
#include "ui/widgets/social/UIList_PostboxSlot.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_Postbox)

namespace {

using Mail = Ptr<ServerData_MessageFullData>;

// The call gives the time left, so a piece whose time has just reached zero already counts as
// expired.
bool HasExpired(const Mail& mail) { return NetworkManager::EndTimeToClient(mail->validTimeStamp) <= 0; }

bool Lists(const NullableList<int64_t>& ids, int64_t postID) { return std::ranges::count(ids, postID) > 0; }

// ShowRewards counts and places currencies by walking these two lists. They fix the order of the
// slots, and a kind missing here is neither counted nor shown.
constexpr eMoneyType::e kMoneyOrder[] = {eMoneyType::DEFAULT,  eMoneyType::SPECIAL,   eMoneyType::RUNEDUST,
                                         eMoneyType::GOLDDUST, eMoneyType::TOKEN_PVP, eMoneyType::RAIDPOINT};
constexpr eCashType::e kCashOrder[] = {eCashType::FREE, eCashType::PAID, eCashType::PACKAGE, eCashType::MEMBERSHIP,
                                       eCashType::EVENT};

}  // namespace

void UIPopup_Postbox::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _dynamicScrollView, _root_None, _allRefreshButton, _allReceiveButton, _postDetail, _postDetailText,
         _button_PostDetailClose, _button_PostDetailReceive, _postRemainTime, _contentRoot_Reward,
         _contentInstance_Reward);
}

void UIPopup_Postbox::OnAwake() {
  _allRefreshButton->onClick.Add(this, &UIPopup_Postbox::OnClickRefreshButton);
  _allReceiveButton->onClick.Add(this, &UIPopup_Postbox::OnClickAllReceiveButton);
  // Goes through this popup's own ClosePopup, which hides just the panel while the panel is shown.
  _button_PostDetailClose->onClick.Add(this, [this] { ClosePopup(); });
  _objectPool_Reward.Init(_contentInstance_Reward, _contentRoot_Reward);
  _postDetail->SetActive(false);
}

void UIPopup_Postbox::OnOpen() { OnClickRefreshButton(); }

void UIPopup_Postbox::OnClickRefreshButton() {
  UserDataManager::MyUserData()->RequestGetPostbox({this, &UIPopup_Postbox::OnResponseGetPostbox});
}

// A failed answer leaves the list as it was, while a null one empties it and still redraws.
void UIPopup_Postbox::OnResponseGetPostbox(Ptr<ServerResponse_GetPostbox> pResponse) {
  if (pResponse && !pResponse->IsSuccess()) return;
  _messageList.clear();
  if (pResponse) {
    for (const Mail& mail : pResponse->messages) _messageList.push_back(mail->Copy());
  }
  Refresh();
}

void UIPopup_Postbox::RemoveExpired() { std::erase_if(_messageList, HasExpired); }

void UIPopup_Postbox::Refresh() {
  // The panel goes first, since it describes a piece that the lines below may drop. OnDetail
  // treats a null slot as a request to hide.
  OnDetail(nullptr);
  // Must come before the count is taken: SetData looks rows up by index, so the total given to the
  // scroll view has to match the list as it stands after the removal.
  RemoveExpired();
  _dynamicScrollView->SetTotalCount(static_cast<int>(_messageList.size()));
  _dynamicScrollView->Refresh();
  _allReceiveButton->SetInteractable(CheckAllReceive());
  const bool isEmpty = _messageList.empty();
  _root_None->SetActive(isEmpty);
  // The dot is only put out here; a list that still holds mail leaves it untouched.
  if (isEmpty) RedDotManager::Instance()->SetRedDotPost(false);
}

void UIPopup_Postbox::SetData(Ref<UIList_PostboxSlot> pSlot, int nSlot) {
  if (nSlot < 0 || nSlot >= std::ssize(_messageList)) return;
  pSlot->SetData(_messageList[nSlot]);
  // Handlers are assigned, not added, so a row that is bound again to other mail replaces its old
  // handler instead of answering twice.
  pSlot->onClicked = {this, &UIPopup_Postbox::OnClickReceiveButton};
  const Ref<UIList_EntitySlot> reward = pSlot->Item();
  reward->onClicked = {this, &UIPopup_Postbox::OnDetail};
  // The index and the row are the way back from a clicked reward to its mail: OnDetail refuses a
  // slot whose index is -1 or that has no row.
  reward->SetSlotIndex(nSlot);
  reward->SetSlot_Postbox(pSlot);
}

bool UIPopup_Postbox::IsDetailShown() const { return _postDetail->IsActiveSelf(); }

void UIPopup_Postbox::OnDetail(Ref<UIList_EntitySlot> pSlot) {
  if (!pSlot || pSlot->SlotIndex() == -1 || !pSlot->Slot_Postbox()) return _postDetail->SetActive(false);
  const Ref<UIList_PostboxSlot> row = pSlot->Slot_Postbox();
  const Mail mail = row->MessageFullData();
  if (!mail) return _postDetail->SetActive(false);

  _postDetail->SetActive(true);
  // One button serves whichever piece the panel shows. Without the clearing, each piece opened
  // would add one more claim to the same click.
  _button_PostDetailReceive->onClick.Clear();
  _button_PostDetailReceive->onClick.Add(this, [this, row] { OnClickReceiveButton(row); });
  SafeSetText(_postDetailText, Strings::Trim(row->POSTNAME() + " " + row->MailMessage()));
  // Kept beside the countdown so that OnPause can work out the time left again without the mail.
  _detailValidTimeStamp = mail->validTimeStamp;
  _remainTime = NetworkManager::EndTimeToClient(_detailValidTimeStamp);
  ShowRewards(mail);
  // Only the vertical offset is reset, so a new piece starts at the top even if the last one had
  // been scrolled.
  const Vector2 at = _contentRoot_Reward->AnchoredPosition();
  _contentRoot_Reward->SetAnchoredPosition({at.x, 0});
}

// The box is rolled here only to show what it may hold; the server rolls the real one.
void UIPopup_Postbox::ShowRewards(const Mail& mail) {
  // A box that is unknown or not marked to show its contents gets a single slot for the box
  // itself; other boxes are rolled and get one slot for each reward.
  const Ptr<RandomBoxTableData> box = GameTable_RandomBox::Instance()->FindRandomBoxData(mail->rboxid);
  if (!box || !box->showIconInnerBox) {
    _objectPool_Reward.ChangeObjectCount(1);
    const Ref<UIList_EntitySlot> slot = _objectPool_Reward.Item(0);
    if (box) slot->SetData(box, 1, false, 0, eSlotDetailType::NONE);
    slot->onClicked = {this, [box](Ref<UIList_EntitySlot>) {
                         if (box) GameManager::OnShowCommonInfo(box);
                       }};
    return;
  }

  ServerData_CoreData rolled;
  if (const auto result = GameTable_RandomBox::Instance()->CreateRandomBoxProcessResult(mail->rboxid))
    result->ToInsertData(rolled);
  // Read even when the roll gave no result, so a newly made ServerData_CoreData must already hold
  // its moneyData.
  const ServerData_Money& money = *rolled.moneyData;
  // The total must equal the number of place() calls below, so each group is counted under the
  // same condition by which it is later placed. Two items, one rune, 500 of one currency and 3
  // food make 2 + 1 + 1 + 1 = 5 slots, and place() hands out indices 0 to 4.
  int count = static_cast<int>(rolled.itemData.size() + rolled.itemDataEquip.size() + rolled.itemDataRune.size() +
                               rolled.charData.size());
  // The comparison adds 1 or 0: a currency takes one slot whatever its amount.
  for (const eMoneyType::e type : kMoneyOrder) count += money.GetState(type) > 0;
  for (const eCashType::e type : kCashOrder) count += money.GetCashState(type) > 0;
  const int64_t food = rolled.foodData ? rolled.foodData->stack : 0;
  count += food > 0;
  if (rolled.eventGoods) count += static_cast<int>(rolled.eventGoods->goods.size());
  _objectPool_Reward.ChangeObjectCount(count);
  // The pool has already been brought down to no slots, so nothing of the previous piece stays in
  // view.
  if (count == 0) return;

  int next = 0;
  const auto place = [&] { return _objectPool_Reward.Item(next++); };
  // Pooled slots keep the handler of their last use. Rewards without an info popup are given this
  // empty one to clear it.
  const Callback<Ref<UIList_EntitySlot>> none;
  for (const eCashType::e type : kCashOrder) {
    if (money.GetCashState(type) <= 0) continue;
    const auto slot = place();
    slot->SetData(type, money.GetCashState(type));
    slot->onClicked = none;
  }
  for (const eMoneyType::e type : kMoneyOrder) {
    const int64_t amount = money.GetState(type);
    if (amount <= 0) continue;
    const auto slot = place();
    slot->SetData(type, amount);
    slot->onClicked = {this, [type, amount](Ref<UIList_EntitySlot>) { GameManager::OnShowCommonInfo(type, amount); }};
  }
  if (food > 0) {
    const auto slot = place();
    slot->SetDataFood(food);
    slot->onClicked = none;
  }
  for (const auto& record : rolled.charData) {
    const auto character = New<ServerData_Actor_Client>();
    // The slot is given a client record, so one is filled here from the rolled record together
    // with the player's data.
    character->RefreshAllData(UserDataManager::MyUserData().Get(), record);
    const auto slot = place();
    slot->SetData(character);
    slot->onClicked = none;
  }
  for (const auto& item : rolled.itemData) {
    const auto slot = place();
    slot->SetData(item);
    slot->onClicked = {this, [item](Ref<UIList_EntitySlot>) { GameManager::OnShowCommonInfo(item); }};
  }
  for (const auto& equipment : rolled.itemDataEquip) {
    const auto slot = place();
    slot->SetData(equipment);
    slot->onClicked = none;
  }
  for (const auto& rune : rolled.itemDataRune) {
    const auto slot = place();
    slot->SetData(rune);
    slot->onClicked = none;
  }
  if (!rolled.eventGoods) return;
  for (const auto& goods : rolled.eventGoods->goods) {
    const auto slot = place();
    slot->SetData(goods);
    slot->onClicked = none;
  }
}

void UIPopup_Postbox::OnFixedStep() {
  ShowBarWhenScrolls();
  if (!IsDetailShown()) return;
  // Tested before the subtraction, so the panel shows zero for one step and hides on the next.
  // With 0.01 left and a step of 0.02 the value becomes -0.01, the text is held at 0, and the
  // following step hides the panel. The piece itself stays in the list until RemoveExpired next
  // runs.
  if (_remainTime <= 0) return _postDetail->SetActive(false);
  _remainTime -= Qv::TimeUtils::FixedTime();
  SafeSetText(_postRemainTime, Strings::Trim(Qv::TimeUtils::FormatRemainTime(
                                   static_cast<int64_t>(std::max(_remainTime, 0.0f)), false, true, true)));
}

// A list whose mail all fits, or that has none, has nothing to scroll, and a bar over its whole height would say
// otherwise. Rows that grow or a screen that shrinks bring it back.
void UIPopup_Postbox::ShowBarWhenScrolls() {
  const Ref<ScrollBar> bar = _dynamicScrollView->VerticalBar();
  if (!bar) return;
  const float beyond = _dynamicScrollView->Content()->Height() - _dynamicScrollView->Viewport()->Height();
  // An overhang of less than one unit does not count as scrolling: content of 900.4 in a viewport
  // of 900 hides the bar, content of 960 shows it.
  bar->Object()->SetActive(_dynamicScrollView->TotalCount() > 0 && beyond >= 1);
}

void UIPopup_Postbox::OnPause(bool paused) {
  // The countdown moves only with fixed steps, so time spent paused would be missing from it. On
  // return it is read again from the stored expiry.
  if (!paused && IsDetailShown()) _remainTime = NetworkManager::EndTimeToClient(_detailValidTimeStamp);
}

void UIPopup_Postbox::ClosePopup() {
  // Closing takes two stages: the first call hides the panel if it is open, the next closes the
  // popup.
  if (IsDetailShown()) return _postDetail->SetActive(false);
  Base::ClosePopup();
}

void UIPopup_Postbox::OnClickReceiveButton(Ref<UIList_PostboxSlot> pSlot) {
  if (!pSlot || !pSlot->MessageFullData()) return;
  const int64_t postID = pSlot->MessageFullData()->postID;
  // The piece is looked up again by its number, so a row or panel whose mail has since left the
  // list sends nothing.
  const auto found = std::ranges::find_if(_messageList, [postID](const Mail& mail) { return mail->postID == postID; });
  if (found != _messageList.end()) Send({*found});
}

// The list's own check, while it is drawn, is silent; the player hears of a shortage on asking to receive.
std::vector<Mail> UIPopup_Postbox::ReceivableAll(const std::vector<Mail>& messages, bool bTellShortage) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  std::vector<Mail> taken;
  // Pieces taken in this pass are not in the inventory yet, so the check is told how many there
  // are. Three item pieces are checked with 0, 1 and 2 already taken; if the third finds no room,
  // only that one is passed over, and a character later in the list can still be taken.
  int characters = 0, items = 0;
  bool tell = bTellShortage;
  const auto fits = [&](bool isCharacter) {
    const bool room = me->CheckInventoryAffort(isCharacter, !isCharacter, tell, isCharacter ? characters : 0,
                                               isCharacter ? 0 : items) == eServerResult::OK_Success;
    // One notice is enough: after the first shortage the remaining checks are silent.
    if (!room) tell = false;
    return room;
  };
  for (const Mail& mail : messages) {
    const Ptr<RandomBoxTableData> box = GameTable_RandomBox::Instance()->FindRandomBoxData(mail->rboxid);
    if (!box || !box->allReceive || box->elements.size() != 1) continue;
    const eRandomBoxElementType::e type = box->elements.front()->ElementType();
    if (type == eRandomBoxElementType::Item) {
      if (!fits(false)) continue;
      ++items;
    } else if (type == eRandomBoxElementType::Actor) {
      if (!fits(true)) continue;
      ++characters;
    }
    // Elements that are neither items nor characters arrive here without a check for room.
    taken.push_back(mail);
  }
  return taken;
}

bool UIPopup_Postbox::CheckAllReceive() const { return !ReceivableAll(_messageList).empty(); }

void UIPopup_Postbox::OnClickAllReceiveButton() {
  // Time may have run out since the last Refresh, so expired pieces are dropped before the claim
  // is put together.
  RemoveExpired();
  Send(ReceivableAll(_messageList, true));
}

void UIPopup_Postbox::Send(const std::vector<Mail>& mail) {
  // An empty choice makes no request, which lets callers pass on whatever they have found.
  if (mail.empty()) return;
  std::vector<Ptr<ServerData_MessageData>> named;
  for (const Mail& piece : mail) {
    const auto entry = named.emplace_back(New<ServerData_MessageData>());
    entry->postID = piece->postID;
    entry->rboxid = piece->rboxid;
  }
  UserDataManager::MyUserData()->RequestAcceptPostbox(named, {this, &UIPopup_Postbox::OnResponseAcceptPostbox});
}

// Mail that the server could not give for want of room stays, to be taken once there is. The detail panel claims
// without a check of its own, so the player learns of the shortage from the server's answer.
void UIPopup_Postbox::OnResponseAcceptPostbox(Ptr<ServerResponse_AcceptPost> pResponse) {
  if (!pResponse || !pResponse->IsSuccess()) return;
  // Called for its notice alone; the result is not used.
  if (!pResponse->failed.empty()) UserDataManager::MyUserData()->CheckInventoryAffort(true, true, true, 0, 0);
  if (pResponse->rewards) {
    if (const auto result = Qv::Utils::OpenScreen<UIPopup_RandomBoxResult>("UIPopup_RandomBoxResult"))
      result->OnOpen(pResponse->rewards, "Mail_Text_Mail_Receive_Guide", true);
  }
  // Pieces that the server no longer knows leave the list along with those received. If 1 is
  // received, 2 no longer exists and 3 failed, only 3 remains.
  std::erase_if(_messageList, [&](const Mail& mail) {
    return Lists(pResponse->received, mail->postID) || Lists(pResponse->notexists, mail->postID);
  });
  Refresh();
}
