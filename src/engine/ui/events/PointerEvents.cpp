#include "engine/ui/events/PointerEvents.h"

#include <ranges>

#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"

namespace PointerEvents {
namespace {

using Message = void (PointerHandler::*)(const PointerEvent&);

constexpr int kAnyInterest = ~0;
/// How far, in units of its canvas, a press on a control may slip before a list or a pad around the control takes it
/// as a drag: half of the smallest touch target, so that a click whose hand stays on what it pressed is still a click.
constexpr float kClickSlipUnits = 48;

/// A finger between its press and its release.
struct Press {
  PointerEvent event;
  int tapCount = 1;
  Ref<SceneObject> pressed;
  Ref<SceneObject> dragged;
};

/// The control that the first heard press of the last run of quick clicks or taps pressed, and where.
struct ClickRun {
  /// Of the mouse, or of fingers: a phone's second tap may come with another finger's id.
  bool mouse = false;
  bool heard = false;
  Vector2 point;
  bool pressedAny = false;
  Ref<SceneObject> control;
};

std::vector<Press> presses;
ClickRun clickRun;
/// The objects that the pointer has entered, innermost first.
std::vector<Ref<SceneObject>> entered;
Vector2 lastPointerPosition;
Ref<SceneObject> selected;

PointerHandler* HandlerAt(const SceneObject& object, int index, int interests) {
  Component* component = object.ComponentAt(index).Get();
  if (!component || !component->IsActiveAndEnabled()) return nullptr;
  auto* handler = dynamic_cast<PointerHandler*>(component);
  return handler && (handler->PointerInterests() & interests) ? handler : nullptr;
}

template <class Test>
bool AnyHandler(const SceneObject& object, int interests, Test test) {
  for (int index = 0; index < object.ComponentCount(); ++index) {
    if (const PointerHandler* handler = HandlerAt(object, index, interests); handler && test(*handler)) return true;
  }
  return false;
}

bool HasHandler(const SceneObject& object, int interests) {
  return AnyHandler(object, interests, [](const PointerHandler&) { return true; });
}

void Send(Ref<SceneObject> object, int interest, Message message, const PointerEvent& event) {
  for (int index = 0; object && index < object->ComponentCount(); ++index) {
    if (PointerHandler* handler = HandlerAt(*object, index, interest)) {
      Guarded("pointer event", [&] { (handler->*message)(event); });
    }
  }
}

Ref<SceneObject> HitTree(const RectTransform& rect, Vector2 point) {
  for (const Ref<UIComponent> part : rect.Parts()) {
    if (!part->AdmitsTouch(point)) return nullptr;
  }
  for (const Ref<RectTransform> child : rect.Children() | std::views::reverse) {
    const Canvas* nested = child->OwnCanvas().Get();
    if (nested && (!nested->IsEnabled() || nested->OverridesSorting())) continue;
    if (const Ref<SceneObject> hit = HitTree(*child, point)) return hit;
  }
  if (!rect.ContainsScreenPoint(point)) return nullptr;
  const bool caught = std::ranges::any_of(rect.Parts(), [point](auto part) { return part->CatchesTouch(point); });
  return caught || HasHandler(*rect.Object(), kAnyInterest) ? rect.Object() : nullptr;
}

void Hover(const PointerEvent& event) {
  for (size_t index = 0; index < entered.size();) {
    const Ref<SceneObject> object = entered[index];
    if (object && event.hit && event.hit->IsDescendantOf(object)) {
      ++index;
      continue;
    }
    entered.erase(entered.begin() + static_cast<int>(index));
    Send(object, PointerHandler::kHover, &PointerHandler::OnPointerExit, event);
  }
  for (Ref<SceneObject> object = event.hit; object; object = object->Parent()) {
    if (!HasHandler(*object, PointerHandler::kHover) || std::ranges::count(entered, object) > 0) continue;
    entered.push_back(object);
    Send(object, PointerHandler::kHover, &PointerHandler::OnPointerEnter, event);
  }
}

Ref<SceneObject> ChooseDragged(Ref<SceneObject> nearest, Vector2 direction) {
  const auto wants = [direction](const PointerHandler& handler) { return handler.WantsDrag(direction); };
  for (Ref<SceneObject> object = nearest; object; object = object->Parent()) {
    if (AnyHandler(*object, PointerHandler::kDrag, wants)) return object;
  }
  return nullptr;
}

/// How far the press may travel before a drag takes it from the control that it pressed.
float ClickSlip(const SceneObject& pressed) {
  const Ref<RectTransform> rect = pressed.GetComponent<RectTransform>();
  const Ref<Canvas> canvas = rect ? rect->RootCanvas() : nullptr;
  return std::max(kClickSlipUnits * (canvas ? canvas->ScaleFactor() : 1), dragThreshold);
}

/// Whether a press where the run's first one landed would still press what that one pressed: nothing has closed it,
/// taken its place or come over it.
bool RunsFirstControlStays() {
  const Ref<SceneObject> now = FindHandler(HitTest(clickRun.point), PointerHandler::kPress);
  return clickRun.pressedAny ? clickRun.control && now == clickRun.control : !now;
}

void Begin(Press& press) {
  press.event.pressPosition = press.event.position;
  const Ref<SceneObject> control = FindHandler(press.event.hit, PointerHandler::kPress);
  const bool mouse = press.event.fingerId == 0;
  const bool follows = press.tapCount > 1 && clickRun.heard && clickRun.mouse == mouse;
  if (follows && control != clickRun.control && !RunsFirstControlStays()) {
    // The second click of a double click or tap of a double tap, on what the first one brought up: the player meant
    // a single press.
    return;
  }
  if (!follows || control != clickRun.control) {
    // A control beside one that is still there is a press of its own.
    clickRun = {
        .mouse = mouse, .heard = true, .point = press.event.position, .pressedAny = bool(control), .control = control};
  }
  press.pressed = control;
  press.dragged = FindHandler(press.event.hit, PointerHandler::kDrag);
  if (press.pressed != selected) Select(nullptr);
  Send(press.pressed, PointerHandler::kPress, &PointerHandler::OnPointerDown, press.event);
  Send(press.dragged, PointerHandler::kDrag, &PointerHandler::OnDragPossible, press.event);
}

void Move(Press& press) {
  PointerEvent& event = press.event;
  if (!press.dragged) return;
  if (!event.dragging) {
    const Vector2 travelled = event.position - event.pressPosition;
    const float distance = travelled.Magnitude();
    if (distance < dragThreshold) return;
    // A finger that wanders where nothing scrolls, as a mouse does in a click, is still pressing what it pressed.
    const Ref<SceneObject> taker = ChooseDragged(press.dragged, travelled);
    if (!taker) return;
    // A hand that stays on the control that it pressed is clicking it, though a list around the control would scroll.
    const bool slipsOffControl = press.pressed && taker != press.pressed;
    const float slip = slipsOffControl ? ClickSlip(*press.pressed) : dragThreshold;
    if (distance < slip) return;
    event.dragging = true;
    // What takes a control's press over follows on from where the click gave way; what was pressed where nothing
    // clicks follows the finger from where it went down.
    event.dragStartPosition =
        slipsOffControl ? event.pressPosition + travelled * (slip / distance) : event.pressPosition;
    press.dragged = taker;
    if (press.pressed != press.dragged) {
      Send(std::exchange(press.pressed, nullptr), PointerHandler::kPress, &PointerHandler::OnPointerUp, event);
    }
    Send(press.dragged, PointerHandler::kDrag, &PointerHandler::OnBeginDrag, event);
  }
  Send(press.dragged, PointerHandler::kDrag, &PointerHandler::OnDrag, event);
}

void End(const Press& press) {
  const PointerEvent& event = press.event;
  const bool clicked = press.pressed && FindHandler(event.hit, PointerHandler::kPress) == press.pressed;
  Send(press.pressed, PointerHandler::kPress, &PointerHandler::OnPointerUp, event);
  if (clicked) Send(press.pressed, PointerHandler::kPress, &PointerHandler::OnPointerClick, event);
  if (event.dragging) Send(press.dragged, PointerHandler::kDrag, &PointerHandler::OnEndDrag, event);
}

void Follow(const Touch& touch) {
  const auto isThisFinger = [&](const Press& press) { return press.event.fingerId == touch.fingerId; };
  if (touch.phase == TouchPhase::Began && enabled) {
    std::erase_if(presses, isThisFinger);
    presses.push_back({.event = {.fingerId = touch.fingerId, .position = touch.position}, .tapCount = touch.tapCount});
  } else if (touch.phase == TouchPhase::Began) {
    // The next click of the run is the first that counts.
    clickRun.heard = false;
  }
  const auto press = std::ranges::find_if(presses, isThisFinger);
  if (press == presses.end() || touch.phase == TouchPhase::Stationary) return;

  press->event.delta = touch.position - press->event.position;
  press->event.position = touch.position;
  press->event.hit = HitTest(touch.position);
  Hover(press->event);
  if (touch.phase == TouchPhase::Began) Begin(*press);
  if (press->event.delta != Vector2{}) Move(*press);
  if (touch.phase != TouchPhase::Ended) return;
  End(*press);
  presses.erase(press);
}

void Update() {
  for (const Touch& touch : Input::Touches()) Follow(touch);

  const Vector2 position = Input::PointerPosition();
  const Vector2 notches = Input::ScrollDelta();
  const bool moved = std::exchange(lastPointerPosition, position) != position;
  if (!enabled || !Input::Touches().empty() || (!moved && notches == Vector2{})) return;
  const PointerEvent event{.position = position, .delta = notches, .hit = HitTest(position)};
  Hover(event);
  if (notches == Vector2{}) return;
  Send(FindHandler(event.hit, PointerHandler::kWheel), PointerHandler::kWheel, &PointerHandler::OnWheel, event);
}

const FrameSystem kSystem(FramePhase::Input, Update);

}  // namespace

Ref<SceneObject> HitTest(Vector2 screenPoint) {
  Canvas::UpdateAll();
  for (const Ref<Canvas> canvas : Canvas::Sorted() | std::views::reverse) {
    if (const Ref<SceneObject> hit = HitTree(*canvas->Transform(), screenPoint)) return hit;
  }
  return nullptr;
}

Ref<SceneObject> FindHandler(Ref<SceneObject> object, int interests) {
  while (object && !HasHandler(*object, interests)) object = object->Parent();
  return object;
}

bool IsPointerOverUI() { return static_cast<bool>(HitTest(Input::PointerPosition())); }

Ref<SceneObject> Selected() { return selected; }

void Select(Ref<SceneObject> object) {
  if (object == selected) return;
  const auto tell = [](Ref<SceneObject> target, bool isSelected) {
    const Ref<Selectable> control = target ? target->GetComponent<Selectable>() : nullptr;
    if (control) control->OnSelectionChanged(isSelected);
  };
  tell(std::exchange(selected, object), false);
  tell(object, true);
}

}  // namespace PointerEvents
