#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"

/// What a player would see of the interface, and could touch.
namespace UiProbe {

/// The words of the object's own text, without tags; none when it has no text.
std::optional<std::string> OwnText(Ref<SceneObject> object);
/// The words of every text shown on the object or below it.
std::vector<std::string> ShownTexts(Ref<SceneObject> object);
/// The texts that are too large for their rectangles even after shrinking.
std::vector<Ref<SceneObject>> OverflowingTexts();
/// Each text that shows words of the other language than the one shown, with those words: a text that the other
/// language has and this one writes differently, or a sentence of it around its numbers and names. A name that is no
/// text of the game, a number and a word that both languages share count for neither.
std::vector<std::pair<Ref<SceneObject>, std::string>> TextsInOtherLanguage();

/// Where a finger would aim, in screen pixels.
Vector2 Center(Ref<SceneObject> object);
/// Screen pixels to one unit of the layout.
float PixelsPerUnit(Ref<SceneObject> object);
/// Why a finger at the object's centre would not work it; empty when it would.
std::string Obstacle(Ref<SceneObject> object);
/// Every control that a finger can reach now.
std::vector<Ref<SceneObject>> ReachableControls();

}  // namespace UiProbe
