#include "app/PrepareDriver.h"

#include <functional>
#include <utility>

#include "engine/desktop/GlDevice.h"
#include "engine/desktop/Window.h"
#include "engine/render/PostEffects.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/WorldWarmUp.h"
#include "startup/DriverPreparation.h"

namespace {

/// The post pass prepares its programs for the shape of the frames, which the driver tells by whether each side is a
/// power of two: a phone-shaped window's, and the same with the picture narrowed to 512 pixels, as the lowest quality
/// of the options draws a battle.
constexpr std::pair<int, int> kFrameShapes[] = {{540, 960}, {512, 910}};

void PreparePostPass(GlDevice& device, std::pair<int, int> shape) {
  const auto [width, height] = shape;
  device.BeginFrame(width, height);
  RenderQueue queue;
  queue.Begin({Lens{}, Vector3::Zero(), Quaternion::Identity(), {float(width), float(height)}});
  queue.post = PostSettings{};
  queue.Finish();
  RenderQueue::drawNow(queue, nullptr);
  device.EndFrame();
}

}  // namespace

void PrepareDriver(const std::filesystem::path& saveFolder, int pass) {
  {
    Window window("Nightwarden", Window::Kind::Offscreen);
    const auto draw = [](WorldWarmUp::Share share, bool seeThroughShaded = true) {
      for (const std::function<void()>& step : WorldWarmUp::StepsForAnyLevel(share, seeThroughShaded)) step();
    };
    // In the order in which a first battle needs them, as the game may end this before it is done: the post pass for
    // the loading screen's frames, what nearly every level draws, and the post pass for a battle's narrowed ones. The
    // blended surfaces in lit or toon light, such as a figure that fades, are among those that a later process keys
    // anew, so the first pass leaves them to the second, which then comes to them sooner.
    if (pass < DriverPreparation::kPasses) {
      PreparePostPass(window.Device(), kFrameShapes[0]);
      draw(WorldWarmUp::Share::kMostLevels, pass > 1);
      PreparePostPass(window.Device(), kFrameShapes[1]);
    }
    if (pass > 1) {
      DriverPreparation::GiveWay();
      draw(WorldWarmUp::Share::kFewLevels);
    }
  }
  // The driver has written what it compiled to disk as its context went.
  DriverPreparation::EndPass(std::filesystem::read_symlink("/proc/self/exe"), saveFolder, pass);
}
