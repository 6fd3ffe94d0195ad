/*
 * Packs and unpacks whole buffers through zlib, with the window size choosing between gzip and raw
 * deflate. Both directions start from StreamOver, and a closer frees zlib's state on every way
 * out, exceptions included. Pack finishes in one call, while Unpack grows its output until the
 * stream ends or passes the limit.
 */
#include "base/Compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace Compression {
namespace {

// zlib selects the wrapper through the sign and range of its window size.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kRawWindow = -MAX_WBITS;
constexpr int kMemoryLevel = 8;
constexpr size_t kLargestBuffer = INT_MAX;
// Deflate cannot expand data further than about this, so 10 packed bytes never hold more than
// 10320.
constexpr size_t kBestDeflateRatio = 1032;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// The stream points into the input, which must outlive it. It is returned before zlib is
// initialised, because zlib's state then keeps the stream's address.
z_stream StreamOver(ByteView input) {
  if (input.size() > kLargestBuffer) throw DataError("the data is too large");
  z_stream stream{};
  stream.next_in = input.data();
  stream.avail_in = static_cast<uInt>(input.size());
  return stream;
}

Bytes Pack(ByteView data, int level, int window) {
  z_stream stream = StreamOver(data);
  if (deflateInit2(&stream, level, Z_DEFLATED, window, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw DataError("cannot start compressing");
  }
  const StreamCloser closer(&stream, deflateEnd);
  // The bound is large enough for a single deflate call to finish.
  Bytes packed(deflateBound(&stream, data.size()));
  stream.next_out = packed.data();
  stream.avail_out = static_cast<uInt>(packed.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw DataError("cannot compress the data");
  packed.resize(stream.total_out);
  return packed;
}

Bytes Unpack(ByteView packed, int window, size_t expectedSize, size_t limit) {
  z_stream stream = StreamOver(packed);
  if (inflateInit2(&stream, window) != Z_OK) throw DataError("cannot start decompressing");
  const StreamCloser closer(&stream, inflateEnd);
  // Capping also keeps limit + 1 from wrapping around.
  limit = std::min(limit, kLargestBuffer);

  // One spare byte tells output that just fits from output that goes on.
  Bytes data(std::min(expectedSize, limit) + 1);
  while (true) {
    // Set again on each pass because resizing may have moved the buffer.
    stream.next_out = data.data() + stream.total_out;
    stream.avail_out = static_cast<uInt>(data.size() - stream.total_out);
    const int status = inflate(&stream, Z_FINISH);
    if (stream.total_out > limit) throw DataError("the compressed data is larger than allowed");
    if (status == Z_STREAM_END) break;
    if (status != Z_BUF_ERROR) throw DataError("the compressed data is damaged");
    // Room was left over, so it was the input that ran out.
    if (stream.avail_out > 0) throw DataError("the compressed data is truncated");
    // With a limit of 100 and 40 bytes expected, the buffer goes 41, 82, 101.
    data.resize(std::min(data.size() * 2, limit + 1));
  }
  data.resize(stream.total_out);
  return data;
}

size_t LikelySize(ByteView packed) { return packed.size() * 4; }

}  // namespace

Bytes Gzip(ByteView data, int level) { return Pack(data, level, kGzipWindow); }
Bytes Gunzip(ByteView packed, size_t limit) { return Unpack(packed, kGzipWindow, LikelySize(packed), limit); }

Bytes GunzipExactly(ByteView packed, size_t size) {
  // Refuses an impossible size before anything is allocated for it.
  if (size <= DefaultLimit && size <= packed.size() * kBestDeflateRatio) {
    Bytes data = Unpack(packed, kGzipWindow, size, size);
    if (data.size() == size) return data;
  }
  throw DataError("the compressed data does not have its stated length");
}

Bytes Deflate(ByteView data, int level) { return Pack(data, level, kRawWindow); }
Bytes Inflate(ByteView packed, size_t limit) { return Unpack(packed, kRawWindow, LikelySize(packed), limit); }

}  // namespace Compression
