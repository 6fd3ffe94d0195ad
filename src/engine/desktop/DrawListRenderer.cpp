#include "engine/desktop/DrawListRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "base/Format.h"
#include "base/Math.h"
#include "engine/desktop/PageLayers.h"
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
  // Opaque, as the same texel blended over opaque black comes out.
  if (REPLACES) {
    result = vec4(texture(textures[0], uv).rgb, 1.0);
    return;
  }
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
constexpr int kPageSide = AtlasPages::kLayerSide;

std::string FragmentShader(const DrawListRenderer::Kind& kind) {
  return Format("const int TEXTURES = {0}, FIRST_PAGE = {1}, NO_TEXTURE = {2};\nconst float PAGE_SIDE = {3}.0;\n",
                kind.textures, int(DrawList::kFirstPageSlot), int(DrawList::kNoTexture), kPageSide)
      .append(
          Format("const bool PAGES = bool({0}), DISTANCE_FIELDS = bool({1}), CLIPS = bool({2}), REPLACES = bool({3});",
                 int(kind.pages), int(kind.distanceFields), int(kind.clips), int(kind.replaces)))
      .append(kFragmentShader);
}

using CompactVertex = DrawListRenderer::CompactVertex;

/// A place in a texture goes in steps of a power of two, so that a place on the texel grid of a texture whose sides are
/// powers of two, as an atlas page's are, goes exactly. In steps of the largest count that two bytes hold, such a place
/// moved by up to a sixty-fourth of a texel, and so did the span of a shape drawn at half its size: enough to tip the
/// driver's choice of mipmap, which lies at its very edge there, and soften the shape's lines.
constexpr float kPlaceSteps = 1 / DrawList::kPlaceStep;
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
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  glGenTextures(1, &_clipTexture);
  _layouts = MakeVertexArrays();
}

DrawListRenderer::VertexArrays DrawListRenderer::MakeVertexArrays() const {
  VertexArrays layouts;
  glGenVertexArrays(1, &layouts.full);
  glGenVertexArrays(1, &layouts.compact);
  Describe(layouts);
  return layouts;
}

void DrawListRenderer::Describe(const VertexArrays& layouts) const {
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  using Vertex = DrawList::Vertex;
  DescribeVertex(layouts.full, sizeof(Vertex),
                 {{2, GL_FLOAT, false, offsetof(Vertex, x)},
                  {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)},
                  {2, GL_UNSIGNED_BYTE, false, offsetof(Vertex, slotAndEffects)},
                  {1, GL_UNSIGNED_SHORT, false, offsetof(Vertex, clip)},
                  {2, GL_FLOAT, false, offsetof(Vertex, u)}});
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  DescribeVertex(layouts.compact, sizeof(CompactVertex),
                 {{2, GL_FLOAT, false, offsetof(CompactVertex, x)},
                  {4, GL_UNSIGNED_BYTE, true, offsetof(CompactVertex, color)},
                  {2, GL_UNSIGNED_BYTE, false, offsetof(CompactVertex, slotAndEffects)},
                  {1, GL_UNSIGNED_SHORT, false, offsetof(CompactVertex, clip)},
                  {2, GL_UNSIGNED_SHORT, false, offsetof(CompactVertex, u)}});
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  glBindVertexArray(0);
}

