/*
 * Runs the dice event popup, in which a token moves round a ring of reward cells. ResetState
 * derives the token's cell, the laps and the lap rewards from the player's record. A roll goes
 * from ButtonDiceInternal to the server, and the reply sets the start and end cells that PlayDice
 * animates between before it shows the rewards and resets. Ten rolls take the same path without
 * the animation. _playingEffect marks a running animation, and clearing it skips the rest.
 */
#include "ui/screens/events/UIPopup_Dice.h"

#include "battle/world/GameManager.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/time/TimeUtils.h"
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

DEFINE_COMPONENT(UIPopup_Dice)

namespace {

constexpr float kRollSeconds = 1.4f;
constexpr float kLandSeconds = 0.6f;
constexpr float kStepSeconds = 0.1f;
constexpr float kShineSeconds = 1.0f;
constexpr float kResultSeconds = 0.3f;
constexpr Vector2 kTokenOffset{-36, 28};

}  // namespace

void UIPopup_Dice::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _btn_Dice, _btn_Dice_10times, _btn_Dice_Reward, _btn_effect_finish, _img_Roll_Dice, _items, _text_Ticket,
         _player, diceRoot, _dice, _listRoot, _listInstance, _slider_Reward, _text_Reward);
  OPTIONAL_FIELDS(f, _btn_Dice_Reward_Glow, _playerShineEffect, _targetPos, _diceEffect);
  METHODS(f, OnClickButtonDice, OnClickButtonDice10, OnClickButtonReward, OnClickButtonEffectFinish);
}

void UIPopup_Dice::OnAwake() {
  _track.Init(_listInstance, _listRoot);
  _btn_Dice->onClick.Add(this, &UIPopup_Dice::OnClickButtonDice);
  _btn_Dice_10times->onClick.Add(this, &UIPopup_Dice::OnClickButtonDice10);
  _btn_Dice_Reward->onClick.Add(this, &UIPopup_Dice::OnClickButtonReward);
  _btn_effect_finish->onClick.Add(this, &UIPopup_Dice::OnClickButtonEffectFinish);
  _btn_effect_finish->Object()->SetActive(false);
}

void UIPopup_Dice::Init(const std::string& szTid) {
  _diceData = GameTable_Event::Instance()->DiceData().Retrieve(szTid);
  // ResetState and the loop below rely on this check, since it stops the setup when no event data
  // was found.
  if (!OpenEvent(szTid, _diceData != nullptr, "Event_Text_Dice")) return;
  ResetState();

  diceEventRewardTids.clear();
  const int cells = std::min<int>(std::ssize(_diceData->diceData), Ring());
  for (int i = 0; i < cells; ++i) {
    const auto& box = _diceData->diceData[i]->eventReward;
    if (!box) continue;
    for (const Ptr<IRandomBoxElement>& element : box->elements) element->ShowToEntitySlot(*_items[i], true);
    _items[i]->onClicked = {this, &UIPopup_Dice::OnClickCell};
    diceEventRewardTids.push_back(box->TId());
  }
}

void UIPopup_Dice::OnTextSetting() {
  if (_diceData && !_playingEffect && PopupState() == ePopupState::eOpen) Init(_diceData->TId());
}

void UIPopup_Dice::OnClickCell(Ref<UIList_EntitySlot> pSlot) { GameManager::OnShowCommonInfo(pSlot); }

