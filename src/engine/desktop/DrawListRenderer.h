#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/desktop/GlDevice.h"
#include "engine/render/DrawList.h"

/// Puts a draw list on the bound target, one draw call for each of its batches.
class DrawListRenderer {
 public:
  DrawListRenderer();
  ~DrawListRenderer();

  void Draw(GlDevice& device, const DrawList& list);

 private:
  /// The shader with only what one kind of batch needs.
  struct Variant {
    Variant(int textureCount, bool distanceFields, bool clips);

    GlProgram program;
    int screenSizeUniform;
  };

  /// Into a texture, which the vertex shader reads.
  void UploadClips(std::span<const DrawList::Clip> clips);

  std::map<std::tuple<int, bool, bool>, Variant> _variants;
  unsigned _vertexArray = 0, _vertexBuffer = 0, _indexBuffer = 0, _clipTexture = 0;
  std::vector<uint16_t> _shortIndices;
  std::vector<DrawList::Clip> _sentClips;
  std::vector<float> _clipTexels;
  int _clipRows = 0;
};
