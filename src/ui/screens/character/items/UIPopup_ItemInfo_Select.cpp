/*
 * Lets the player look through a select box or choose one of its rewards and how many boxes to
 * spend. Refresh finds the box's row, reads the owned stack as the upper limit and fills two slot
 * pools, items and characters, that share one parent. FirstSelect or a tap then sets the pick, and
 * ViewSetting brings the panel, the frame and the count buttons in line with it. OKButton sends
 * box, reward and count to the server, and AfterRespone shows what came back and closes the popup.
 */
#include "ui/screens/character/items/UIPopup_ItemInfo_Select.h"

#include <cmath>

#include "battle/world/GameManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/presentation/pointer/PressEventers.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/boxes/RandomBoxTableData.h"
#include "game/content/items/GameItemData.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/actors/ActorTableData.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ActorRecords.h"
#include "player/records/ItemRecords.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"
#include "ui/widgets/slots/UIList_Slot_Item.h"

DEFINE_COMPONENT(UIPopup_ItemInfo_Select)

using namespace Drawing;

namespace {

// Searches select boxes only. Refresh copes with a null result by showing no rewards and an owned
// count of 0.
Ptr<GameItemData_SelcetBox> BoxRow(std::string_view szTid) {
  return GameTable_Item::Instance()->FindItemData(eItemType::SELECTBOX, szTid, false).As<GameItemData_SelcetBox>();
}

/// Whole tenths of a second between two real times.
int64_t TenthsBetween(double earlier, double later) { return static_cast<int64_t>(std::floor((later - earlier) * 10)); }

}  // namespace

void UIPopup_ItemInfo_Select::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _elementItemsRoot, _elementItemsRootInstance, _usePanel, _countText, _plusButton, _minusButton, _maxButton,
         _minButton, OK, _oneButton, _twoButton);
  // A template may lack these, so code that dereferences them tests them first; the required
  // fields above, such as _maxButton and OK, are used directly.
  OPTIONAL_FIELDS(f, _myCountText, _minText, _plusClickHandler, _minusClickHandler, _selectEffect, _scrollRect,
                  _elementActorsRootInstance);
  METHODS(f, MaxButton, MinButton, OKButton);
}

void UIPopup_ItemInfo_Select::OnAwake() {
  Base::OnAwake();
  _elementItems.Init(_elementItemsRootInstance, _elementItemsRoot);
  // Both pools place their slots under the same root, so characters appear in the same row as
  // items.
  if (_elementActorsRootInstance) _elementActors.Init(_elementActorsRootInstance, _elementItemsRoot);
  using Me = UIPopup_ItemInfo_Select;
  // Plus and minus are driven by press events rather than onClick. Both share PushButton and
  // PushEnd; only the start handler differs, and it records the direction.
  if (_plusClickHandler)
    _plusClickHandler->Init({this, &Me::PlusPushStart}, {this, &Me::PushEnd}, {this, &Me::PushButton});
  if (_minusClickHandler) {
    _minusClickHandler->Init({this, &Me::MinusPushStart}, {this, &Me::PushEnd}, {this, &Me::PushButton});
  }
  _maxButton->onClick.Add(this, &Me::MaxButton);
  _minButton->onClick.Add(this, &Me::MinButton);
  OK->onClick.Add(this, &Me::OKButton);
  if (_scrollRect) _scrollRect->onValueChanged.Add(this, &Me::OnScrolled);
}

// Resets what an earlier showing may have left: a raised m_isRequestProc would make OKButton
// ignore the press. FirstSelect comes last because it needs _use and the pool counts that Refresh
// sets.
void UIPopup_ItemInfo_Select::Set(Ptr<ServerData_Item> pItem, bool bUse) {
  _use = bUse;
  _cnt = 1;
  m_isRequestProc = false;
  Base::Set(std::move(pItem));
  FirstSelect();
}

void UIPopup_ItemInfo_Select::Set(Ptr<GameItemData> pBox, bool bUse) {
  _use = bUse;
  _cnt = 1;
  m_isRequestProc = false;
  Base::Set(std::move(pBox));
  FirstSelect();
}

