/*
 * Compares loading a large encrypted table with the bare cost of decrypting and inflating the same
 * bytes through OpenSSL and zlib, and times finding rows by their text keys. The two loading
 * benchmarks share one container, built on first use from a fixed random seed, so their times can
 * be set against each other.
 */
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include "base/Format.h"
#include "base/Random.h"
#include "framework/core/data/CryptUtils.h"
#include "framework/core/tables/QvTable.h"
#include "support/CountAllocations.h"

namespace {

constexpr int kRows = 10'000;
constexpr int kColumns = 30;

std::string RowId(int row) { return Format("Item_Material_{0:D5}", row); }

struct LargeSheet {
  size_t plainSize;
  Bytes container;
};

const LargeSheet& TheSheet() {
  static const LargeSheet sheet = [] {
    // The keys must be in place before the sheet is encrypted below.
    Qv::CryptUtils::SetKeys({"0123456789ABCDEF0123456789ABCDEF", "8letters"});
    RandomGenerator random(1);
    std::vector<std::vector<std::string>> rows(kRows + 1);
    for (int column = 0; column < kColumns; ++column) rows[0].push_back(Format("Column{0}", column));
    for (int row = 1; row <= kRows; ++row) {
      // Row 0 holds the column names, so the data begins at row 1 with its key in the first
      // column. The bound of the random numbers grows with the column, from 40 in the second to
      // 1160 in the last.
      rows[row].push_back(RowId(row));
      for (int column = 1; column < kColumns; ++column) rows[row].push_back(ToText(random.Range(0, 40 * column)));
    }
    const Bytes plain = Qv::QvTable::Serialize(rows);
    return LargeSheet{plain.size(), Qv::CryptUtils::EncryptBytesToBytes(plain)};
  }();
  return sheet;
}

/// The floor for LoadSheet, which may take one and a half times as long.
void DecryptAndInflateOnly(benchmark::State& state) {
  // Asked for before the password, because building the sheet is what sets the keys.
  const auto& [plainSize, container] = TheSheet();
  const Bytes key = Qv::CryptUtils::Password();
  // Decryption may write up to a block more than it is given, hence the extra room. The plain size
  // is known beforehand, which lets a single inflate call finish.
  Bytes inner(container.size() + EVP_MAX_BLOCK_LENGTH), plain(plainSize);
  for (auto _ : state) {
    EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
    int body = 0, tail = 0;
    EVP_DecryptInit_ex(cipher, EVP_aes_128_cbc(), nullptr, key.data(), key.data());
    EVP_DecryptUpdate(cipher, inner.data(), &body, container.data(), static_cast<int>(container.size()));
    EVP_DecryptFinal_ex(cipher, inner.data() + body, &tail);
    EVP_CIPHER_CTX_free(cipher);

    // The decrypted data starts with a four-byte integer, which is skipped to reach the compressed
    // stream. `body + tail` is the length once the padding is gone.
    z_stream stream{.next_in = inner.data() + sizeof(int32_t),
                    .avail_in = static_cast<uInt>(body + tail - sizeof(int32_t)),
                    .next_out = plain.data(),
                    .avail_out = static_cast<uInt>(plain.size())};
    // Adding 16 to the window bits makes zlib expect a gzip header.
    inflateInit2(&stream, MAX_WBITS + 16);
    if (inflate(&stream, Z_FINISH) != Z_STREAM_END) state.SkipWithError("the container did not unpack");
    inflateEnd(&stream);
  }
}
BENCHMARK(DecryptAndInflateOnly)->Unit(benchmark::kMillisecond);

void LoadSheet(benchmark::State& state) {
  const Bytes& container = TheSheet().container;
  for (auto _ : state) {
    Qv::QvTable table;
    benchmark::DoNotOptimize(table.LoadFromMemory("large", container));
  }
}
BENCHMARK(LoadSheet)->Unit(benchmark::kMillisecond);

void KeyLookUp(benchmark::State& state) {
  Qv::QvTableKeyFastHash<Qv::QvTableKeyHashInt> map;
  for (int row = 0; row < kRows; ++row) map.Add(RowId(row), New<Qv::QvTableKeyHashInt>(row));
  size_t next = 0;
  // Walks through the keys in turn and starts over after the last, so that successive passes ask
  // for different rows.
  RunCountingAllocations(state, [&] { benchmark::DoNotOptimize(map.Retrieve(map.Keys()[next++ % kRows])); });
}
BENCHMARK(KeyLookUp);

}  // namespace
