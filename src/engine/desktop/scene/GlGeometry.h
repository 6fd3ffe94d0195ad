#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/desktop/GlDevice.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/mesh/Mesh.h"

/// Vertices and indices on the graphics device.
class GlGeometry : public DeviceCopy {
 public:
  GlGeometry();
  ~GlGeometry() override;
  GlGeometry(const GlGeometry&) = delete;

  /// A vertex of a copy laid out in the world, with the light of the lamps that reach it.
  struct LitVertex {
    MeshVertex vertex;
    Vector3 lamps;
  };

  /// The mesh's copy, brought up to date.
  static GlGeometry& Of(Mesh& mesh);
  void UploadStream(std::span<const RenderQueue::StreamVertex> vertices, std::span<const uint32_t> indices);
  /// Sent once, for as long as the copies stand still in the same light.
  void UploadLitCopies(std::span<const LitVertex> vertices, std::span<const uint32_t> indices);
  /// Sends other triangles of the vertices that are there, of which there are `vertexCount`, and keeps room for as
  /// many as `most` indices, so that sending others again and again allocates nothing.
  void ReplaceIndices(std::span<const uint32_t> indices, size_t vertexCount, size_t most);
  void Draw(size_t firstIndex, size_t indexCount, uint32_t copies = 1) const;
  /// Made on the graphics device that is in use.
  bool IsCurrent() const { return _context == GlDevice::Generation(); }

 private:
  /// Indices go up in two bytes each while every vertex has a number below 65536.
  void Upload(std::span<const std::byte> vertices, size_t vertexCount, std::span<const uint32_t> indices,
              unsigned usage);
  /// Into the bound layout's index buffer. Returns them as sent, in two bytes each or four.
  std::span<const std::byte> ShortenIndices(size_t vertexCount, std::span<const uint32_t> indices);
  void SendIndices(size_t vertexCount, std::span<const uint32_t> indices, unsigned usage);

  unsigned _layout = 0, _vertices = 0, _indices = 0;
  size_t _indexSize = sizeof(uint32_t);
  /// The bytes that the index buffer has room for, kept while other triangles replace those sent.
  size_t _indexRoom = 0;
  std::vector<uint16_t> _shortIndices;
  uint64_t _meshVersion = 0;
  int _context = GlDevice::Generation();
};
