#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Fields.h"

/// What the local stand-ins of the platform services share. See docs/services.md.
namespace StandIn {

ENUM(Service, Dependencies, SignIn, Authentication, Billing, FirstAds, SecondAds, Push, WebView, Video);

/// content/settings/Services.json, overlaid by "services.json" in the save folder.
struct ServiceSettings {
  /// The package name of the store that plays the installer.
  std::string installer;
  int apiLevel = 0;
  std::vector<Service> outOfOrder;
  /// The key of the text that stands for the page at each address.
  std::map<std::string, std::string> webPages;

  std::string webClientId, appleProviderId, carrierStorePublicKey, adGameId, adPlacementId;
  /// Signs what the stand-ins issue on behalf of a provider or a store, so that the local server can check it.
  std::string proofKey;

  void Describe(Fields& f) {
    FIELDS(f, installer, apiLevel, outOfOrder, webPages, webClientId, appleProviderId, carrierStorePublicKey, adGameId,
           adPlacementId, proofKey);
  }
};

ServiceSettings& Settings();
bool Works(Service service);

/// What only a holder of the proof key can make from the subject.
std::string Signature(std::string_view subject);
/// The subject followed by "." and its signature.
std::string Signed(std::string_view subject);
/// The subject, when the text is one that `Signed` made.
std::optional<std::string> SignedSubject(std::string_view text);

/// What a stand-in shows where the real service would show its own screen. Texts are keys or ready-made.
struct Question {
  struct Choice {
    /// Names the button, and is the answer.
    std::string name;
    std::string label;
  };

  std::string title, subject, text;
  std::vector<Choice> choices;
};

inline const Question::Choice kCancel{"Cancel", "StandIn_Cancel"};
inline const Question::Choice kFail{"Fail", "StandIn_Fail"};

/// While set, every question gets this answer at once and nothing is shown.
inline std::optional<std::string> automaticAnswer;

/// Covers the whole game until the tester has chosen.
/// Whether a question's screen is up. It takes the back key, as the service's own screen would: a question with a
/// Cancel takes it as that, and the game under it hears nothing.
bool IsAsking();
void Ask(const Question& question, Callback<std::string> onAnswer);

/// Real services never answer inside the call, so neither do their stand-ins.
void AnswerLater(Callback<> answer);

}  // namespace StandIn
