#pragma once

#include <map>
#include <string>

/// The service that counts installs, logins and purchases for the publisher. Its stand-in sends nothing anywhere: it
/// writes the events of this run to "attribution.log" in the save folder.
namespace Attribution {

void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);

/// This run's events, a line each: "rv_start placement=Stamina value=Success".
const std::string& SentEvents();

}  // namespace Attribution
