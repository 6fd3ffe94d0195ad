#pragma once

/// Draws a small picture of the world once for each program and blending that a surface, a figure's ink and shadow,
/// an unlit copy and the sky may be drawn with, graded as they are written and not, away from the screen, while a
/// scene loads: a software renderer prepares a
/// shader for each when it first sees one, which takes longer than a frame. Does nothing without a graphics device.
namespace WorldWarmUp {

void Run();

}  // namespace WorldWarmUp
