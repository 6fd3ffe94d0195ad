/*
 * Packs a picture as a text header and a PNG, and turns rows over between the PNG's top-down order
 * and the bottom-up order of the pixels in memory. `Parse` checks the header alone and keeps the
 * PNG encoded; `DecodePixels` later unpacks it and holds its size against the header's.
 * `Serialize` writes the numbers in the order in which `Parse` reads them, so the two must change
 * together.
 */
#include "engine/render/PictureFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <sstream>

#include "base/Log.h"

namespace {

constexpr std::string_view kMagic = "picture";
constexpr int kChannels = 4;
constexpr uint8_t kGray = 128;

}  // namespace

std::optional<PictureFile> PictureFile::Parse(std::string_view bytes) {
  // Only the first line break ends the header; the PNG's bytes may contain more of them.
  const size_t lineEnd = bytes.find('\n');
  if (!bytes.starts_with(kMagic) || lineEnd == std::string_view::npos) return std::nullopt;

  PictureFile file;
  std::istringstream line{std::string(bytes.substr(kMagic.size(), lineEnd - kMagic.size()))};
  line >> file.width >> file.height >> file.pixelsPerUnit;
  line >> file.border.left >> file.border.bottom >> file.border.right >> file.border.top;
  const auto isSide = [](int side) { return side > 0 && side <= kMaxSide; };
  if (!line || !isSide(file.width) || !isSide(file.height) || file.pixelsPerUnit <= 0) return std::nullopt;

  file.png = bytes.substr(lineEnd + 1);
  return file;
}

std::string PictureFile::Serialize() const {
  std::ostringstream out;
  out << kMagic << ' ' << width << ' ' << height << ' ' << pixelsPerUnit << ' ' << border.left << ' ' << border.bottom
      << ' ' << border.right << ' ' << border.top << '\n'
      << png;
  return out.str();
}

std::vector<uint8_t> PictureFile::DecodePixels() const {
  const size_t rowBytes = size_t(width) * kChannels;
  // Sized from the header, so a damaged PNG still yields as many bytes as the caller expects.
  std::vector<uint8_t> pixels(rowBytes * height, kGray);

  int pngWidth = 0, pngHeight = 0;
  // Asking for `kChannels` makes the decoder give four bytes a pixel whatever the PNG stores.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), int(png.size()), &pngWidth, &pngHeight,
                            nullptr, kChannels),
      stbi_image_free);
  if (!decoded || pngWidth != width || pngHeight != height) {
    Log::Error("[Picture] A picture's pixels are damaged.");
    return pixels;
  }
  for (int row = 0; row < height; ++row) {
    // With a height of 4, row 0 is copied from decoded row 3.
    std::memcpy(&pixels[row * rowBytes], decoded.get() + (height - 1 - row) * rowBytes, rowBytes);
  }
  return pixels;
}

std::string EncodePng(Texture& texture) {
  std::string png;
  const auto append = [](void* out, void* bytes, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
  };
  // A PNG runs from the top down, so start at the last row and step backwards.
  const int rowBytes = texture.Width() * texture.BytesPerPixel();
  stbi_write_png_to_func(append, &png, texture.Width(), texture.Height(), texture.BytesPerPixel(),
                         texture.Pixels().last(rowBytes).data(), -rowBytes);
  return png;
}
