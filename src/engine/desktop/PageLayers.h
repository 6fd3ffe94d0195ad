#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

/// The atlas pages that are layers, in one array of layers on the device beside any copy of their own, so that a draw
/// reads any of them with one sample. The canvases and the world's stream read the same array, which is sent each
/// page's changes as they are taken from it: only here.
class PageLayers {
 public:
  PageLayers();
  ~PageLayers();
  PageLayers(const PageLayers&) = delete;
  PageLayers& operator=(const PageLayers&) = delete;

  /// Sends the pages what changed in them since they were last sent, or all of each the first time, and binds the
  /// array to the unit.
  void Bind(int unit, std::span<Texture* const> pages);
  /// The array's name on the device, none before a page is sent.
  unsigned Name() const { return _pages; }
  /// Run before the array changes, for draws handed to another context to be done with it first.
  std::function<void()> beforeChange;

 private:
  void MakeRoomForLayers(int count);
  /// What changed in the page since it was last sent, or all of it the first time.
  void UploadPage(Texture& page);
  static std::vector<uint8_t> LayerCopy(Texture& page, PixelRect area);
  void HalveIntoMipmaps(int layer, std::span<const PixelRect> areas);

  /// The layers, and which of them have been sent their page.
  unsigned _pages = 0;
  std::vector<bool> _filledLayers;
  /// Read from and drawn into while a layer's mipmaps are made.
  unsigned _mipFrameBuffers[2] = {};
};
