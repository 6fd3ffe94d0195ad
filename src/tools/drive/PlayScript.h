#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// One command of a play script.
struct PlayLine {
  /// "file:line", for messages.
  std::string place;
  std::string command;
  std::vector<std::string> arguments;

  /// These throw when the argument is no number.
  float Number(size_t index) const;
  float Number(size_t index, float fallback) const { return index < arguments.size() ? Number(index) : fallback; }
  /// The arguments from `first` on, joined by spaces.
  std::string Rest(size_t first) const;
};

/// The commands of a script, with those of the files it includes in their places. Words are separated by spaces
/// unless they stand in double quotes, and a word that begins with # starts a comment. Throws "file:line: cause".
std::vector<PlayLine> ReadPlayScript(const std::filesystem::path& file);
