#include "engine/desktop/ReferenceFrame.h"

#include <GLES3/gl3.h>

#include <chrono>

namespace {

constexpr int kLayerSide = 256;

constexpr std::string_view kVertexShader = R"(
out vec2 vUv;
void main() {
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D uLayer;
in vec2 vUv;
out vec4 oColor;
void main() { oColor = texture(uLayer, vUv); }
)";

/// Soft stripes at half cover, turned differently on each layer, so that no layer hides the ones below.
void Paint(Texture& layer, int index, int count) {
  for (int y = 0; y < kLayerSide; ++y) {
    for (int x = 0; x < kLayerSide; ++x) {
      const float wave = 0.5f + 0.5f * std::sin(float(index == 1 ? x : x + y * index) * 0.1f);
      layer.SetPixel(x, y, Color{wave, 1 - wave, float(index) / float(count), 0.5f});
    }
  }
}

}  // namespace

ReferenceFrame::ReferenceFrame()
    : _program("Reference", kVertexShader, kFragmentShader),
      _layerUniform(_program.Uniform("uLayer")),
      _layers{Texture(kLayerSide, kLayerSide), Texture(kLayerSide, kLayerSide), Texture(kLayerSide, kLayerSide)} {
  for (int index = 0; index < kLayers; ++index) Paint(_layers[index], index, kLayers);
}

float ReferenceFrame::Time(GlDevice& device, int width, int height) {
  // Whatever the frames before left to the driver, on this context or the one that shares it, is not this frame's.
  device.BeforeSharedUse();
  glFinish();
  const auto start = std::chrono::steady_clock::now();
  device.BeginFrame(width, height);
  for (const GLenum test : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE}) glDisable(test);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  _program.Use();
  _program.Set(_layerUniform, std::array{0});
  glBindVertexArray(0);
  for (Texture& layer : _layers) {
    device.BindTexture(0, &layer);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    GlDevice::CountDrawCall();
  }
  glFinish();
  return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}
