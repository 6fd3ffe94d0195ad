#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/events/GameTable_Event.h"
#include "net/ServerClock.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/screens/events/UIPopup_Roulette.h"

namespace {

constexpr const char* kRoulette = "Event_Roulette";
/// Long enough to start a spin, too short for the wheel to stop.
constexpr int64_t kEndingMillis = 3000;

/// The roulette of an event that ends in a moment, as the table would give it on its last day.
void OpenEndingRoulette() {
  for (const Ptr<EventData>& event : GameTable_Event::Instance()->AllEventData()) {
    if (event->TId() == kRoulette) event->validEndTIme = ServerClock::Current().NowUtcMillis() + kEndingMillis;
  }
  Qv::QvUIManager::OpenPopup<UIPopup_Roulette>()->Init(kRoulette);
}

const ScreenSampleTable kSamples{
    {"RouletteEnding", OpenEndingRoulette},
};

}  // namespace
