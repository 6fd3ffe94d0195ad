#pragma once

#include <cstddef>
#include <span>
#include <vector>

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
  /// Indices go up in two bytes each while every vertex has a number below 65536.
  void Upload(std::span<const std::byte> vertices, size_t vertexCount, std::span<const uint32_t> indices,
              unsigned usage);

  unsigned _layout = 0, _vertices = 0, _indices = 0;
  size_t _indexSize = sizeof(uint32_t);
  std::vector<uint16_t> _shortIndices;
  int _meshVersion = -1;
  int _context = GlDevice::Generation();
};
