// The commands that wait for something or check it.

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/Format.h"
#include "base/Text.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollBar.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ObjectQuery.h"
#include "tools/drive/PlayCommand.h"
#include "tools/drive/UiProbe.h"

namespace {

constexpr float kDefaultWaitSeconds = 30;

// The condition given to WaitOut answers with an empty string once it is met, and otherwise with
// what is still wrong. Here it is met when the emptiness of the result differs from `present`: for
// a wanted object that is missing, true != true is false, and the message follows.
void AwaitPresence(Driver& driver, const std::string& query, bool present, float seconds) {
  driver.WaitOut(seconds, [&]() -> std::string {
    if (FindObjects(query).empty() != present) return "";
    return query + (present ? " is not there" : " is still there");
  });
}

/// An object draws its picture while it is active and its graphic is enabled, as with a badge's dot.
void AwaitDrawn(Driver& driver, const std::string& query, bool drawn, float seconds) {
  driver.WaitOut(seconds, [&]() -> std::string {
    // The query runs inside the condition, so that an object created or removed during the wait is
    // noticed.
    const std::vector<Ref<SceneObject>> objects = FindObjects(query);
    const bool shows = std::ranges::any_of(objects, [](const Ref<SceneObject> object) {
      const Ref<Graphic> graphic = object->GetComponent<Graphic>();
      return graphic && graphic->IsEnabled();
    });
    // An object that is not there counts as not drawn, so a check for hidden passes on it. The
    // message about a missing object can therefore come up only when a drawn one is wanted.
    if (shows == drawn) return "";
    if (objects.empty()) return query + " is not there";
    return query + (drawn ? " is not drawn" : " is still drawn");
  });
}

void AwaitText(Driver& driver, const PlayLine& line, float seconds) {
  const std::string& query = line.arguments[0];
  driver.WaitOut(seconds, [&]() -> std::string {
    // A script line cannot hold a line break, so the two characters \n stand for one. They are
    // replaced before the text is handed to Translated.
    const std::string expected = Translated(Strings::Replace(line.Rest(1), "\\n", "\n"));
    const std::vector<Ref<SceneObject>> objects = FindObjects(query);
    if (objects.empty()) return query + " is not there";
    std::vector<std::string> shown;
    for (const Ref<SceneObject> object : objects)
      std::ranges::move(UiProbe::ShownTexts(object), std::back_inserter(shown));
    // One text equal to the whole expected string is enough, whatever else the found objects show.
    // A text that merely contains it does not count.
    if (std::ranges::count(shown, expected) > 0) return "";
    return Format("{0} shows \"{1}\", not \"{2}\"", query, Strings::Join("\", \"", shown), expected);
  });
}

void ExpectBlocked(Driver&, const PlayLine& line) {
  const std::vector<Ref<SceneObject>> objects = FindObjects(line.arguments[0]);
  // A missing object is an error of its own; without this the loop would have nothing to test and
  // the check would pass.
  if (objects.empty()) throw std::runtime_error(line.arguments[0] + " is not there");
  for (const Ref<SceneObject> object : objects) {
    if (UiProbe::Obstacle(object).empty()) throw std::runtime_error(object->Path() + " can be tapped");
  }
}

void ExpectReachable(Driver&, const PlayLine& line) {
  const std::vector<Ref<SceneObject>> objects = FindObjects(line.arguments[0]);
  if (objects.empty()) throw std::runtime_error(line.arguments[0] + " is not there");
  // All found objects have to be reachable, and the first that is not ends the check with its
  // obstacle as the cause.
  for (const Ref<SceneObject> object : objects) {
    if (const std::string obstacle = UiProbe::Obstacle(object); !obstacle.empty())
      throw std::runtime_error(object->Path() + " cannot be tapped: " + obstacle);
  }
}

void ExpectTextsFit(Driver&, const PlayLine&) {
  std::vector<std::string> paths;
  // The paths are gathered before throwing, so that one run names all the texts that are too
  // large.
  for (const Ref<SceneObject> text : UiProbe::OverflowingTexts()) paths.push_back(text->Path());
  if (!paths.empty()) throw std::runtime_error("the text does not fit in " + Strings::Join(", ", paths));
}

void ExpectOneLanguage(Driver&, const PlayLine&) {
  std::vector<std::string> found;
  // The message gives the whole text first and then, in brackets, the words that gave it away,
  // which may be just a phrase of it.
  for (const auto& [text, words] : UiProbe::TextsInOtherLanguage())
    found.push_back(Format("{0} \"{1}\" (\"{2}\")", text->Path(), UiProbe::OwnText(text).value_or(""), words));
  if (!found.empty()) throw std::runtime_error("words of the other language show in " + Strings::Join(", ", found));
}

/// The rectangle on the screen of the one active object that the query finds.
/// Its corner and size, in the screen's pixels from the bottom left.
std::string Describe(const Rect& rect) {
  // Each figure is rounded by itself, so an edge worked out from the printed corner and size can
  // be a pixel off.
  const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
  return Format("{0} {1} {2}x{3}", whole(rect.x), whole(rect.y), whole(rect.width), whole(rect.height));
}

/// Where the main camera shows a sprite of the world, as it draws it: its whole quad, on the screen or not.
std::optional<Rect> SpriteOnScreen(Ref<SceneObject> object) {
  const Ref<SpriteRenderer> renderer = object->GetComponent<SpriteRenderer>();
  const Ref<Camera> camera = Camera::Main();
  if (!renderer || !renderer->sprite || !camera) return std::nullopt;
  const View& view = camera->ViewOfScreen();
  const auto [center, right, up] = renderer->QuadIn(view);
  // `right` and `up` span the whole quad, so half of each leads from the centre to a corner:
  // centre (5, 5), right (4, 0) and up (0, 2) give (3, 4), and the opposite corner is (7, 6).
  const Vector3 corner = center - (right + up) * 0.5f;
  // Starting at the infinities lets the first corner set all four sides. All corners are projected
  // because in a turned or tilted quad any of them may be the outermost; the result is the upright
  // box around them.
  float left = INFINITY, bottom = INFINITY, rightmost = -INFINITY, top = -INFINITY;
  for (const Vector3 point : {corner, corner + right, corner + up, corner + right + up}) {
    const Vector3 shown = view.WorldToScreen(point);
    left = std::min(left, shown.x);
    rightmost = std::max(rightmost, shown.x);
    bottom = std::min(bottom, shown.y);
    top = std::max(top, shown.y);
  }
  return Rect::FromCorners({left, bottom}, {rightmost, top});
}

// Measures the first object found, by its layout rectangle if it has one and else by its sprite.
// It throws rather than return an empty rectangle, so that the checks built on it cannot pass on
// an object that is missing or has no place.
Rect OnScreen(const std::string& query) {
  const std::vector<Ref<SceneObject>> objects = FindObjects(query);
  if (objects.empty()) throw std::runtime_error(query + " is not there");
  if (const Ref<RectTransform> rect = objects.front()->GetComponent<RectTransform>()) return rect->ScreenRect();
  if (const std::optional<Rect> sprite = SpriteOnScreen(objects.front())) return *sprite;
  throw std::runtime_error(query + " has no place on the screen");
}

void ExpectApart(Driver&, const PlayLine& line) {
  if (OnScreen(line.arguments[0]).Overlaps(OnScreen(line.arguments[1])))
    throw std::runtime_error(line.arguments[0] + " overlaps " + line.arguments[1]);
}

/// The branch below `ancestor` that holds the object, or the object itself when it is a child of it.
Ref<SceneObject> BranchBelow(Ref<SceneObject> object, Ref<SceneObject> ancestor) {
  while (object->Parent() != ancestor) object = object->Parent();
  return object;
}

/// A canvas sorted by its own order draws apart from the hierarchy around it.
bool SortsOnItsOwn(Ref<SceneObject> object, Ref<SceneObject> above) {
  // The walk takes in the object itself but stops before `above`: a canvas there holds both
  // compared objects and so does not part them.
  for (; object && object != above; object = object->Parent()) {
    const Ref<Canvas> canvas = object->GetComponent<Canvas>();
    if (canvas && canvas->OverridesSorting()) return true;
  }
  return false;
}

/// Within a canvas the hierarchy draws in order, each object before its children, so that where two rectangles
/// overlap the one that comes later in it is seen.
void ExpectInFront(Driver&, const PlayLine& line) {
  const std::string& front = line.arguments[0];
  const std::string& back = line.arguments[1];
  // Where the rectangles do not meet, drawing order decides nothing that could be seen, so the
  // check refuses to answer.
  if (!OnScreen(front).Overlaps(OnScreen(back))) throw std::runtime_error(front + " does not overlap " + back);
  const Ref<SceneObject> first = FindObjects(front).front();
  const Ref<SceneObject> second = FindObjects(back).front();
  // Parents are drawn before their children, so an object inside the other is in front of it. That
  // settles both nested cases, and the search below can rely on neither object holding the other.
  if (second->IsDescendantOf(first)) throw std::runtime_error(back + " lies within " + front);
  if (first->IsDescendantOf(second)) return;
  // Climbs from the parent of `first` to the nearest ancestor that also holds `second`, and ends
  // at null when the two share none.
  Ref<SceneObject> common = first->Parent();
  while (common && !second->IsDescendantOf(common)) common = common->Parent();
  // Sibling order tells who is seen only when nothing between the objects and their common
  // ancestor sorts by itself.
  if (!common || SortsOnItsOwn(first, common) || SortsOnItsOwn(second, common))
    throw std::runtime_error(front + " and " + back + " are drawn by canvases of their own");
  // The siblings to compare are the children of the common ancestor that lead to the two objects,
  // not the objects themselves. With `first` under child 1 and `second` under child 4, `second` is
  // drawn later and the check fails. BranchBelow needs an ancestor that really lies above the
  // object, or it would climb past the root; the steps above ensure that.
  if (BranchBelow(first, common)->SiblingIndex() < BranchBelow(second, common)->SiblingIndex())
    throw std::runtime_error(back + " is drawn over " + front);
}

/// A tail that points at a control reaches its edge; this leaves room for the anti-aliased tip and a frame around it.
constexpr float kNearShareOfHeight = 0.02f;

void ExpectNear(Driver&, const PlayLine& line) {
  const Rect first = OnScreen(line.arguments[0]);
  const Rect second = OnScreen(line.arguments[1]);
  // The gap between the facing sides, or 0 where the extents overlap. For x from 10 to 30 and from
  // 50 to 70 the candidates are 0, 10 - 70 = -60 and 50 - 30 = 20, so dx is 20. Swapping the two
  // objects gives the same result.
  const float dx = std::max({0.0f, first.x - second.Max().x, second.x - first.Max().x});
  const float dy = std::max({0.0f, first.y - second.Max().y, second.y - first.Max().y});
  // Rectangles that lie diagonally are measured from corner to corner: 30 across and 40 up make
  // 50.
  const float gap = std::hypot(dx, dy);
  // The limit grows with the screen, so a script holds at any resolution: at a height of 1080 it
  // is 21.6 pixels.
  if (gap > Screen::Size().y * kNearShareOfHeight) {
    throw std::runtime_error(Format("{0} ({1}) lies {2} pixels from {3} ({4})", line.arguments[0], Describe(first),
                                    static_cast<int>(std::lround(gap)), line.arguments[1], Describe(second)));
  }
}

void ExpectInside(Driver&, const PlayLine& line) {
  const Rect inner = OnScreen(line.arguments[0]);
  const Rect outer = OnScreen(line.arguments[1]);
  // Shared edges count as inside, but there is no tolerance: a fraction of a pixel outside fails,
  // even when the rounded figures in the message look equal.
  const bool inside =
      inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
  if (!inside) {
    throw std::runtime_error(Format("{0} ({1}) reaches out of {2} ({3})", line.arguments[0], Describe(inner),
                                    line.arguments[1], Describe(outer)));
  }
}

/// Whether a picture or a text puts anything on the screen: a white image without a sprite and an empty text draw
/// nothing.
bool DrawsSomething(const Graphic& graphic) {
  // Takes the colour as shown, so that a graphic faded out completely counts as drawing nothing.
  if (!graphic.IsActiveAndEnabled() || graphic.ShownColor().a <= 0) return false;
  if (const auto* text = dynamic_cast<const Text*>(&graphic)) return !text->GetText().empty();
  if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
    // Without a sprite, a colour other than white is taken as a sign of a plain coloured area that
    // is meant to be seen.
    return image->GetSprite() || image->GetColor() != Color::White();
  }
  return true;
}

