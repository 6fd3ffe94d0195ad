#include "engine/platform/Platform.h"

#include "base/Log.h"

namespace {

Platform standIn;
Platform* current = &standIn;

}  // namespace

Platform& Platform::Get() { return *current; }

void Platform::Install(Platform* platform) { current = platform ? platform : &standIn; }

bool Platform::OpenUrl(const std::string& url) {
  // Addresses come from servers, and the desktop's opener would also run local files.
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
    Log::Warning("[Platform] Not a web or mail address: " + url);
    return false;
  }
  _lastOpenedUrl = url;
  return Launch(url);
}
