/*
 * Runs the wheel from ticket to prize. Init fills the sectors and ResetState redraws tickets,
 * buttons and the spin track from the player's data. A single spin stores the reply's reward,
 * works out how far to turn and lets OnFixedStep move the wheel; on arrival Turn shows the reward
 * and resets. Ten spins skip the turning and show their rewards at once. While _run is set,
 * closing is refused, the top bar is blocked and the event's end is held back.
 */
#include "ui/screens/events/UIPopup_Roulette.h"

#include "battle/world/GameManager.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/RandomUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/boxes/RandomBoxTableData.h"
#include "game/content/events/GameTable_Event.h"
#include "net/calls/EventCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/EventRecords.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/EventSlots.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_Roulette)

namespace {

constexpr int kTenSpins = 10;
/// Below this many degrees left the wheel has arrived.
constexpr float kArrived = 0.1f;

float Wrapped(float degrees) {
  // The remainder keeps the sign of its input, so negative angles need one more turn: 725 gives 5,
  // while -30 gives 330.
  const float turned = std::fmod(degrees, 360.0f);
  return turned < 0 ? turned + 360.0f : turned;
}

void TellShort() {
  if (const auto notice = Qv::Utils::OpenScreen<UIPopup_Notice>()) notice->Set(Localised("GameErr_NotEnoughEvent"));
}

}  // namespace

void UIPopup_Roulette::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _btn_Roulette, _btn_Roulette_10times, _btn_Roulette_Finish, _btn_Activity_Reward, _img_Roulette, _items,
         _text_Ticket, _listRoot, _listInstance, _slider_Reward, _text_Reward);
  OPTIONAL_FIELDS(f, _btn_effect, _btn_10times_effect, _twinkle_effect, _rouletteEff, _btn_Activity_Reward_Glow,
                  _start_text, _rotationCount, _maxSpeed, _decreaseRatio, _left);
  METHODS(f, OnClickButtonRoulette, OnClickButtonRoulette10Times, OnClickButtonRouletteFinish,
          OnClickButtonActivityReward);
}

void UIPopup_Roulette::OnAwake() {
  _track.Init(_listInstance, _listRoot);
  _btn_Roulette->onClick.Add(this, &UIPopup_Roulette::OnClickButtonRoulette);
  _btn_Roulette_10times->onClick.Add(this, &UIPopup_Roulette::OnClickButtonRoulette10Times);
  _btn_Activity_Reward->onClick.Add(this, &UIPopup_Roulette::OnClickButtonActivityReward);
  _btn_Roulette_Finish->onClick.Add(this, &UIPopup_Roulette::OnClickButtonRouletteFinish);
  _btn_Roulette_Finish->Object()->SetActive(false);
}

void UIPopup_Roulette::Init(const std::string& szTid) {
  _rouletteData = GameTable_Event::Instance()->RoulleteData().Retrieve(szTid);
  if (!OpenEvent(szTid, _rouletteData != nullptr, "Event_Text_Roulette")) return;

  const auto& sectors =
      _rouletteData->eventReward ? _rouletteData->eventReward->elements : std::vector<Ptr<IRandomBoxElement>>();
  // Reward elements and wheel slots may differ in number; the surplus on either side is left
  // alone.
  const int shown = std::min<int>(std::ssize(sectors), std::ssize(_items));
  for (int i = 0; i < shown; ++i) {
    sectors[i]->ShowToEntitySlot(*_items[i], true);
    _items[i]->onClicked = {this, &UIPopup_Roulette::OnClickSector};
  }
  ResetState();
}

void UIPopup_Roulette::OnClickSector(Ref<UIList_EntitySlot> pSlot) { GameManager::OnShowCommonInfo(pSlot); }