/// What of a graphic's rectangle shows through the masks between it and the object that holds it, such as a list's.
Rect ShownPart(Ref<SceneObject> drawn, Ref<SceneObject> holder) {
  Rect shown = drawn->GetComponent<RectTransform>()->ScreenRect();
  // Begins at the graphic itself, whose own mask counts too, and stops before the holder, to whose
  // box ExpectFilled clips the result. Masks can be nested, so the rectangle is cut by one after
  // another.
  for (Ref<SceneObject> above = drawn; above && above != holder; above = above->Parent()) {
    const Ref<Mask> mask = above->GetComponent<Mask>();
    if (!mask || !mask->IsEnabled()) continue;
    const Rect window = above->GetComponent<RectTransform>()->ScreenRect();
    // The overlap runs from the larger of the lower corners to the smaller of the upper ones: 0 to
    // 100 seen through 40 to 160 leaves 40 to 100.
    shown = Rect::FromCorners({std::max(shown.x, window.x), std::max(shown.y, window.y)},
                              {std::min(shown.Max().x, window.Max().x), std::min(shown.Max().y, window.Max().y)});
  }
  return shown;
}

/// The share of an object's height in whose rows something below it draws: a list or a page that ends in an empty
/// band covers less of it. The object's own background and its scroll bars, which stand beside whatever it holds, do
/// not count.
void ExpectFilled(Driver&, const PlayLine& line) {
  const std::string& query = line.arguments[0];
  const Rect box = OnScreen(query);
  const Ref<SceneObject> object = FindObjects(query).front();
  std::vector<std::pair<float, float>> spans;
  for (const Ref<Graphic> graphic : object->GetComponentsInChildren<Graphic>()) {
    if (graphic->Object() == object || !DrawsSomething(*graphic)) continue;
    if (graphic->Object()->GetComponentInParent<ScrollBar>()) continue;
    const Rect drawn = ShownPart(graphic->Object(), object);
    // Leaves out what lies wholly to the left or right of the box. What remains counts by its rows
    // alone, so a narrow icon fills its rows as much as a wide picture does.
    if (drawn.width <= 0 || drawn.Max().x <= box.x || drawn.x >= box.Max().x) continue;
    const float low = std::max(drawn.y, box.y);
    const float high = std::min(drawn.Max().y, box.Max().y);
    if (high > low) spans.emplace_back(low, high);
  }
  // The sweep below needs the spans in order of their lower ends, since it remembers just the
  // highest point reached.
  std::ranges::sort(spans);
  float covered = 0, reached = box.y;
  for (const auto& [low, high] : spans) {
    // Adds the part of a span above what is already covered, so that overlapping graphics count
    // once. In a box from 0 to 100, the spans 0 to 40, 30 to 60 and 80 to 90 add 40, 20 and 10, a
    // share of 0.7. A span within an earlier one would add a negative height, which the 0
    // prevents.
    covered += std::max(0.0f, high - std::max(low, reached));
    reached = std::max(reached, high);
  }
  // A box without height counts as unfilled, which also avoids dividing by zero.
  const float share = box.height > 0 ? covered / box.height : 0;
  // The script gives the share as a fraction, such as 0.9, while the message shows it as a
  // percentage.
  if (share < line.Number(1)) {
    throw std::runtime_error(Format("{0} ({1}) is drawn over {2}% of its height, of which {3} pixels are empty", query,
                                    Describe(box), static_cast<int>(std::lround(share * 100)),
                                    static_cast<int>(std::lround(box.height - covered))));
  }
}

