#include "engine/render/Texture.h"

#include <cstring>

#include "engine/scene/FrameLoop.h"

namespace {

/// With more separate changes than this, one upload of everything is the cheaper.
constexpr size_t kMaxChanges = 256;

/// Which layers living textures have. Textures that other files keep live until the process ends, so this is never
/// destroyed before them.
std::vector<bool>& LayersTaken() {
  static auto& taken = *new std::vector<bool>;
  return taken;
}

/// The textures that may let go of their pixels, kept as long as `LayersTaken` for the same reason.
std::vector<Texture*>& Remembered() {
  static auto& remembered = *new std::vector<Texture*>;
  return remembered;
}

const FrameSystem kLetGoOfSentPixels(FramePhase::End, &Texture::LetGoOfSentPixels);

bool Contains(PixelRect outer, PixelRect inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

bool Overlap(PixelRect a, PixelRect b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Set while it lives.
class Raised {
 public:
  explicit Raised(bool& flag) : _flag(flag) { _flag = true; }
  ~Raised() { _flag = false; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;

 private:
  bool& _flag;
};

void AddChange(std::vector<PixelRect>& changes, PixelRect area, PixelRect everything) {
  if (changes.size() >= kMaxChanges) changes = {everything};
  if (changes.empty() || changes.front() != everything) changes.push_back(area);
}

}  // namespace

Texture::Texture(int width, int height, Format format)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format) {}

Texture::~Texture() {
  if (_layer >= 0) LayersTaken()[_layer] = false;
  if (_remembered) std::erase(Remembered(), this);
}

void Texture::TakeLayer() {
  if (_layer >= 0) return;
  _layer = int(std::ranges::find(LayersTaken(), false) - LayersTaken().begin());
  if (_layer == int(LayersTaken().size())) LayersTaken().push_back(true);
  LayersTaken()[_layer] = true;
  // Another page may have left its pixels there.
  _layerChanges = {{0, 0, _width, _height}};
}

int Texture::LayerCount() { return int(LayersTaken().size()); }

Color Texture::GetPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return Color{0, 0, 0, 0};
  const uint8_t* pixel = &Pixels()[Offset(x, y)];
  if (_format == Format::Gray) return Color{pixel[0] / 255.f, pixel[0] / 255.f, pixel[0] / 255.f, 1};
  return Color{pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Texture::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  const std::array<uint8_t, 4> bytes = ChannelBytes(color);
  Write({x, y, 1, 1}, std::span(bytes).first(BytesPerPixel()));
}

std::span<const uint8_t> Texture::Pixels() {
  if (_letGo) WriteAgain();
  RunPendingWrites();
  _pixels.resize(Offset(0, _height));
  return _pixels;
}

PixelRows Texture::RowsOf(PixelRect area) {
  RunPendingWrites();
  const size_t pixelBytes = BytesPerPixel();
  if (_letGo) {
    // The last block that holds the area, unless a later one wrote over part of it.
    for (size_t index = _blocks.size(); index-- > 0;) {
      const Block& block = _blocks[index];
      if (!Contains(block.area, area)) continue;
      if (std::any_of(_blocks.begin() + ptrdiff_t(index) + 1, _blocks.end(),
                      [&](const Block& later) { return Overlap(later.area, area); })) {
        break;
      }
      const size_t offset = (size_t(area.y - block.area.y) * block.area.width + (area.x - block.area.x)) * pixelBytes;
      return {block.pixels.data() + offset, size_t(block.area.width) * pixelBytes};
    }
  }
  const std::span<const uint8_t> pixels = Pixels();
  return {pixels.data() + Offset(area.x, area.y), size_t(_width) * pixelBytes};
}

void Texture::Write(PixelRect area, std::span<const uint8_t> pixels) {
  const size_t rowBytes = size_t(area.width) * BytesPerPixel();
  if (area.x < 0 || area.y < 0 || area.width < 0 || area.height < 0 || area.x + area.width > _width ||
      area.y + area.height > _height || pixels.size() < rowBytes * area.height) {
    throw std::out_of_range("a write does not fit the texture " + name);
  }
  if (!_writingLater && !_writingAgain) {
    // A write that was not put off cannot be run again, so the pixels stay from now on.
    if (_letGo) WriteAgain();
    RunPendingWrites();
    KeepPixels();
  }
  if (_letGo && !_writingAgain) {
    _blocks.push_back({area, std::vector<uint8_t>(pixels.begin(), pixels.begin() + ptrdiff_t(rowBytes * area.height))});
  } else {
    _pixels.resize(Offset(0, _height));
    for (int row = 0; row < area.height; ++row) {
      std::memcpy(&_pixels[Offset(area.x, area.y + row)], &pixels[row * rowBytes], rowBytes);
    }
  }
  // The device already holds what is written again.
  if (_writingAgain) return;

  const PixelRect everything{0, 0, _width, _height};
  AddChange(_changes, area, everything);
  if (_layer >= 0) AddChange(_layerChanges, area, everything);
}

void Texture::WriteLater(std::function<void(Texture&)> write) { _pendingWrites.push_back({std::move(write), true}); }

void Texture::WriteOnceLater(std::function<void(Texture&)> write) {
  _pendingWrites.push_back({std::move(write), false});
}

std::vector<PixelRect> Texture::TakeChanges() {
  RunPendingWrites();
  return std::exchange(_changes, {});
}

std::vector<PixelRect> Texture::TakeLayerChanges() {
  RunPendingWrites();
  return std::exchange(_layerChanges, {});
}

void Texture::RunPendingWrites() {
  if (_pendingWrites.empty()) return;
  for (PendingWrite& pending : std::exchange(_pendingWrites, {})) {
    if (!pending.again) {
      if (_letGo) WriteAgain();
      KeepPixels();
    }
    {
      const Raised writing(_writingLater);
      pending.write(*this);
    }
    if (!_writable) continue;
    _writes.push_back(std::move(pending.write));
    if (!_remembered) {
      _remembered = true;
      Remembered().push_back(this);
    }
  }
}

bool Texture::DeviceHoldsAll() const {
  if (!_writable || _writes.empty() || !_pendingWrites.empty()) return false;
  // A page is drawn from its layer, and only seldom from a copy of its own.
  if (_layer >= 0) return _layerChanges.empty();
  return deviceCopy && _changes.empty();
}

void Texture::LetGoOfSentPixels() {
  std::erase_if(Remembered(), [](Texture* texture) {
    if (texture->_writable) return false;
    texture->_remembered = false;
    return true;
  });
  for (Texture* texture : Remembered()) {
    if (texture->_letGo && texture->_blocks.empty()) continue;
    if (!texture->DeviceHoldsAll()) continue;
    std::vector<uint8_t>().swap(texture->_pixels);
    texture->_blocks.clear();
    texture->_letGo = true;
  }
}

void Texture::WriteAgain() {
  _letGo = false;
  _blocks.clear();
  _pixels.assign(Offset(0, _height), 0);
  {
    const Raised again(_writingAgain);
    for (const auto& write : _writes) write(*this);
  }
  // Something reads the picture after all, so it is kept rather than written again each time.
  KeepPixels();
}

void Texture::KeepPixels() {
  _writable = false;
  std::vector<std::function<void(Texture&)>>().swap(_writes);
}

std::array<uint8_t, 4> ChannelBytes(Color color) {
  // Written so that NaN gives 0.
  const auto byte = [](float value) -> uint8_t { return value >= 1 ? 255 : value > 0 ? value * 255 + 0.5f : 0; };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Texture::Reset(int width, int height) {
  _width = std::max(width, 1);
  _height = std::max(height, 1);
  _pixels.clear();
  _changes.clear();
  _layerChanges = {};
  if (_layer >= 0) _layerChanges.push_back({0, 0, _width, _height});
  _pendingWrites.clear();
  std::vector<std::function<void(Texture&)>>().swap(_writes);
  _blocks.clear();
  _writable = true;
  _letGo = false;
  deviceCopy.reset();
}
