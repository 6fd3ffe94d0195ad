#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Ptr.h"
#include "base/Vector.h"

/// A block of whole pixels, measured from the bottom left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool operator==(const PixelRect&) const = default;
};

/// Where an area's pixels lie in memory: its bottom row, and how many bytes on the next one begins.
struct PixelRows {
  const uint8_t* first = nullptr;
  size_t stride = 0;

  const uint8_t* Row(int row) const { return first + size_t(row) * stride; }
};

/// Red, green, blue and alpha, clamped to a byte each.
std::array<uint8_t, 4> ChannelBytes(Color color);

/// What the graphics device keeps for an engine resource; it dies with that resource.
struct DeviceCopy {
  virtual ~DeviceCopy() = default;
};

/// A picture in memory. Rows run from the bottom up, and colours are not multiplied by their alpha.
class Texture {
 public:
  enum class Format { Rgba, Gray };
  enum class Filter { Point, Linear, Mipmapped };
  enum class Wrap { Clamp, Repeat };

  /// Starts out transparent, and takes no memory until a pixel is read or written.
  Texture(int width, int height, Format format = Format::Rgba);
  virtual ~Texture();

  /// The picture at a resource address ("ground/Asphalt") in a texture of its own, for meshes and tiling.
  static Ptr<Texture> Load(std::string_view address);
  /// Lets go of the textures that `Load` made and nothing else holds.
  static void ForgetUnused();

  int Width() const { return _width; }
  int Height() const { return _height; }
  Format PixelFormat() const { return _format; }
  int BytesPerPixel() const { return _format == Format::Rgba ? 4 : 1; }
  virtual bool IsRenderTarget() const { return false; }

  /// Starts over at another size, transparent.
  void Reset(int width, int height);

  /// Transparent black outside the picture.
  Color GetPixel(int x, int y);
  void SetPixel(int x, int y, Color color);
  std::span<const uint8_t> Pixels();
  /// Copies tightly packed rows into `area`, which must lie inside the picture.
  void Write(PixelRect area, std::span<const uint8_t> pixels);
  /// Where the pixels of an area lie, which needs no more of the picture in memory than that area when it was written
  /// since the rest was let go of (see `LetGoOfSentPixels`).
  PixelRows RowsOf(PixelRect area);
  /// Puts off costly decoding until the pixels are needed, which without a window is never. `write` must write the same
  /// each time: once the device holds all that a texture's writes wrote, its pixels go, and should they be read again,
  /// they are written again by the same writes in the same order.
  void WriteLater(std::function<void(Texture&)> write);
  /// As `WriteLater`, for a write that may run only once, such as one that draws: the texture then keeps its pixels.
  void WriteOnceLater(std::function<void(Texture&)> write);
  void RunPendingWrites();
  /// Whether the whole picture is in memory, or none of it has ever been written.
  bool HoldsPixels() const { return !_letGo; }
  /// Lets go of the pixels of each texture whose every write was put off and can be run again, once the device holds
  /// all of it: the pages of pictures, whose copies in memory are otherwise kept only for the few areas read again.
  static void LetGoOfSentPixels();

  /// For the device: the areas written since the last call.
  std::vector<PixelRect> TakeChanges();
  /// Its place among the atlas pages that canvases draw from as one, or -1. See `AtlasPages`.
  int Layer() const { return _layer; }
  /// Takes the first layer that no living texture has, all of which is then new to it.
  void TakeLayer();
  /// More than any layer in use.
  static int LayerCount();
  /// For the copy in its layer, which it has beside its own on the device: as `TakeChanges`.
  std::vector<PixelRect> TakeLayerChanges();

  std::string name;
  Filter filter = Filter::Linear;
  Wrap wrap = Wrap::Clamp;
  /// How many times a mipmapped texture is halved.
  int maxMipLevel = 12;
  std::unique_ptr<DeviceCopy> deviceCopy;

 private:
  size_t Offset(int x, int y) const { return (size_t(y) * _width + x) * BytesPerPixel(); }
  struct PendingWrite {
    std::function<void(Texture&)> write;
    bool again;
  };
  /// An area written since the pixels were let go of, kept until the device has it.
  struct Block {
    PixelRect area;
    std::vector<uint8_t> pixels;
  };
  bool DeviceHoldsAll() const;
  /// Writes the whole picture again from its writes, after its pixels were let go of.
  void WriteAgain();
  /// From now on the pixels stay, and the writes go.
  void KeepPixels();

  int _width, _height;
  Format _format;
  int _layer = -1;
  std::vector<uint8_t> _pixels;
  std::vector<PixelRect> _changes, _layerChanges;
  std::vector<PendingWrite> _pendingWrites;
  /// The writes run so far, in order, while all of them can be run again.
  std::vector<std::function<void(Texture&)>> _writes;
  std::vector<Block> _blocks;
  /// Whether every write so far can be run again.
  bool _writable = true;
  bool _letGo = false, _writingLater = false, _writingAgain = false, _remembered = false;
};
