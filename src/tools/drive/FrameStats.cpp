#include "tools/drive/FrameStats.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/desktop/GlDevice.h"
#include "engine/platform/Memory.h"
#include "engine/render/Quality.h"

namespace {

constexpr std::pair<const char*, float FrameCost::*> kCosts[] = {{"update_ms", &FrameCost::updateMs},
                                                                 {"render_ms", &FrameCost::renderMs},
                                                                 {"render_cpu_ms", &FrameCost::renderCpuMs},
                                                                 {"draw_calls", &FrameCost::drawCalls},
                                                                 {"program_changes", &FrameCost::programChanges},
                                                                 {"uniform_uploads", &FrameCost::uniformUploads},
                                                                 {"upload_bytes", &FrameCost::uploadBytes},
                                                                 {"mesh_vertices", &FrameCost::meshVertices},
                                                                 {"mesh_triangles", &FrameCost::meshTriangles},
                                                                 {"allocations", &FrameCost::allocations},
                                                                 {"page_faults", &FrameCost::pageFaults}};
/// Frames that the slowest frame is sought after: the first second is a battle's or a scene's settling in.
constexpr size_t kSettlingFrames = 60;
constexpr std::pair<const char*, size_t> kPercentiles[] = {{"median", 50}, {"p99", 99}, {"worst", 100}};

long PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

/// What the heap holds now. Unlike the peak it does not depend on how the allocator happened to place things, nor on
/// when it gave freed memory back.
long HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return long((heap.uordblks + heap.hblkhd) >> 20);
}

/// What the process holds in memory as the run ends, once what it freed has been given back. The peak is the most it
/// ever held, at whatever moment; this is what it keeps.
long ResidentMegabytes() {
  Memory::ReturnFreed();
  long size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return (resident * sysconf(_SC_PAGESIZE)) >> 20;
}

float Percentile(const std::vector<float>& sorted, size_t percent) {
  return sorted.empty() ? 0.0f : sorted[(sorted.size() * percent + 99) / 100 - 1];
}

void SetSpread(Json& report, const char* name, std::vector<float> values) {
  std::ranges::sort(values);
  Json& spread = report.Set(name, Json::Object());
  for (const auto& [label, percent] : kPercentiles) spread.Set(label, Percentile(values, percent));
}

float ProcessorMs(const FrameCost& frame) { return frame.updateMs + frame.renderCpuMs; }

/// What one frame did, by its index among the measured frames, to find out why it cost what it did.
Json DescribeFrame(const std::vector<FrameCost>& frames, size_t index) {
  const FrameCost& frame = frames[index];
  Json described;
  described.Set("frame", index);
  described.Set("processor_ms", ProcessorMs(frame));
  for (const auto& [name, cost] : kCosts) described.Set(name, frame.*cost);
  described.Set("programs_made", frame.programsMade);
  described.Set("textures_made", frame.texturesMade);
  return described;
}

void SetOutliers(Json& report, const std::vector<FrameCost>& frames) {
  if (frames.size() <= kSettlingFrames) return;
  std::vector<float> processorMs;
  for (const FrameCost& frame : frames) processorMs.push_back(ProcessorMs(frame));
  const auto settled = frames.begin() + kSettlingFrames;
  const size_t slowest =
      size_t(std::ranges::max_element(processorMs.begin() + kSettlingFrames, processorMs.end()) - processorMs.begin());
  const size_t mostAllocating =
      size_t(std::ranges::max_element(settled, frames.end(), {}, &FrameCost::allocations) - frames.begin());
  std::ranges::sort(processorMs);
  const float median = Percentile(processorMs, 50);
  Json& slowestFrame = report.Set("slowest_frame", DescribeFrame(frames, slowest));
  slowestFrame.Set("median_processor_ms", median);
  slowestFrame.Set("times_median", median > 0 ? ProcessorMs(frames[slowest]) / median : 0.0f);
  report.Set("most_allocating_frame", DescribeFrame(frames, mostAllocating));
}

}  // namespace

Json Summarize(const std::vector<FrameCost>& frames, const std::vector<float>& referenceMs) {
  Json report;
  report.Set("frames", frames.size());
  // What is held now is read first: the pages touched since the peak was read could otherwise put it above the peak.
  const long resident = ResidentMegabytes();
  report.Set("peak_memory_mb", std::max(PeakMemoryMegabytes(), resident));
  report.Set("heap_mb", HeapMegabytes());
  report.Set("resident_mb", resident);
  const DeviceObjects& device = GlDevice::Objects();
  Json& objects = report.Set("device_objects", Json::Object());
  objects.Set("textures", device.textures);
  objects.Set("geometries", device.geometries);
  objects.Set("programs", device.programs);
  objects.Set("texture_mb", float(device.textureBytes) / (1 << 20));
  for (const auto& [name, cost] : kCosts) {
    std::vector<float> values;
    for (const FrameCost& frame : frames) values.push_back(frame.*cost);
    SetSpread(report, name, std::move(values));
  }
  SetOutliers(report, frames);
  if (referenceMs.empty()) return report;
  SetSpread(report, "reference_ms", referenceMs);
  report.Set("render_ratio", report["render_ms"]["median"].AsFloat() / report["reference_ms"]["median"].AsFloat());
  return report;
}

Json MemoryNow() {
  Json memory;
  memory.Set("heap_mb", HeapMegabytes());
  memory.Set("peak_memory_mb", PeakMemoryMegabytes());
  return memory;
}

void AddFramesShown(Json& report, const std::vector<FrameCost>& frames, int targetFrameRate, int quality) {
  std::vector<float> gaps;
  for (const FrameCost& frame : frames) {
    if (frame.presentMs > 0) gaps.push_back(frame.presentMs);
  }
  float total = 0;
  for (const float gap : gaps) total += gap;
  SetSpread(report, "present_ms", gaps);
  report.Set("shown_fps", total > 0 ? 1000 * float(gaps.size()) / total : 0.0f);
  report.Set("target_fps", targetFrameRate);
  report.Set("quality", std::string(Quality::kNames.at(std::clamp(quality, Quality::kLow, Quality::kHigh))));
}
