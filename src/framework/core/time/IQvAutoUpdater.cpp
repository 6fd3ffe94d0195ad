/*
 * Updaters constructed while the shell exists add themselves to one shared list. UpdateAll runs
 * each in list order, then drops those that Release has marked, so a released object leaves at the
 * end of a pass.
 */
#include "framework/core/time/IQvAutoUpdater.h"

#include <vector>

#include "base/Log.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/shell/ShellState.h"

namespace Qv {
namespace {

std::vector<Ref<IQvAutoUpdater>> autoUpdaters;

}  // namespace

IQvAutoUpdater::IQvAutoUpdater() {
  if (ShellState::exists) autoUpdaters.emplace_back(this);
}

IQvAutoUpdater::~IQvAutoUpdater() {
  if (!ShellState::exists || ShellState::gameClosed || _readyToDestroy) return;
  QvDebug::PrintLog(eMessageType::Warning, "[QvAutoUpdater] Something class is not released yet!");
}

void IQvAutoUpdater::UpdateAll(float fDelta) {
  // Walked by index with a fresh size, because an Update may construct another updater and
  // reallocate the vector.
  for (size_t i = 0; i < autoUpdaters.size(); ++i) {
    if (const Ref<IQvAutoUpdater> updater = autoUpdaters[i]) Guarded("auto-updater", [&] { updater->Update(fDelta); });
  }
  std::erase_if(autoUpdaters, [](Ref<IQvAutoUpdater> updater) { return !updater || updater->ReadyToDestroy(); });
}

void IQvAutoUpdater::Release() {
  _readyToDestroy = true;
  OnDestroy();
}

}  // namespace Qv
