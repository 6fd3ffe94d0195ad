// The commands that set the stage and record what happens on it.

#include <algorithm>
#include <iostream>

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ObjectQuery.h"
#include "tools/drive/PlayCommand.h"
#include "tools/drive/UiProbe.h"

namespace {

using Line = const PlayLine&;

// Before the start it is enough to store the choice in the launch options. In a running game the
// locale table is switched too, and a step is run before the next command.
void Language(Driver& driver, Line line) {
  const std::string& code = line.arguments[0];
  if (code != "ko" && code != "en") throw std::runtime_error("the languages are ko and en");
  LaunchOptions::Get().language = code;
  if (!driver.HasStarted()) return;
  Qv::QvLocaleTable::ChangeLanguage(code == "ko" ? SystemLanguage::Korean : SystemLanguage::English, true);
  driver.Step();
}

void StartClock(Driver& driver, Line line) {
  // Refused once the game runs; the text is also parsed before anything is stored, so a bad date
  // leaves both the clock and the launch options as they were.
  if (driver.HasStarted()) throw std::runtime_error("the clock is set before the game starts");
  const std::optional<DateTime> start = DateTime::Parse(line.arguments[0]);
  if (!start) throw std::runtime_error("not a date and time: " + line.arguments[0]);
  Clock::Set(*start);
  LaunchOptions::Get().clock = line.arguments[0];
}

// Plays an absence: the clock jumps by the whole time between pausing and resuming, with no step
// in between. With 90 seconds, the one step at the end meets a clock that is already 90 seconds
// on.
void Background(Driver& driver, Line line) {
  FrameLoop::SetPaused(true);
  Clock::Advance(TimeSpan::FromSeconds(line.Number(0)));
  FrameLoop::SetPaused(false);
  driver.Step();
}

/// A control that a finger can reach now is marked with a star.
void PrintTree(Ref<SceneObject> object, size_t depth, const std::vector<Ref<SceneObject>>& controls) {
  // An inactive object hides everything below it, so its children are not visited.
  if (!object->IsActiveInHierarchy()) return;
  std::cout << std::string(depth * 2, ' ') << object->Name();
  if (std::ranges::count(controls, object) > 0) std::cout << " *";
  if (const std::optional<std::string> text = UiProbe::OwnText(object)) std::cout << " \"" << *text << '"';
  std::cout << '\n';
  for (const Ref<SceneObject> child : object->Children()) PrintTree(child, depth + 1, controls);
}

void Dump(Driver&, Line line) {
  // Gathered once for the whole dump, so that every star refers to the same moment.
  const std::vector<Ref<SceneObject>> controls = UiProbe::ReachableControls();
  for (const Ref<SceneObject> root : line.arguments.empty() ? Scene::AllRoots() : FindObjects(line.arguments[0])) {
    PrintTree(root, 0, controls);
  }
  // Whole at once, for a reader that watches the output while the game runs on.
  std::cout << std::flush;
}

/// The pixels that the canvases had the driver shade in the next frame, in all and for each part that drew, the
/// costliest first.
void InterfacePixels(Driver& driver, Line line) {
  // One entry for each report of a part that added indices to its draw list.
  struct Part {
    double pixels;
    size_t triangles;
    std::string name;
  };
  std::vector<Part> parts;
  // The callback holds references to this function's locals, so it must be taken away before they
  // go, whether the step succeeds or throws.
  Canvas::partDrawn = [&](const UIComponent& part, const DrawList& list, size_t firstIndex) {
    const size_t endIndex = list.Indices().size();
    // A part that added nothing gets no row and is not counted in the total line.
    if (endIndex == firstIndex) return;
    // Three indices make a triangle: a part that took the list from 12 to 42 indices drew 10.
    parts.push_back({list.CoveredPixels(firstIndex, endIndex), (endIndex - firstIndex) / 3,
                     Format("{0} {1}", part.Type().Name(), part.Object()->Path())});
  };
  try {
    driver.StepDrawn();
  } catch (...) {
    Canvas::partDrawn = nullptr;
    throw;
  }
  Canvas::partDrawn = nullptr;
  // Parts with equal pixels stay in the order in which they were reported.
  std::ranges::stable_sort(parts, std::greater{}, &Part::pixels);
  double total = 0;
  for (const Part& part : parts) total += part.pixels;
  // The second column counts parts in this first line, but triangles in the lines below. The total
  // is rounded only after adding, so it can differ from the sum of the rows: three parts of 0.4
  // show as 0 each and 1 in all.
  std::string report = Format("{0}\t{1}\tall\n", std::lround(total), parts.size());
  for (const auto& [pixels, triangles, name] : parts)
    report += Format("{0}\t{1}\t{2}\n", std::lround(pixels), triangles, name);
  Files::WriteText(line.arguments[0], report, Files::Durability::SurvivesKill);
}

const PlayCommandTable kCommands{
    {"scene NAME", [](Driver& driver, Line line) { driver.StartFrom(line.arguments[0]); }, false},
    {"lang ko|en", Language, false},
    {"clock DATETIME", StartClock, false},
    {"window WIDTH HEIGHT",
     [](Driver& driver, Line line) { driver.SetDisplaySize(Math::ToInt(line.Number(0)), Math::ToInt(line.Number(1))); },
     false},
    {"notch TOP BOTTOM", [](Driver&, Line line) { Screen::SetSafeInsets(line.Number(0), line.Number(1)); }, false},
    {"background SECONDS", Background},
    {"shot FILE", [](Driver& driver, Line line) { driver.SaveScreenshot(line.arguments[0]); }},
    {"interface-pixels FILE", InterfacePixels},
    {"measure", [](Driver& driver, Line) { driver.StartMeasuring(); }},
    {"dump [OBJECT]", Dump},
    {"restart", [](Driver& driver, Line) { driver.Restart(); }},
};

}  // namespace
