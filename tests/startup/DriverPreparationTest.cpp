/*
 * Checks how the driver preparation is started, handed from pass to pass, noted as done and
 * stopped, with small shell scripts in place of the real program. Start returns while the script
 * runs, so the scripts leave files in the save folder and the tests poll for those files or for
 * the end of the process. The version and the raster thread count are global, so SetUp assigns
 * them again for each test.
 */
#include "startup/DriverPreparation.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "base/Files.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "support/base/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;

/// A program in the folder that runs the shell script given.
std::string Program(const TemporaryFolder& folder, const std::string& script) {
  const std::string program = folder / "prepare";
  Files::WriteText(program, "#!/bin/sh\n" + script + "\n");
  chmod(program.c_str(), 0755);
  return program;
}

bool Eventually(const std::function<bool()>& condition) {
  for (const auto deadline = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < deadline;) {
    if (condition()) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

class DriverPreparationTest : public testing::Test {
 protected:
  void SetUp() override {
    Platform::applicationVersion = "1.2.3";
    Device::softwareRasterThreads = 2;
  }
  // Runs before the folder member is destroyed, so a script that sleeps for a minute does not
  // outlive the folder it was given.
  void TearDown() override { DriverPreparation::Stop(); }

  TemporaryFolder folder;
};

TEST_F(DriverPreparationTest, TheProgramIsToldToPrepareForTheSaveFolder) {
  // The save folder follows --prepare-driver and --data-dir, which makes it the script's $3.
  DriverPreparation::Start(Program(folder, "echo \"$@\" > \"$3/told\""), folder.path);
  ASSERT_TRUE(Eventually([] { return !DriverPreparation::Running(); }));
  EXPECT_EQ(Files::ReadText(folder / "told"), "--prepare-driver --data-dir " + folder.path.string() + "\n");
}

TEST_F(DriverPreparationTest, ItIsStartedOnlyForASoftwareRendererThatThisVersionHasNotPrepared) {
  // With exec the sleep takes over the shell's own process, so stopping that process leaves no
  // sleeping child behind.
  const std::string program = Program(folder, "exec sleep 60");
  Device::softwareRasterThreads = 0;
  DriverPreparation::Start(program, folder.path);
  EXPECT_FALSE(DriverPreparation::Running()) << "a device that draws in hardware";

  Device::softwareRasterThreads = 2;
  DriverPreparation::NoteDone(folder.path);
  EXPECT_TRUE(DriverPreparation::Done(folder.path));
  DriverPreparation::Start(program, folder.path);
  EXPECT_FALSE(DriverPreparation::Running()) << "prepared by this version";

  Platform::applicationVersion = "1.2.4";
  EXPECT_FALSE(DriverPreparation::Done(folder.path));
  DriverPreparation::Start(program, folder.path);
  EXPECT_TRUE(DriverPreparation::Running()) << "prepared by an earlier version";
}

TEST_F(DriverPreparationTest, AnEmptyVersionIsNotTakenForAMissingNote) {
  // No note has been written here: reading the missing file as empty text would make it equal to
  // this version.
  Platform::applicationVersion = "";
  EXPECT_FALSE(DriverPreparation::Done(folder.path));
}

// The game holds the first pass's process, and ends it as the title ends: each later pass goes on in that process.
TEST_F(DriverPreparationTest, ALaterPassTakesTheProcessOverAndIsToldItsNumber) {
  const std::string program = Program(folder, "echo $$ \"$@\" > \"$3/told\"");
  const pid_t pass = fork();
  // A successful handover replaces the child's program and does not return. The _exit is reached
  // only on failure, and keeps the child from running on through the test program.
  if (pass == 0) {
    DriverPreparation::BecomePass(program, folder.path, 2);
    _exit(EXIT_FAILURE);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pass, &status, 0), pass);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(Files::ReadText(folder / "told"),
            std::to_string(pass) + " --prepare-driver --data-dir " + folder.path.string() + " --driver-pass 2\n");
}

// Only the last pass tells a later start that the driver is prepared: one that could not hand over leaves it to do.
TEST_F(DriverPreparationTest, OnlyTheLastPassNotesThatTheDriverIsPrepared) {
  // There is no program at this path, so each handover fails and EndPass returns to the test.
  const std::string missing = folder / "gone";
  for (int pass = 1; pass < DriverPreparation::kPasses; ++pass) {
    DriverPreparation::EndPass(missing, folder.path, pass);
    EXPECT_FALSE(DriverPreparation::Done(folder.path)) << "pass " << pass << " could not hand over";
  }
  DriverPreparation::EndPass(missing, folder.path, DriverPreparation::kPasses);
  EXPECT_TRUE(DriverPreparation::Done(folder.path));
}

// The first battle lets the process go on through its loading only while it draws what nearly every level draws.
TEST_F(DriverPreparationTest, AProcessThatHasGivenWayIsNoLongerPreparingWhatMostLevelsDraw) {
  DriverPreparation::Start(Program(folder, "touch \"$3/started\"; exec sleep 60"), folder.path);
  // The file is empty, so its mere presence counts: ReadText gives a value for it, and none while
  // it is missing.
  ASSERT_TRUE(Eventually([&] { return Files::ReadText(folder / "started").has_value(); }));
  EXPECT_TRUE(DriverPreparation::PreparingWhatMostLevelsDraw());
  DriverPreparation::Stop();
  EXPECT_FALSE(DriverPreparation::PreparingWhatMostLevelsDraw()) << "stopped";

  // The file is touched after renice, so once it exists the priority has already dropped. The
  // process still runs, and only its niceness shows that it has given way.
  DriverPreparation::Start(Program(folder, "renice -n 19 -p $$ > /dev/null; touch \"$3/gave-way\"; exec sleep 60"),
                           folder.path);
  ASSERT_TRUE(Eventually([&] { return Files::ReadText(folder / "gave-way").has_value(); }));
  EXPECT_TRUE(DriverPreparation::Running());
  EXPECT_FALSE(DriverPreparation::PreparingWhatMostLevelsDraw());
}

TEST_F(DriverPreparationTest, StoppingEndsTheProcessAtOnce) {
  DriverPreparation::Start(Program(folder, "echo $$ > \"$3/pid\"; exec sleep 60"), folder.path);
  ASSERT_TRUE(Eventually([&] { return Files::ReadText(folder / "pid").has_value(); }));
  const pid_t process = std::stoi(*Files::ReadText(folder / "pid"));
  const auto began = std::chrono::steady_clock::now();
  DriverPreparation::Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - began, 5s);
  EXPECT_FALSE(DriverPreparation::Running());
  // Signal 0 merely asks whether the process exists, and one that has ended but is not yet reaped
  // would still count as existing.
  EXPECT_NE(kill(process, 0), 0) << "the process is gone, and reaped";
}

}  // namespace
