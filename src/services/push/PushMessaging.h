#pragma once

#include <map>
#include <set>
#include <string>

#include "base/Event.h"
#include "base/Fields.h"

/// Messages that the publisher sends to the devices subscribed to a topic. On subscribing, the stand-in delivers the
/// message that a tester has left as "push/TOPIC.json" in the save folder.
namespace PushMessaging {

struct Message {
  std::string text, from;
  std::map<std::string, std::string> data;

  void Describe(Fields& f) { FIELDS(f, text, from, data); }
};

inline Event<std::string> onTokenReceived;
inline Event<Message> onMessageReceived;

/// Makes ready what push messaging and the authentication service need on the device.
void CheckDependencies(Callback<bool> onAvailable);

void Subscribe(const std::string& topic);
const std::set<std::string>& Topics();

}  // namespace PushMessaging
