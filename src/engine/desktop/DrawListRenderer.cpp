#include "engine/desktop/DrawListRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "base/Format.h"
#include "engine/render/AtlasPages.h"
#include "engine/render/Texture.h"

namespace {

/// The clips are a row of texels after another, two texels each: the corners, then the radius.
constexpr int kClipTexels = 2, kClipRowTexels = 256;

constexpr std::string_view kVertexShader = R"(
uniform vec2 screenSize;
// What a place in a texture is sent as, times this: 1, or the size of a step of the two-byte form.
uniform vec2 placeScale;
uniform highp sampler2D clips;
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 slotEffectsAndEdge;
layout(location = 3) in float clipIndex;
layout(location = 4) in vec2 texturePlace;
out vec2 uv;
out vec2 fromClipCenter;
out vec4 tint;
flat out vec3 clip;
flat out vec3 paint;

void main() {
  int texel = int(clipIndex) * CLIP_TEXELS;
  ivec2 at = ivec2(texel % CLIP_ROW_TEXELS, texel / CLIP_ROW_TEXELS);
  vec4 clipCorners = texelFetch(clips, at, 0);
  float clipRadius = texelFetch(clips, at + ivec2(1, 0), 0).x;
  vec2 halfClip = (clipCorners.zw - clipCorners.xy) * 0.5;
  uv = texturePlace * placeScale;
  fromClipCenter = position - clipCorners.xy - halfClip;
  tint = vec4(color.rgb * color.a, color.a);
  clip = vec3(halfClip, min(clipRadius, min(halfClip.x, halfClip.y)));
  int slotAndEffects = int(slotEffectsAndEdge.x);
  paint = vec3(float(slotAndEffects & SLOT_MASK), float(slotAndEffects >> SLOT_BITS), slotEffectsAndEdge.y);
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

std::string VertexShader() {
  return Format("const int CLIP_TEXELS = {0}, CLIP_ROW_TEXELS = {1}, SLOT_BITS = {2}, SLOT_MASK = {3};", kClipTexels,
                kClipRowTexels, DrawList::kSlotBits, (1 << DrawList::kSlotBits) - 1)
      .append(kVertexShader);
}

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D textures[4];
uniform mediump sampler2DArray pages;
in vec2 uv;
in vec2 fromClipCenter;
in vec4 tint;
flat in vec3 clip;
flat in vec3 paint;
out vec4 result;

const int ADDITIVE = 1, GRAYSCALE = 2, DISTANCE_FIELD = 4;
// Leans to the larger mipmap, which keeps icons crisp.
const float SHARPEN = -0.5;
// Far enough below any mipmap to read a page at its full size, as a glyph's field is read.
const float FULL_SIZE = -32.0;
// How far a glyph's distance field rises over one of its pixels, times the side of its page.
const float FIELD_SLOPE = PAGE_SIDE / 16.0;

// The driver samples every texture here for every pixel, whichever one the pixel reads.
vec4 Sample(int slot, float pageBias) {
  if (TEXTURES > 0 && slot == 0) return texture(textures[0], uv, SHARPEN);
  if (TEXTURES > 1 && slot == 1) return texture(textures[1], uv, SHARPEN);
  if (TEXTURES > 2 && slot == 2) return texture(textures[2], uv, SHARPEN);
  if (TEXTURES > 3 && slot == 3) return texture(textures[3], uv, SHARPEN);
  if (PAGES && slot < NO_TEXTURE) return texture(pages, vec3(uv, float(slot - FIRST_PAGE)), pageBias);
  return vec4(1.0);
}

void main() {
  int effects = int(paint.y);
  bool field = DISTANCE_FIELDS && (effects & DISTANCE_FIELD) != 0;
  float uvPerPixel = sqrt(length(dFdx(uv)) * length(dFdy(uv)));
  vec4 texel = Sample(int(paint.x), field ? FULL_SIZE : SHARPEN);
  if (field) {
    texel = vec4(clamp((texel.r - paint.z / 255.0) / (uvPerPixel * FIELD_SLOPE) + 0.5, 0.0, 1.0));
  }

  vec2 beyondCore = abs(fromClipCenter) - clip.xy + clip.z;
  float outside = length(max(beyondCore, 0.0)) + min(max(beyondCore.x, beyondCore.y), 0.0) - clip.z;
  result = texel * tint;
  if (CLIPS) result *= clamp(0.5 - outside / abs(dFdx(fromClipCenter.x)), 0.0, 1.0);

  if ((effects & GRAYSCALE) != 0) result.rgb = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));
  if ((effects & ADDITIVE) != 0) result.a = 0.0;
}
)";

