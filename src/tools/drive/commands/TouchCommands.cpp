// The commands that act as the player.

#include <iostream>
#include <ranges>

#include "base/Format.h"
#include "base/Math.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/world/control/GameController.h"
#include "battle/world/control/GameControllerSets.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/events/PointerEvents.h"
#include "framework/core/GameHooks.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/popup/UIPopup.h"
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

/// A click needs the finger to leave the control that it pressed. Something that comes over the control meanwhile, such
/// as the busy indicator of a call that the game sends at that moment, would swallow it: a player's finger stays until
/// the control is uncovered again.
void Tap(Driver& driver, const PlayLine& line) {
  const Ref<SceneObject> target = Aim(driver, line.arguments[0]);
  const Vector2 point = UiProbe::Center(target);
  const Ref<SceneObject> control = PointerEvents::FindHandler(PointerEvents::HitTest(point), PointerHandler::kPress);
  const auto uncovered = [&]() -> std::string {
    if (!control || !control->IsActiveInHierarchy()) return "";
    const Ref<SceneObject> hit = PointerEvents::HitTest(point);
    if (hit && PointerEvents::FindHandler(hit, PointerHandler::kPress) == control) return "";
    return line.arguments[0] + " was covered by " + (hit ? hit->Path() : "nothing") + " while the finger was down";
  };
  Gestures::Press(driver, point, line.Number(1, 0), [&] { driver.WaitOut(kAimSeconds, uncovered); });
}

/// Taps for as long as the object is there, as a player taps through a sequence of unknown length.
void TapWhile(Driver& driver, const PlayLine& line) {
  constexpr int kMostTaps = 50;
  const std::string& query = line.arguments[0];
  for (int taps = 0; taps < kMostTaps; ++taps) {
    bool gone = false;
    driver.WaitOut(kAimSeconds, [&]() -> std::string {
      const std::vector<Ref<SceneObject>> objects = FindObjects(query);
      gone = objects.empty();
      if (gone || std::ranges::any_of(objects, [](const auto& o) { return UiProbe::Obstacle(o).empty(); })) return "";
      return query + " " + UiProbe::Obstacle(objects.front());
    });
    if (gone) return;
    Tap(driver, line);
  }
  throw std::runtime_error(Format("{0} was still there after {1} taps", query, kMostTaps));
}

void Press(Driver& driver, const PlayLine& line) {
  Gestures::PutDown(driver, UiProbe::Center(Aim(driver, line.arguments[0])));
}

void Release(Driver& driver, const PlayLine&) { Gestures::Lift(driver); }

void TapAt(Driver& driver, const PlayLine& line) {
  Gestures::Press(driver, Screen::Size() * Vector2{line.Number(0), line.Number(1)});
}

void Drag(Driver& driver, const PlayLine& line) {
  const Ref<SceneObject> target = Aim(driver, line.arguments[0]);
  const Vector2 from = UiProbe::Center(target);
  const Vector2 offset = Vector2{line.Number(1), line.Number(2)} * UiProbe::PixelsPerUnit(target);
  Gestures::Drag(driver, from, from + offset, line.Number(3, kDefaultDragSeconds));
}

/// A click whose hand slips, in pixels of the window: what a real mouse sends, where `tap` sends no movement at all.
void Click(Driver& driver, const PlayLine& line) {
  const Vector2 from = UiProbe::Center(Aim(driver, line.arguments[0]));
  Gestures::Click(driver, from, from + Vector2{line.Number(1, 0), line.Number(2, 0)});
}

/// A double click, as a player gives one to a control that wants a single press: the second click comes down where
/// the first came up, on whatever the first one brought up there.
void DoubleClick(Driver& driver, const PlayLine& line) {
  const Vector2 from = UiProbe::Center(Aim(driver, line.arguments[0]));
  Gestures::DoubleClick(driver, from, from + Vector2{line.Number(1, 0), line.Number(2, 0)});
}

