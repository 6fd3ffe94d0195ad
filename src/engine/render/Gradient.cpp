/*
 * Blends colours between keys in order of time, and reads such keys from words of text.
 */
#include "engine/render/Gradient.h"

#include "base/Math.h"
#include "base/Text.h"

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return Color::White();
  // Keys that share a time make a hard step: with keys at 0, 0.5, 0.5 and 1, time 0.5 falls
  // through to the last pair and gives the third key's colour.
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key &from = keys[i - 1], &to = keys[i];
    if (time < to.time) return Math::Lerp(from.color, to.color, Math::InverseLerp(from.time, to.time, time));
  }
  return keys.back().color;
}

bool ParseValue(std::string_view text, Gradient& value) {
  const std::vector<std::string> words = Strings::SplitAny(text, Strings::WhiteSpace, Strings::Empties::Drop);
  value.keys.clear();
  for (const std::string_view word : words) {
    const size_t colon = word.find(':');
    // Three words fall at 0, 0.5 and 1; the lower limit of 1 avoids dividing by zero for a single
    // word.
    const float evenly = value.keys.size() / std::max(words.size() - 1.0f, 1.0f);
    const std::optional<float> time = colon == word.npos ? evenly : Strings::ParseFloat(word.substr(0, colon));
    Color color;
    // Without a colon, `npos + 1` wraps to 0, so the whole word is read as the colour.
    if (!time || !ParseValue(word.substr(colon + 1), color)) return false;
    // Times may repeat but not go back. On failure the keys read so far stay in `value`.
    if (!value.keys.empty() && *time < value.keys.back().time) return false;
    value.keys.push_back({*time, color});
  }
  return true;
}
