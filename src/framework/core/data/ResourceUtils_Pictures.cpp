/*
 * Takes screenshots and shares skinned meshes between renderers. A screenshot runs as a routine on
 * the framework instance, so the request returns to its caller and the picture arrives later
 * through the callback.
 */
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/core/shell/QvFramework.h"

namespace Qv::ResourceUtils {
namespace {

// The parameters are taken by value because the routine outlives the call that started it.
Routine TakeScreenShot(Callback<Ptr<Texture>> onShot, float wait, Rect area) {
  if (wait > 0) co_await RealSeconds(wait);
  co_await EndOfFrame();

  const Ptr<Texture> frame = Platform::Get().ReadFrame();
  // The frame may be drawn at another size than the screen is laid out in.
  const float scale = frame ? static_cast<float>(frame->Width()) / Screen::Width() : 1;
  // At least one pixel each way, even for an empty area.
  const auto shot = New<Texture>(std::max(Math::ToInt(area.width), 1), std::max(Math::ToInt(area.height), 1));
  for (int y = 0; y < shot->Height(); ++y) {
    for (int x = 0; x < shot->Width(); ++x) {
      // Takes a single frame pixel for each shot pixel. With a frame 1920 wide on a screen 1280
      // wide the scale is 1.5, so x = 100 reads column 150.
      const Color pixel = frame ? frame->GetPixel(Math::ToInt((area.x + x) * scale), Math::ToInt((area.y + y) * scale))
                                : Color::Black();
      shot->SetPixel(x, y, pixel.WithAlpha(1));
    }
  }
  onShot(shot);
}

}  // namespace

void CreateScreenShot(Callback<Ptr<Texture>> onShot, float wait, Rect area) {
  QvFramework::Instance()->StartRoutine(TakeScreenShot(std::move(onShot), wait, area));
}

void RefreshSkinnedMeshBones(Ref<SkinnedMeshRenderer> source, Ref<SkinnedMeshRenderer> target) {
  target->mesh = source->mesh;
}

}  // namespace Qv::ResourceUtils
