#pragma once

#include <memory>
#include <string_view>

#include "engine/render/RenderTarget.h"

/// A linked shader program. Sources are GLSL ES 3.00 without the version and precision lines.
class GlProgram {
 public:
  /// Throws with the compiler's message.
  GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const;
  /// Look a location up once and keep it.
  int Uniform(const char* name) const;

 private:
  unsigned _id;
};

/// The OpenGL ES 3 context's textures and targets. On the device every colour is multiplied by its alpha.
/// Whoever draws sets the blend, depth and cull state that it needs, and may leave it so.
class GlDevice {
 public:
  GlDevice();
  ~GlDevice();

  /// False once the context is gone: a DeviceCopy that outlives it must not call GL.
  static bool IsAlive();

  /// Starts a frame of this many pixels, which may be fewer than Screen::Size(), and clears it.
  void BeginFrame(int width, int height);
  /// The frame's picture so far, with depth and stencil.
  RenderTarget& Frame() { return *_frame; }
  /// Copies the frame into `area` of the window and blacks out the rest.
  void Present(PixelRect area);

  /// Draws into the whole of `target` from now on; null means the frame.
  void BindTarget(RenderTarget* target);
  /// Uploads whatever changed. Null binds plain white.
  void BindTexture(int unit, Texture* texture);
  /// Stretches one target's colours over another, which is then the bound one.
  void Blit(RenderTarget& from, RenderTarget& to);
  /// Copies a target's picture into memory, with its colours as they are on the device.
  Ptr<Texture> ReadBack(RenderTarget& target);

  void CountDrawCall() { ++_drawCalls; }
  /// Since BeginFrame.
  int DrawCalls() const { return _drawCalls; }

 private:
  std::unique_ptr<RenderTarget> _frame;
  Texture _white{1, 1};
  int _drawCalls = 0;
};
