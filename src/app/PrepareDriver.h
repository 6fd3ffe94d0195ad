#pragma once

#include <filesystem>

/// What the game's program does when started to prepare the driver (`DriverPreparation`): in a context without a
/// window, it draws every kind of surface that a level may draw, and the post pass for the shapes of frame that a
/// battle has, over the passes, each of which becomes the next, then notes in the save folder that this version has
/// done so.
void PrepareDriver(const std::filesystem::path& saveFolder, int pass);
