#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <future>
#include <thread>
#include <utility>
#include <vector>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>

namespace {

constexpr uintptr_t kPage = 4096;
/// The size of the library's storage, and so of each thread's block of it.
constexpr size_t kStorageBytes = 24;
/// How far into a page a block must begin for the sanitizer to guess its bounds from the header before it.
constexpr uintptr_t kGuessedAt = 16;
constexpr uintptr_t kAttempts = 20, kMostBlocksPerAttempt = 1000;

}  // namespace
#endif

TEST(LeakCheck, LooksThroughTheThreadStorageOfALibraryLoadedAtRunTime) {
#if !__has_feature(address_sanitizer)
  GTEST_SKIP() << "only the sanitizers check for leaks";
#else
  void* library = dlopen(THREAD_STORAGE_LIBRARY, RTLD_NOW);
  ASSERT_NE(library, nullptr) << dlerror();
  const auto storage = reinterpret_cast<char* (*)()>(dlsym(library, "ThreadStorage"));
  ASSERT_NE(storage, nullptr);

  // Blocks of the storage's size follow each other in memory: they are made until the next would begin where the
  // sanitizer guesses, and the storage is then used for the first time on that thread, which takes that next one.
  std::vector<void*> blocks;
  blocks.reserve(kAttempts * kMostBlocksPerAttempt);
  bool guessed = false;
  for (uintptr_t attempt = 0; attempt < kAttempts && !guessed; ++attempt) {
    std::promise<uintptr_t> used;
    std::promise<void> checked;
    std::thread user([&] {
      for (uintptr_t made = 0, last = 0; made < kMostBlocksPerAttempt; ++made) {
        blocks.push_back(malloc(kStorageBytes));
        const uintptr_t block = uintptr_t(blocks.back()), step = block - std::exchange(last, block);
        if ((block + step) % kPage == kGuessedAt) break;
      }
      used.set_value(uintptr_t(storage()));
      // The check looks only at the threads that are still running.
      checked.get_future().wait();
    });
    guessed = used.get_future().get() % kPage == kGuessedAt;
    if (guessed) EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
    checked.set_value();
    user.join();
  }
  EXPECT_TRUE(guessed) << "no thread's storage began " << kGuessedAt << " bytes into a page";
  for (void* block : blocks) free(block);
  dlclose(library);
#endif
}
