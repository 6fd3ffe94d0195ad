#pragma once

#include <string>
#include <string_view>

/// Korean particles depend on the syllable before them, which a text with arguments cannot know. Such a text holds a
/// placeholder like "(을)를" that is settled after formatting.
namespace Qv::UIUtils::KoreanJosa {

std::string Replace(std::string_view src);

/// Whether the character is a Hangul syllable with a final consonant.
bool HasJong(char32_t inChar);
/// The same, but for the final consonant ㄹ.
bool HasJongExceptRieul(char32_t inChar);

}  // namespace Qv::UIUtils::KoreanJosa
