/*
 * Starts a LocalServer twice: below a plain file, where the constructor must throw a one-line
 * reason that names the path, and in a fresh folder, where it must offer a loopback address.
 */
#include "net/LocalServer.h"

#include <gmock/gmock.h>

#include "base/Files.h"
#include "support/base/TemporaryFolder.h"

namespace {

using testing::HasSubstr;

TEST(LocalServerTest, TheGameSaysWhyItsServerDidNotStart) {
  TemporaryFolder folder;
  // A file where a parent folder is needed makes the start fail.
  Files::WriteText(folder / "taken", "not a folder");
  try {
    LocalServer server(folder.path / "taken" / "server");
    FAIL() << "a server started on a file";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("the local server did not start: "));
    EXPECT_THAT(error.what(), HasSubstr(folder / "taken"));
    EXPECT_THAT(error.what(), testing::Not(HasSubstr("\n")));
  }
}

TEST(LocalServerTest, AServerThatStartedIsReached) {
  TemporaryFolder folder;
  const LocalServer server(folder.path / "server");
  EXPECT_THAT(server.Address(), testing::StartsWith("http://127.0.0.1:"));
}

}  // namespace
