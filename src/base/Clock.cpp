#include "base/Clock.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <system_error>

namespace Clock {
namespace {

std::atomic<bool> stopped = false;
/// The time itself while stopped, and the distance from the system's clock while running.
std::atomic<int64_t> ticks = 0;
/// The shared time in a file mapped into memory: written by the process that shares its clock, read by one that
/// follows it.
std::atomic<int64_t*> shared = nullptr;
std::atomic<bool> following = false;
std::filesystem::path sharedFile;

int64_t* Map(const std::filesystem::path& file, bool writing) {
  const int descriptor = open(file.c_str(), writing ? O_RDWR | O_CREAT | O_CLOEXEC : O_RDONLY | O_CLOEXEC, 0600);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
  void* memory = MAP_FAILED;
  if (!writing || ftruncate(descriptor, sizeof(int64_t)) == 0)
    memory = mmap(nullptr, sizeof(int64_t), writing ? PROT_READ | PROT_WRITE : PROT_READ, MAP_SHARED, descriptor, 0);
  const int error = errno;
  close(descriptor);
  if (memory == MAP_FAILED) throw std::system_error(error, std::generic_category(), "cannot map " + file.string());
  return static_cast<int64_t*>(memory);
}

void Publish() {
  if (int64_t* const time = shared) std::atomic_ref<int64_t>(*time).store(ticks);
}

}  // namespace

DateTime UtcNow() {
  if (following) return DateTime(std::atomic_ref<int64_t>(*shared.load()).load());
  if (stopped) return DateTime(ticks);
  using Tick = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
  const auto sinceEpoch = std::chrono::duration_cast<Tick>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count() + ticks);
}

DateTime Now() { return UtcNow().ToLocalTime(); }
int64_t UnixSeconds() { return UtcNow().ToUnixSeconds(); }
int64_t UnixMilliseconds() { return UtcNow().ToUnixMilliseconds(); }

void Set(DateTime utc) {
  ticks = utc.Ticks();
  stopped = true;
  Publish();
}

void Advance(TimeSpan span) {
  ticks += span.Ticks();
  if (stopped) Publish();
}

void Reset() {
  stopped = false;
  ticks = 0;
}

bool IsStopped() { return stopped; }

void ShareThrough(const std::filesystem::path& file) {
  // A server started again on the same folder maps the same file again.
  if (!shared || file != sharedFile) shared = Map(file, true);
  sharedFile = file;
  Publish();
}

void Follow(const std::filesystem::path& file) {
  shared = Map(file, false);
  following = true;
}

}  // namespace Clock
