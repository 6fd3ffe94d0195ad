#include "services/standin/StandIn.h"

#include <algorithm>
#include <utility>

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/JsonMapping.h"
#include "base/Log.h"
#include "engine/assets/Preferences.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/ui/UI.h"

namespace {

/// The sheets up, counted until they have gone at the end of the frame in which they were answered.
int sheetsUp = 0;

}  // namespace

/// The screen of a question. It has a canvas of its own, since it belongs to the device rather than the game.
class StandInSheet : public Component {
  COMPONENT(StandInSheet, Component)

  void Show(const StandIn::Question& question, Callback<std::string> onAnswer) {
    // The exchange counts a sheet once however often Show is called, and OnDestroy takes back only
    // what was counted here.
    if (!std::exchange(_shown, true)) ++sheetsUp;
    // Escape answers only a question that offers Cancel; any other stays up until a button is
    // pressed.
    _cancels = std::ranges::count(question.choices, StandIn::kCancel.name, &StandIn::Question::Choice::name) > 0;
    _onAnswer = std::move(onAnswer);
    _title->SetKey(question.title);
    _subject->SetKey(question.subject);
    _text->SetKey(question.text);
    // Spare buttons are hidden: two choices on a sheet of three leave the third inactive. The
    // template needs at least as many buttons and labels as there are choices, since at() throws
    // beyond them.
    for (size_t i = 0; i < _buttons.size(); ++i) _buttons[i]->Object()->SetActive(i < question.choices.size());
    for (size_t i = 0; i < question.choices.size(); ++i) {
      const std::string& name = question.choices[i].name;
      _buttons.at(i)->Object()->SetName(name);
      // The lambda copies the name, because the question may be gone by the time the button is
      // pressed.
      _buttons.at(i)->onClick.Add({this, [this, name] { Answer(name); }});
      _labels.at(i)->SetKey(question.choices[i].label);
    }
  }

  void Describe(Fields& f) override { FIELDS(f, _title, _subject, _text, _buttons, _labels); }

  void OnFrame() override {
    if (_cancels && Input::GetKeyDown(KeyCode::Escape)) Answer(StandIn::kCancel.name);
  }

  void OnDestroy() override {
    if (std::exchange(_shown, false)) --sheetsUp;
  }

 private:
  void Answer(const std::string& name) {
    // The object lasts until the end of the frame, so the callback can still be used after this
    // call, and IsAsking stays true for the rest of the frame.
    Object()->Destroy();
    _onAnswer.CallOnce(name);
  }

  Ref<Text> _title, _subject, _text;
  std::vector<Ref<Button>> _buttons;
  std::vector<Ref<Text>> _labels;
  Callback<std::string> _onAnswer;
  bool _cancels = false;
  bool _shown = false;
};

DEFINE_COMPONENT(StandInSheet)

namespace StandIn {
namespace {

ServiceSettings LoadSettings() {
  ServiceSettings settings;
  // A missing file counts as an empty object. Errors in the built-in settings leave this function,
  // while those in the save folder's file only log a warning.
  JsonMapping::FromText(Resources::ReadText("Settings/Services").value_or("{}"), settings);
  try {
    JsonMapping::FromText(Files::ReadText(SaveFolder::Path() / "services.json").value_or("{}"), settings);
  } catch (const DataError& error) {
    Log::Warning(std::string("services.json: ") + error.what());
  }
  return settings;
}

Routine AnswerNextFrame(Callback<> answer) {
  co_await NextFrame();
  answer();
}

}  // namespace

ServiceSettings& Settings() {
  static ServiceSettings settings = LoadSettings();
  return settings;
}

bool Works(Service service) { return std::ranges::count(Settings().outOfOrder, service) == 0; }

std::string Signature(std::string_view subject) {
  return Crypto::ToHex(Crypto::HmacSha256(AsBytes(Settings().proofKey), AsBytes(subject)));
}

std::string Signed(std::string_view subject) { return std::string(subject) + "." + Signature(subject); }

std::optional<std::string> SignedSubject(std::string_view text) {
  // The signature is hex and holds no dot, so the last dot is the divider even if the subject has
  // dots of its own: "a.b.<signature>" gives "a.b". With an empty proof key no text is accepted.
  const size_t dot = text.rfind('.');
  if (dot == std::string_view::npos || Settings().proofKey.empty()) return std::nullopt;
  const std::string_view subject = text.substr(0, dot);
  if (!Crypto::SameSecret(text.substr(dot + 1), Signature(subject))) return std::nullopt;
  return std::string(subject);
}

void Ask(const Question& question, Callback<std::string> onAnswer) {
  if (automaticAnswer) return AnswerLater([onAnswer, answer = *automaticAnswer] { onAnswer(answer); });
  const Ref<SceneObject> sheet = Templates::Instantiate("Services/StandInSheet");
  // A change of scene must not remove the sheet, or the caller would never get its answer.
  Scene::KeepAcrossScenes(sheet);
  sheet->GetComponent<StandInSheet>()->Show(question, std::move(onAnswer));
}

bool IsAsking() { return sheetsUp > 0; }

void AnswerLater(Callback<> answer) { Routines::Start(nullptr, AnswerNextFrame(std::move(answer))); }

}  // namespace StandIn
