#pragma once

#include <vector>

#include "base/Json.h"

/// What one frame cost.
struct FrameCost {
  float updateMs = 0, renderMs = 0;
  /// The main thread's processor time while drawing: the rest of `renderMs` it spent waiting for the driver's threads.
  float renderCpuMs = 0;
  /// What was sent to the graphics driver.
  float drawCalls = 0, programChanges = 0, uniformUploads = 0, uploadBytes = 0;
  /// The vertices and triangles of the world's meshes, which the driver shades and sets up on the main thread.
  float meshVertices = 0, meshTriangles = 0;
  /// Calls of operator new on the main thread.
  float allocations = 0;
  /// The pages of memory that the main thread touched for the first time, or again after they were given back: a
  /// buffer of the game's or of the driver's growing, which costs the thread the system's time to make each page.
  float pageFaults = 0;
  /// In a window, the time since the frame before was shown; 0 for the first.
  float presentMs = 0;
  /// What the graphics device gained in the frame: the programs linked and the textures made, first uses among them.
  int programsMade = 0, texturesMade = 0;
};

/// The report of --stats: the number of frames, the memory at its peak and at the end, what the graphics device holds
/// at the end, and the spread of each cost. Given the times of a reference frame drawn in the same run, also their
/// spread, and the median render time as a multiple of theirs. After the first second of frames, it names the frame
/// that took the most processor time (`update_ms` and `render_cpu_ms` together) as `slowest_frame`, with that time as a
/// multiple of the median frame's and what else the frame did, and the one that allocated the most as
/// `most_allocating_frame`.
Json Summarize(const std::vector<FrameCost>& frames, const std::vector<float>& referenceMs = {});

/// What the heap holds now (`heap_mb`) and the most that the process has held so far (`peak_memory_mb`), for a moment
/// of a run such as a battle's end. It gives nothing back first, so that reading it changes nothing in the run.
Json MemoryNow();

/// In a window, adds what the player saw: the spread of the time from one frame shown to the next (`present_ms`),
/// the frames shown a second over the measured frames (`shown_fps`), and the rate that the game aimed at then
/// (`target_fps`) with the quality option that chose it, `Quality::kNames` of `quality`.
void AddFramesShown(Json& report, const std::vector<FrameCost>& frames, int targetFrameRate, int quality);
