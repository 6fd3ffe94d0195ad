/*
 * Edits the saved sort key and direction of an inventory list and announces each change. On
 * waking, the control asks its derived kind for a sort state and an event and keeps pointers to
 * both. Choices are written through the first and announced through the second. While enabled it
 * listens to that same event, so its own changes and those made elsewhere both reach the drop-down
 * through Refresh. The frame update turns the arrow and closes the list when another popup opens.
 */
#include "ui/widgets/character/UIElement_FilterBtn.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "startup/OptionManager.h"
#include "startup/OptionState.h"

DEFINE_COMPONENT(UIElement_FilterBtn)
DEFINE_COMPONENT(UIElement_FilterBtn_Actor)
DEFINE_COMPONENT(UIElement_FilterBtn_Equip)
DEFINE_COMPONENT(UIElement_FilterBtn_Glyph)
DEFINE_COMPONENT(UIElement_FilterBtn_Symbol)

void UIElement_FilterBtn::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _dropdown, _popBtn, _listUpper);
  OPTIONAL_FIELDS(f, _overrideImage, _arrow, _arrowSpeed);
  METHODS(f, OpenDropDown, CloseDropDown, ListUpper, OnClickPopup);
}

void UIElement_FilterBtn::OnWake() {
  _popBtn->onClick.Add(this, &UIElement_FilterBtn::OnClickPopup);
  _dropdown->onValueChanged.Add(this, &UIElement_FilterBtn::ChangeValue);
  _dropdown->onOpened.Add(this, &UIElement_FilterBtn::OpenDropDown);
  _listUpper->onClick.Add(this, &UIElement_FilterBtn::ListUpper);
  // Both are null for a kind that overrides neither, and the handlers then return early. They must
  // be set before OnEnable subscribes through the event.
  _pSort = SortState();
  _sortAction = SortChanged();
}

void UIElement_FilterBtn::OnEnable() {
  // The kind's own event, which the sort popups raise as well.
  if (_sortAction) _sortAction->Add(this, &UIElement_FilterBtn::Refresh);
  Refresh();
}

void UIElement_FilterBtn::OnDisable() {
  if (_sortAction) _sortAction->Remove(this, &UIElement_FilterBtn::Refresh);
  CloseDropDown();
}

void UIElement_FilterBtn::Refresh() {
  if (!_pSort) return;
  // Set without notification: a change event here would run ChangeValue, which raises the event
  // that led to this refresh.
  _dropdown->SetValueSilently(_pSort->Sort());
}

void UIElement_FilterBtn::ChangeValue(int nValue) {
  if (!_pSort) return;
  // The state is written before the event is raised, because listeners read the new order from it.
  _pSort->SetSort(nValue);
  if (_sortAction) (*_sortAction)();
}

void UIElement_FilterBtn::ListUpper() {
  if (!_pSort) return;
  _pSort->SetUpSort(!_pSort->UpSort());
  if (_sortAction) (*_sortAction)();
}

void UIElement_FilterBtn::OnClickPopup() {
  if (!_popupName.empty()) Qv::QvUIManager::OpenPopup(_popupName, false);
}

// Remembers how many popups are open at this moment, so OnFrame can tell a newer one from those
// already there.
void UIElement_FilterBtn::OpenDropDown() { _nowPopupCnt = Qv::QvUIManager::OpenedPopupCount(); }

void UIElement_FilterBtn::CloseDropDown() {
  if (_dropdown && _dropdown->IsOpen()) _dropdown->Hide();
}

void UIElement_FilterBtn::OnFrame() {
  const bool open = _dropdown->IsOpen();
  if (_arrow) {
    const Vector3 angles = _arrow->Object()->LocalEulerAngles();
    // At speed 0.2 a frame of 0.02 s gives 0.004, so the first step of a 180 degree turn is 0.72
    // degrees. The clamp keeps a long frame from overshooting.
    const float t = std::clamp(Time::Delta() * _arrowSpeed, 0.0f, 1.0f);
    const Vector3 target{0, 0, open ? 180.0f : 0.0f};
    _arrow->Object()->SetLocalEulerAngles(angles + (target - angles) * t);
  }
  // A popup that opens over the list closes it.
  if (open && Qv::QvUIManager::OpenedPopupCount() > _nowPopupCnt) CloseDropDown();
  // Asked again instead of reusing the earlier answer, since the list may just have been closed
  // above.
  if (_overrideImage) _overrideImage->SetOverrideSorting(_dropdown->IsOpen());
}

namespace {
OptionState& Saved() { return *OptionManager::State(); }
}  // namespace

Isort* UIElement_FilterBtn_Actor::SortState() const { return &Saved().sortActor; }
Event<>* UIElement_FilterBtn_Actor::SortChanged() const { return &OptionState::onActorSortChanged; }
void UIElement_FilterBtn_Actor::OnClickPopup() {
  // Set before the base call, which opens whatever name is stored and does nothing for an empty
  // one.
  _popupName = "UIPopup_SortFilter_Actor";
  Base::OnClickPopup();
}

Isort* UIElement_FilterBtn_Equip::SortState() const { return &Saved().sortEquip; }
Event<>* UIElement_FilterBtn_Equip::SortChanged() const { return &OptionState::onEquipSortChanged; }
void UIElement_FilterBtn_Equip::OnClickPopup() {
  _popupName = "UIPopup_SortFilter_ItemEquip";
  Base::OnClickPopup();
}

Isort* UIElement_FilterBtn_Glyph::SortState() const { return &Saved().sortGlyph; }
Event<>* UIElement_FilterBtn_Glyph::SortChanged() const { return &OptionState::onRuneSortChanged; }
void UIElement_FilterBtn_Glyph::OnClickPopup() {
  _popupName = "UIPopup_SortFilter_ItemGlyph";
  Base::OnClickPopup();
}

Isort* UIElement_FilterBtn_Symbol::SortState() const { return &Saved().sortSymbol; }
// Shared with the glyph kind: a change to either refreshes both controls, and each rereads its own
// state.
Event<>* UIElement_FilterBtn_Symbol::SortChanged() const { return &OptionState::onRuneSortChanged; }
void UIElement_FilterBtn_Symbol::OnClickPopup() {
  _popupName = "UIPopup_SortFilter_ItemSymbol";
  Base::OnClickPopup();
}