/// The units after the batch's textures.
constexpr int kClipUnit = DrawList::kTexturesPerBatch, kPagesUnit = kClipUnit + 1;
constexpr int kPageSide = AtlasPages::kLayerSide, kPageLevels = AtlasPages::kLayerMipLevels + 1;

std::string FragmentShader(const DrawListRenderer::Kind& kind) {
  return Format("const int TEXTURES = {0}, FIRST_PAGE = {1}, NO_TEXTURE = {2};\nconst float PAGE_SIDE = {3}.0;\n",
                kind.textures, int(DrawList::kFirstPageSlot), int(DrawList::kNoTexture), kPageSide)
      .append(Format("const bool PAGES = bool({0}), DISTANCE_FIELDS = bool({1}), CLIPS = bool({2});", int(kind.pages),
                     int(kind.distanceFields), int(kind.clips)))
      .append(kFragmentShader);
}

using CompactVertex = DrawListRenderer::CompactVertex;

/// A place in a texture goes in steps of a power of two, so that a place on the texel grid of a texture whose sides are
/// powers of two, as an atlas page's are, goes exactly. In steps of the largest count that two bytes hold, such a place
/// moved by up to a sixty-fourth of a texel, and so did the span of a shape drawn at half its size: enough to tip the
/// driver's choice of mipmap, which lies at its very edge there, and soften the shape's lines.
constexpr float kPlaceSteps = 65536;
/// The far edge of a texture, which two bytes cannot count to, goes a step short of it.
constexpr float kLastStep = std::numeric_limits<uint16_t>::max();

/// False, leaving the copy unfinished, for a place in the texture outside it, such as a repeated pattern has.
bool Compact(std::span<const DrawList::Vertex> vertices, std::vector<CompactVertex>& compact) {
  const auto step = [](float place) { return uint16_t(std::min(place * kPlaceSteps + 0.5f, kLastStep)); };
  compact.resize(vertices.size());
  for (size_t index = 0; index < vertices.size(); ++index) {
    const DrawList::Vertex& vertex = vertices[index];
    if (!(vertex.u >= 0 && vertex.u <= 1 && vertex.v >= 0 && vertex.v <= 1)) return false;
    const uint16_t u = step(vertex.u), v = step(vertex.v);
    compact[index] = {vertex.x, vertex.y, u, v, vertex.color, vertex.slotAndEffects, vertex.edge, vertex.clip};
  }
  return true;
}

struct Attribute {
  GLint size;
  GLenum type;
  bool normalized;
  size_t offset;
};

/// Locations in the order of the vertex shader's inputs.
void DescribeVertex(unsigned layout, size_t size, std::initializer_list<Attribute> attributes) {
  glBindVertexArray(layout);
  GLuint location = 0;
  for (const auto& [count, type, normalized, offset] : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, count, type, normalized, GLsizei(size), reinterpret_cast<void*>(offset));
  }
}

}  // namespace

DrawListRenderer::Variant::Variant(const Kind& kind)
    : program("DrawList", VertexShader(), FragmentShader(kind)),
      screenSizeUniform(program.Uniform("screenSize")),
      placeScaleUniform(program.Uniform("placeScale")) {
  constexpr int kUnits[DrawList::kTexturesPerBatch] = {0, 1, 2, 3};
  program.Use();
  program.Set(program.Uniform("textures"), std::span(kUnits).first(kind.textures));
  program.Set(program.Uniform("clips"), std::array{kClipUnit});
  program.Set(program.Uniform("pages"), std::array{kPagesUnit});
}

