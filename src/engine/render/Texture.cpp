#include "engine/render/Texture.h"

#include <cstring>

namespace {

/// With more separate changes than this, one upload of everything is the cheaper.
constexpr size_t kMaxChanges = 256;

/// Which layers living textures have. Textures that other files keep live until the process ends, so this is never
/// destroyed before them.
std::vector<bool>& LayersTaken() {
  static auto& taken = *new std::vector<bool>;
  return taken;
}

void AddChange(std::vector<PixelRect>& changes, PixelRect area, PixelRect everything) {
  if (changes.size() >= kMaxChanges) changes = {everything};
  if (changes.empty() || changes.front() != everything) changes.push_back(area);
}

}  // namespace

Texture::Texture(int width, int height, Format format)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format) {}

Texture::~Texture() {
  if (_layer >= 0) LayersTaken()[_layer] = false;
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
  RunPendingWrites();
  _pixels.resize(Offset(0, _height));
  return _pixels;
}

void Texture::Write(PixelRect area, std::span<const uint8_t> pixels) {
  const size_t rowBytes = size_t(area.width) * BytesPerPixel();
  if (area.x < 0 || area.y < 0 || area.width < 0 || area.height < 0 || area.x + area.width > _width ||
      area.y + area.height > _height || pixels.size() < rowBytes * area.height) {
    throw std::out_of_range("a write does not fit the texture " + name);
  }
  Pixels();
  for (int row = 0; row < area.height; ++row) {
    std::memcpy(&_pixels[Offset(area.x, area.y + row)], &pixels[row * rowBytes], rowBytes);
  }

  const PixelRect everything{0, 0, _width, _height};
  AddChange(_changes, area, everything);
  if (_layer >= 0) AddChange(_layerChanges, area, everything);
}

void Texture::WriteLater(std::function<void(Texture&)> write) { _pendingWrites.push_back(std::move(write)); }

std::vector<PixelRect> Texture::TakeChanges() {
  RunPendingWrites();
  return std::exchange(_changes, {});
}

std::vector<PixelRect> Texture::TakeLayerChanges() {
  RunPendingWrites();
  return std::exchange(_layerChanges, {});
}

void Texture::RunPendingWrites() {
  for (const auto& write : std::exchange(_pendingWrites, {})) write(*this);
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
  deviceCopy.reset();
}
