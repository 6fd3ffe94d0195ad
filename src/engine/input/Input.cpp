/*
 * Turns device events into a picture of the input that stays fixed for a frame. The Feed functions
 * only append to one queue; BeginFrame clears what belonged to the last frame and applies queued
 * events in order, stopping at the first one that would hide a change this frame has yet to show.
 * Keys, touches, scrolling and text edits all land in the shared `state`, which the query
 * functions read. Events behind a waiting one wait too, so a quick press spreads over several
 * frames without changing order.
 */
#include "engine/input/Input.h"

#include <bitset>

#include "engine/platform/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace {

// The kind decides which of the other fields count: `point` is a screen position for touches but
// wheel notches for Scroll. Feed fills some events by position, so the order of the fields
// matters.
struct InputEvent {
  enum class Kind { KeyDown, KeyUp, KeyRepeat, TouchDown, TouchMove, TouchUp, Scroll, Text, Composition };

  Kind kind;
  KeyCode key = KeyCode::None;
  int fingerId = 0;
  Vector2 point{0, 0};
  std::string text;
  /// 0 while the taps are for this layer to count.
  int tapCount = 1;
};
using Kind = InputEvent::Kind;

/// A named button; it is also an axis when it has keys for the negative direction.
struct Binding {
  std::string_view name;
  // Slots left out are KeyCode::None, which never reads as held. GetAxis takes None in the first
  // negative slot to mean a button without an axis.
  std::array<KeyCode, 2> positive, negative{};
};

constexpr Binding kBindings[] = {
    {"Horizontal", {KeyCode::RightArrow, KeyCode::D}, {KeyCode::LeftArrow, KeyCode::A}},
    {"Vertical", {KeyCode::UpArrow, KeyCode::W}, {KeyCode::DownArrow, KeyCode::S}},
    {"Cancel", {KeyCode::Escape}},
    {"Submit", {KeyCode::Return, KeyCode::KeypadEnter}},
    {"Jump", {KeyCode::Space}},
    {"Fire1", {KeyCode::LeftControl, KeyCode::Mouse0}},
};

using KeySet = std::bitset<kKeyCodeCount>;

/// As long as a phone lets a finger's second tap follow its first, from the first's lift to the second's landing.
constexpr double kDoubleTapSeconds = 0.3;
/// How far, in inches, a tap may land from the last one, and a tap's finger travel, to belong to a double tap.
constexpr float kDoubleTapSlipInches = 0.4f;

/// The last taps of fingers, which the window system does not count as it counts a mouse's clicks.
struct TapRun {
  int fingerId = 0;
  Vector2 landedAt{0, 0};
  /// 0 once the last touch was no tap, or another finger joined it.
  int count = 0;
  // False while the counted finger is still down; a new landing can continue the run only after
  // the lift.
  bool lifted = false;
  Vector2 liftedAt{0, 0};
  double liftedTime = 0;
};

struct InputState {
  std::deque<InputEvent> queue;
  // `held` lasts from frame to frame, while the other two record changes and are emptied by
  // BeginFrame.
  KeySet held, wentDown, wentUp;
  std::vector<Touch> touches;
  Vector2 pointer{0, 0}, scroll{0, 0};
  std::optional<Rect> textEntryArea;
  std::vector<TextEdit> edits;
  std::string composition;
  bool multiTouch = true;
  TapRun taps;
} state;

// Shuts out None and numbers beyond the bitset, whose operator[] does not check its index.
bool IsKey(KeyCode key) { return int(key) > 0 && int(key) < kKeyCodeCount; }
bool Has(const KeySet& keys, KeyCode key) { return IsKey(key) && keys[int(key)]; }
bool AnyHeld(const std::array<KeyCode, 2>& keys) { return std::ranges::any_of(keys, Input::GetKey); }

const Binding* FindBinding(std::string_view name) {
  const Binding* found = std::ranges::find(kBindings, name, &Binding::name);
  return found == std::end(kBindings) ? nullptr : found;
}

// The pointer leads into the vector, so adding or erasing a touch may invalidate it.
Touch* FindTouch(int fingerId) {
  const auto found = std::ranges::find(state.touches, fingerId, &Touch::fingerId);
  return found == state.touches.end() ? nullptr : &*found;
}

void SetHeld(KeyCode key, bool down) {
  // A second down for a held key, or an up for a released one, records no change.
  if (!IsKey(key) || state.held[int(key)] == down) return;
  state.held[int(key)] = down;
  (down ? state.wentDown : state.wentUp)[int(key)] = true;
}

