/*
 * Shuts the side doors of the loading screen by opening their popup, and opens them again through
 * that same popup.
 */
#include "framework/presentation/popup/QvUIManager.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/lobby/loading/UIPopup_LoadingScreen_SideClose.h"

namespace {

using Qv::QvUIManager;

void ShutDoors() { QvUIManager::OpenPopup<UIPopup_LoadingScreen_SideClose>()->Init(true); }

void OpenDoors() {
  // Does nothing when the popup is not found, so DoorsShut has to run first for this to show
  // anything.
  if (const auto doors = QvUIManager::GetUIPopup<UIPopup_LoadingScreen_SideClose>()) doors->Init(false);
}

const ScreenSampleTable kSamples{{"DoorsShut", ShutDoors}, {"DoorsOpen", OpenDoors}};

}  // namespace