void UIPopup_Dice::ResetState() {
  ResetDice(0);
  // An empty ring must stop here, as the position and laps below are computed by dividing by its
  // size.
  if (!_diceData || _diceData->diceData.empty() || Ring() == 0) return;
  const std::string& ticket = _diceData->diceData.front()->eventTokenName;
  const int64_t tickets = Tickets(ticket);
  _text_Ticket->SetText(TicketText(ticket, true));
  _btn_Dice->SetInteractable(tickets >= 1);
  _btn_Dice_10times->SetInteractable(tickets >= kTenRolls);

  const auto record = UserDataManager::MyUserData()->GetEventUseRecord(_diceData->TId());
  const auto moved = record ? record->FindRecordData("PLAYCOUNT") : nullptr;
  const auto claimed = record ? record->FindRecordData("REWARDEDINDEX") : nullptr;
  int laps = 0;
  _playerPos = 0;
  if (moved) {
    const int played = moved->Count();
    // Cells count from 1. On a ring of 20, a count of 0 gives cell 1, 19 gives remainder 0 and so
    // cell 20, and 20 gives cell 1 again with one lap done. Without a record the position stays 0,
    // which hides the token.
    _playerPos = (played + 1) % Ring();
    if (_playerPos == 0) _playerPos = Ring();
    laps = std::max(0, played / Ring());
  }

  // The track's thresholds are laps here, so completed laps are passed as the played count.
  const int largest = _track.Reset(_diceData->activityData, claimed ? claimed->Count() : 0, laps, false,
                                   {this, &UIPopup_Dice::OnClickCell});
  const bool claimable = !_track.ClaimableBox().empty();
  _btn_Dice_Reward->SetInteractable(claimable);
  SafeActive(_btn_Dice_Reward_Glow, claimable);
  // Laps can go past the last reward; 12 laps with a largest threshold of 10 show as 10 / 10.
  const int shown = std::min(laps, largest);
  _slider_Reward->SetFillAmount(largest > 0 ? static_cast<float>(shown) / static_cast<float>(largest) : 0.0f);
  _text_Reward->SetText(Format("{0}  /  {1}", shown, largest));
  // Comes last because it places the token by the _playerPos worked out above.
  ResetPlayer(0);
}

// Face n shows entry n - 1 of _dice. Face 0 matches no entry and shows _img_Roll_Dice instead.
void UIPopup_Dice::ResetDice(int nFace) {
  for (int i = 0; i < std::ssize(_dice); ++i) SafeActive(_dice[i], i == nFace - 1);
  diceRoot->SetLocalScale({1, 1, 1});
  _img_Roll_Dice->Object()->SetActive(nFace == 0);
}

// Returns null for a cell outside 1 to Ring(), including 0, and PlaceAt then leaves its object
// where it is.
Ref<RectTransform> UIPopup_Dice::CellAt(int nCell) const {
  if (nCell < 1 || nCell > Ring()) return nullptr;
  return _items[nCell - 1]->Object()->GetComponent<RectTransform>();
}

void UIPopup_Dice::PlaceAt(Ref<SceneObject> pObject, int nCell) const {
  const Ref<RectTransform> cell = CellAt(nCell);
  if (!pObject || !cell) return;
  pObject->SetParent(cell->Object(), false);
  pObject->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
}

// Whether the token is visible depends on _playerPos, not on nCell, so stepping through cells
// needs _playerPos to be set already.
void UIPopup_Dice::ResetPlayer(int nCell) {
  const int cell = nCell == 0 ? _playerPos : nCell;
  _player->Object()->SetActive(_playerPos != 0);
  if (_playerPos == 0) return;
  PlaceAt(_playerShineEffect, cell);
  PlaceAt(_player->Object(), cell);
  // The cells are opaque, so the token stands over its cell's corner and leaves the reward readable.
  _player->Object()->SetAsLastSibling();
  // PlaceAt has just put the token at its cell's origin, so the offset must be applied after it.
  _player->Transform()->SetAnchoredPosition(kTokenOffset);
}

void UIPopup_Dice::ButtonDiceInternal(int nPlayCount) {
  if (!_diceData || _diceData->diceData.empty() || _playingEffect) return;
  const std::string& ticket = _diceData->diceData.front()->eventTokenName;
  if (Tickets(ticket) < nPlayCount) {
    if (const auto notice = Qv::Utils::OpenScreen<UIPopup_Notice>()) notice->Set(Localised("GameErr_NotEnoughEvent"));
    return;
  }
  using Reply = FullUserData::ReplyCallback<ServerResponse_Dice>;
  // The number of rolls picks the handler, and the handler decides whether the move is animated.
  const Reply reply =
      nPlayCount == 1 ? Reply{this, &UIPopup_Dice::OnResponseDiceOne} : Reply{this, &UIPopup_Dice::OnResponseDiceTen};
  UserDataManager::MyUserData()->RequestDice(_diceData->TId(), ticket, nPlayCount, _playerPos, diceEventRewardTids,
                                             reply);
}

