#pragma once

#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <cstring>

/// The baked form of a navigation mesh, shared by the baker and the loader. A file is the magic number, the tile
/// cache's parameters, and then each tile layer after its length.
namespace NavTiles {

inline constexpr int kMagic = 0x3156414E;  // "NAV1"

/// Layers are stored as they are, since the bundle around them is compressed already.
struct PlainStorage : dtTileCacheCompressor {
  int maxCompressedSize(int size) override { return size; }
  dtStatus compress(const unsigned char* from, int size, unsigned char* to, int capacity, int* written) override {
    if (size > capacity) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(to, from, size);
    *written = size;
    return DT_SUCCESS;
  }
  dtStatus decompress(const unsigned char* from, int size, unsigned char* to, int capacity, int* written) override {
    return compress(from, size, to, capacity, written);
  }
};

}  // namespace NavTiles
