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

  /// A list's draws once what they read is on the device: they take nothing more from the list or its textures.
  struct Submission {
    struct Batch {
      GlProgram* program;
      int screenSizeUniform, placeScaleUniform;
      std::array<unsigned, DrawList::kTexturesPerBatch> textures;
      int textureCount;
      bool multiply, replaces;
      uint32_t firstIndex, indexCount;
    };
    std::vector<Batch> batches;
    std::array<float, 2> screenSize, placeScale;
    unsigned clips = 0, pages = 0;
    bool compact = false, shortIndices = false;
  };
  /// The vertex layouts, which each context has of its own.
  struct VertexArrays {
    unsigned full = 0, compact = 0;
  };

  /// Sends what changed in the list and in the textures that it reads, from the context that made the renderer.
  void Prepare(GlDevice& device, const DrawList& list, Submission& submission);
  /// Onto the bound target, from any context that shares the renderer's objects, with its own layouts for them. The
  /// renderer's programs must be in use nowhere else meanwhile.
  void Submit(const Submission& submission, const VertexArrays& layouts) const;
  /// In the context in use, which lets them go with it.
  VertexArrays MakeVertexArrays() const;
  /// Points the layouts at the renderer's buffers again: a context sees the storage that another gave a shared buffer
  /// only once it binds the buffer anew.
  void Describe(const VertexArrays& layouts) const;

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
    bool pages = false, distanceFields = false, clips = false, replaces = false;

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

  /// Shapes of a batch in a row, drawn by one program.
  struct Run {
    Kind kind;
    uint32_t firstIndex, indexCount;
  };
  /// Triangles in a row that need the same of the program, and their pixels.
  struct Span {
    Kind kind;
    uint32_t firstIndex, indexCount;
    float area;
  };
  struct Cheapest {
    float cost;
    size_t start;
  };

  /// What the program must have for the shape that the vertex belongs to.
  static Kind Needs(const DrawList::Vertex& vertex);
  static Kind Union(const Kind& a, const Kind& b);
  /// What a pixel costs the driver with a program of this kind.
  static float PixelCost(const Kind& kind);
  /// Into `_runs`: the batch's shapes in as many runs as it pays to draw each with a program that has only what its
  /// shapes need, since the driver runs every instruction of a program for every pixel.
  void Split(const DrawList& list, const DrawList::Batch& batch);

  /// Into a texture, which the vertex shader reads.
  void UploadClips(std::span<const DrawList::Clip> clips);

  static constexpr int kTexturesPerBatch = DrawList::kTexturesPerBatch;

  std::map<Kind, Variant> _variants;
  std::vector<Run> _runs;
  std::vector<Span> _spans;
  std::vector<Cheapest> _cheapest;
  std::vector<double> _areaBefore;
  /// Vertices as the list has them, and with two bytes for each side of a place in the texture.
  VertexArrays _layouts;
  unsigned _vertexBuffer = 0, _indexBuffer = 0, _clipTexture = 0;
  Submission _submission;
  std::vector<CompactVertex> _compactVertices;
  std::vector<uint16_t> _shortIndices;
  SentBuffer _sentVertices, _sentIndices;
  std::vector<DrawList::Clip> _sentClips;
  std::vector<float> _clipTexels;
  int _clipRows = 0;
};
