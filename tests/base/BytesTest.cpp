/*
 * Checks the hashing, Base64, compression and file helpers against fixed answers and at the edges
 * of what they accept. Wrong sizes and damaged streams must throw DataError, while malformed
 * Base64 and reading a folder as a file give an empty result.
 */
#include <gtest/gtest.h>

#include "base/Compression.h"
#include "base/Crypto.h"
#include "base/Files.h"
#include "support/base/TemporaryFolder.h"

namespace {

TEST(Crypto, MatchesPublishedVectors) {
  EXPECT_EQ(Crypto::ToHex(Crypto::Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Crypto::ToHex(Crypto::Sha1(AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Crypto::Crc32(AsBytes("123456789")), 0xCBF43926);
  EXPECT_EQ(Crypto::ToHex(Crypto::Pbkdf2(AsBytes("password"), AsBytes("salt"), 2, 20)),
            "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
}

TEST(Crypto, RefusesWrongSizesAndMalformedBase64) {
  EXPECT_THROW(Crypto::AesEncrypt(Bytes(3), Bytes(15), Bytes(16)), DataError);
  EXPECT_THROW(Crypto::AesEncrypt(Bytes(3), Bytes(16), Bytes(8)), DataError);
  for (const char* text : {"", "f", "fo", "foo"}) {
    EXPECT_EQ(Crypto::FromBase64(Crypto::ToBase64(AsBytes(text))), ToBytes(text));
  }
  // In turn: a length of three, a lone data character, data after padding, a character outside the
  // alphabet, and nothing but padding.
  for (const char* text : {"Zg=", "Z===", "Zg=a", "Zm9*", "===="}) EXPECT_FALSE(Crypto::FromBase64(text)) << text;
}

TEST(Compression, StopsAtItsLimitAndNoticesTruncation) {
  const Bytes zeros(100'000);
  const Bytes packed = Compression::Deflate(zeros);
  EXPECT_EQ(Compression::Inflate(packed, zeros.size()), zeros);
  // The limit is inclusive: 100,000 bytes fit exactly, and 99,999 is one too few.
  EXPECT_THROW(Compression::Inflate(packed, zeros.size() - 1), DataError);
  EXPECT_THROW(Compression::Inflate(ByteView(packed).first(packed.size() - 1)), DataError);
  EXPECT_THROW(Compression::Inflate({}), DataError);
  EXPECT_THROW(Compression::Gunzip(packed), DataError);
}

TEST(Files, ReplacesWholeFilesAndLeavesNothingBehindOnFailure) {
  const TemporaryFolder folder;
  Files::WriteText(folder / "a/b/save", "a long first version");
  // The second text is shorter, so an overwrite in place without truncation would leave the first
  // one's tail.
  Files::WriteText(folder / "a/b/save", "second");
  EXPECT_EQ(Files::ReadText(folder / "a/b/save"), "second");
  EXPECT_THROW(Files::WriteText(folder / "a/b", "over a folder"), std::system_error);
  EXPECT_EQ(Files::List(folder.path).size(), 1u);
  EXPECT_FALSE(Files::Read(folder / "a"));
}

TEST(Files, TellsNamesThatLeaveTheirFolder) {
  EXPECT_TRUE(Files::IsContainedPath("a/b..c"));
  // The last name goes down one folder and up two, which ends outside.
  for (const char* name : {"", "/etc", "..", "a/../../b"}) EXPECT_FALSE(Files::IsContainedPath(name)) << name;
}

}  // namespace
