#pragma once

#include "base/Bytes.h"

/// Gzip and raw deflate. Unpacking throws DataError on damaged or truncated input, and on output beyond the limit.
namespace Compression {

inline constexpr int DefaultLevel = 6;
inline constexpr size_t DefaultLimit = size_t{256} << 20;

Bytes Gzip(ByteView data, int level = DefaultLevel);
Bytes Gunzip(ByteView packed, size_t limit = DefaultLimit);
/// For a member whose plain size is known: one allocation, and any other size is an error.
Bytes GunzipExactly(ByteView packed, size_t size);

Bytes Deflate(ByteView data, int level = DefaultLevel);
Bytes Inflate(ByteView packed, size_t limit = DefaultLimit);

}  // namespace Compression
