#pragma once

/// Draws a small picture of the world once for each program and blending that a surface, a figure's ink and shadow,
/// and an unlit copy may be drawn with, away from the screen, while a scene loads: a software renderer prepares a
/// shader for each when it first sees one, which takes longer than a frame. Does nothing without a graphics device.
namespace WorldWarmUp {

void Run();

}  // namespace WorldWarmUp
