#pragma once

#include <span>

class Texture;

/// Draws every kind of batch that the canvases make once, away from the screen, while a scene loads: a software
/// renderer prepares its shaders for each kind when it first sees one, which takes longer than a frame. It tells the
/// kinds apart by the program, the blending, and which kind of texture stands in which slot. Does nothing without a
/// graphics device.
namespace CanvasWarmUp {

/// Draws up to `count` of the kinds that the device in use has not drawn yet, and answers whether it has drawn them
/// all: each may take longer than a frame in a software renderer whose shader cache is empty, so they can be spread
/// over frames, and drawn ahead, such as while the title waits for the player, since the canvases' programs stay.
bool RunSome(int count);
/// Paints `pictures` and hands them to the device, such as portraits that are first shown in the middle of a battle.
void Hand(std::span<Texture* const> pictures);
/// A new device has drawn none of the kinds.
void Forget();

}  // namespace CanvasWarmUp
