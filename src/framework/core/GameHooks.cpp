#include "framework/core/GameHooks.h"

namespace Qv {
namespace {

// Never destroyed, so that destructors of statics may still log.
Ptr<GameHooks>& Installed() {
  static auto& hooks = *new Ptr<GameHooks>(New<GameHooks>());
  return hooks;
}

}  // namespace

GameHooks& GameHooks::Get() { return *Installed(); }

void GameHooks::Install(Ptr<GameHooks> hooks) { Installed() = hooks ? std::move(hooks) : New<GameHooks>(); }

}  // namespace Qv
