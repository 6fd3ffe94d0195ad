#pragma once

#include <span>

class Texture;

/// Draws every kind of batch that the canvases make once, away from the screen, while a scene loads: a software
/// renderer prepares its shaders for each kind when it first sees one, which takes longer than a frame. It tells the
/// kinds apart by the program, the blending, and which kind of texture stands in which slot.
namespace CanvasWarmUp {

/// Also paints `pictures` and hands them to the device, such as portraits that are first shown in the middle of a
/// battle. Does nothing without a graphics device.
void Run(std::span<Texture* const> pictures = {});

}  // namespace CanvasWarmUp
