#pragma once

#include <cstddef>
#include <span>

#include "engine/desktop/GlDevice.h"
#include "engine/render/RenderQueue.h"

/// Vertices and indices on the graphics device.
class GlGeometry : public DeviceCopy {
 public:
  GlGeometry();
  ~GlGeometry() override;
  GlGeometry(const GlGeometry&) = delete;

  /// The mesh's copy, brought up to date.
  static GlGeometry& Of(Mesh& mesh);
  void UploadStream(const RenderQueue& queue);
  void Draw(size_t firstIndex, size_t indexCount, uint32_t copies = 1) const;

 private:
  void Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices, unsigned usage);

  unsigned _layout = 0, _vertices = 0, _indices = 0;
  int _meshVersion = -1;
  int _context = GlDevice::Generation();
};
