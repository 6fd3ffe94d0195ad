// The commands that check what the game let be heard.

#include "base/Text.h"
#include "tools/drive/Driver.h"
#include "tools/drive/PlayCommand.h"

namespace {

std::string Listed(const std::vector<std::string>& clips) {
  return clips.empty() ? "nothing" : Strings::Join(", ", clips);
}

void ExpectSound(Driver& driver, const PlayLine& line) {
  const std::string& clip = line.arguments[0];
  std::vector<std::string> heard;
  for (const SoundLog::Start& start : driver.Sounds().TakeStarts()) {
    // A clip that started but stayed at zero loudness does not count as heard.
    if (start.loudest > 0) heard.push_back(start.clip);
  }
  // The word "none" turns the check round: it passes only if nothing was heard. For a clip's name,
  // one audible start among others is enough.
  if (clip == "none" ? heard.empty() : std::ranges::count(heard, clip) > 0) return;
  throw std::runtime_error(clip == "none" ? Listed(heard) + " was heard"
                                          : clip + " was not heard, but " + Listed(heard));
}

void ExpectMusic(Driver& driver, const PlayLine& line) {
  const std::string& clip = line.arguments[0];
  const std::vector<std::string> loops = driver.Sounds().AudibleLoops();
  // Other loops may play beside the expected one; only "none" demands that the list be empty.
  if (clip == "none" ? loops.empty() : std::ranges::count(loops, clip) > 0) return;
  throw std::runtime_error("the music is " + Listed(loops) + ", not " + clip);
}

const PlayCommandTable kCommands{
    {"expect-sound CLIP", ExpectSound},
    {"expect-music CLIP", ExpectMusic},
};

}  // namespace
