#pragma once

/// Mounts the packed content and loads the texts and every design table. It needs no scene.
void LoadGameData();
