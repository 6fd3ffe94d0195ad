// A scripted first start takes the same frames however fast the machine plays it: the server answers a request sooner
// or later after it was sent as the processors are shared, and the game must not see the difference.

#include <gtest/gtest.h>
#include <sched.h>

#include <array>
#include <filesystem>
#include <vector>

#include "base/Files.h"
#include "support/base/DriverProcess.h"
#include "support/base/TemporaryFolder.h"

namespace {

/// Its way from the logo to the title's start button shoots the terms, the download's question, the sign-in and the
/// channel, each half a second after it has come.
constexpr const char* kScript = "tests/play/steps/to_start_button.play";
constexpr std::array kPictures = {"terms.png", "download-prompt.png", "sign-in.png", "channel.png"};

cpu_set_t Only(int processor) {
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(processor, &set);
  return set;
}

/// A process keeps the processors of the thread that started it.
pid_t StartOn(const cpu_set_t& processors, const TemporaryFolder& folder) {
  cpu_set_t own;
  sched_getaffinity(0, sizeof own, &own);
  sched_setaffinity(0, sizeof processors, &processors);
  const pid_t process =
      DriverProcess::Start({std::filesystem::absolute(kScript).string(), "--offscreen", "--data-dir", folder / "data"},
                           folder / "log", DriverProcess::Log::Replace, folder.path);
  sched_setaffinity(0, sizeof own, &own);
  return process;
}

}  // namespace

// On one processor the server mostly answers before the game looks again, on many mostly after: without a whole frame
// between each request and the look at its answer, the pictures of one processor differed from those of all of them in
// nearly every run.
TEST(SteadyStart, AFirstStartShowsTheSamePicturesOnOneProcessorAsOnAll) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  std::vector<int> allowed;
  for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
    if (CPU_ISSET(processor, &all)) allowed.push_back(processor);
  }
  ASSERT_FALSE(allowed.empty());

  const std::array<const char*, 3> names = {"the first processor alone", "the last processor alone", "all processors"};
  const std::array<cpu_set_t, 3> processors = {Only(allowed.front()), Only(allowed.back()), all};
  const std::array<TemporaryFolder, 3> folders;
  std::array<pid_t, 3> runs{};
  for (size_t run = 0; run < runs.size(); ++run) runs[run] = StartOn(processors[run], folders[run]);
  // Every run is waited for before any is judged, so that none still writes to its folder as that is removed.
  std::array<int, 3> endings{};
  for (size_t run = 0; run < runs.size(); ++run) endings[run] = DriverProcess::Wait(runs[run]);
  for (size_t run = 0; run < runs.size(); ++run) {
    ASSERT_EQ(endings[run], 0) << names[run] << ": " << Files::ReadText(folders[run] / "log").value_or("");
  }

  for (const char* picture : kPictures) {
    const std::optional<std::string> first = Files::ReadText(folders[0] / picture);
    ASSERT_TRUE(first) << picture;
    for (size_t run = 1; run < runs.size(); ++run) {
      // Compared as a whole: a picture's bytes would flood the report.
      EXPECT_TRUE(Files::ReadText(folders[run] / picture) == first)
          << picture << " on " << names[run] << " and on " << names[0];
    }
  }
}
