#pragma once

#include <map>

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

  std::map<std::tuple<int, bool, bool>, Variant> _variants;
  unsigned _vertexArray = 0, _vertexBuffer = 0, _indexBuffer = 0;
};
