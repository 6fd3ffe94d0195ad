#include <sys/mman.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/desktop/GlDevice.h"
#include "engine/scene/FrameLoop.h"

// The software renderer makes each program with a shader compiler whose code, some 50 MB of it by the time a screen's
// programs are made, runs again only when another program is made: the idle lobby reads 4 KB of it. Its pages are the
// library file's own, clean, so once the programs have stayed as they are for a while they are given back, and come
// back from the file if the compiler runs again, at a few milliseconds' cost to a program that takes hundreds.

namespace {

/// How long the programs stay as they are before the compiler's code goes.
constexpr int kQuietFrames = 120;
/// The library that holds the compiler, as its path in the process's map of its memory names it.
constexpr std::string_view kCompilerLibrary = "libLLVM";

void LetGoOfCompilerCode() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    // "START-END PERMISSIONS OFFSET DEVICE INODE PATH". Only code that is never written goes: a writable or relocated
    // part of the library holds what no file could give back.
    if (line.find(" r-xp ") == std::string::npos || line.find(kCompilerLibrary) == std::string::npos) continue;
    unsigned long start = 0, end = 0;
    if (std::sscanf(line.c_str(), "%lx-%lx", &start, &end) != 2 || end <= start) continue;
    madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
  }
}

struct Watch {
  int programs = -1, quietFrames = 0;
  bool given = false;
} watch;

const FrameSystem kGiveBackCompilerCode(FramePhase::End, [] {
  const int programs = GlDevice::Objects().programs;
  if (programs != watch.programs) {
    watch = {programs, 0, false};
    return;
  }
  if (watch.given || ++watch.quietFrames < kQuietFrames) return;
  watch.given = true;
  LetGoOfCompilerCode();
});

}  // namespace
