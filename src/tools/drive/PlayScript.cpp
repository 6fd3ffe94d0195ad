/*
 * Turns a script file into a flat list of commands, putting the lines of an included file where
 * its include stands. Each command keeps its "file:line", which the errors found here also carry.
 */
#include "tools/drive/PlayScript.h"

#include "base/Files.h"
#include "base/Text.h"

namespace {

constexpr int kMaxIncludeDepth = 16;

std::vector<std::string> SplitWords(std::string_view text, const std::string& place) {
  std::vector<std::string> words;
  // A "#" starts a comment only where a word would begin: a#b stays one word, and so does a quoted
  // "#1".
  while (text = Strings::Trimmed(text), !text.empty() && text.front() != '#') {
    const bool quoted = text.front() == '"';
    text.remove_prefix(quoted);
    const size_t end = quoted ? text.find('"') : std::min(text.find_first_of(Strings::WhiteSpace), text.size());
    if (end == std::string_view::npos) throw std::runtime_error(place + ": a quote is not closed");
    words.emplace_back(text.substr(0, end));
    // Also skips the closing quote. An empty pair of quotes gives an empty word.
    text.remove_prefix(end + quoted);
  }
  return words;
}

void Append(std::vector<PlayLine>& script, const std::filesystem::path& file, const std::string& includedAt,
            int depth) {
  const std::optional<std::string> text = Files::ReadText(file);
  if (!text) throw std::runtime_error(includedAt + file.string() + " cannot be read");
  // The script itself has depth 0, so sixteen nested includes pass and the seventeenth throws.
  // This is what ends a file that includes itself.
  if (depth > kMaxIncludeDepth) throw std::runtime_error(includedAt + "the includes go round in a circle");

  int number = 0;
  for (const std::string& line : Strings::Split(*text, '\n')) {
    const std::string place = file.string() + ":" + std::to_string(++number);
    const std::vector<std::string> words = SplitWords(line, place);
    if (words.empty()) continue;
    if (words[0] != "include") {
      script.push_back({place, words[0], {words.begin() + 1, words.end()}});
      continue;
    }
    if (words.size() != 2) throw std::runtime_error(place + ": expected include FILE");
    // The path counts from the folder of the including file, not from the working directory.
    Append(script, (file.parent_path() / words[1]).lexically_normal(), place + ": ", depth + 1);
  }
}

}  // namespace

// A missing argument throws from at(), before the text is parsed.
float PlayLine::Number(size_t index) const {
  const std::optional<float> number = Strings::ParseFloat(arguments.at(index));
  if (!number || !std::isfinite(*number)) throw std::runtime_error("\"" + arguments[index] + "\" is not a number");
  return *number;
}

std::string PlayLine::Rest(size_t first) const {
  // Without the limit, a `first` beyond the arguments would form an invalid range; with it, the
  // result is empty.
  return Strings::Join(" ", {arguments.begin() + std::min(first, arguments.size()), arguments.end()});
}

std::vector<PlayLine> ReadPlayScript(const std::filesystem::path& file) {
  std::vector<PlayLine> script;
  Append(script, file, "", 0);
  return script;
}
