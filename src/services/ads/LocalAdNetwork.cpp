/*
 * Plays two ad networks without any video: loading asks `StandIn::Works` whether it succeeds, and
 * showing opens a dialog whose answer becomes the outcome. A video must be loaded before each
 * `Show`.
 */
#include <utility>

#include "services/ads/AdNetwork.h"
#include "services/standin/StandIn.h"

namespace {

/// In place of a video, the tester picks how it ends.
class LocalAdNetwork : public AdNetwork {
 public:
  LocalAdNetwork(StandIn::Service service, std::string nameKey) : _service(service), _nameKey(std::move(nameKey)) {}

  bool IsInitialized() const override { return _initialized; }

  void Initialize(const std::string&, bool, Callback<bool> onDone) override {
    // Set at once, before `onDone` gets its answer.
    _initialized = true;
    StandIn::AnswerLater([onDone] { onDone(true); });
  }

  void Load(const std::string&, Callback<bool> onDone) override {
    // The flag changes when the answer comes, so a video loaded earlier can be shown until then. A
    // failed load clears it. Capturing `this` relies on the two instances below lasting as long as
    // the program.
    StandIn::AnswerLater([this, onDone] {
      _loaded = StandIn::Works(_service);
      onDone(_loaded);
    });
  }

  bool CanShow() const override { return _loaded; }

  void Show(Callback<Outcome> onEnd) override {
    // Uses up the video before the dialog opens. A second `Show` without a new load, even while
    // the dialog is up, ends as Failed.
    if (!std::exchange(_loaded, false)) return StandIn::AnswerLater([onEnd] { onEnd(Outcome::Failed); });
    StandIn::Ask({.title = "StandIn_Ad_Title",
                  .subject = _nameKey,
                  .text = "StandIn_Ad_Text",
                  .choices = {{"Watch", "StandIn_Ad_Watch"}, {"Skip", "StandIn_Ad_Skip"}, StandIn::kFail}},
                 [onEnd](const std::string& answer) {
                   if (answer == StandIn::kFail.name) return onEnd(Outcome::Failed);
                   // Any answer but "Watch" and the failure choice counts as skipped.
                   onEnd(answer == "Watch" ? Outcome::Completed : Outcome::Skipped);
                 });
  }

 private:
  StandIn::Service _service;
  std::string _nameKey;
  bool _initialized = false;
  bool _loaded = false;
};

LocalAdNetwork first(StandIn::Service::FirstAds, "StandIn_Ad_First");
LocalAdNetwork second(StandIn::Service::SecondAds, "StandIn_Ad_Second");

}  // namespace

AdNetwork& AdNetwork::First() { return first; }
AdNetwork& AdNetwork::Second() { return second; }