void UIPopup_ItemInfo_Select::Refresh() {
  Base::Refresh();
  // Back in the row before the pools clone their first reward, which it may ride on.
  if (_selectEffect) _selectEffect->Object()->SetParent(_elementItemsRoot->Object(), false);
  // Cleared first so that a failed lookup leaves no earlier box behind. When both sources are
  // present, the owned item is looked up last and wins.
  _selectBoxData = nullptr;
  if (_curItemData) _selectBoxData = BoxRow(_curItemData->TId());
  if (_curItem) _selectBoxData = BoxRow(_curItem->itemTid);

  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const auto owned = _selectBoxData ? me->GetSelectBox(_selectBoxData->TId()) : nullptr;
  if (owned) {
    SafeSetText(_myCountText, Format("{0:N0}", std::max<int64_t>(0, owned->stackCount)));
    // The stack is the limit for _cnt, one box being spent for each reward. Only the text above is
    // kept from going below 0; PossibleClickCheck handles a limit of 0 or less.
    _maxCnt = static_cast<int>(owned->stackCount);
  } else {
    SafeSetText(_myCountText, "0");
    SafeSetText(_minText, "0");
    _maxCnt = 0;
  }

  const auto rewards = _selectBoxData
                           ? GameTable_RandomBox::Instance()->RandomBoxDataItemList(_selectBoxData->randomBoxTid)
                           : std::vector<Ptr<RandomBoxElement_Item>>{};
  _elementItems.ChangeObjectCount(static_cast<int>(rewards.size()));
  for (int i = 0; i < std::ssize(rewards); ++i) {
    const Ref<UIList_Slot_Item> slot = _elementItems.Item(i);
    slot->Init(rewards[i]->itemData, {this, &UIPopup_ItemInfo_Select::ClickItem});
    slot->SetReinforce(rewards[i]->maxCount, "x{0}");
  }
  // A box of characters offers them after its items, each as it joins: at level 1 and its first grade.
  const auto characters = _selectBoxData && _elementActorsRootInstance
                              ? GameTable_RandomBox::Instance()->RandomBoxDataActorList(_selectBoxData->randomBoxTid)
                              : std::vector<Ptr<RandomBoxElement_Actor>>{};
  _elementActors.ChangeObjectCount(static_cast<int>(characters.size()));
  for (int i = 0; i < std::ssize(characters); ++i) {
    const Ptr<ActorTableData_PC>& row = characters[i]->actorData;
    const auto joining = row ? ServerData_Actor::Create(std::string(row->TId()), 1, row->startGrade) : nullptr;
    if (joining) _elementActors.Item(i)->Init(joining, {this, &UIPopup_ItemInfo_Select::ClickActor});
  }
  // A pick that the redraw left without its reward is dropped.
  if (_selectSlot && !_selectSlot->Object()->IsActiveSelf()) _selectSlot = nullptr;
  if (_selectActor && !_selectActor->Object()->IsActiveSelf()) _selectActor = nullptr;
  ViewSetting();
}

// Picks the first item, or the first character if the box has no items, so that a usable box opens
// with a choice made. Without a reward, or when only looking, nothing is picked and the
// single-button layout is shown.
void UIPopup_ItemInfo_Select::FirstSelect() {
  SafeActive(_oneButton, false);
  SafeActive(_twoButton, false);
  _selectSlot = nullptr;
  _selectActor = nullptr;
  if (_elementItems.ActivatedCount() > 0 && _use) {
    ClickItem(_elementItems.Item(0));
    SafeActive(_twoButton, true);
  } else if (_elementActors.ActivatedCount() > 0 && _use) {
    ClickActor(_elementActors.Item(0));
    SafeActive(_twoButton, true);
  } else {
    ViewSetting();
    SafeActive(_oneButton, true);
  }
}

// At most one of _selectSlot and _selectActor is set, so each click handler clears the other. A
// new pick also starts again from a count of 1.
void UIPopup_ItemInfo_Select::ClickItem(Ref<UIList_Slot_Item> pSlot) {
  if (!_use) {
    if (pSlot && pSlot->TableData()) GameManager::OnShowSimpleInfo(pSlot->TableData());
    return;
  }
  _selectSlot = pSlot;
  _selectActor = nullptr;
  _cnt = 1;
  ViewSetting();
}

void UIPopup_ItemInfo_Select::ClickActor(Ref<UIList_Slot_Actor> pSlot) {
  if (!_use) return;
  _selectActor = pSlot;
  _selectSlot = nullptr;
  _cnt = 1;
  ViewSetting();
}

Ref<SceneObject> UIPopup_ItemInfo_Select::Picked() const {
  if (_selectSlot) return _selectSlot->Object();
  return _selectActor ? _selectActor->Object() : Ref<SceneObject>();
}

// Empty when nothing is picked or the slot holds no data; OKButton then sends nothing.
std::string UIPopup_ItemInfo_Select::PickedTid() const {
  if (_selectSlot) return _selectSlot->TableData() ? std::string(_selectSlot->TableData()->TId()) : std::string();
  return _selectActor && _selectActor->CurActor() ? _selectActor->CurActor()->charTid : std::string();
}

void UIPopup_ItemInfo_Select::ViewSetting() {
  const bool picking = _use && Picked();
  SafeActive(_usePanel, picking);
  SafeActive(_selectEffect, picking);
  SetEffecRect();
  PossibleClickCheck();
}

