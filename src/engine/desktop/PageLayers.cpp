#include "engine/desktop/PageLayers.h"

#include <GLES3/gl3.h>

#include "engine/desktop/GlDevice.h"
#include "engine/render/AtlasPages.h"
#include "engine/render/DrawList.h"

namespace {

constexpr int kPageSide = AtlasPages::kLayerSide, kPageLevels = AtlasPages::kLayerMipLevels + 1;

int64_t LayerBytes(int layers) { return layers * GlDevice::TextureBytes(kPageSide, kPageSide, 4, kPageLevels); }

}  // namespace

PageLayers::PageLayers() { glGenFramebuffers(2, _mipFrameBuffers); }

PageLayers::~PageLayers() {
  glDeleteTextures(1, &_pages);
  GlDevice::CountTextureBytes(-LayerBytes(int(_filledLayers.size())));
  glDeleteFramebuffers(2, _mipFrameBuffers);
}

void PageLayers::Bind(int unit, std::span<Texture* const> pages) {
  int layers = 0;
  for (const Texture* page : pages) layers = std::max(layers, page->Layer() + 1);
  if (layers == 0) return;
  // The array is made and filled on the unit that it is then bound to, which disturbs no other binding.
  glActiveTexture(GL_TEXTURE0 + unit);
  // Room for the pages that are yet to be drawn as well, so that the layers seldom move, but only for those that
  // batches read as layers.
  MakeRoomForLayers(std::max(layers, std::min(Texture::LayerCount(), DrawList::kPageLayers)));
  for (Texture* page : pages) UploadPage(*page);
  glBindTexture(GL_TEXTURE_2D_ARRAY, _pages);
}

void PageLayers::MakeRoomForLayers(int count) {
  if (count <= int(_filledLayers.size())) return;
  if (beforeChange) beforeChange();
  const unsigned old = std::exchange(_pages, 0);
  glGenTextures(1, &_pages);
  glBindTexture(GL_TEXTURE_2D_ARRAY, _pages);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, kPageLevels, GL_RGBA8, kPageSide, kPageSide, count);
  // As a page of its own is sampled on the device.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  // The layers filled so far move across on the device, which is quicker than sending their pages again.
  GLint drawn = 0, read = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _mipFrameBuffers[0]);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _mipFrameBuffers[1]);
  for (int layer = 0; layer < int(_filledLayers.size()); ++layer) {
    if (!_filledLayers[layer]) continue;
    for (int level = 0; level < kPageLevels; ++level) {
      const int side = kPageSide >> level;
      glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, old, level, layer);
      glFramebufferTextureLayer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, _pages, level, layer);
      glBlitFramebuffer(0, 0, side, side, 0, 0, side, side, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawn);
  glDeleteTextures(1, &old);
  GlDevice::CountTextureBytes(LayerBytes(count) - LayerBytes(int(_filledLayers.size())));
  _filledLayers.resize(count, false);
}

void PageLayers::UploadPage(Texture& page) {
  std::vector<PixelRect> areas = page.TakeLayerChanges();
  if (!_filledLayers[page.Layer()]) {
    _filledLayers[page.Layer()] = true;
    areas = {{0, 0, kPageSide, kPageSide}};
  }
  if (areas.empty()) return;
  if (beforeChange) beforeChange();

  glBindTexture(GL_TEXTURE_2D_ARRAY, _pages);
  // A few rows at a time, so that a whole page is not copied at once.
  constexpr int kRowsAtOnce = 128;
  for (const PixelRect& area : areas) {
    for (int y = area.y; y < area.y + area.height; y += kRowsAtOnce) {
      const PixelRect band{area.x, y, area.width, std::min(kRowsAtOnce, area.y + area.height - y)};
      const std::vector<uint8_t> pixels = LayerCopy(page, band);
      glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, band.x, band.y, page.Layer(), band.width, band.height, 1, GL_RGBA,
                      GL_UNSIGNED_BYTE, pixels.data());
      GlDevice::CountUpload(pixels.size());
    }
  }
  if (page.filter == Texture::Filter::Mipmapped) HalveIntoMipmaps(page.Layer(), areas);
}

std::vector<uint8_t> PageLayers::LayerCopy(Texture& page, PixelRect area) {
  const PixelRows pixels = page.RowsOf(area);
  const bool gray = page.PixelFormat() == Texture::Format::Gray;
  std::vector<uint8_t> copy(size_t(area.width) * area.height * 4);
  uint8_t* to = copy.data();
  for (int row = 0; row < area.height; ++row) {
    const uint8_t* from = pixels.Row(row);
    for (int column = 0; column < area.width; ++column, to += 4) {
      // A gray page reads as its own copy on the device does, the same in every colour and opaque.
      if (gray) {
        to[0] = to[1] = to[2] = from[column];
        to[3] = 255;
        continue;
      }
      const uint8_t* pixel = from + column * 4;
      // Colours are multiplied by their alpha, as the device has all pictures.
      for (int channel = 0; channel < 3; ++channel) to[channel] = (pixel[channel] * pixel[3] + 127) / 255;
      to[3] = pixel[3];
    }
  }
  return copy;
}

void PageLayers::HalveIntoMipmaps(int layer, std::span<const PixelRect> areas) {
  GLint drawn = 0, read = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _mipFrameBuffers[0]);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _mipFrameBuffers[1]);
  // Each area grows to whole texels of the smallest mipmap, which the atlas's slots are made of.
  constexpr int kGrain = 1 << (kPageLevels - 1);
  for (int level = 1; level < kPageLevels; ++level) {
    glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, _pages, level - 1, layer);
    glFramebufferTextureLayer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, _pages, level, layer);
    for (const PixelRect& area : areas) {
      const int x0 = area.x / kGrain * kGrain, y0 = area.y / kGrain * kGrain;
      const int x1 = (area.x + area.width + kGrain - 1) / kGrain * kGrain;
      const int y1 = (area.y + area.height + kGrain - 1) / kGrain * kGrain;
      const int from = level - 1;
      // Halving with a smooth filter averages each square of four texels, as the driver's own mipmaps do.
      glBlitFramebuffer(x0 >> from, y0 >> from, x1 >> from, y1 >> from, x0 >> level, y0 >> level, x1 >> level,
                        y1 >> level, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawn);
}
