/*
 * Checks the HTTP download cache against a local server whose reply is the encrypted number of the
 * download, so each result shows whether it was fetched anew or came from the cache.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "base/Format.h"
#include "framework/core/data/CryptUtils.h"
#include "framework/core/data/ResourceUtils.h"

namespace {

using Qv::ResourceUtils::LoadByteFromHTTP;
using Qv::ResourceUtils::LoadJsonFromHTTP;

TEST(DownloadCache, DownloadsOnceButHonoursDecryptAndRefresh) {
  std::atomic<int> downloads = 0;
  httplib::Server host;
  host.set_keep_alive_max_count(1);
  host.Get("/count", [&](const httplib::Request&, httplib::Response& reply) {
    reply.body = AsText(Qv::CryptUtils::EncryptBytesToBytes(AsBytes(ToText(++downloads))));
  });
  const std::string base = Format("http://127.0.0.1:{0}/", host.bind_to_any_port("127.0.0.1"));
  const std::jthread serving([&] { host.listen_after_bind(); });

  EXPECT_EQ(LoadByteFromHTTP(base + "count", false, false), Qv::CryptUtils::EncryptBytesToBytes(AsBytes("1")));
  // The cached bytes are still encrypted, so they can be decrypted on a later call without a
  // second download.
  EXPECT_EQ(LoadJsonFromHTTP(base + "count", true, false).AsInt(), 1);
  EXPECT_EQ(LoadJsonFromHTTP(base + "count", true, true).AsInt(), 2);
  // A refresh replaces the cached copy, so the 2 stays.
  EXPECT_EQ(LoadJsonFromHTTP(base + "count", true, false).AsInt(), 2);
  EXPECT_THROW(LoadByteFromHTTP(base + "missing", false, false), DataError);
  // The serving thread joins when it is destroyed, so without this stop the test would never end.
  host.stop();
}

}  // namespace