DrawListRenderer::~DrawListRenderer() {
  glDeleteVertexArrays(1, &_layouts.full);
  glDeleteVertexArrays(1, &_layouts.compact);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteBuffers(1, &_indexBuffer);
  glDeleteTextures(1, &_clipTexture);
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

void DrawListRenderer::Draw(GlDevice& device, const DrawList& list) {
  Prepare(device, list, _submission);
  Submit(_submission, _layouts);
}

void DrawListRenderer::Prepare(GlDevice& device, const DrawList& list, Submission& submission) {
  // The layers' mipmaps are made by copies, which the scissor would cut.
  glDisable(GL_SCISSOR_TEST);
  UploadClips(list.Clips());
  device.Pages().Bind(kPagesUnit, list.Pages());
  const bool compact = Compact(list.Vertices(), _compactVertices);
  // The buffer of indices is sent through the layout that reads it.
  glBindVertexArray(compact ? _layouts.compact : _layouts.full);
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
  glBindVertexArray(0);

  const float placeScale = compact ? 1 / kPlaceSteps : 1;
  submission.screenSize = {list.ScreenSize().x, list.ScreenSize().y};
  submission.placeScale = {placeScale, placeScale};
  submission.clips = _clipTexture;
  submission.pages = list.Pages().empty() ? 0 : device.Pages().Name();
  submission.compact = compact;
  submission.shortIndices = shortIndices;
  submission.batches.clear();
  for (const DrawList::Batch& batch : list.Batches()) {
    const int textureCount = std::ranges::find(batch.textures, nullptr) - batch.textures.begin();
    const Kind kind{textureCount, batch.hasPages, batch.hasDistanceFields, batch.hasClips, batch.replaces};
    // A blend other than the usual one is kept whole: the driver is prepared for it only in the batch's own program.
    if (batch.replaces || batch.multiply) {
      _runs.clear();
    } else {
      Split(list, batch);
    }
    // A batch that is not worth breaking is drawn as the list made it.
    if (_runs.size() <= 1) _runs.assign(1, {kind, batch.firstIndex, batch.indexCount});
    std::array<unsigned, kTexturesPerBatch> textures{};
    for (int unit = 0; unit < textureCount; ++unit) textures[unit] = device.Send(batch.textures[unit]);
    for (const Run& run : _runs) {
      Variant& variant = _variants.try_emplace(run.kind, run.kind).first->second;
      Submission::Batch& sent = submission.batches.emplace_back();
      sent.program = &variant.program;
      sent.screenSizeUniform = variant.screenSizeUniform;
      sent.placeScaleUniform = variant.placeScaleUniform;
      sent.textureCount = run.kind.textures;
      sent.multiply = batch.multiply;
      sent.replaces = batch.replaces;
      sent.firstIndex = run.firstIndex;
      sent.indexCount = run.indexCount;
      sent.textures = textures;
    }
  }
}

DrawListRenderer::Kind DrawListRenderer::Needs(const DrawList::Vertex& vertex) {
  const int slot = vertex.slotAndEffects & ((1 << DrawList::kSlotBits) - 1);
  const int effects = vertex.slotAndEffects >> DrawList::kSlotBits;
  return {.textures = slot < DrawList::kFirstPageSlot ? slot + 1 : 0,
          .pages = slot >= DrawList::kFirstPageSlot && slot < DrawList::kNoTexture,
          .distanceFields = (effects & DrawList::kDistanceField) != 0,
          .clips = vertex.clip != 0};
}

DrawListRenderer::Kind DrawListRenderer::Union(const Kind& a, const Kind& b) {
  return {std::max(a.textures, b.textures), a.pages || b.pages, a.distanceFields || b.distanceFields,
          a.clips || b.clips, a.replaces || b.replaces};
}

float DrawListRenderer::PixelCost(const Kind& kind) {
  // Nanoseconds of one rasterising thread for a pixel blended with a program of each feature, as measured on the
  // software driver: a texture's sample costs four times what a plain colour does, and the driver reads every texture
  // that the program has for every pixel, whichever one the pixel shows.
  constexpr float kPlain = 2.7f, kSample = 10.6f, kField = 1.4f, kClip = 1.5f;
  return kPlain + kSample * float(kind.textures + int(kind.pages)) + kField * float(kind.distanceFields) +
         kClip * float(kind.clips);
}

void DrawListRenderer::Split(const DrawList& list, const DrawList::Batch& batch) {
  // What another draw call costs the driver, in the nanoseconds of pixels that it saves.
  constexpr float kDrawCallCost = 30000;
  // A run ends at most this many spans of shapes after it starts, which bounds the search on a list of many spans.
  constexpr size_t kLongestRun = 96;

  // Spans of triangles in a row that need the same, each with its pixels.
  _spans.clear();
  const std::span<const DrawList::Vertex> vertices = list.Vertices();
  const std::span<const uint32_t> indices = list.Indices();
  for (uint32_t index = batch.firstIndex; index + 2 < batch.firstIndex + batch.indexCount; index += 3) {
    const DrawList::Vertex &a = vertices[indices[index]], &b = vertices[indices[index + 1]],
                           &c = vertices[indices[index + 2]];
    const Kind needs = Needs(a);
    const float area = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    if (_spans.empty() || _spans.back().kind != needs) _spans.push_back({needs, index, 0, 0});
    _spans.back().indexCount += 3;
    _spans.back().area += area;
  }
  if (_spans.empty()) {
    _runs.clear();
    return;
  }

  // The cheapest way to draw the first `end` spans, and where its last run starts: each run is drawn by the program
  // with only what its spans need, in the order of the list.
  const size_t count = _spans.size();
  _cheapest.assign(count + 1, {0, 0});
  _areaBefore.assign(count + 1, 0);
  for (size_t span = 0; span < count; ++span) _areaBefore[span + 1] = _areaBefore[span] + _spans[span].area;
  for (size_t end = 1; end <= count; ++end) {
    Kind kind = _spans[end - 1].kind;
    _cheapest[end] = {Math::kInfinity, end - 1};
    for (size_t start = end; start-- > 0 && end - start <= kLongestRun;) {
      kind = Union(kind, _spans[start].kind);
      const float cost =
          _cheapest[start].cost + kDrawCallCost + PixelCost(kind) * float(_areaBefore[end] - _areaBefore[start]);
      if (cost < _cheapest[end].cost) _cheapest[end] = {cost, start};
    }
  }
  _runs.clear();
  for (size_t end = count; end > 0;) {
    const size_t start = _cheapest[end].start;
    Kind kind = _spans[start].kind;
    for (size_t span = start + 1; span < end; ++span) kind = Union(kind, _spans[span].kind);
    const uint32_t first = _spans[start].firstIndex;
    _runs.push_back({kind, first, _spans[end - 1].firstIndex + _spans[end - 1].indexCount - first});
    end = start;
  }
  std::ranges::reverse(_runs);
}

void DrawListRenderer::Submit(const Submission& submission, const VertexArrays& layouts) const {
  for (const GLenum test : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE}) glDisable(test);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBlendEquation(GL_FUNC_ADD);

  glActiveTexture(GL_TEXTURE0 + kClipUnit);
  glBindTexture(GL_TEXTURE_2D, submission.clips);
  if (submission.pages) {
    glActiveTexture(GL_TEXTURE0 + kPagesUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, submission.pages);
  }
  glBindVertexArray(submission.compact ? layouts.compact : layouts.full);
  const GLenum indexType = submission.shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  const size_t indexSize = submission.shortIndices ? sizeof(uint16_t) : sizeof(uint32_t);
  for (const Submission::Batch& batch : submission.batches) {
    batch.program->Use();
    batch.program->Set(batch.screenSizeUniform, GlProgram::UniformType::Vector2, submission.screenSize);
    batch.program->Set(batch.placeScaleUniform, GlProgram::UniformType::Vector2, submission.placeScale);
    for (int unit = 0; unit < batch.textureCount; ++unit) {
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, batch.textures[unit]);
    }
    if (batch.replaces) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
      glBlendFunc(batch.multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glDrawElements(GL_TRIANGLES, batch.indexCount, indexType, reinterpret_cast<void*>(batch.firstIndex * indexSize));
    GlDevice::CountDrawCall();
  }
  glEnable(GL_BLEND);
  glBindVertexArray(0);
}
