#pragma once

class Window;

/// Steps the game in real time and shows it, until the window is closed or the game quits.
void RunInWindow(Window& window);
