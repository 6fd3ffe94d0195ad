#include "tools/drive/UiProbe.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/PointerEvents.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/text/RichText.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/UIPopup.h"

namespace UiProbe {

std::optional<std::string> OwnText(Ref<SceneObject> object) {
  const Ref<Text> text = object->GetComponent<Text>();
  if (!text || !text->IsActiveAndEnabled()) return std::nullopt;
  const TextLayout& layout = text->Layout();
  return layout.Style().richText ? RichText::StripTags(layout.Text()) : layout.Text();
}

std::vector<std::string> ShownTexts(Ref<SceneObject> object) {
  std::vector<std::string> shown;
  for (const Ref<Text> text : object->GetComponentsInChildren<Text>()) {
    if (std::optional<std::string> words = OwnText(text->Object())) shown.push_back(std::move(*words));
  }
  return shown;
}

std::vector<Ref<SceneObject>> OverflowingTexts() {
  std::vector<Ref<SceneObject>> overflowing;
  for (const Ref<Text> text : Scene::FindComponents<Text>()) {
    if (!text->IsActiveAndEnabled() || text->GetText().empty() || text->Layout().Style().truncate) continue;
    if (text->Overflows()) overflowing.push_back(text->Object());
  }
  return overflowing;
}

namespace {

bool IsHangul(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF);
}

bool IsLatinLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// How surely a piece of text belongs to one language.
enum class Telling {
  /// A number, "HP", or one short word that a player's name could be.
  None,
  /// A name or a word of the game: two Hangul syllables, or an English word of three letters.
  Word,
  /// Too long for any name: three Hangul syllables with a space among them, or two English words.
  Phrase,
};

Telling HowTelling(std::string_view piece, SystemLanguage language) {
  const std::u32string letters = Strings::ToUtf32(piece);
  const auto hangul = std::ranges::count_if(letters, IsHangul);
  if (language == SystemLanguage::Korean) {
    if (hangul >= 3 && std::ranges::count(letters, U' ') > 0) return Telling::Phrase;
    return hangul >= 2 ? Telling::Word : Telling::None;
  }
  if (hangul > 0) return Telling::None;
  int words = 0;
  int longest = 0;
  int run = 0;
  for (const char32_t c : letters + U' ') {
    if (IsLatinLetter(c)) {
      ++run;
      continue;
    }
    if (run >= 2) ++words;
    longest = std::max(longest, run);
    run = 0;
  }
  if (words >= 2) return Telling::Phrase;
  return longest >= 3 ? Telling::Word : Telling::None;
}

/// Whether `piece` stands in `text` with no letter of its script glued to either side, so that "Gold" is not found in
/// "Golden".
bool StandsIn(std::string_view text, std::string_view piece) {
  for (size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1)) {
    const auto latin = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const bool before = at > 0 && latin(text[at - 1]) && latin(piece.front());
    const size_t end = at + piece.size();
    const bool after = end < text.size() && latin(text[end]) && latin(piece.back());
    if (!before && !after) return true;
  }
  return false;
}

/// What the other language writes where the shown one writes differently: its whole texts, to be found as the whole
/// of a text, and the phrases of its sentences between the places where a number or a name goes in, to be found
/// anywhere in one.
struct OtherLanguage {
  std::vector<std::string> wholes;
  std::vector<std::string> phrases;
};

void AddPhrase(OtherLanguage& other, std::string piece, std::string_view ours, SystemLanguage language) {
  if (HowTelling(piece, language) == Telling::Phrase && !StandsIn(ours, piece))
    other.phrases.push_back(std::move(piece));
}