void UIPopup_Dice::OnResponseDiceInternal(Ptr<ServerResponse_Dice> pReply, bool bAnimate) {
  if (!pReply || !pReply->rewards) return;
  // The old cell has to be saved before _playerPos is overwritten, as the animation starts from
  // it.
  _originPos = _playerPos;
  _moveCount = pReply->moveCount;
  _playerPos = pReply->playerPos;
  // Equal start and end cells make PlayDice skip its animation, and a move count of 0 keeps a die
  // face from showing.
  if (!bAnimate) {
    _moveCount = 0;
    _originPos = _playerPos;
  }
  _text_Ticket->SetText(TicketText(_diceData->diceData.front()->eventTokenName, true));
  StartRoutine(PlayDice(pReply->rewards));
}

// Animates only if the token changes cell; the tidying up, rewards and reset at the end run in
// every case.
Routine UIPopup_Dice::PlayDice(Ptr<ServerData_CoreData> pRewards) {
  ResetDice(_moveCount);
  if (_playerPos != _originPos) {
    _playingEffect = true;
    _btn_effect_finish->Object()->SetActive(true);
    SafeActive(_diceEffect, true);
    // The dice stay hidden while the roll effect plays; the face chosen by ResetDice appears once
    // it is over.
    diceRoot->SetActive(false);

    co_await WaitUnlessSkipped(kRollSeconds);
    SafeActive(_diceEffect, false);
    diceRoot->SetActive(true);
    PlaceAt(_targetPos, _playerPos);
    SafeActive(_targetPos, true);
    // RealSeconds does not watch the skip flag, so a skip during this pause takes effect only
    // after it. A skip made earlier leaves the pause out.
    if (_playingEffect) co_await RealSeconds(kLandSeconds);

    while (_playingEffect && _originPos != _playerPos) {
      // Steps one cell forward and wraps after the last: on a ring of 20, 19 goes to 20 and 20
      // goes to 1. The loop ends on _playerPos, which therefore has to lie within the ring.
      _originPos = _originPos % Ring() + 1;
      ResetPlayer(_originPos);
      co_await RealSeconds(kStepSeconds);
    }
    SafeActive(_playerShineEffect, true);
    SafeActive(_targetPos, false);
    co_await WaitUnlessSkipped(kShineSeconds);
  }

  // After a skip the token may still be on its way and effects may still be showing, so everything
  // is put back here; ResetState then places the token.
  _playingEffect = false;
  SafeActive(_playerShineEffect, false);
  SafeActive(_targetPos, false);
  SafeActive(_diceEffect, false);
  diceRoot->SetActive(true);
  _btn_effect_finish->Object()->SetActive(false);
  ShowRewards(pRewards);
  // Keeps the rolled face on screen for a moment, since ResetState clears it with ResetDice(0).
  co_await RealSeconds(kResultSeconds);
  ResetState();
}

// Returns at once if _playingEffect is already false, so callers must set the flag before waiting.
Routine UIPopup_Dice::WaitUnlessSkipped(float fSeconds) {
  for (float elapsed = 0; _playingEffect && elapsed < fSeconds; elapsed += Qv::TimeUtils::RealTime()) {
    co_await NextFrame();
  }
}

void UIPopup_Dice::OnClickButtonEffectFinish() {
  _playingEffect = false;
  Qv::QvDebug::PrintLog(Qv::eMessageType::None, "FINISH Effect!!!!");
}

// Claims only the first claimable row's box; further rows follow one by one after each reply.
void UIPopup_Dice::OnClickButtonReward() {
  if (!_diceData || _track.ClaimableBox().empty()) {
    return Qv::QvDebug::PrintLog(Qv::eMessageType::None, "Activity reward not available.");
  }
  UserDataManager::MyUserData()->RequestDiceReward(_diceData->TId(), _track.ClaimableBox(),
                                                   {this, &UIPopup_Dice::OnResponseDiceReward});
}

// The reset makes the track and button reflect the record after the claim, so that the next
// claimable row is offered.
void UIPopup_Dice::OnResponseDiceReward(Ptr<ServerResponse_RandomBox> pReply) {
  if (!pReply || !pReply->rewards) return;
  ShowRewards(pReply->rewards);
  ResetState();
}

void UIPopup_Dice::OnFixedStep() {
  if (_diceData) CountDown();
}
