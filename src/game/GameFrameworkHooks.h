#pragma once

/// Gives the framework the game's answers. Every program that runs the game does so once, before its first scene.
void InstallGameFrameworkHooks();
