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

// Those still called each frame and each fixed step, in the order of creation.
std::vector<Ptr<ISingleton>>& Updating() {
  static auto& updating = *new std::vector<Ptr<ISingleton>>;
  return updating;
}

std::vector<Ptr<ISingleton>>& FixedUpdating() {
  static auto& fixedUpdating = *new std::vector<Ptr<ISingleton>>;
  return fixedUpdating;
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

// Same as `Broadcast`, over `list`; one whose hook turned out to be the plain one leaves the list.
template <class Argument>
void SingletonContainer::Tick(std::vector<Ptr<ISingleton>>& list, uint8_t unused, std::string_view where,
                              void (ISingleton::*hook)(Argument), Argument argument) {
  for (size_t i = 0; i < list.size();) {
    const Ptr<ISingleton> singleton = list[i];
    Guarded(where, [&] { ((*singleton).*hook)(argument); });
    if (!(singleton->_unusedHooks & unused)) {
      ++i;
      continue;
    }
    const auto found = std::find(list.begin(), list.end(), singleton);
    if (found == list.end()) {
      ++i;
      continue;
    }
    i = static_cast<size_t>(found - list.begin());
    list.erase(found);
  }
}

const std::vector<Ptr<ISingleton>>& SingletonContainer::Instances() { return Live(); }

void SingletonContainer::AddInstance(Ptr<ISingleton> instance) {
  if (!instance || std::find(Live().begin(), Live().end(), instance) != Live().end()) return;
  Updating().push_back(instance);
  FixedUpdating().push_back(instance);
  Live().push_back(std::move(instance));
}

void SingletonContainer::RemoveInstance(const Ptr<ISingleton>& instance) {
  std::erase(Updating(), instance);
  std::erase(FixedUpdating(), instance);
  std::erase(Live(), instance);
}

void SingletonContainer::Update(float fDelta) {
  Tick(Updating(), ISingleton::kUpdate, "singleton Update", &ISingleton::Update, fDelta);
}

void SingletonContainer::FixedUpdate(float fDelta) {
  Tick(FixedUpdating(), ISingleton::kFixedUpdate, "singleton FixedUpdate", &ISingleton::FixedUpdate, fDelta);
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