// The common resting state, reached from Init and after each prize shown. It drops the pending
// reward, so that must be handed over before.
void UIPopup_Roulette::ResetState() {
  _rewardData = nullptr;
  _run = false;
  _total = 0;
  SafeActive(_twinkle_effect, false);
  SafeActive(_rouletteEff, false);
  if (!_rouletteData) return;

  const int64_t tickets = Tickets(_rouletteData->eventTokenName);
  _text_Ticket->SetText(TicketText(_rouletteData->eventTokenName, false));
  _btn_Roulette->SetInteractable(tickets >= 1);
  _btn_Roulette_10times->SetInteractable(tickets >= kTenSpins);
  SafeActive(_btn_effect, tickets >= 1);
  SafeActive(_btn_10times_effect, tickets >= kTenSpins);
  SafeSetText(_start_text, Localised("UI_Btn_Text_Start"));

  const auto record = UserDataManager::MyUserData()->GetEventUseRecord(_rouletteData->TId());
  // No record, or no such entry in it, counts as zero.
  const auto count = [&record](const char* key) {
    const auto entry = record ? record->FindRecordData(key) : nullptr;
    return entry ? entry->Count() : 0;
  };
  const int played = count("PLAYCOUNT");
  // The track returns the mark at which the bar is full: 15 spins out of 50 fill it to 0.3. Zero
  // means no mark, and the bar stays empty instead of dividing by zero.
  const int largest = _track.Reset(_rouletteData->activityData, count("REWARDEDINDEX"), played, true,
                                   {this, &UIPopup_Roulette::OnClickSector});
  const bool claimable = !_track.ClaimableBox().empty();
  _btn_Activity_Reward->SetInteractable(claimable);
  SafeActive(_btn_Activity_Reward_Glow, claimable);
  _slider_Reward->SetFillAmount(largest > 0 ? static_cast<float>(played) / static_cast<float>(largest) : 0.0f);
  _text_Reward->SetText(Format("{0}/{1}", played, largest));
}

void UIPopup_Roulette::OnClickButtonRoulette() {
  // While the wheel turns this button reads "STOP!" and brings it to its sector.
  if (_run) return OnClickButtonRouletteFinish();
  Spin(1);
}

void UIPopup_Roulette::OnClickButtonRoulette10Times() {
  if (_run) return;
  Spin(kTenSpins);
}

void UIPopup_Roulette::Spin(int nCount) {
  if (!_rouletteData || !_rouletteData->eventReward) return;
  if (Tickets(_rouletteData->eventTokenName) < nCount) return TellShort();
  // One box id for each spin, so ten spins send the same id ten times.
  const std::vector<std::string> boxes(nCount, _rouletteData->eventReward->TId());
  using Reply = FullUserData::ReplyCallback<ServerResponse_Roulette>;
  const Reply reply = nCount == 1 ? Reply{this, &UIPopup_Roulette::OnResponseRoulette}
                                  : Reply{this, &UIPopup_Roulette::OnResponseRoulette10times};
  UserDataManager::MyUserData()->RequestRoulette(_rouletteData->TId(), _rouletteData->eventTokenName, boxes, reply);
}

void UIPopup_Roulette::OnResponseRoulette(Ptr<ServerResponse_Roulette> pReply) {
  // The sector's width below divides by the number of slots, so an empty wheel must stop here.
  if (!pReply || !pReply->rewards || _items.empty()) return;
  _rewardData = pReply->rewards;
  _text_Ticket->SetText(TicketText(_rouletteData->eventTokenName, false));
  SafeSetText(_start_text, "STOP!");
  SafeActive(_twinkle_effect, true);
  SafeActive(_rouletteEff, true);
  _btn_Roulette_10times->SetInteractable(false);
  SafeActive(_btn_10times_effect, false);

  nStartPosZ = nCurPosZ = Wrapped(_img_Roulette->Object()->LocalEulerAngles().z);
  // Eight slots make sectors of 45 degrees.
  const float sector = 360.0f / static_cast<float>(_items.size());
  // Never on the lower edge, so that the pointer is plainly inside the winning sector.
  const int inside = Qv::RandomUtils::Range(1, std::max(2, static_cast<int>(sector)));
  nEndPosZ = sector * static_cast<float>(pReply->rewardsInd) + static_cast<float>(inside);
  // From 100 to 145 this gives 405. Turning left with 8 extra turns makes 3285, which is nine
  // turns and 45 degrees, ending on 145. Turning right makes -405 + 2880 = 2475, and 100 - 2475 =
  // -2375 is 145 again. Turning right can take off up to two turns, so _rotationCount should be at
  // least 2 to keep the total positive.
  float distance = nEndPosZ - nStartPosZ + (nStartPosZ <= nEndPosZ ? 360.0f : 0.0f);
  if (!_left) distance = -distance;
  _total = distance + static_cast<float>(_rotationCount) * 360.0f;

  _btn_Roulette_Finish->Object()->SetActive(true);
  BlockTopBar(true);
  _run = true;
}

