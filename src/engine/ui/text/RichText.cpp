/*
 * Turns tagged text into a flat list of characters, each carrying the size, weight, slant and
 * colour in force at its place. Parse walks the text once: a recognised tag changes the state in
 * OpenTags and yields nothing, and whatever else it meets becomes a character styled by that
 * state. Bold and italic are counters, while sizes and colours are stacks whose last entry
 * applies.
 */
#include "engine/ui/text/RichText.h"

#include <utf8.h>

#include <charconv>

#include "base/Text.h"

namespace {

constexpr float kMaxSize = 1000;
constexpr size_t kMaxTagLength = 32;

using Strings::EqualsIgnoreCase;

std::string_view Unquote(std::string_view value) { return Strings::Trimmed(value, " \"'"); }

/// The tags that are open at one point of a text.
class OpenTags {
 public:
  explicit OpenTags(const TextStyle& style) : _style(style) {}

  /// Takes what stands between the angle brackets; false when that is no tag.
  bool Apply(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    // The count is at least 1 after the increment, so this returns true.
    if (EqualsIgnoreCase(tag, "b")) return ++_bold;
    if (EqualsIgnoreCase(tag, "i")) return ++_italic;

    const size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view name = Unquote(tag.substr(0, equals)), value = Unquote(tag.substr(equals + 1));
    // A value that cannot be read changes nothing, but still pairs with its closing tag.
    if (EqualsIgnoreCase(name, "color")) {
      Color color;
      _colors.push_back(ParseValue(value, color) ? color : CurrentColor());
      return true;
    }
    if (EqualsIgnoreCase(name, "size")) {
      float size = 0;
      std::from_chars(value.data(), value.data() + value.size(), size);
      // A percentage is of the style's size, not of the enclosing tag's: "150%" at 32 gives 48. An
      // unreadable number leaves 0, which repeats the current size below.
      if (value.ends_with('%')) size *= _style.size / 100;
      _sizes.push_back(size > 0 ? std::min(size, kMaxSize) : CurrentSize());
      return true;
    }
    return false;
  }

  StyledChar Styled(char32_t code) const {
    return {code, CurrentSize(), _style.bold || _bold > 0, _style.italic || _italic > 0, CurrentColor()};
  }

 private:
  bool Close(std::string_view name) {
    if (EqualsIgnoreCase(name, "b")) {
      // Stopping at 0 keeps a stray closing tag from cancelling a later opening one.
      _bold = std::max(_bold - 1, 0);
    } else if (EqualsIgnoreCase(name, "i")) {
      _italic = std::max(_italic - 1, 0);
    } else if (EqualsIgnoreCase(name, "color")) {
      if (!_colors.empty()) _colors.pop_back();
    } else if (EqualsIgnoreCase(name, "size")) {
      if (!_sizes.empty()) _sizes.pop_back();
    } else {
      return false;
    }
    return true;
  }

  float CurrentSize() const { return _sizes.empty() ? _style.size : _sizes.back(); }
  std::optional<Color> CurrentColor() const { return _colors.empty() ? std::nullopt : _colors.back(); }

  // Held by reference, so the style must outlive this object.
  const TextStyle& _style;
  int _bold = 0, _italic = 0;
  std::vector<float> _sizes;
  // An entry is empty when its tag could not be read and no readable one encloses it; the paint's
  // colour then applies.
  std::vector<std::optional<Color>> _colors;
};

}  // namespace

void RichText::Parse(std::string_view text, const TextStyle& style, std::vector<StyledChar>& result) {
  std::string repaired;
  // utf8::next throws on malformed input. `repaired` is declared outside because `text` views it
  // for the rest of the function.
  if (!Strings::IsValidUtf8(text)) text = repaired = Strings::ToUtf8(Strings::ToUtf32(text));

  result.clear();
  OpenTags tags(style);
  while (!text.empty()) {
    if (style.richText && text.front() == '<') {
      // A second '<' before any '>' makes the first one plain text, as does a tag longer than 32
      // bytes with its brackets.
      const size_t end = text.substr(0, kMaxTagLength).find_first_of("<>", 1);
      if (end != std::string_view::npos && text[end] == '>' && tags.Apply(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
        continue;
      }
    }
    auto next = text.begin();
    // After a failed tag only the '<' is taken here, so a real tag right behind it is still found.
    result.push_back(tags.Styled(utf8::next(next, text.end())));
    text.remove_prefix(next - text.begin());
  }
}

std::string RichText::StripTags(std::string_view text) {
  std::vector<StyledChar> chars;
  Parse(text, TextStyle{}, chars);
  std::string plain;
  for (const StyledChar& styled : chars) utf8::append(styled.code, std::back_inserter(plain));
  return plain;
}
