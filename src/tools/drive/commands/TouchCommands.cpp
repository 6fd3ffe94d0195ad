// The commands that act as the player.

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Gestures.h"
#include "tools/drive/ObjectQuery.h"
#include "tools/drive/PlayCommand.h"
#include "tools/drive/UiProbe.h"

namespace {

/// Long enough for a popup to open or a fade to lift.
constexpr float kAimSeconds = 5;
constexpr float kDefaultDragSeconds = 0.5f;

/// Waits until one of the query's objects can be touched and has stopped moving.
Ref<SceneObject> Aim(Driver& driver, const std::string& query) {
  Ref<SceneObject> target;
  std::optional<Vector2> aim;
  driver.WaitOut(kAimSeconds, [&]() -> std::string {
    const std::optional<Vector2> lastAim = std::exchange(aim, std::nullopt);
    std::string obstacle = "is not there";
    for (const Ref<SceneObject> object : FindObjects(query)) {
      obstacle = UiProbe::Obstacle(object);
      if (!obstacle.empty()) continue;
      target = object;
      aim = UiProbe::Center(object);
      return lastAim && Vector2::Distance(*aim, *lastAim) < 1 ? "" : query + " does not hold still";
    }
    return query + " " + obstacle;
  });
  return target;
}

void Tap(Driver& driver, const PlayLine& line) {
  Gestures::Press(driver, UiProbe::Center(Aim(driver, line.arguments[0])), line.Number(1, 0));
}

void TapAt(Driver& driver, const PlayLine& line) {
  Gestures::Press(driver, Screen::Size() * Vector2{line.Number(0), line.Number(1)});
}

void Drag(Driver& driver, const PlayLine& line) {
  const Ref<SceneObject> target = Aim(driver, line.arguments[0]);
  const Vector2 from = UiProbe::Center(target);
  const Vector2 offset = Vector2{line.Number(1), line.Number(2)} * UiProbe::PixelsPerUnit(target);
  Gestures::Drag(driver, from, from + offset, line.Number(3, kDefaultDragSeconds));
}

void Type(Driver& driver, const PlayLine& line) {
  driver.WaitOut(1, [] { return Input::IsEnteringText() ? "" : "no input field has the focus"; });
  Input::Feed::Text(line.Rest(0));
  driver.Step();
}

void Key(Driver& driver, const PlayLine& line) {
  const std::optional<KeyCode> key = Enums::Parse<KeyCode>(line.arguments[0], true);
  if (!key) throw std::runtime_error("there is no key \"" + line.arguments[0] + "\"");
  Gestures::PressKey(driver, *key, line.Number(1, 0));
}

void Back(Driver& driver, const PlayLine&) { Gestures::PressKey(driver, KeyCode::Escape); }

/// Mostly taps on real controls, since a blind finger would seldom get past the first screen.
void MonkeyMove(Driver& driver) {
  constexpr float kBackShare = 0.08f, kDragShare = 0.12f, kBlindShare = 0.1f, kLongestPause = 0.3f;
  RandomGenerator& dice = driver.Dice();
  const auto anywhere = [&] { return Screen::Size() * Vector2{dice.Value(), dice.Value()}; };
  const std::vector<Ref<SceneObject>> controls = UiProbe::ReachableControls();

  const float roll = dice.Value();
  if (roll < kBackShare) {
    Gestures::PressKey(driver, KeyCode::Escape);
  } else if (roll < kBackShare + kDragShare) {
    const Vector2 from = anywhere(), to = anywhere();
    Gestures::Drag(driver, from, to, dice.Range(0.0f, kDefaultDragSeconds));
  } else if (roll < kBackShare + kDragShare + kBlindShare || controls.empty()) {
    Gestures::Press(driver, anywhere());
  } else {
    Gestures::Press(driver, UiProbe::Center(controls[dice.Range(0, int(controls.size()))]));
  }
  driver.Wait(dice.Range(0.0f, kLongestPause));
}

void Monkey(Driver& driver, const PlayLine& line) {
  for (int moves = Math::ToInt(line.Number(0)); moves > 0; --moves) MonkeyMove(driver);
}

const PlayCommandTable kCommands{
    {"tap OBJECT [SECONDS]", Tap}, {"tap-at X Y", TapAt},       {"drag OBJECT DX DY [SECONDS]", Drag},
    {"type TEXT...", Type},        {"key NAME [SECONDS]", Key}, {"back", Back},
    {"monkey MOVES", Monkey},
};

}  // namespace
