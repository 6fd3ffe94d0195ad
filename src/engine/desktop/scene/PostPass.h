#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/desktop/scene/Shaders.h"
#include "engine/render/RenderQueue.h"

/// Catches the world's picture with its depth, then draws it through all of a queue's effects in one go.
class PostPass {
 public:
  PostPass(GlDevice& device, Shaders& shaders) : _device(device), _shaders(shaders) {}
  ~PostPass() { Release(); }
  PostPass(const PostPass&) = delete;

  /// False when the queue has no effects, or none that would change a pixel of its picture.
  static bool ChangesPicture(const RenderQueue& queue);
  /// Whether an effect needs more of the picture than the pixel that it changes, which only a caught picture gives.
  /// Grading alone can be done as the world is drawn, but for a camera that draws over another's picture.
  static bool ReadsPicture(const RenderQueue& queue);
  static bool HasLens(const RenderQueue& queue);

  /// Prepares the program of every combination of effects for a picture of that size with a draw into a scratch target,
  /// so that none is first prepared in the middle of a battle: the driver takes a tenth of a second and more over its
  /// first draw. It prepares afresh only for a side that is a power of two where it was not, or the other way round.
  /// The lens is set in a scene's effects and changes with no battle, so its programs, half of them, are prepared only
  /// once a picture has it: each costs the driver about a megabyte.
  void Prepare(int width, int height, bool lens);
  /// Binds a frame buffer of that size for the world to be drawn into.
  void BeginCapture(int width, int height);
  /// Draws into the bound target. Onto a target with a depth buffer, the caught depth is copied into it first, and the
  /// pixels in focus are drawn apart from those that the blur spreads.
  void Apply(const RenderQueue& queue, bool ontoDepth) { Run(Plan(queue, ontoDepth)); }

  /// The draws of Apply for the picture caught last, which need nothing more from the queue or from this pass.
  struct Pass {
    unsigned color = 0, depth = 0;
    /// By the depth test, the pixels in focus through the first and the rest through the second; without parting,
    /// all through the second.
    SceneProgram *inFocus = nullptr, *program = nullptr, *depthCopy = nullptr;
    float cut = 1;
    Vector4 grade, lens, focus, blur, radial;
    Matrix4 toPrevious;
    bool radialBlur = false;
  };
  /// Its programs are prepared here. `handed` says that another context draws it, while the world of the next picture
  /// is caught: that then goes into the other of the two captures.
  Pass Plan(const RenderQueue& queue, bool ontoDepth, bool handed = false);
  /// Into the bound target, from any context that shares this one's objects, with its own default vertex layout. The
  /// pass's programs must be in use nowhere else meanwhile.
  static void Run(const Pass& pass);

  /// The draws that Prepare made, which another context must make as well: the driver prepares each program for each
  /// context that draws with it.
  struct Preparation {
    unsigned color = 0, depth = 0;
    std::array<SceneProgram*, 16> whole{};
    std::array<std::array<SceneProgram*, 2>, 4> parted{};
    SceneProgram* depthCopy = nullptr;
  };
  /// Whether Prepare keeps what it drew, to be taken, for another context to draw the same.
  bool handsPreparations = false;
  std::vector<Preparation> TakePreparations() { return std::exchange(_preparations, {}); }
  /// Into a scratch target as small as a pixel, bound, with depth. The same rules hold as for Run.
  static void Warm(const Preparation& preparation);

 private:
  void Release();
  /// Copies the caught depth into the bound target, which is as large, and leaves the depth test on for it.
  static void CopyDepth(SceneProgram& program);
  /// The full-screen triangle at that depth in clip space, through the program.
  static void Draw(const Pass& pass, SceneProgram& program, float depth);

  /// A caught picture with its depth.
  struct Capture {
    unsigned frameBuffer = 0, color = 0, depth = 0;
  };

  GlDevice& _device;
  Shaders& _shaders;
  std::array<Capture, 2> _captures;
  /// The capture that the next world goes into.
  int _capture = 0;
  int _width = 0, _height = 0;
  /// For each side, whether it was a power of two.
  /// Each shape of picture, with the lens or without.
  std::vector<std::tuple<bool, bool, bool>> _preparedShapes;
  std::vector<Preparation> _preparations;
};
