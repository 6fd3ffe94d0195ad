#pragma once

#include <string>

#include "base/Callback.h"

/// A network that serves rewarded videos.
class AdNetwork {
 public:
  enum class Outcome { Completed, Skipped, Failed };

  static AdNetwork& First();
  static AdNetwork& Second();

  virtual ~AdNetwork() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const std::string& gameId, bool testMode, Callback<bool> onDone) = 0;
  /// Replaces the video that was loaded before.
  virtual void Load(const std::string& placement, Callback<bool> onDone) = 0;
  /// A loaded video can be shown once.
  virtual bool CanShow() const = 0;
  /// Answers when the video has closed, or could not be opened.
  virtual void Show(Callback<Outcome> onEnd) = 0;
};