void ExpectAtMost(Driver& driver, const PlayLine& line) {
  if (driver.MeasuredFrames().empty()) throw std::runtime_error("no frame has been measured");
  const Json report = Summarize(driver.MeasuredFrames(), driver.ReferenceTimes());
  // The first argument picks the cost in the report, the second the figure within it. A figure
  // equal to the limit passes.
  const Json* figure = report[line.arguments[0]].Find(line.arguments[1]);
  if (!figure) throw std::runtime_error("the statistics have no such figure");
  if (figure->AsFloat() > line.Number(2)) {
    throw std::runtime_error(Format("the {0} of {1} is {2}", line.arguments[1], line.arguments[0], figure->AsString()));
  }
}

void AwaitQuit(Driver& driver, const PlayLine&) {
  driver.WaitOut(kDefaultWaitSeconds, [] { return FrameLoop::IsQuitRequested() ? "" : "the game has not quit"; });
}

void ExpectOpened(Driver&, const PlayLine& line) {
  const std::string& opened = Platform::Get().LastOpenedUrl();
  // Comparing just the beginning lets a script leave out the end of an address, such as parameters
  // that vary.
  if (!opened.starts_with(line.arguments[0])) throw std::runtime_error("the last address opened is \"" + opened + '"');
}

using Line = const PlayLine&;

