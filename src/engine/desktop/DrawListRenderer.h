#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/desktop/GlDevice.h"
#include "engine/render/DrawList.h"

/// Puts a draw list on the bound target, one draw call for each of its batches. The atlas pages that are layers are
/// read from the device's array of them, so that one sample a pixel reads any of them.
class DrawListRenderer {
 public:
  DrawListRenderer();
  ~DrawListRenderer();

  void Draw(GlDevice& device, const DrawList& list);

  /// A vertex whose place in its texture lies within the texture, in two bytes for each side.
  struct CompactVertex {
    float x, y;
    uint16_t u, v;
    std::array<uint8_t, 4> color;
    uint8_t slotAndEffects, edge;
    uint16_t clip;
  };

  /// What a batch reads and does, which its shader is made for.
  struct Kind {
    int textures = 0;
    bool pages = false, distanceFields = false, clips = false;

    auto operator<=>(const Kind&) const = default;
  };

 private:
  /// The shader with only what one kind of batch needs.
  struct Variant {
    explicit Variant(const Kind& kind);

    GlProgram program;
    int screenSizeUniform, placeScaleUniform;
  };

  /// A buffer on the device that is sent only what changed since the frame before. The driver has taken in a draw's
  /// vertices and indices by the time the draw call returns, so they can be overwritten while it rasterises.
  class SentBuffer {
   public:
    /// Into the buffer bound to `target`, whose elements are `unit` bytes.
    void Update(unsigned target, std::span<const std::byte> now, size_t unit);

   private:
    size_t _capacity = 0, _unit = 0;
    std::vector<std::byte> _sent;
  };

  /// Into a texture, which the vertex shader reads.
  void UploadClips(std::span<const DrawList::Clip> clips);

  std::map<Kind, Variant> _variants;
  /// Vertices as the list has them, and with two bytes for each side of a place in the texture.
  unsigned _vertexArray = 0, _compactArray = 0, _vertexBuffer = 0, _indexBuffer = 0, _clipTexture = 0;
  std::vector<CompactVertex> _compactVertices;
  std::vector<uint16_t> _shortIndices;
  SentBuffer _sentVertices, _sentIndices;
  std::vector<DrawList::Clip> _sentClips;
  std::vector<float> _clipTexels;
  int _clipRows = 0;
};
