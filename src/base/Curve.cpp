/*
 * Reads curves from text and evaluates them by binary search, which relies on the key order that
 * ParseValue enforces.
 */
#include "base/Curve.h"

#include <sstream>

#include "base/Vector.h"

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Finds the first key strictly later than the time, so the interval is never empty and the last
  // of several keys at one time wins.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key& previous = *std::prev(next);
  const float t = Math::InverseLerp(previous.time, next->time, time);
  return smooth ? Math::SmoothStep(previous.value, next->value, t) : Math::Lerp(previous.value, next->value, t);
}

bool ParseValue(std::string_view text, Curve& value) {
  Curve curve;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    if (word == "smooth") {
      curve.smooth = true;
      continue;
    }
    Curve::Key key;
    const size_t colon = word.find(':');
    if (colon != word.npos && !ParseNumbers(word.substr(0, colon), &key.time, 1)) return false;
    // Without a colon, npos + 1 wraps to 0 and the whole word is the value.
    if (!ParseNumbers(word.substr(colon + 1), &key.value, 1)) return false;
    // Only the first key may omit its time, which is then 0.
    if (!curve.keys.empty() && (colon == word.npos || key.time < curve.keys.back().time)) return false;
    curve.keys.push_back(key);
  }
  value = std::move(curve);
  return true;
}