// The handlers read the arguments by position, so a pattern changed here has to be matched there.
// The pairs wait-for and expect, wait-gone and expect-gone, wait-text and expect-text share a
// function and differ in the seconds they pass: the expect commands pass 0.
const PlayCommandTable kCommands{
    {"wait SECONDS", [](Driver& driver, Line line) { driver.Wait(line.Number(0)); }},
    {"wait-for OBJECT [SECONDS]",
     [](Driver& driver, Line line) {
       // `wait-for OBJECT 5` passes 5 seconds and `wait-for OBJECT` the default of 30; a second
       // argument that is no number throws.
       AwaitPresence(driver, line.arguments[0], true, line.Number(1, kDefaultWaitSeconds));
     }},
    {"wait-gone OBJECT [SECONDS]",
     [](Driver& driver, Line line) {
       AwaitPresence(driver, line.arguments[0], false, line.Number(1, kDefaultWaitSeconds));
     }},
    {"wait-text OBJECT TEXT...", [](Driver& driver, Line line) { AwaitText(driver, line, kDefaultWaitSeconds); }},
    {"expect OBJECT", [](Driver& driver, Line line) { AwaitPresence(driver, line.arguments[0], true, 0); }},
    {"expect-gone OBJECT", [](Driver& driver, Line line) { AwaitPresence(driver, line.arguments[0], false, 0); }},
    {"expect-text OBJECT TEXT...", [](Driver& driver, Line line) { AwaitText(driver, line, 0); }},
    {"expect-shown OBJECT", [](Driver& driver, Line line) { AwaitDrawn(driver, line.arguments[0], true, 0); }},
    {"expect-hidden OBJECT", [](Driver& driver, Line line) { AwaitDrawn(driver, line.arguments[0], false, 0); }},
    {"wait-quit", AwaitQuit},
    {"expect-opened ADDRESS", ExpectOpened},
    {"expect-blocked OBJECT", ExpectBlocked},
    {"expect-reachable OBJECT", ExpectReachable},
    {"expect-texts-fit", ExpectTextsFit},
    {"expect-one-language", ExpectOneLanguage},
    {"expect-apart OBJECT OTHER", ExpectApart},
    {"expect-inside OBJECT OTHER", ExpectInside},
    {"expect-near OBJECT OTHER", ExpectNear},
    {"expect-in-front OBJECT OTHER", ExpectInFront},
    {"expect-filled OBJECT SHARE", ExpectFilled},
    {"expect-at-most COST FIGURE LIMIT", ExpectAtMost},
    {"forbid-text TEXT...",
     [](Driver& driver, Line line) { driver.ForbidText(Strings::Replace(line.Rest(0), "\\n", "\n"), line.place); },
     false},
    {"expect-error TEXT...", [](Driver& driver, Line line) { driver.Errors().Announce(line.Rest(0), line.place); },
     false},
};

}  // namespace
