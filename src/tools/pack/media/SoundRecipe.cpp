/*
 * Parses the text of a sound recipe into voices and notes with times in seconds. Parse cuts the
 * text into lines and words and hands them to a RecipeReader, which keeps the recipe so far and
 * the length of a beat. Lines act in order: a voice must be defined before it is played, and a
 * tempo affects only the lines after it. Helpers throw plain DataError, to which Parse adds the
 * line number.
 */
#include "tools/pack/media/SoundRecipe.h"

#include "base/Text.h"

namespace {

constexpr float kConcertPitch = 440;
constexpr float kMaxHertz = 16000;

struct VoiceSetting {
  std::string_view name;
  float SoundVoice::*value;
  float low, high;
};

// The limits are inclusive. Decay and release cannot be 0 because the synthesizer divides by them;
// an attack of 0 is fine, as it is then never divided by.
constexpr VoiceSetting kVoiceSettings[] = {
    {"gain", &SoundVoice::gain, 0, 16},
    {"attack", &SoundVoice::attack, 0, 16},
    {"decay", &SoundVoice::decay, 0.001f, 16},
    {"sustain", &SoundVoice::sustain, 0, 1},
    {"release", &SoundVoice::release, 0.001f, 16},
    {"slide", &SoundVoice::slide, -72, 72},
    {"detune", &SoundVoice::detune, 0, 1200},
    {"vibrato", &SoundVoice::vibrato, 0, 12},
    {"fm", &SoundVoice::fm, 0, 32},
    {"ratio", &SoundVoice::ratio, 0, 32},
    {"lowpass", &SoundVoice::lowpass, 0, kMaxHertz},
    {"sweep", &SoundVoice::sweep, -8, 8},
    {"highpass", &SoundVoice::highpass, 0, kMaxHertz},
};

using Words = std::span<const std::string>;

float Number(std::string_view word, float low, float high) {
  const std::optional<float> number = Strings::ParseFloat(word);
  if (!number) throw DataError("\"" + std::string(word) + "\" is not a number");
  // Written as a negated range so that NaN, which fails any comparison, is refused too.
  if (!(*number >= low && *number <= high)) throw DataError(std::string(word) + " is out of range");
  return *number;
}

/// "A4", "C#5", "Bb2", a frequency, or "x" for a drum whose pitch does not matter.
float Hertz(std::string_view word) {
  if (word == "x") return kConcertPitch;
  // A letter's position in this string is its distance from C in semitones: C 0, D 2, E 4, F 5, G
  // 7, A 9, B 11.
  constexpr std::string_view kScale = "C D EF G A B";
  const size_t letter = word.empty() ? std::string_view::npos : kScale.find(word.front());
  if (letter == std::string_view::npos) return Number(word, 1, kMaxHertz);

  word.remove_prefix(1);
  const int accidental = word.starts_with('#') - word.starts_with('b');
  const float octave = Number(word.substr(accidental != 0), 0, 9);
  // Semitones from A4. For "C#5" this is 12 + 0 + 1 - 9 = 4, or about 554 Hz; for "Bb2" it is -24
  // + 11 - 1 - 9 = -23, or about 117 Hz.
  const float fromConcertPitch = (octave - 4) * 12 + float(letter) + accidental - float(kScale.find('A'));
  return kConcertPitch * std::exp2(fromConcertPitch / 12);
}

std::pair<std::string_view, std::string_view> NameAndValue(std::string_view word) {
  const size_t equals = word.find('=');
  if (equals == std::string_view::npos) throw DataError("expected name=value, not \"" + std::string(word) + "\"");
  return {word.substr(0, equals), word.substr(equals + 1)};
}

/// Builds a recipe one line at a time.
class RecipeReader {
 public:
  void ReadLine(const std::string& command, Words words) {
    const auto number = [&](size_t index, float low, float high) {
      if (index >= words.size()) throw DataError(command + " lacks a number");
      return Number(words[index], low, high);
    };
    if (command == "voice") {
      ReadVoice(words);
    } else if (command == "play") {
      ReadNotes(words);
    } else if (command == "tempo") {
      // Beats per minute become seconds per beat: 120 gives 0.5. Values already read keep the
      // length they were given.
      _beat = 60 / number(0, 20, 600);
    } else if (command == "loop") {
      // The limit is converted to beats so that the product stays within kMaxSeconds: at 0.5
      // seconds a beat, up to 240 beats are accepted.
      recipe.loopSeconds = number(0, 0.01f, SoundRecipe::kMaxSeconds / _beat) * _beat;
    } else if (command == "echo") {
      recipe.echoSeconds = number(0, 0.01f, 4) * _beat;
      recipe.echoFeedback = number(1, 0, 0.8f);
    } else if (command == "reverb") {
      recipe.reverb = number(0, 0, 1);
    } else if (command == "level") {
      recipe.level = number(0, 0, 1);
    } else {
      throw DataError("unknown command \"" + command + "\"");
    }
  }

