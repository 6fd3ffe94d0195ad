#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Routine.h"
#include "net/eServerResult.h"

/// The few ways in which start-up speaks to the player or gives up. Texts are keys or ready-made.
namespace Startup {

inline constexpr const char* kLogoScene = "A_CompanyLogo";

void Print(std::string_view line);
void PrintError(std::string_view line);

/// Begins start-up again.
void RestartFromLogo();
void Quit();

void Tell(const std::string& text, Callback<> onClose);
/// Ends once the player has closed the dialog.
Routine TellAndWait(std::string text);
void Confirm(const std::string& text, Callback<> onYes);
/// A question whose two buttons have the given keys and each an answer.
void Ask(const std::string& text, const std::string& yes, const std::string& no, Callback<> onYes, Callback<> onNo);
/// The connection has failed: the other button quits.
void OfferRetry(Callback<> onRetry);
/// Stops game time, names the failure and quits.
void FailWith(eServerResult::e result);

}  // namespace Startup
