/*
 * Keeps a chosen index within a list of options and shows it in the caption. Opening clones the
 * list template, fills it with one toggle per option, keeps it on the screen and puts a full-size
 * button beneath it. Picking an item, touching that button or disabling the control all end in
 * Hide(), which destroys both objects.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/templates/Templates.h"
#include "engine/ui/UI.h"

DEFINE_COMPONENT(Dropdown)

namespace {

const TemplateElement kElement("Dropdown", {"RectTransform", "Dropdown"});

// Used only when the list template brings no canvas of its own.
constexpr int kListOrder = 30000;

/// One list is open at a time, as its blocker takes every other touch.
Ref<Dropdown> s_open;

void ShowOption(Text& label, std::string_view option) {
  option.starts_with('@') ? label.SetKey(option.substr(1)) : label.SetText(option);
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  _options = std::move(options);
  // A shorter list pulls the value into range without an event: 5 becomes 2 with three options.
  // The caption is refreshed separately, since an unchanged index may now name another text.
  SetValueSilently(_value);
  ShowValue();
}

void Dropdown::AddOption(std::string option) {
  _options.push_back(std::move(option));
  ShowValue();
}

void Dropdown::Set(int value, bool notify) {
  // With no options the upper bound is 0 rather than -1, so the value becomes 0 and the caption
  // empty.
  value = Math::Clamp(value, 0, std::max(static_cast<int>(_options.size()) - 1, 0));
  if (value == _value) return;
  _value = value;
  ShowValue();
  if (!notify) return;
  _changed(std::any(value));
  onValueChanged(value);
}

void Dropdown::ShowValue() {
  if (_caption) ShowOption(*_caption, _value < std::ssize(_options) ? _options.at(_value) : "");
}

void Dropdown::Show() {
  if (IsOpen() || !IsUsable() || _options.empty()) return;
  _openList = CloneWithObject(_list, _list->Object()->Parent());
  const Ref<SceneObject> list = _openList->Object();
  list->SetName("Dropdown List");
  if (!list->GetComponent<Canvas>()) list->AddComponent<Canvas>()->SetSortingOrder(kListOrder);
  const Ref<RectTransform> current = FillList();
  list->SetActive(true);

  // This also settles the layout, which has to happen before scrolling to the current item.
  KeepListOnScreen();
  if (const Ref<ScrollView> scroll = list->GetComponentInChildren<ScrollView>(); scroll && current)
    scroll->Reveal(current);
  // One below the list, so that the list itself still receives touches.
  AddBlocker(list->GetComponent<Canvas>()->SortingOrder() - 1);
  s_open = this;
  _opened();
  onOpened();
}

Ref<RectTransform> Dropdown::FillList() {
  const Ref<SceneObject> pattern = _openList->GetComponentInChildren<Toggle>(true)->Object();
  Ref<RectTransform> current;
  for (int index = 0; index < std::ssize(_options); ++index) {
    const Ref<SceneObject> item = pattern->Clone(pattern->Parent());
    item->SetName("Item" + std::to_string(index));
    for (const Ref<Text> label : item->GetComponentsInChildren<Text>(true)) ShowOption(*label, _options[index]);
    const Ref<Toggle> toggle = item->GetComponent<Toggle>();
    // A group to itself keeps each toggle independent of the others. Allowing none lets the
    // current item be switched off, so touching it also raises a change and closes the list.
    toggle->SetGroup(item->AddComponent<ToggleGroup>());
    toggle->Group()->SetAllowNone(true);
    toggle->SetOnSilently(index == _value);
    toggle->onValueChanged.Add(this, [this, index](bool) {
      // Closed before the value is set, so listeners to the change find no open list.
      Hide();
      SetValue(index);
    });
    if (index == _value) current = toggle->Transform();
  }
  // Hidden, the pattern takes up no room among the items.
  pattern->SetActive(false);
  return current;
}

void Dropdown::KeepListOnScreen() {
  _openList->UpdateLayout();
  // Below 0 the list runs off the bottom, so it is mirrored to open upwards: anchor 0, pivot 1 and
  // offset -5 in y become anchor 1, pivot 0 and offset 5.
  if (_openList->ScreenRect().y >= 0) return;
  const auto flipped = [](Vector2 point) { return Vector2{point.x, 1 - point.y}; };
  _openList->SetAnchors(flipped(_openList->AnchorMin()), flipped(_openList->AnchorMax()));
  _openList->SetPivot(flipped(_openList->Pivot()));
  _openList->SetAnchoredPosition(_openList->AnchoredPosition() * Vector2{1, -1});
}

void Dropdown::AddBlocker(int sortingOrder) {
  const Ref<RectTransform> blocker = RectTransform::Create("Blocker", Transform()->RootCanvas()->Object());
  // Keeps a layout group on the root canvas from arranging the blocker, which has to fill the
  // canvas.
  blocker->SetFloating(true);
  _blocker = blocker->Object();
  _blocker->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
  _blocker->AddComponent<Button>()->onClick.Add(this, &Dropdown::Hide);
}

void Dropdown::Hide() {
  // Both are null while nothing is open, so calling this on a closed list is harmless.
  for (const Ref<SceneObject> object : {_openList ? _openList->Object() : nullptr, _blocker}) {
    if (!object) continue;
    object->SetActive(false);
    object->Destroy();
  }
  _openList = nullptr;
  _blocker = nullptr;
  // Another dropdown's open list stays on record.
  if (s_open == this) s_open = nullptr;
}

bool Dropdown::HideOpenList() {
  const Ref<Dropdown> open = s_open;
  if (!open || !open->IsOpen()) return false;
  open->Hide();
  return true;
}

void Dropdown::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _value, _options, _changed, _opened);
  CONTROL_PART(f, _list);
  CONTROL_PART(f, _caption);
}

void Dropdown::OnEnable() {
  Base::OnEnable();
  ShowValue();
}

void Dropdown::OnDisable() {
  // The blocker hangs under the root canvas and would outlive the disabled control.
  Hide();
  Base::OnDisable();
}
