#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

/// A packed picture: one line "picture WIDTH HEIGHT PIXELS-PER-UNIT LEFT BOTTOM RIGHT TOP", then a PNG.
struct PictureFile {
  static constexpr std::string_view kExtension = ".picture";
  static constexpr int kMaxSide = 4096;

  static std::optional<PictureFile> Parse(std::string_view bytes);
  std::string Serialize() const;
  /// RGBA rows from the bottom up. A damaged PNG logs an error and gives grey.
  std::vector<uint8_t> DecodePixels() const;

  int width = 0, height = 0;
  float pixelsPerUnit = 1;
  SpriteBorder border;
  std::string png;
};

/// The bytes of a PNG file that shows the texture.
std::string EncodePng(Texture& texture);
