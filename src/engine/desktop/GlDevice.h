#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderTarget.h"

class PageLayers;

/// What has been sent to the driver since the frame began.
struct DeviceTraffic {
  int drawCalls = 0, programChanges = 0, uniformUploads = 0;
  /// Of the world's meshes, each copy counted: the driver shades every vertex of a mesh on the thread that draws.
  int64_t meshVertices = 0, meshTriangles = 0;
  /// Vertices, indices, pixels and uniform values.
  int64_t uploadBytes = 0;

  DeviceTraffic& operator+=(const DeviceTraffic& more);
};

/// What the context in use holds for the engine: the copies of textures (a render target's with its frame buffer), the
/// vertices and indices of meshes and streams, and the linked programs, besides the few that the passes keep for
/// themselves. A count that is higher after a scene than before it shows something that outlived the scene.
struct DeviceObjects {
  int textures = 0, geometries = 0, programs = 0;
  /// What the pictures, the atlas array and the targets' buffers take on the device, every mipmap counted.
  int64_t textureBytes = 0;
};

/// A linked shader program. Sources are GLSL ES 3.00 without the version and precision lines.
/// It remembers the values of its uniforms, which stay with it while other programs are in use, and sends only those
/// that change: most draws share the view, the fog and the light with the draw before. The values are the program's,
/// whichever context sent them, but the driver draws in each context with a copy of its own, which it takes again only
/// as that context sends a value that differs from the program's or draws with it after another program: a context
/// that uses the program after another one sent it values sends all of them again.
class GlProgram {
 public:
  enum class UniformType { Vector2, Vector3, Vector4, Matrix4 };

  /// Throws with the compiler's message.
  GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  /// Does nothing when it is in use already, and its values are those that this context sent.
  void Use() const;
  /// Look a location up once and keep it.
  int Uniform(const char* name) const;

  // The program must be in use. An array's values are its elements' one after the other.
  void Set(int location, std::span<const int> values);
  void Set(int location, UniformType type, std::span<const float> values);

 private:
  /// Of a location: none for integers.
  using Type = std::optional<UniformType>;

  /// True when the values differ from what the location was last given, which they then replace.
  bool Changes(int location, Type type, std::span<const std::byte> values);
  static void Send(int location, Type type, std::span<const std::byte> values);
  /// Has the driver take this context's copy of the values again, from every value sent once more after one that
  /// differs, since it passes over a value that the program holds already.
  void TakeOver() const;

  unsigned _id;
  int _context;
  struct Held {
    Type type;
    /// The leading bytes of what the location holds.
    std::vector<std::byte> bytes;
  };
  std::unordered_map<int, Held> _values;
  /// The context that sent a value last, none before any did.
  mutable const void* _sender = nullptr;
};

/// The OpenGL ES 3 context's textures and targets. On the device every colour is multiplied by its alpha.
/// Whoever draws sets the blend, depth and cull state that it needs, and may leave it so.
class GlDevice {
 public:
  GlDevice();
  ~GlDevice();

  /// False once the context is gone: a DeviceCopy that outlives it must not call GL.
  static bool IsAlive();
  /// Counts the contexts made so far: a copy made in an earlier one holds names that mean nothing in this one.
  static int Generation();

  /// Starts a frame of this many pixels, which may be fewer than Screen::Size(), and clears it unless whatever is drawn
  /// first gives every pixel a colour of its own.
  void BeginFrame(int width, int height, bool covered = false);
  /// The frame's picture so far, with depth and stencil.
  RenderTarget& Frame() { return *_frame; }
  /// Null until the first frame has begun.
  const RenderTarget* LastFrame() const { return _frame.get(); }
  /// Copies the frame into `area` of the window and blacks out the rest.
  void Present(PixelRect area);
  /// Hands what was drawn to the driver without waiting for it, then waits until the frame before is done: a software
  /// renderer rasterises one frame while the game prepares the next, and never falls more than a frame behind.
  void EndFrame();
  /// The same for a picture drawn between frames, only to prepare the driver, with the picture before: a run of them
  /// would otherwise let the game get ever further ahead of the driver's threads, each picture handed over taking a
  /// buffer of the driver's that it keeps for the rest of the process. It waits for no frame, so that a warm-up spread
  /// over frames goes on while the frame before is rasterised.
  void EndPicture() { HandOver(_lastPicture); }

  /// Draws into the whole of `target` from now on; null means the frame.
  void BindTarget(RenderTarget* target);
  /// Uploads whatever changed. Null binds plain white.
  void BindTexture(int unit, Texture* texture);
  /// The atlas pages that are layers, in one array that every draw can read.
  PageLayers& Pages() { return *_pages; }
  /// The texture's name on the device, with whatever changed in it uploaded. Null is plain white.
  unsigned Send(Texture* texture);
  /// The name of the target's depth and stencil buffer on the device, none without one.
  unsigned DepthBuffer(RenderTarget& target);
  /// Run before this context draws into a target, reads one back or changes a texture, so that what another context
  /// draws onto the frame, or from textures, is finished first.
  std::function<void()> beforeSharedUse;
  void BeforeSharedUse() const;
  /// While kept, the names of the textures that go stay taken, with their pictures, for draws handed to another context
  /// that may still read them. Letting them go frees those kept so far.
  static void KeepTextureNames(bool keep);
  /// Stretches one target's colours over another, which is then the bound one.
  void Blit(RenderTarget& from, RenderTarget& to);
  /// Copies a target's picture into memory, with its colours as they are on the device.
  Ptr<Texture> ReadBack(RenderTarget& target);

  /// Each thread counts what its own context is sent.
  static void CountDrawCall() { traffic.drawCalls++; }
  static void CountMesh(size_t vertices, size_t triangles) {
    traffic.meshVertices += int64_t(vertices);
    traffic.meshTriangles += int64_t(triangles);
  }
  static void CountUpload(size_t bytes) { traffic.uploadBytes += int64_t(bytes); }
  /// Since BeginFrame.
  const DeviceTraffic& Traffic() const { return traffic; }
  /// Adds what another thread's context was sent.
  static void AddTraffic(const DeviceTraffic& more) { traffic += more; }
  /// What this thread's context was sent since it last asked.
  static DeviceTraffic TakeTraffic() { return std::exchange(traffic, {}); }
  /// Alive now. None once the context has gone, whatever copies outlive it.
  static const DeviceObjects& Objects() { return objects; }
  static void CountObjects(int DeviceObjects::*kind, int change) { objects.*kind += change; }
  static void CountTextureBytes(int64_t change) { objects.textureBytes += change; }
  /// What a picture of this size takes with its first `levels` mipmaps, each half the one before.
  static int64_t TextureBytes(int width, int height, int bytesPerTexel, int levels = 1);

 private:
  friend class GlProgram;
  void PrepareCopies();

  /// Programs count without knowing the device.
  static inline thread_local DeviceTraffic traffic;
  static inline DeviceObjects objects;

  std::unique_ptr<RenderTarget> _frame;
  Texture _white{1, 1};
  std::unique_ptr<PageLayers> _pages;
  /// Hands what was drawn over behind a fence that takes the place of `last`, and waits for the one that was there.
  static void HandOver(void*& last);

  /// The fences after the last frame handed over and after the last picture drawn between frames.
  void* _lastFrame = nullptr;
  void* _lastPicture = nullptr;
};