DrawListRenderer::DrawListRenderer() {
  glGenVertexArrays(1, &_vertexArray);
  glGenVertexArrays(1, &_compactArray);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  glGenTextures(1, &_clipTexture);
  glGenFramebuffers(2, _mipFrameBuffers);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  using Vertex = DrawList::Vertex;
  DescribeVertex(_vertexArray, sizeof(Vertex),
                 {{2, GL_FLOAT, false, offsetof(Vertex, x)},
                  {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)},
                  {2, GL_UNSIGNED_BYTE, false, offsetof(Vertex, slotAndEffects)},
                  {1, GL_UNSIGNED_SHORT, false, offsetof(Vertex, clip)},
                  {2, GL_FLOAT, false, offsetof(Vertex, u)}});
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  DescribeVertex(_compactArray, sizeof(CompactVertex),
                 {{2, GL_FLOAT, false, offsetof(CompactVertex, x)},
                  {4, GL_UNSIGNED_BYTE, true, offsetof(CompactVertex, color)},
                  {2, GL_UNSIGNED_BYTE, false, offsetof(CompactVertex, slotAndEffects)},
                  {1, GL_UNSIGNED_SHORT, false, offsetof(CompactVertex, clip)},
                  {2, GL_UNSIGNED_SHORT, false, offsetof(CompactVertex, u)}});
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  glBindVertexArray(0);
}

DrawListRenderer::~DrawListRenderer() {
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteVertexArrays(1, &_compactArray);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteBuffers(1, &_indexBuffer);
  glDeleteTextures(1, &_clipTexture);
  glDeleteTextures(1, &_pages);
  glDeleteFramebuffers(2, _mipFrameBuffers);
}

void DrawListRenderer::SentBuffer::Update(unsigned target, std::span<const std::byte> now, size_t unit) {
  // Elements that differ by fewer than this many from the next change go up with it, in one call.
  constexpr size_t kMostUnchangedBetween = 8;
  if (now.size() > _capacity || unit != _unit) {
    // Room to grow, so that a list a little longer than the last does not start over.
    _capacity = now.size() + now.size() / 2;
    _unit = unit;
    glBufferData(target, GLsizeiptr(_capacity), nullptr, GL_DYNAMIC_DRAW);
    _sent.clear();
  }
  const size_t count = now.size() / unit, known = std::min(_sent.size(), now.size()) / unit;
  const auto same = [&](size_t element) {
    return element < known && std::memcmp(&now[element * unit], &_sent[element * unit], unit) == 0;
  };
  for (size_t first = 0; first < count;) {
    if (same(first)) {
      ++first;
      continue;
    }
    size_t end = first + 1, unchanged = 0;
    for (; end < count && unchanged < kMostUnchangedBetween; ++end) unchanged = same(end) ? unchanged + 1 : 0;
    end -= unchanged;
    glBufferSubData(target, GLintptr(first * unit), GLsizeiptr((end - first) * unit), &now[first * unit]);
    GlDevice::CountUpload((end - first) * unit);
    first = end;
  }
  _sent.assign(now.begin(), now.end());
}

