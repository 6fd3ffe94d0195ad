#pragma once

#include <functional>
#include <vector>

class RenderQueue;

/// Draws a small picture of the world once for each program and blending that the surfaces of the level being loaded,
/// their ink and shadows, the unlit copies and the sky may be drawn with, graded as they are written and not, away from
/// the screen: a software renderer prepares a shader for each when it first sees one, which takes longer than a frame.
/// What the level cannot draw is not made, as every program costs the driver about a megabyte. Does nothing without a
/// graphics device.
namespace WorldWarmUp {

/// Once the level, its squad and its pools are made: its scenes, their pools, the templates noted as they were drawn
/// to prepare and the shared materials that something holds tell what it may draw.
void Run();
/// The same, cut into steps that may each take longer than a frame in a software renderer, so that a loading screen
/// or a drama in front can go on between them. The surfaces are chosen as the steps are made.
std::vector<std::function<void()>> Steps();
/// Of the kinds of surface that a level may draw without a texture: those that nearly every level draws, whole
/// surfaces solid or blended with the stream's pictures and the sky, or the others, which add light or dissolve.
enum class Share { kMostLevels, kFewLevels };
/// Every kind of surface of the share that a level may draw without a texture, as nearly everything is drawn: for a
/// driver that keeps what it prepared on disk, before any level is known. Without `seeThroughShaded`, the blended
/// surfaces in lit or toon light are left out.
std::vector<std::function<void()>> StepsForAnyLevel(Share share, bool seeThroughShaded = true);
/// Notes the surfaces of a picture drawn to prepare, such as a template's as it is loaded, for the next warm-up.
void Note(const RenderQueue& queue);

/// The programs made from now on, for the level's warm-ups and whatever it draws, are the level's.
void BeginLevel();
/// Lets go of the level's programs once its scenes have gone, since the next level makes what it draws.
void EndLevel();

}  // namespace WorldWarmUp
