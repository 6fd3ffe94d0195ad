/*
 * Remembers subscribed topics and, a little after each subscription, raises the token event and
 * then the event for a message file waiting under that topic.
 */
#include "services/push/PushMessaging.h"

#include "base/Files.h"
#include "base/JsonMapping.h"
#include "engine/assets/Preferences.h"
#include "services/standin/StandIn.h"

namespace PushMessaging {

static std::set<std::string> topics;

static void DeliverWaitingMessage(const std::string& topic) {
  const Files::Path path = SaveFolder::Path() / "push" / (topic + ".json");
  const std::optional<std::string> text = Files::ReadText(path);
  if (!text) return;
  // Removed before it is parsed and handled, so one file is delivered at most once.
  std::filesystem::remove(path);
  Message message;
  JsonMapping::FromText(*text, message);
  onMessageReceived(message);
}

void CheckDependencies(Callback<bool> onAvailable) {
  StandIn::AnswerLater([onAvailable] { onAvailable(StandIn::Works(StandIn::Service::Dependencies)); });
}

void Subscribe(const std::string& topic) {
  // When the service is not working, the topic is not recorded and no event follows.
  if (!StandIn::Works(StandIn::Service::Push)) return;
  topics.insert(topic);
  StandIn::AnswerLater([topic] {
    onTokenReceived("test-registration");
    DeliverWaitingMessage(topic);
  });
}

const std::set<std::string>& Topics() { return topics; }

}  // namespace PushMessaging
