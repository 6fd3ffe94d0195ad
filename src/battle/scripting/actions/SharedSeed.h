#pragma once

#include <string>

#include "base/Random.h"
#include "base/Routine.h"
#include "battle/world/rooms/PhotonObjectManager.h"

/// Makes a scripted draw come out the same on every client of a live room. Playing alone the seed stays 0, so the draw
/// is also the same in every battle.
class SharedSeed {
 public:
  void Register(std::string name) const { PhotonObjectManager::Instance()->AddRandomSeed(_seed, std::move(name)); }

  /// Waits for the master's value, then seeds the shared generator with it.
  Routine Apply() const {
    while (_seed->seed == kNotYetKnown) co_await NextFrame();
    Random::Seed(_seed->seed);
  }

 private:
  static constexpr int kNotYetKnown = -1;
  Ptr<RandomSeed> _seed = New<RandomSeed>();
};
