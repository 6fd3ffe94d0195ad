#pragma once

#include <array>

#include "engine/desktop/GlDevice.h"
#include "engine/render/Texture.h"

/// A fixed amount of work to weigh a frame against: three textured layers over the whole frame, each blended over the
/// one below, as a plain screen of the interface would be. A software renderer's speed swings with the machine's
/// load, and a frame's cost as a share of this one swings less.
class ReferenceFrame {
 public:
  ReferenceFrame();

  /// Once the driver has done what it was given before, on this context and on any that shares its objects, draws
  /// into the device's frame and gives the milliseconds from the start of the frame until the driver has finished it.
  /// The first time also prepares the program and sends the layers, so a caller draws it once before timing it.
  float Time(GlDevice& device, int width, int height);

 private:
  static constexpr int kLayers = 3;

  GlProgram _program;
  int _layerUniform;
  std::array<Texture, kLayers> _layers;
};