void UIPopup_Roulette::OnFixedStep() {
  if (!_rouletteData) return;
  // True means that the popup has closed, so nothing more may be drawn. During a turn it stays
  // false through HoldsEnd.
  if (CountDown()) return;
  if (_run) Turn();
}

void UIPopup_Roulette::Turn() {
  // Each step takes a share of what is left, which alone would creep towards zero without reaching
  // it, hence the threshold.
  if (_total <= kArrived) {
    BlockTopBar(false);
    // Removes the last fraction of a degree, and also serves the stop button, which sets the total
    // to zero.
    SetWheel(nEndPosZ);
    _btn_Roulette_Finish->Object()->SetActive(false);
    // Must come before ResetState, which clears _rewardData.
    ShowRewards(_rewardData);
    ResetState();
    // An event that ended during the turn closes now that its prize is shown.
    return EndHeldEvent();
  }
  // Full speed while far away, then a slowing glide. With a fixed step of 0.02 s, a ratio of 3 and
  // a cap of 35, the glide begins at about 583 degrees left, as 583 * 0.06 is 35.
  const float step = std::min(_maxSpeed, _total * Qv::TimeUtils::FixedTime() * _decreaseRatio);
  _total -= step;
  nCurPosZ += _left ? step : -step;
  SetWheel(nCurPosZ);
}

void UIPopup_Roulette::SetWheel(float fDegrees) { _img_Roulette->Object()->SetLocalEulerAngles({0, 0, fDegrees}); }

void UIPopup_Roulette::OnClickButtonRouletteFinish() {
  if (!_run) return;
  nCurPosZ = nEndPosZ;
  SetWheel(nEndPosZ);
  // The prize is not shown here: the next fixed step finds nothing left to turn and ends the spin
  // in Turn, the same way as a full one.
  _total = 0;
}

void UIPopup_Roulette::OnResponseRoulette10times(Ptr<ServerResponse_Roulette> pReply) {
  if (!pReply || !pReply->rewards) return;
  ShowRewards(pReply->rewards);
  ResetState();
}

void UIPopup_Roulette::OnClickButtonActivityReward() {
  if (!_rouletteData || _track.ClaimableBox().empty()) {
    return Qv::QvDebug::PrintLog(Qv::eMessageType::None, "Activity reward not available.");
  }
  // The claimable box is read from the track again at the click, not remembered from the last
  // redraw.
  UserDataManager::MyUserData()->RequestRouletteReward(_rouletteData->TId(), _track.ClaimableBox(),
                                                       {this, &UIPopup_Roulette::OnResponseRouletteReward});
}

void UIPopup_Roulette::OnResponseRouletteReward(Ptr<ServerResponse_RandomBox> pReply) {
  if (!pReply || !pReply->rewards) return;
  ShowRewards(pReply->rewards);
  ResetState();
}

void UIPopup_Roulette::ClosePopup() {
  if (_run) return;
  Base::ClosePopup();
}

void UIPopup_Roulette::OnClose() {
  BlockTopBar(false);
  _run = false;
}

void UIPopup_Roulette::OnCloseComplete() {
  // However the popup goes, also at once when the event ends, the top bar takes clicks again.
  BlockTopBar(false);
  _run = false;
}

void UIPopup_Roulette::BlockTopBar(bool bBlock) {
  // The flag is shared by the whole interface. Writing it on a change alone keeps this popup from
  // lifting a block that it did not set.
  if (bBlock == _blocksTopBar) return;
  _blocksTopBar = bBlock;
  Qv::QvUIManager::PreventGlobalTopClickManually = bBlock;
}

void UIPopup_Roulette::OnTextSetting() {
  // Init ends in ResetState, which would drop the prize of a turning wheel, so a language change
  // during a spin is not redrawn here.
  if (_rouletteData && !_run && PopupState() == ePopupState::eOpen) Init(_rouletteData->TId());
}