void AddEditingKey(KeyCode key) {
  if (!state.textEntryArea) return;
  // Control is read as of this event's place in the queue, so a control key queued earlier already
  // counts.
  state.edits.push_back({"", key, Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl)});
}

/// Whether the event would undo something that this frame has yet to show.
bool MustWait(const InputEvent& event) {
  const Touch* touch = FindTouch(event.fingerId);
  // Down, up and down again of one key, queued together, take three frames: wentDown holds back
  // the up, then wentUp holds back the second down. A touch that lands, moves and lifts likewise
  // shows Began, Moved and Ended in turn, while several moves may merge into one frame.
  switch (event.kind) {
    case Kind::KeyDown: return Has(state.wentUp, event.key);
    case Kind::KeyUp: return Has(state.wentDown, event.key);
    case Kind::TouchDown: return touch && touch->phase == TouchPhase::Ended;
    case Kind::TouchMove: return touch && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended);
    case Kind::TouchUp: return touch && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Moved);
    default: return false;
  }
}

/// Without multi-touch a second finger is not seen at all, until it is lifted and comes down alone.
bool IsIgnoredFinger(const InputEvent& event) {
  // A finger already listed keeps being followed when multi-touch is switched off during its
  // touch.
  if (state.multiTouch || FindTouch(event.fingerId)) return false;
  return std::ranges::any_of(state.touches, [](const Touch& touch) { return touch.phase != TouchPhase::Ended; });
}

float DoubleTapSlip() { return Screen::Dpi() * kDoubleTapSlipInches; }

/// The taps of a finger that lands alone soon after a tap, near where it lifted.
int CountTap(const InputEvent& event) {
  TapRun& run = state.taps;
  // The landing finger is not in the list yet, so whatever is found here is another finger. Finger
  // 0 does not break a run.
  const bool alone = std::ranges::none_of(
      state.touches, [](const Touch& touch) { return touch.fingerId != 0 && touch.phase != TouchPhase::Ended; });
  if (!alone) {
    run.count = 0;
    return 1;
  }
  const bool follows = run.count > 0 && run.lifted && Time::UnscaledNow() - run.liftedTime <= kDoubleTapSeconds &&
                       Vector2::Distance(event.point, run.liftedAt) <= DoubleTapSlip();
  // The right side is built before the assignment, so the old count is still readable. Leaving out
  // `lifted` resets it to false. A tap landing 0.2 s after the lift and close by gives 2; one
  // landing after 0.4 s gives 1.
  run = {.fingerId = event.fingerId, .landedAt = event.point, .count = follows ? run.count + 1 : 1};
  return run.count;
}

void NoteLift(const Touch& touch) {
  TapRun& run = state.taps;
  if (touch.fingerId == 0 || run.fingerId != touch.fingerId || run.lifted) return;
  run.lifted = true;
  run.liftedAt = touch.position;
  run.liftedTime = Time::UnscaledNow();
  // A drag ends the run: with the count at 0, the next landing starts again at 1.
  if (Vector2::Distance(touch.position, run.landedAt) > DoubleTapSlip()) run.count = 0;
}

void ApplyTouch(const InputEvent& event) {
  if (IsIgnoredFinger(event)) return;
  // Set before the lookup, so the pointer also follows moves of a finger that is not down.
  state.pointer = event.point;
  // Moves are left out because they would otherwise release the button.
  if (event.fingerId == 0 && event.kind != Kind::TouchMove) SetHeld(KeyCode::Mouse0, event.kind == Kind::TouchDown);

  Touch* touch = FindTouch(event.fingerId);
  if (!touch) {
    if (event.kind == Kind::TouchDown) {
      const int tapCount = event.tapCount > 0 ? event.tapCount : CountTap(event);
      state.touches.push_back({event.fingerId, TouchPhase::Began, event.point, {0, 0}, tapCount});
    }
    return;
  }
  if (event.kind == Kind::TouchDown || touch->phase == TouchPhase::Ended) return;
  // Adds up, so moves of 3 and 4 pixels in one frame give 7; the lift's own movement counts too.
  touch->delta = touch->delta + (event.point - touch->position);
  touch->position = event.point;
  touch->phase = event.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Moved;
  if (touch->phase == TouchPhase::Ended) NoteLift(*touch);
}

