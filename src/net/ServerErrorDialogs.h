#pragma once

#include "net/eServerResult.h"

struct IServerRequest;

/// What the player sees when a call fails. Each function opens its dialog and returns at once.
namespace ServerErrorDialogs {

void Show(const IServerRequest& request, eServerResult::e eResult);
/// Offers to open the character list or the inventory, whichever the code says is full.
void OfferToMakeRoom(eServerResult::e eResult);
/// Closes every popup and starts the game again from its first scene.
void RestartGame();

}  // namespace ServerErrorDialogs
