#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Ptr.h"

class Texture;

enum class CursorMode { Free, Locked, Confined };

/// The services of the machine that the game runs on. This base class stands in where there is no
/// window: it keeps its own clipboard and only notes the addresses that it is asked to open.
class Platform {
 public:
  virtual ~Platform() = default;

  static Platform& Get();
  /// Null goes back to the stand-in.
  static void Install(Platform* platform);

  virtual std::string ClipboardText() { return _clipboard; }
  virtual void SetClipboardText(const std::string& text) { _clipboard = text; }

  /// Opens a web or mail address in the player's own program. Other kinds are refused and logged.
  bool OpenUrl(const std::string& url);
  const std::string& LastOpenedUrl() const { return _lastOpenedUrl; }

  /// The picture that was drawn last; null where nothing is drawn.
  virtual Ptr<Texture> ReadFrame() { return nullptr; }

  static inline std::string applicationVersion;

  bool cursorVisible = true;
  CursorMode cursorMode = CursorMode::Free;

 private:
  virtual bool Launch(const std::string& /*url*/) { return true; }

  std::string _clipboard;
  std::string _lastOpenedUrl;
};