OtherLanguage TextsOf(SystemLanguage shown, SystemLanguage language) {
  OtherLanguage other;
  // A word that the shown language writes too, such as "EXP", counts for neither.
  std::vector<std::string> shared;
  for (const std::string& key : Qv::QvLocaleTable::Keys())
    shared.push_back(Strings::Trim(RichText::StripTags(Qv::QvLocaleTable::GetLocalstring(shown, key))));
  std::ranges::sort(shared);
  for (const std::string& key : Qv::QvLocaleTable::Keys()) {
    const std::string theirs = Strings::Trim(RichText::StripTags(Qv::QvLocaleTable::GetLocalstring(language, key)));
    const std::string ours = RichText::StripTags(Qv::QvLocaleTable::GetLocalstring(shown, key));
    if (theirs.empty() || theirs == Strings::Trim(ours)) continue;
    if (HowTelling(theirs, language) != Telling::None && !std::ranges::binary_search(shared, theirs))
      other.wholes.push_back(theirs);
    std::string literal;
    bool inPlace = false;
    for (const char c : theirs + '{') {
      if (c == '{' || c == '}' || c == '|' || c == '\n') {
        if (!inPlace) AddPhrase(other, Strings::Trim(literal), ours, language);
        literal.clear();
        inPlace = c == '{' || (c == '|' && !inPlace);
        continue;
      }
      literal += c;
    }
  }
  for (std::vector<std::string>* list : {&other.wholes, &other.phrases}) {
    std::ranges::sort(*list);
    list->erase(std::ranges::unique(*list).begin(), list->end());
  }
  return other;
}

}  // namespace

std::vector<std::pair<Ref<SceneObject>, std::string>> TextsInOtherLanguage() {
  const SystemLanguage shown = Qv::QvLocaleTable::CurrentLanguage();
  const SystemLanguage language = shown == SystemLanguage::Korean ? SystemLanguage::English : SystemLanguage::Korean;
  const OtherLanguage other = TextsOf(shown, language);
  std::vector<std::pair<Ref<SceneObject>, std::string>> found;
  for (const Ref<Text> text : Scene::FindComponents<Text>()) {
    const std::optional<std::string> words = OwnText(text->Object());
    if (!words || words->empty()) continue;
    const std::string whole = Strings::Trim(*words);
    if (std::ranges::binary_search(other.wholes, whole)) {
      found.emplace_back(text->Object(), whole);
      continue;
    }
    const auto phrase =
        std::ranges::find_if(other.phrases, [&](const std::string& piece) { return StandsIn(whole, piece); });
    if (phrase != other.phrases.end()) found.emplace_back(text->Object(), *phrase);
  }
  return found;
}

Vector2 Center(Ref<SceneObject> object) { return object->GetComponent<RectTransform>()->ScreenRect().Center(); }

float PixelsPerUnit(Ref<SceneObject> object) {
  return object->GetComponent<RectTransform>()->RootCanvas()->ScaleFactor();
}

std::string Obstacle(Ref<SceneObject> object) {
  const Ref<RectTransform> rect = object->GetComponent<RectTransform>();
  if (!rect || !rect->RootCanvas()) return "is not on a canvas";
  if (!PointerEvents::enabled) return "is out of reach while touches are ignored";
  const Ref<Qv::UIPopup> popup = object->GetComponentInParent<Qv::UIPopup>();
  if (popup && popup->PopupState() == Qv::UIPopup::ePopupState::eOpening) return "is in a popup that is still opening";
  if (popup && popup->PopupState() == Qv::UIPopup::ePopupState::eClosing) return "is in a popup that is closing";
  const Vector2 center = Center(object);
  if (!Rect::FromCorners({}, Screen::Size()).Contains(center)) return "is off the screen";

  const Ref<SceneObject> hit = PointerEvents::HitTest(center);
  if (!hit) return "takes no touches";
  // A label or an icon stands for the control that it is part of, but a clipped row not for its list.
  const Ref<SceneObject> pressed = PointerEvents::FindHandler(hit, PointerHandler::kPress);
  const bool isPartOfPressed = pressed && pressed == PointerEvents::FindHandler(object, PointerHandler::kPress);
  if (!hit->IsDescendantOf(object) && !isPartOfPressed) return "is covered by " + hit->Path();

  const Ref<Selectable> control = pressed ? pressed->GetComponent<Selectable>() : nullptr;
  return control && !control->IsUsable() && isPartOfPressed ? "is disabled" : "";
}

std::vector<Ref<SceneObject>> ReachableControls() {
  std::vector<Ref<SceneObject>> controls;
  for (const Ref<Selectable> control : Scene::FindComponents<Selectable>()) {
    const bool takesPresses = control->IsUsable() && (control->PointerInterests() & PointerHandler::kPress);
    if (takesPresses && Obstacle(control->Object()).empty()) controls.push_back(control->Object());
  }
  return controls;
}

}  // namespace UiProbe
