/*
 * Settles Korean particle placeholders in one pass over the text: at each opening bracket that
 * begins a known placeholder, the character before it decides which form is written.
 */
#include "framework/presentation/widgets/KoreanJosa.h"

#include <algorithm>

#include "base/Text.h"

namespace Qv::UIUtils::KoreanJosa {
namespace {

constexpr char32_t kFirstSyllable = 0xAC00;
constexpr char32_t kLastSyllable = 0xD7A3;
constexpr int kFinalConsonants = 28;
constexpr int kRieul = 8;

struct KoreanJosaPair {
  std::string_view placeholder;
  /// After a final consonant, and at the start of the text.
  std::string_view JosaR;
  std::string_view JosaL;
  bool (*takesJosaR)(char32_t before) = HasJong;
};

constexpr KoreanJosaPair kPairs[] = {
    {"(이)가", "이", "가"},
    {"(와)과", "과", "와"},
    {"(을)를", "을", "를"},
    {"(은)는", "은", "는"},
    {"(아)야", "아", "야"},
    {"(이)여", "이여", "여"},
    {"(으)로", "으로", "로", HasJongExceptRieul},
    {"(이)라", "이라", "라"},
};

/// 0 for none.
int FinalConsonant(char32_t c) {
  // Syllables are laid out in runs of 28 that share all but the final consonant, so the remainder
  // is its index: 울 is 6840 past the first, which leaves 8.
  return c >= kFirstSyllable && c <= kLastSyllable ? static_cast<int>(c - kFirstSyllable) % kFinalConsonants : 0;
}

}  // namespace

bool HasJong(char32_t inChar) { return FinalConsonant(inChar) != 0; }
bool HasJongExceptRieul(char32_t inChar) { return HasJong(inChar) && FinalConsonant(inChar) != kRieul; }

std::string Replace(std::string_view src) {
  std::string result;
  size_t copied = 0;
  for (size_t at = src.find('('); at != src.npos; at = src.find('(', at + 1)) {
    const auto pair = std::find_if(std::begin(kPairs), std::end(kPairs),
                                   [&](const KoreanJosaPair& p) { return src.substr(at).starts_with(p.placeholder); });
    // An ordinary bracket stays in the text and is copied with the next piece.
    if (pair == std::end(kPairs)) continue;
    // The test for the start comes first because back() needs a character. A Latin letter or a
    // digit before the placeholder counts as having no final consonant.
    const bool useJosaR = at == 0 || pair->takesJosaR(Strings::ToUtf32(src.substr(0, at)).back());
    result.append(src.substr(copied, at - copied)).append(useJosaR ? pair->JosaR : pair->JosaL);
    copied = at + pair->placeholder.size();
  }
  return result.append(src.substr(copied));
}

}  // namespace Qv::UIUtils::KoreanJosa