void Apply(const InputEvent& event) {
  switch (event.kind) {
    case Kind::KeyDown:
      SetHeld(event.key, true);
      // Follows SetHeld, so pressing a control key yields an edit whose `control` is already true.
      AddEditingKey(event.key);
      break;
    case Kind::KeyUp: SetHeld(event.key, false); break;
    case Kind::KeyRepeat: AddEditingKey(event.key); break;
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp: ApplyTouch(event); break;
    case Kind::Scroll: state.scroll = state.scroll + event.point; break;
    case Kind::Text:
      // Arriving text takes the place of the composition, which is cleared even when no field is
      // being edited.
      state.composition.clear();
      if (state.textEntryArea) state.edits.push_back({event.text});
      break;
    case Kind::Composition:
      if (state.textEntryArea) state.composition = event.text;
      break;
  }
}

const FrameSystem kDevices(FramePhase::Begin, Input::BeginFrame);

}  // namespace

namespace Input {

void SetMultiTouchEnabled(bool enabled) { state.multiTouch = enabled; }
bool IsMultiTouchEnabled() { return state.multiTouch; }

bool GetKey(KeyCode key) { return Has(state.held, key); }
bool GetKeyDown(KeyCode key) { return Has(state.wentDown, key); }
bool GetKeyUp(KeyCode key) { return Has(state.wentUp, key); }
bool AnyKeyDown() { return state.wentDown.any(); }

bool GetButton(std::string_view name) {
  const Binding* binding = FindBinding(name);
  return binding && (AnyHeld(binding->positive) || AnyHeld(binding->negative));
}

float GetAxis(std::string_view name) {
  const Binding* binding = FindBinding(name);
  if (!binding || binding->negative[0] == KeyCode::None) return 0;
  // Opposite keys held together cancel out to 0.
  return float(AnyHeld(binding->positive)) - float(AnyHeld(binding->negative));
}

std::span<const std::string> JoystickNames() { return {}; }

// A view of the live list, to be used before the next BeginFrame changes it.
std::span<const Touch> Touches() { return state.touches; }
Vector2 PointerPosition() { return state.pointer; }
Vector2 ScrollDelta() { return state.scroll; }

void BeginTextEntry(Rect fieldArea) { state.textEntryArea = fieldArea; }

// Edits already gathered stay readable until the next BeginFrame.
void EndTextEntry() {
  state.textEntryArea.reset();
  state.composition.clear();
}

bool IsEnteringText() { return state.textEntryArea.has_value(); }
Rect TextEntryArea() { return state.textEntryArea.value_or(Rect{}); }
std::span<const TextEdit> TextEdits() { return state.edits; }
const std::string& Composition() { return state.composition; }

void Feed::Key(KeyCode key, bool down) { state.queue.push_back({down ? Kind::KeyDown : Kind::KeyUp, key}); }
void Feed::KeyRepeat(KeyCode key) { state.queue.push_back({Kind::KeyRepeat, key}); }
// Passing 0 leaves the counting to CountTap when the event is applied; finger 0 gets a plain 1.
void Feed::TouchDown(Vector2 position, int fingerId) { TouchDown(position, fingerId, fingerId == 0 ? 1 : 0); }
void Feed::TouchDown(Vector2 position, int fingerId, int tapCount) {
  state.queue.push_back({.kind = Kind::TouchDown, .fingerId = fingerId, .point = position, .tapCount = tapCount});
}
void Feed::TouchMove(Vector2 position, int fingerId) {
  state.queue.push_back({Kind::TouchMove, {}, fingerId, position});
}
void Feed::TouchUp(Vector2 position, int fingerId) { state.queue.push_back({Kind::TouchUp, {}, fingerId, position}); }
void Feed::Scroll(Vector2 notches) { state.queue.push_back({.kind = Kind::Scroll, .point = notches}); }
void Feed::Text(std::string_view typed) { state.queue.push_back({.kind = Kind::Text, .text = std::string(typed)}); }
void Feed::Composition(std::string_view text) {
  state.queue.push_back({.kind = Kind::Composition, .text = std::string(text)});
}

void BeginFrame() {
  // The clearing must come before the queue is read: MustWait looks at these same records, and
  // last frame's changes would keep holding events back.
  state.wentDown.reset();
  state.wentUp.reset();
  state.scroll = {0, 0};
  state.edits.clear();
  // Touches that ended were listed for one frame and go now, which frees their ids for a new
  // landing.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {0, 0};
  }

  while (!state.queue.empty() && !MustWait(state.queue.front())) {
    Apply(state.queue.front());
    // Popped only after Apply, which works on a reference to the front element.
    state.queue.pop_front();
  }
}

}  // namespace Input