// Also runs on every scroll through OnScrolled, where the parent test avoids attaching the frame
// again to the same pick.
void UIPopup_ItemInfo_Select::SetEffecRect() {
  const Ref<SceneObject> picked = Picked();
  if (!picked || !_selectEffect) return;
  // The frame rides on the pick, over it: the row lays its rewards out again after they are filled, and would leave a
  // frame placed by hand where the pick stood before.
  if (_selectEffect->Object()->Parent() != picked) _selectEffect->Object()->SetParent(picked, false);
  _selectEffect->Object()->SetAsLastSibling();
}

// Brings _cnt back into 1 to _maxCnt, which the hold-to-count code relies on because it can
// overshoot. With a limit of 3, a count of 5 becomes 3, plus and max are disabled, and minus and
// min stay enabled. With no boxes owned, only the text is updated.
void UIPopup_ItemInfo_Select::PossibleClickCheck() {
  if (_maxCnt <= 0) {
    SafeSetText(_countText, Format("{0:N0}", _cnt));
    return;
  }
  _cnt = std::clamp(_cnt, 1, _maxCnt);
  SafeSetText(_countText, Format("{0:N0}", _cnt));
  _plusButton->SetInteractable(_cnt < _maxCnt);
  _maxButton->SetInteractable(_cnt < _maxCnt);
  _minusButton->SetInteractable(_cnt > 1);
  _minButton->SetInteractable(_cnt > 1);
}

void UIPopup_ItemInfo_Select::MaxButton() {
  _cnt = _maxCnt;
  PossibleClickCheck();
}

void UIPopup_ItemInfo_Select::MinButton() {
  _cnt = 1;
  PossibleClickCheck();
}

void UIPopup_ItemInfo_Select::PushStart(CalculationType eType) {
  // No real step is -1, so the first PushButton of a press sees a changed step and moves the count
  // by at least one.
  _prevTick = -1;
  _beforeTick = Time::UnscaledNow();
  calculationType = eType;
}

// Runs repeatedly while a button is held and stops counting once that button is disabled at its
// limit.
void UIPopup_ItemInfo_Select::PushButton(float) {
  const Ref<Button> held = calculationType == CalculationType::MINUS ? _minusButton : _plusButton;
  if (calculationType != CalculationType::NONE && !held->IsInteractable()) return;
  _afterTick = Time::UnscaledNow();
  // _beforeTick stays at the start of the press, so the whole time held is added again on each
  // call and the pace keeps rising. Calls at 0.1, 0.2 and 0.3 seconds add about 1, 2 and 3, making
  // 6.
  _interval += TenthsBetween(_beforeTick, _afterTick);
  const int64_t step = _interval / 5;
  const float delta = Time::Delta();
  if (calculationType == CalculationType::PLUS || calculationType == CalculationType::MINUS) {
    const bool plus = calculationType == CalculationType::PLUS;
    // The move is the frame time multiplied by _interval. From 5 with a delta of 0.02, an interval
    // of 60 gives 6.2, cut to 6. Minus rounds up instead, so a fraction of a step does not count
    // in either direction.
    const float moved = plus ? static_cast<float>(_cnt) + delta * static_cast<float>(_interval)
                             : std::ceil(static_cast<float>(_cnt) - delta * static_cast<float>(_interval));
    const int value = Math::ToInt(plus ? std::trunc(moved) : moved);
    if (value != _cnt) {
      // While the move is still under one whole unit, the count changes by one each time _interval
      // passes another multiple of 5. An interval of 20 gives 5.4, still 5, so a new step makes it
      // 6.
      _cnt = value;
    } else if (step != _prevTick) {
      _cnt = plus ? value + 1 : value - 1;
    }
  }
  _prevTick = step;
  PossibleClickCheck();
}

// The next press starts slowly only because _interval is cleared here; PushStart does not reset
// it.
void UIPopup_ItemInfo_Select::PushEnd(float) {
  _interval = 0;
  calculationType = CalculationType::NONE;
  PossibleClickCheck();
}

void UIPopup_ItemInfo_Select::OKButton() {
  if (!_use) return ClosePopup();
  // A box without rewards has nothing to choose.
  const std::string target = PickedTid();
  if (target.empty() || !_selectBoxData || m_isRequestProc) return;
  // Raised before the request so that a second press cannot spend more boxes while the reply is
  // pending.
  m_isRequestProc = true;
  UserDataManager::MyUserData()->SelectItem(_selectBoxData->TId(), target, _cnt,
                                            {this, &UIPopup_ItemInfo_Select::AfterRespone});
}

// The popup closes whatever the reply; the result window opens only for a success that carries
// rewards.
void UIPopup_ItemInfo_Select::AfterRespone(Ptr<ServerResponse_RandomBox> pReply) {
  m_isRequestProc = false;
  if (pReply && pReply->Code() == eServerResult::OK_Success && pReply->rewards) {
    if (const auto result = Qv::QvUIManager::OpenPopup<UIPopup_RandomBoxResult>()) {
      result->OnOpen(pReply->rewards, "GameText_Reward_Get_Complete", true);
    }
  }
  ClosePopup();
}
