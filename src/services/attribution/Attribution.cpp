/*
 * Writes each event as a line to a log file and to a string that holds this run's events.
 */
#include "services/attribution/Attribution.h"

#include <fstream>

#include "engine/assets/Preferences.h"

namespace Attribution {

static std::string sentEvents;

void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  std::string line = name;
  for (const auto& [key, value] : values) line += " " + key + "=" + value;
  line += '\n';
  // An empty string marks the run's first event, which clears the previous run's log; later ones
  // are appended.
  std::ofstream(SaveFolder::Path() / "attribution.log", sentEvents.empty() ? std::ios::trunc : std::ios::app) << line;
  sentEvents += line;
}

const std::string& SentEvents() { return sentEvents; }

}  // namespace Attribution
