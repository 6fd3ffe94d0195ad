#include "framework/core/shell/Singleton.h"

#include <algorithm>

#include "base/Log.h"

namespace Qv {
namespace {

// Never destroyed: singletons end through `Release`, not in the undefined order of statics.
std::vector<Ptr<ISingleton>>& Live() {
  static auto& live = *new std::vector<Ptr<ISingleton>>;
  return live;
}

// A singleton first used during a pass is reached in that pass, so the size is read again every time.
template <class Argument>
void Broadcast(std::string_view where, void (ISingleton::*hook)(Argument), Argument argument) {
  for (size_t i = 0; i < Live().size(); ++i) {
    const Ptr<ISingleton> singleton = Live()[i];
    Guarded(where, [&] { ((*singleton).*hook)(argument); });
  }
}

}  // namespace

const std::vector<Ptr<ISingleton>>& SingletonContainer::Instances() { return Live(); }

void SingletonContainer::AddInstance(Ptr<ISingleton> instance) {
  if (!instance || std::find(Live().begin(), Live().end(), instance) != Live().end()) return;
  Live().push_back(std::move(instance));
}

void SingletonContainer::RemoveInstance(const Ptr<ISingleton>& instance) { std::erase(Live(), instance); }

void SingletonContainer::Update(float fDelta) { Broadcast("singleton Update", &ISingleton::Update, fDelta); }

void SingletonContainer::FixedUpdate(float fDelta) {
  Broadcast("singleton FixedUpdate", &ISingleton::FixedUpdate, fDelta);
}

void SingletonContainer::OnApplicationPause(bool bPause) {
  Broadcast("singleton OnApplicationPause", &ISingleton::OnApplicationPause, bPause);
}

void SingletonContainer::Release() {
  while (!Live().empty()) {
    const Ptr<ISingleton> last = Live().back();
    Guarded("singleton Release", [&] { last->CallMethod(eSingletonMethod::DestroyInstance); });
    RemoveInstance(last);
  }
}

}  // namespace Qv
