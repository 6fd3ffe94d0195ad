#pragma once

#include "engine/desktop/GlDevice.h"

class DrawList;

/// Puts a draw list on the bound target, one draw call for each of its batches.
class DrawListRenderer {
 public:
  DrawListRenderer();
  ~DrawListRenderer();

  void Draw(GlDevice& device, const DrawList& list);

 private:
  GlProgram _program;
  int _screenSizeUniform;
  unsigned _vertexArray = 0, _vertexBuffer = 0, _indexBuffer = 0;
};
