// Starts of the server program on content that is damaged.

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/assets/Resources.h"
#include "support/base/TemporaryFolder.h"

namespace {

using testing::HasSubstr;

/// The server program beside a data folder of its own, whose bundles are copies that a test may spoil.
class ServerStartTest : public testing::Test {
 protected:
  ServerStartTest() {
    const std::filesystem::path built = Resources::DataFolder().parent_path();
    std::filesystem::create_directories(root / "bin");
    std::filesystem::create_directories(root / "data");
    // A link would not do: the server finds its data beside the program's true place.
    std::error_code linked;
    std::filesystem::create_hard_link(built / "bin" / "nightwarden-server", Program(), linked);
    if (linked) std::filesystem::copy_file(built / "bin" / "nightwarden-server", Program());
    std::filesystem::create_directory_symlink(built / "data" / "resources", root / "data" / "resources");
    std::filesystem::copy(built / "data" / "bundles", Bundles());
  }
  ~ServerStartTest() override { std::filesystem::remove_all(root); }

  std::filesystem::path Program() const { return root / "bin" / "nightwarden-server"; }
  std::filesystem::path Bundles() const { return root / "data" / "bundles"; }

  /// Runs the server until it stops by itself or listens, and gives its exit code and what it wrote as errors.
  std::pair<int, std::string> Start(int seconds = 30, int port = 0) const {
    const std::string errors = output / "errors.txt";
    const std::string command = Format("timeout {0} '{1}' --data-dir '{2}' --port {3} > '{4}' 2> '{5}'", seconds,
                                       Program().string(), output / "server", port, output / "out.txt", errors);
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), Files::ReadText(errors).value_or("")};
  }

  /// Flips the bytes of a stretch of the file.
  static void Spoil(const std::filesystem::path& file, size_t from, size_t count) {
    Bytes bytes = Files::Read(file).value();
    for (size_t i = from; i < from + count && i < bytes.size(); ++i) bytes[i] ^= 0x55;
    Files::Write(file, bytes);
  }

  const std::filesystem::path root = Resources::DataFolder().parent_path() / ("start-" + Crypto::NewGuid());
  TemporaryFolder output;
};

TEST_F(ServerStartTest, WithoutItsTablesTheServerRefusesToStartInOneLine) {
  const std::filesystem::path tables = Bundles() / "tables";
  const size_t size = std::filesystem::file_size(tables);
  const struct {
    const char* damage;
    std::function<void()> apply;
    const char* cause;
  } cases[] = {
      {"truncated", [&] { std::filesystem::resize_file(tables, size / 2); }, "is not a readable bundle"},
      {"spoilt inside", [&] { Spoil(tables, size / 4, 64); }, "is damaged"},
      {"missing", [&] { std::filesystem::remove(tables); }, "no bundle holds the list of sheets"},
  };
  const Bytes good = Files::Read(tables).value();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.damage);
    Files::Write(tables, good);
    each.apply();
    const auto [code, errors] = Start();
    EXPECT_NE(code, 0);
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    EXPECT_THAT(errors, HasSubstr(each.cause));
    EXPECT_THAT(errors, HasSubstr(each.damage == std::string("missing") ? Bundles().string() : tables.string()));
  }

  Files::Write(tables, good);
  EXPECT_EQ(Start(5).first, 124) << "with its tables whole it listens until it is stopped";
}

TEST_F(ServerStartTest, AGivenPortWhoseRoomTwinIsTakenIsRefusedInOneLineThatNamesIt) {
  // Another program holds the UDP port of that number on the loopback address.
  const int taken = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  ASSERT_EQ(bind(taken, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  getsockname(taken, reinterpret_cast<sockaddr*>(&address), &length);
  const int port = ntohs(address.sin_port);

  const auto [code, errors] = Start(30, port);
  close(taken);
  EXPECT_NE(code, 0);
  EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
  EXPECT_THAT(errors, HasSubstr("room port " + std::to_string(port) + " (UDP) is in use"));
}

}  // namespace