  SoundRecipe recipe;

 private:
  void ReadVoice(Words words) {
    const auto wave = words.size() >= 2 ? Enums::Parse<SoundVoice::Wave>(words[1], true) : std::nullopt;
    if (!wave) throw DataError("a voice needs a name and a wave: sine, triangle, square, saw or noise");
    SoundVoice voice{words[0], *wave};
    for (const std::string& word : words.subspan(2)) {
      const auto [name, value] = NameAndValue(word);
      const VoiceSetting* setting = std::ranges::find(kVoiceSettings, name, &VoiceSetting::name);
      if (setting == std::end(kVoiceSettings)) throw DataError("unknown setting \"" + std::string(name) + "\"");
      voice.*setting->value = Number(value, setting->low, setting->high);
    }
    recipe.voices.push_back(voice);
  }

  void ReadNotes(Words words) {
    if (words.empty()) throw DataError("play needs a voice");
    const auto voice = std::ranges::find(recipe.voices, words[0], &SoundVoice::name);
    if (voice == recipe.voices.end()) throw DataError("unknown voice \"" + words[0] + "\"");

    float time = 0, step = _beat;
    int times = 1;
    // Settings end at the first word without "="; the words from there on are steps.
    for (words = words.subspan(1); !words.empty() && Strings::Contains(words[0], "="); words = words.subspan(1)) {
      const auto [name, value] = NameAndValue(words[0]);
      if (name == "at") {
        time = Number(value, 0, 1000) * _beat;
      } else if (name == "step") {
        step = Number(value, 0.001f, 64) * _beat;
      } else if (name == "times") {
        times = int(Number(value, 1, 256));
      } else {
        throw DataError("unknown setting \"" + std::string(name) + "\"");
      }
    }
    // Each pass starts where the one before ended. Four steps of one beat with at=2 and times=3
    // end at beat 14. Notes refer to their voice by index, which stays valid when more voices are
    // added.
    for (int pass = 0; pass < times; ++pass) time = AddSteps(words, voice - recipe.voices.begin(), time, step);
    if (time > SoundRecipe::kMaxSeconds) throw DataError("the sound is too long");
  }

  /// Gives the time at which the steps end.
  float AddSteps(Words steps, size_t voice, float time, float step) {
    // A pitch starts notes, "-" holds them for another step, "." is a rest and "|" takes no time.
    // Notes from `firstSounding` on are the ones still held. "C4 - . E4" gives C4 a length of two
    // steps, then a silent step, then E4 with one. Since the index starts at the end of the list,
    // a leading "-" does not lengthen notes of an earlier pass.
    std::vector<SoundNote>& notes = recipe.notes;
    size_t firstSounding = notes.size();
    for (const std::string& word : steps) {
      if (word == "|") continue;
      if (word != "-") firstSounding = notes.size();
      if (word != "-" && word != ".") {
        // A chord such as "C4+E4" adds notes that start together. Their length begins at 0 and
        // grows in the loop below.
        for (const std::string& pitch : Strings::Split(word, '+')) notes.push_back({voice, Hertz(pitch), time, 0});
      }
      for (SoundNote& note : std::span(notes).subspan(firstSounding)) note.length += step;
      time += step;
    }
    return time;
  }

  /// In seconds; without a tempo, times are simply seconds.
  float _beat = 1;
};

}  // namespace

SoundRecipe SoundRecipe::Parse(std::string_view text) {
  RecipeReader reader;
  int lineNumber = 0;
  for (const std::string& line : Strings::Split(text, '\n')) {
    ++lineNumber;
    std::vector<std::string> words = Strings::SplitAny(line, Strings::WhiteSpace, Strings::Empties::Drop);
    // A word that begins with "#" starts a comment up to the end of the line. The sharp in "C#5"
    // is unaffected, as it is not the first character.
    words.erase(std::ranges::find_if(words, [](const std::string& word) { return word[0] == '#'; }), words.end());
    try {
      if (!words.empty()) reader.ReadLine(words[0], std::span(words).subspan(1));
    } catch (const DataError& error) {
      throw MediaError(lineNumber, error.what());
    }
  }
  if (reader.recipe.notes.empty()) throw MediaError(1, "the recipe plays nothing");
  return reader.recipe;
}
