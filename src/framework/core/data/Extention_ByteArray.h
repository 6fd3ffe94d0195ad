#pragma once

#include "base/Bytes.h"

/// Packing of byte arrays. Unpacking throws DataError on damaged, truncated or oversized data.
namespace Qv::Extention_ByteArray {

/// The inner layer of the container: the plain length, then a gzip member.
Bytes Compress(ByteView data);
Bytes Decompress(ByteView packed);

/// Raw deflate, without header or length.
Bytes CompressByDeflate(ByteView data);
Bytes DecompressByDeflate(ByteView packed);

}  // namespace Qv::Extention_ByteArray