/// A quick double tap, as a player gives one to a control that wants a single press: the second tap lands on whatever
/// the first one brought up there.
void DoubleTap(Driver& driver, const PlayLine& line) {
  Gestures::DoubleTap(driver, UiProbe::Center(Aim(driver, line.arguments[0])), line.Number(1, 0.1f));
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

/// Why the popup stack would let a back key pass unheard now; empty when it would take it.
std::string BackKeyObstacle() {
  if (!Qv::QvUIManager::EnableHardwareButton)
    return "the game takes no back key: it waits for the server, runs a lesson or waits for a key";
  if (Qv::GameHooks::Get().IsTutorialRunning()) return "the game takes no back key while a lesson runs";
  if (!Qv::QvUIManager::AllUIShowState()) return "the game takes no back key while its popups are hidden";
  // The key goes to the top popup that it may close, which closes only once it is open.
  for (const Ref<Qv::UIPopup> popup : Qv::QvUIManager::OpenedPopupList() | std::views::reverse) {
    if (!popup->CloseByHardwareButton()) continue;
    if (popup->PopupState() == Qv::UIPopup::ePopupState::eOpening) return popup->Object()->Path() + " is still opening";
    if (popup->PopupState() == Qv::UIPopup::ePopupState::eClosing) return popup->Object()->Path() + " is still closing";
    break;
  }
  return "";
}

/// A player's key press while the game shuts the back key out would be lost, so the press waits until the game takes
/// it.
void Back(Driver& driver, const PlayLine&) {
  driver.WaitOut(kAimSeconds, BackKeyObstacle);
  Gestures::PressKey(driver, KeyCode::Escape);
}

/// With nothing open, a back press asks whether to quit (or pauses a battle, as its button does), and a random finger
/// agrees within a few hundred moves; the monkey leaves that press out, so that a long run goes on through the game.
bool BackOffersToQuit() { return Qv::QvUIManager::OpenedPopupCount() == 0; }

/// Mostly taps on real controls, since a blind finger would seldom get past the first screen.
void MonkeyMove(Driver& driver, const std::vector<Ref<SceneObject>>& controls) {
  constexpr float kBackShare = 0.08f, kDragShare = 0.12f, kBlindShare = 0.1f, kLongestPause = 0.3f;
  RandomGenerator& dice = driver.Dice();
  const auto anywhere = [&] { return Screen::Size() * Vector2{dice.Value(), dice.Value()}; };

  const float roll = dice.Value();
  if (roll < kBackShare && !BackOffersToQuit()) {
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

/// The scene, the controls in reach and the metre on which the steered character stands: while none changes, the
/// monkey has got nowhere. A lesson that asks for a walk to a mark has nothing else to show for the finger's drags.
std::string Whereabouts(const std::vector<Ref<SceneObject>>& controls) {
  const Ref<Scene> scene = Scene::Active();
  std::string place = scene ? scene->Name() : "no scene";
  for (const Ref<SceneObject> control : controls) place += ", " + control->Path();
  if (const Ref<GameActor_PC> steered = GameController::Sets().ControlTarget()) {
    const Vector3 at = steered->Position();
    place += Format(", a character at {0} {1}", Math::ToInt(Math::Round(at.x)), Math::ToInt(Math::Round(at.z)));
  }
  return place;
}

/// The moves made; fewer than asked for when the game has quit, as its window would close. Fails where every move
/// leads back to the same place.
int MakeMoves(Driver& driver, const PlayLine& line, int movesMade) {
  // A battle under the monkey's thumbs changes its controls every few seconds; a screen that is left unchanged
  // by this many taps, drags and back presses is one that the player cannot leave.
  constexpr int kMovesToGiveUp = 1000;
  const int moves = Math::ToInt(line.Number(0));
  std::string lastPlace;
  int movesInPlace = 0;
  for (int move = movesMade; move < moves; ++move) {
    if (FrameLoop::IsQuitRequested()) {
      // Started again, it would quit again and again.
      if (move == movesMade) throw std::runtime_error("the game quit before the monkey's first move");
      std::cout << line.place << ": the game quit after " << move << " of " << moves << " moves, in " << Whereabouts({})
                << ", and starts again\n";
      return move;
    }
    const std::vector<Ref<SceneObject>> controls = UiProbe::ReachableControls();
    std::string place = Whereabouts(controls);
    movesInPlace = place == lastPlace ? movesInPlace + 1 : 0;
    if (movesInPlace == kMovesToGiveUp) {
      throw std::runtime_error(Format("a dead end: {0} moves changed nothing in {1}", kMovesToGiveUp, place));
    }
    lastPlace = std::move(place);
    MonkeyMove(driver, controls);
  }
  return moves;
}

/// A random finger meets every failure that the stand-ins can play and the game reports as an error on purpose, so
/// errors are listed for a person to judge; a caught exception fails the run as everywhere. A finger that closes the
/// game (declining the download, say) opens it again, as a player would, so that a run makes all the moves it names.
void Monkey(Driver& driver, const PlayLine& line) {
  const int movesMade = driver.TakeMonkeyMovesMade();
  driver.Errors().TolerateErrors(true);
  const auto listErrors = [&] {
    driver.Errors().TolerateErrors(false);
    for (const std::string& error : driver.Errors().TakeToleratedErrors())
      std::cout << line.place << ": the game logged an error: " << error << "\n";
  };
  int movesNow = 0;
  try {
    movesNow = MakeMoves(driver, line, movesMade);
  } catch (...) {
    listErrors();
    throw;
  }
  listErrors();
  if (movesNow < Math::ToInt(line.Number(0))) driver.RestartMonkey(movesNow);
}

const PlayCommandTable kCommands{
    {"tap OBJECT [SECONDS]", Tap},
    {"tap-at X Y", TapAt},
    {"drag OBJECT DX DY [SECONDS]", Drag},
    {"click OBJECT [DX] [DY]", Click},
    {"double-click OBJECT [DX] [DY]", DoubleClick},
    {"double-tap OBJECT [SECONDS]", DoubleTap},
    {"tap-while OBJECT", TapWhile},
    {"type TEXT...", Type},
    {"key NAME [SECONDS]", Key},
    {"back", Back},
    {"press OBJECT", Press},
    {"release", Release},
    {"monkey MOVES", Monkey},
};

}  // namespace