void DrawListRenderer::UploadClips(std::span<const DrawList::Clip> clips) {
  glActiveTexture(GL_TEXTURE0 + kClipUnit);
  glBindTexture(GL_TEXTURE_2D, _clipTexture);
  // Clips seldom change from one frame to the next.
  if (std::ranges::equal(clips, _sentClips)) return;
  _sentClips.assign(clips.begin(), clips.end());

  constexpr int kClipsPerRow = kClipRowTexels / kClipTexels;
  const int rows = int(clips.size() + kClipsPerRow - 1) / kClipsPerRow;
  _clipTexels.assign(size_t(rows) * kClipRowTexels * 4, 0);
  for (size_t index = 0; index < clips.size(); ++index) {
    const DrawList::Clip& clip = clips[index];
    const std::array values{clip.xMin, clip.yMin, clip.xMax, clip.yMax, clip.cornerRadius};
    std::ranges::copy(values, _clipTexels.begin() + index * kClipTexels * 4);
  }
  if (rows > _clipRows) {
    _clipRows = rows;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kClipRowTexels, rows, 0, GL_RGBA, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  // Only the texels in use go, so that the last row is sent as far as it is filled.
  const int texels = int(clips.size()) * kClipTexels;
  for (int row = 0; row < rows; ++row) {
    const int width = std::min(kClipRowTexels, texels - row * kClipRowTexels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width, 1, GL_RGBA, GL_FLOAT,
                    &_clipTexels[size_t(row) * kClipRowTexels * 4]);
  }
  GlDevice::CountUpload(size_t(texels) * 4 * sizeof(float));
}

void DrawListRenderer::MakeRoomForLayers(int count) {
  if (count <= int(_filledLayers.size())) return;
  const unsigned old = std::exchange(_pages, 0);
  glGenTextures(1, &_pages);
  glActiveTexture(GL_TEXTURE0 + kPagesUnit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, _pages);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, kPageLevels, GL_RGBA8, kPageSide, kPageSide, count);
  // As a page of its own is sampled on the device.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  // The layers filled so far move across on the device, which is quicker than sending their pages again.
  GLint drawn = 0, read = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _mipFrameBuffers[0]);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _mipFrameBuffers[1]);
  for (int layer = 0; layer < int(_filledLayers.size()); ++layer) {
    if (!_filledLayers[layer]) continue;
    for (int level = 0; level < kPageLevels; ++level) {
      const int side = kPageSide >> level;
      glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, old, level, layer);
      glFramebufferTextureLayer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, _pages, level, layer);
      glBlitFramebuffer(0, 0, side, side, 0, 0, side, side, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawn);
  glDeleteTextures(1, &old);
  _filledLayers.resize(count, false);
}

void DrawListRenderer::UploadPage(Texture& page) {
  std::vector<PixelRect> areas = page.TakeLayerChanges();
  if (!_filledLayers[page.Layer()]) {
    _filledLayers[page.Layer()] = true;
    areas = {{0, 0, kPageSide, kPageSide}};
  }
  if (areas.empty()) return;

  glActiveTexture(GL_TEXTURE0 + kPagesUnit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, _pages);
  // A few rows at a time, so that a whole page is not copied at once.
  constexpr int kRowsAtOnce = 128;
  for (const PixelRect& area : areas) {
    for (int y = area.y; y < area.y + area.height; y += kRowsAtOnce) {
      const PixelRect band{area.x, y, area.width, std::min(kRowsAtOnce, area.y + area.height - y)};
      const std::vector<uint8_t> pixels = LayerCopy(page, band);
      glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, band.x, band.y, page.Layer(), band.width, band.height, 1, GL_RGBA,
                      GL_UNSIGNED_BYTE, pixels.data());
      GlDevice::CountUpload(pixels.size());
    }
  }
  if (page.filter == Texture::Filter::Mipmapped) HalveIntoMipmaps(page.Layer(), areas);
}

std::vector<uint8_t> DrawListRenderer::LayerCopy(Texture& page, PixelRect area) {
  const std::span<const uint8_t> pixels = page.Pixels();
  const bool gray = page.PixelFormat() == Texture::Format::Gray;
  std::vector<uint8_t> copy(size_t(area.width) * area.height * 4);
  uint8_t* to = copy.data();
  for (int row = 0; row < area.height; ++row) {
    const uint8_t* from = &pixels[(size_t(area.y + row) * page.Width() + area.x) * page.BytesPerPixel()];
    for (int column = 0; column < area.width; ++column, to += 4) {
      // A gray page reads as its own copy on the device does, the same in every colour and opaque.
      if (gray) {
        to[0] = to[1] = to[2] = from[column];
        to[3] = 255;
        continue;
      }
      const uint8_t* pixel = from + column * 4;
      // Colours are multiplied by their alpha, as the device has all pictures.
      for (int channel = 0; channel < 3; ++channel) to[channel] = (pixel[channel] * pixel[3] + 127) / 255;
      to[3] = pixel[3];
    }
  }
  return copy;
}

