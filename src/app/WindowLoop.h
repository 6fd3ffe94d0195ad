#pragma once

class FrameRateReport;
class Window;

/// Steps the game in real time and shows it, until the window is closed or the game quits. With a report, tells it of
/// each frame shown.
void RunInWindow(Window& window, FrameRateReport* report = nullptr);
