/*
 * Packs bytes as gzip behind a four-byte length, or as bare deflate.
 */
#include "framework/core/data/Extention_ByteArray.h"

#include "base/Compression.h"

namespace Qv::Extention_ByteArray {

Bytes Compress(ByteView data) {
  const Bytes member = Compression::Gzip(data);
  Bytes packed;
  AppendInt32(packed, static_cast<int32_t>(data.size()));
  packed.insert(packed.end(), member.begin(), member.end());
  return packed;
}

Bytes Decompress(ByteView packed) {
  const int32_t length = ReadInt32(packed, 0);
  // The unsigned cast undoes the signed one in Compress: 3,000,000,000 is stored as -1,294,967,296
  // and read back as 3,000,000,000.
  return Compression::GunzipExactly(packed.subspan(sizeof length), static_cast<uint32_t>(length));
}

Bytes CompressByDeflate(ByteView data) { return Compression::Deflate(data); }
Bytes DecompressByDeflate(ByteView packed) { return Compression::Inflate(packed); }

}  // namespace Qv::Extention_ByteArray