void DrawListRenderer::HalveIntoMipmaps(int layer, std::span<const PixelRect> areas) {
  GLint drawn = 0, read = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _mipFrameBuffers[0]);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _mipFrameBuffers[1]);
  // Each area grows to whole texels of the smallest mipmap, which the atlas's slots are made of.
  constexpr int kGrain = 1 << (kPageLevels - 1);
  for (int level = 1; level < kPageLevels; ++level) {
    glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, _pages, level - 1, layer);
    glFramebufferTextureLayer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, _pages, level, layer);
    for (const PixelRect& area : areas) {
      const int x0 = area.x / kGrain * kGrain, y0 = area.y / kGrain * kGrain;
      const int x1 = (area.x + area.width + kGrain - 1) / kGrain * kGrain;
      const int y1 = (area.y + area.height + kGrain - 1) / kGrain * kGrain;
      const int from = level - 1;
      // Halving with a smooth filter averages each square of four texels, as the driver's own mipmaps do.
      glBlitFramebuffer(x0 >> from, y0 >> from, x1 >> from, y1 >> from, x0 >> level, y0 >> level, x1 >> level,
                        y1 >> level, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawn);
}

void DrawListRenderer::Draw(GlDevice& device, const DrawList& list) {
  for (const GLenum test : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE}) glDisable(test);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);

  UploadClips(list.Clips());
  int layers = 0;
  for (const Texture* page : list.Pages()) layers = std::max(layers, page->Layer() + 1);
  if (layers > 0) {
    // Room for the pages that are yet to be drawn as well, so that the layers seldom move, but only for those that
    // batches read as layers.
    MakeRoomForLayers(std::max(layers, std::min(Texture::LayerCount(), DrawList::kPageLayers)));
    for (Texture* page : list.Pages()) UploadPage(*page);
    glActiveTexture(GL_TEXTURE0 + kPagesUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, _pages);
  }
  const bool compact = Compact(list.Vertices(), _compactVertices);
  glBindVertexArray(compact ? _compactArray : _vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  if (compact) {
    _sentVertices.Update(GL_ARRAY_BUFFER, std::as_bytes(std::span(_compactVertices)), sizeof(CompactVertex));
  } else {
    _sentVertices.Update(GL_ARRAY_BUFFER, std::as_bytes(list.Vertices()), sizeof(DrawList::Vertex));
  }
  // Two bytes an index while every vertex has a number below 65536.
  const bool shortIndices = list.Vertices().size() <= std::numeric_limits<uint16_t>::max() + size_t(1);
  std::span<const std::byte> indices = std::as_bytes(list.Indices());
  if (shortIndices) {
    _shortIndices.assign(list.Indices().begin(), list.Indices().end());
    indices = std::as_bytes(std::span(_shortIndices));
  }
  _sentIndices.Update(GL_ELEMENT_ARRAY_BUFFER, indices, shortIndices ? sizeof(uint16_t) : sizeof(uint32_t));
  const GLenum indexType = shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  const size_t indexSize = shortIndices ? sizeof(uint16_t) : sizeof(uint32_t);
  for (const DrawList::Batch& batch : list.Batches()) {
    const int textureCount = std::ranges::find(batch.textures, nullptr) - batch.textures.begin();
    const Kind kind{textureCount, batch.hasPages, batch.hasDistanceFields, batch.hasClips};
    Variant& variant = _variants.try_emplace(kind, kind).first->second;
    variant.program.Use();
    variant.program.Set(variant.screenSizeUniform, GlProgram::UniformType::Vector2,
                        std::array{list.ScreenSize().x, list.ScreenSize().y});
    const float placeScale = compact ? 1 / kPlaceSteps : 1;
    variant.program.Set(variant.placeScaleUniform, GlProgram::UniformType::Vector2, std::array{placeScale, placeScale});
    for (int unit = 0; unit < textureCount; ++unit) device.BindTexture(unit, batch.textures[unit]);
    glBlendFunc(batch.multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(GL_TRIANGLES, batch.indexCount, indexType, reinterpret_cast<void*>(batch.firstIndex * indexSize));
    GlDevice::CountDrawCall();
  }
  glBindVertexArray(0);
}
